#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerTarget.h"

/// An on-screen button: a click runs onClick's listeners in the order they were added; hold
/// controls (the brake pad, the pedals) use onDown and onUp. Pressed through Pointer.
class Button : public Component, public PointerTarget {
public:
    /// False: the button takes no press and no click (a release of a hold still arrives).
    bool interactable = true;
    /// Runs when the button is clicked (down and up on it while it takes presses).
    Event<> onClick;
    /// Runs when a finger goes down on the button.
    Event<> onDown;
    /// Runs when that finger lifts, unless the button was hidden meanwhile.
    Event<> onUp;

    /// Adds a click listener that calls `target`'s named operation (Component::call), and
    /// records the name for operations(). A target destroyed since logs "... is missing" instead.
    void bind(Component& target, std::string operation);
    /// Adds a click listener under an operation name, for an operation that takes arguments
    /// (`bind("ChangeLocale", [&] { m.ChangeLocale(1); })`).
    void bind(std::string operation, std::function<void()> call);
    /// The names given to bind(), in the order of binding (what a click calls, for listings).
    const std::vector<std::string>& operations() const { return operations_; }

    bool pointerInteractable() const override { return interactable; }

protected:
    void onPointerDown() override { onDown.invoke(); }
    void onPointerUp() override { onUp.invoke(); }
    void onPointerClick() override { onClick.invoke(); }

private:
    std::vector<std::string> operations_;
};
