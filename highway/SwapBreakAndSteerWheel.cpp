/*
 * Swaps two widgets by rewriting their anchors and pivots. The toggle, registered as an operation,
 * picks both corners from PadOnRight, and writeState reports the side.
 */
#include "highway/SwapBreakAndSteerWheel.h"

#include "platform/Panel.h"

namespace {
void anchorAt(Engine& engine, const Handle<Panel>& panel, Vec2 corner, const char* what) {
    if (!require(engine, panel, what)) return;
    panel->anchorMin = corner;
    panel->anchorMax = corner;
    panel->pivot = corner;
}
}  // namespace

void SwapBreakAndSteerWheel::onCreate() {
    operation("ToggleBrakeAndWheel", [this] { ToggleBrakeAndWheel(); });
}

void SwapBreakAndSteerWheel::ToggleBrakeAndWheel() {
    constexpr Vec2 bottomLeft{0, 0}, bottomRight{1, 0};
    anchorAt(engine(), BrakePad, PadOnRight ? bottomLeft : bottomRight, "SwapBreakAndSteerWheel: BrakePad");
    anchorAt(engine(), SteeringWheel, PadOnRight ? bottomRight : bottomLeft,
             "SwapBreakAndSteerWheel: SteeringWheel");
    // Flipped after both calls, since each reads the old side; it flips even when a widget is
    // missing.
    PadOnRight = !PadOnRight;
}

void SwapBreakAndSteerWheel::writeState(StateWriter& w) const {
    w.field("pad_side", PadOnRight ? "right" : "left");
}
