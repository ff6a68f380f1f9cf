#pragma once

/// A component that takes the player's finger: Button, Slider, PointerEvents. An object is an
/// interface control when one of its components is a PointerTarget; Pointer delivers to every
/// such component of the object, in component order.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// False while the control refuses presses and clicks (a button's interactable flag).
    /// A release still reaches a control that turned non-interactable while held.
    virtual bool pointerInteractable() const { return true; }

protected:
    friend class Pointer;
    /// The finger went down on the control.
    virtual void onPointerDown() {}
    /// The finger came up after going down on it; not called when the control was hidden meanwhile.
    virtual void onPointerUp() {}
    /// Down and up on the same control while it takes presses; right after onPointerUp.
    virtual void onPointerClick() {}
};
