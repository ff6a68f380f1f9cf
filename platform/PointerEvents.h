#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerTarget.h"

/// Press and release events for any interface object (a pad that is held rather than clicked),
/// wired by the scene builder: `pad.onDown.addListener([&c] { c.BreakPadDown(); })`.
class PointerEvents : public Component, public PointerTarget {
public:
    /// False: takes no press and no click (a release of a hold still arrives).
    bool interactable = true;
    /// A finger went down on the object.
    Event<> onDown;
    /// That finger lifted; not when the object was hidden meanwhile.
    Event<> onUp;
    /// Down and up on it while it takes presses.
    Event<> onClick;

    bool pointerInteractable() const override { return interactable; }

protected:
    void onPointerDown() override { onDown.invoke(); }
    void onPointerUp() override { onUp.invoke(); }
    void onPointerClick() override { onClick.invoke(); }
};
