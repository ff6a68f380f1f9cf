#pragma once
#include "platform/Component.h"

class Panel;

/// Swaps the on-screen brake pad and steering wheel between the bottom corners of the screen.
/// The brake pad starts on the right; the side is not stored.
class SwapBreakAndSteerWheel : public Component {
public:
    /// The two widgets (scene).
    Handle<Panel> BrakePad;
    Handle<Panel> SteeringWheel;

    /// With the pad on the right: the pad's anchors and pivot go to (0, 0), bottom-left, and the
    /// wheel's to (1, 0), bottom-right; otherwise the other way round. Offsets from the anchors
    /// are kept. Then the side flips. A missing widget is skipped (logged).
    void ToggleBrakeAndWheel();
    /// The brake pad is on the right.
    bool padOnRight() const { return PadOnRight; }

    /// `pad_side`: right or left.
    void writeState(StateWriter& w) const override;

protected:
    void onCreate() override;  // registers ToggleBrakeAndWheel as an operation

private:
    bool PadOnRight = true;
};
