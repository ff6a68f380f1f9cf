#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class KeyboardInput;
class OpenWorldCarController;
class SteeringWheel;

/// Shows the steering wheel and the pedal pads in the right or the left layout and remembers the
/// choice in "PadLocation" (1 left, 0 right; missing reads as right). The scene opens with the
/// right layout shown; a stored left layout is applied at the first frame.
class OpenWorldSwapSteeringAndBreak : public Component {
public:
    static constexpr const char* PadLocationKey = "PadLocation";

    /// The right layout is shown. Always true at start.
    bool PadOnRight = true;
    Handle<Object> LeftPads, LeftSteeringWheel;
    Handle<Object> RightPads, RightSteeringWheel;
    /// The wheel controls of the left and the right layout.
    Handle<SteeringWheel> L_SWOW, R_SWOW;
    /// The car's input source, pointed at the wheel of the layout shown.
    Handle<KeyboardInput> _keyboardinput;
    /// The car's cosmetics, pointed at the same wheel, so the front wheels and the smoke follow
    /// whichever wheel the player holds. Optional.
    Handle<OpenWorldCarController> _carController;

    OpenWorldSwapSteeringAndBreak();

    /// Swaps to the other layout and stores it. The target of the "ToggleBrakeAndWheel" button.
    void ToggleBrakeAndWheel();

    /// `layout.padOnRight`.
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;  // a stored 1 swaps to the left layout once

private:
    void pointAt(const Handle<SteeringWheel>& wheel);
};
