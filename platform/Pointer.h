#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Handle.h"

class Engine;
class Object;

/// The player's finger on interface controls: clicks, holds and releases, and the gestures that
/// set a slider, type into an input field or pick a colour. Owned by Input (engine.input().pointer()).
///
/// Each call checks the control now and reports a refusal at once (false, and `error` says why:
/// "Button_Play is hidden"); what it accepts is queued and delivered at the start of the next
/// frame, inside it, after that frame's keys and touches are set. So a click that loads a scene
/// or destroys its own button is as safe as any component hook, and its effects show after that
/// frame. A control whose components have not had their first frame yet (a scene just loaded)
/// is not on screen: what is queued for it waits for the frame after their onStart, and what is
/// queued behind it waits too, so the order holds.
///
/// A control takes a press only while its object is active in the hierarchy and one of its
/// PointerTarget components is enabled and interactable; delivery goes to each such component.
/// A control hidden (or destroyed) while held gets no up and no click: the hold is dropped.
/// A control hidden and shown again within one frame still counts as held.
class Pointer {
public:
    explicit Pointer(Engine& engine);
    ~Pointer();
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    /// A click: down, up and click in one frame (the driver's `press NAME`). Refused for a hidden,
    /// disabled or non-interactable control, for an object that is no control, and while it is held.
    bool press(Object& control, std::string* error = nullptr);
    /// The finger goes down on the control and stays (`down NAME`). Refused as press, and while
    /// the control is already held.
    bool pointerDown(Object& control, std::string* error = nullptr);
    /// The finger lifts (`up NAME`): up, then click while the control still takes presses. Refused
    /// when the control is not held; accepted, delivering nothing, when it was hidden while held.
    bool pointerUp(Object& control, std::string* error = nullptr);
    /// Drags the object's Slider to `value` (clamped by the slider): down, value (its change event
    /// when the value changes), up (its release event). Refused as press, or without a slider
    /// or for a non-finite value.
    bool slide(Object& control, float value, std::string* error = nullptr);
    /// Types `text` into the object's InputField, replacing what it held (cut to its character
    /// limit): its change event when the text changes, then its end-edit event.
    bool type(Object& control, std::string text, std::string* error = nullptr);
    /// Picks `colour` on the object's ColorPicker (its change event when the colour changes).
    bool pick(Object& control, Color colour, std::string* error = nullptr);

    /// The control is held: a down was accepted, no up yet, and it has not been hidden since.
    bool isHeld(const Object& control) const;
    /// Why `control` takes no press now ("NAME is hidden", "... is not interactable", ...), or ""
    /// when it takes one.
    static std::string refusal(const Object& control);

private:
    friend class Input;
    struct Hold;
    struct Action;
    /// Input::beginFrame: delivers what was queued, in order.
    void deliver();
    /// Drops the holds of controls that are hidden or gone (after every delivery, at frame end).
    void sweep();
    void queue(Action action);
    void run(Action& action);
    bool waits(const Action& action) const;

    Engine& engine_;
    std::vector<std::shared_ptr<Hold>> holds_;
    std::vector<Action> queue_;
};
