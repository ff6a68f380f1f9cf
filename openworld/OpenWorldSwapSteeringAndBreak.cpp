/*
 * Keeps the visible wheel and pads, the stored choice and the wheel references in step by changing
 * them together in ToggleBrakeAndWheel(). onStart() replays that toggle when the store holds 1,
 * which gives the left layout because PadOnRight starts true.
 */
#include "openworld/OpenWorldSwapSteeringAndBreak.h"

#include "openworld/KeyboardInput.h"
#include "openworld/OpenWorldCarController.h"
#include "platform/Engine.h"
#include "platform/SteeringWheel.h"

OpenWorldSwapSteeringAndBreak::OpenWorldSwapSteeringAndBreak() {
    operation("ToggleBrakeAndWheel", [this] { ToggleBrakeAndWheel(); });
}

void OpenWorldSwapSteeringAndBreak::onStart() {
    // With 0 stored nothing runs here, so both SWOW references keep what they already hold.
    if (engine().store().getInt(PadLocationKey) == 1) ToggleBrakeAndWheel();
}

void OpenWorldSwapSteeringAndBreak::pointAt(const Handle<SteeringWheel>& wheel) {
    if (require(_keyboardinput, "OpenWorldSwapSteeringAndBreak._keyboardinput")) _keyboardinput->SWOW = wheel;
    if (_carController) _carController->SWOW = wheel;
}

void OpenWorldSwapSteeringAndBreak::ToggleBrakeAndWheel() {
    auto show = [](const Handle<Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    // Read before PadOnRight changes: true stores 1, shows the left side and selects L_SWOW.
    bool toLeft = PadOnRight;
    engine().store().setInt(PadLocationKey, toLeft ? 1 : 0);
    show(LeftPads, toLeft);
    show(LeftSteeringWheel, toLeft);
    show(RightPads, !toLeft);
    show(RightSteeringWheel, !toLeft);
    PadOnRight = !toLeft;
    pointAt(toLeft ? L_SWOW : R_SWOW);
}

void OpenWorldSwapSteeringAndBreak::writeState(StateWriter& out) const {
    out.field("layout.padOnRight", PadOnRight);
}
