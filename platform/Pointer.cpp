#include "platform/Pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ColorPicker.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/PointerTarget.h"
#include "platform/Slider.h"

struct Pointer::Hold {
    Handle<Object> control;
    bool released = false;   // an up was accepted (it may not have been delivered yet)
    bool delivered = false;  // the down reached the control
    bool lost = false;       // the control was hidden or gone after the down, or refused it
};

struct Pointer::Action {
    enum class Kind { Press, Down, Up, Slide, Type, Pick };
    Action(Kind k, Object& o, std::shared_ptr<Hold> h = nullptr)
        : kind(k), control(o), path(o.path()), hold(std::move(h)) {}
    Kind kind;
    Handle<Object> control;
    std::string path;  // for a message once the control is gone
    std::shared_ptr<Hold> hold;
    float value = 0;
    std::string text;
    Color colour;
};

namespace {

struct Target {
    Handle<Component> component;
    PointerTarget* target;
};

std::vector<Target> targetsOf(const Object& o) {
    std::vector<Target> out;
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->alive())
            out.push_back({Handle<Component>(c.get()), t});
    return out;
}

// Whether `t` takes the event now; presses and clicks also need it interactable.
bool takes(const Target& t, bool needsInteractable) {
    Component* c = t.component.get();
    if (!c || !c->object().activeInHierarchy() || !c->enabled()) return false;
    return !needsInteractable || t.target->pointerInteractable();
}

// Each phase re-reads the targets: a handler may hide the object or add and remove components.
template <class F>
void deliverTo(Object& o, bool needsInteractable, F&& call) {
    for (Target& t : targetsOf(o))
        if (takes(t, needsInteractable)) call(*t.target);
}

// Why the player cannot use component `c` (of kind `what`) on `o`; "" when they can.
template <class C>
std::string refusalOf(const Object& o, const C* c, const char* what) {
    if (!o.alive()) return o.name() + " is gone";
    if (!c) return o.path() + " has no " + what;
    if (!o.activeInHierarchy()) return o.path() + " is hidden";
    if (!c->enabled()) return o.path() + "'s " + what + " is disabled";
    if (!c->interactable) return o.path() + " is not interactable";
    return "";
}

bool refuse(std::string why, std::string* error) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

Pointer::Pointer(Engine& engine) : engine_(engine) {}

Pointer::~Pointer() = default;

std::string Pointer::refusal(const Object& o) {
    if (!o.alive()) return o.name() + " is gone";
    if (!o.activeInHierarchy()) return o.path() + " is hidden";
    auto targets = targetsOf(o);
    if (targets.empty()) return o.path() + " is not a control (it has no button, slider or pointer events)";
    if (std::any_of(targets.begin(), targets.end(), [](auto& t) { return takes(t, true); })) return "";
    if (std::none_of(targets.begin(), targets.end(), [](auto& t) { return t.component->enabled(); }))
        return o.path() + " is disabled";
    return o.path() + " is not interactable";
}

bool Pointer::isHeld(const Object& control) const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [&](auto& h) { return h->control.get() == &control && !h->released && !h->lost; });
}

// --- what the driver asks for ---------------------------------------------------------------

bool Pointer::press(Object& control, std::string* error) {
    if (auto why = refusal(control); !why.empty()) return refuse(why, error);
    if (isHeld(control)) return refuse(control.path() + " is held (up it first)", error);
    queue(Action(Action::Kind::Press, control));
    return true;
}

bool Pointer::pointerDown(Object& control, std::string* error) {
    if (auto why = refusal(control); !why.empty()) return refuse(why, error);
    if (isHeld(control)) return refuse(control.path() + " is already held", error);
    // A hold whose control was hidden ended without an up; a new press replaces it.
    std::erase_if(holds_, [&](auto& h) { return h->control.get() == &control && !h->released; });
    auto hold = std::make_shared<Hold>();
    hold->control = control;
    holds_.push_back(hold);
    queue(Action(Action::Kind::Down, control, hold));
    return true;
}

bool Pointer::pointerUp(Object& control, std::string* error) {
    auto it = std::find_if(holds_.begin(), holds_.end(),
                           [&](auto& h) { return h->control.get() == &control && !h->released; });
    if (it == holds_.end()) return refuse(control.path() + " is not held (down it first)", error);
    (*it)->released = true;
    queue(Action(Action::Kind::Up, control, *it));
    return true;
}

bool Pointer::slide(Object& control, float value, std::string* error) {
    if (auto why = refusalOf(control, control.getComponent<Slider>(), "slider"); !why.empty())
        return refuse(why, error);
    if (!std::isfinite(value)) return refuse(control.path() + ": slider value is not a finite number", error);
    if (isHeld(control)) return refuse(control.path() + " is held (up it first)", error);
    Action a(Action::Kind::Slide, control);
    a.value = value;
    queue(std::move(a));
    return true;
}

bool Pointer::type(Object& control, std::string text, std::string* error) {
    if (auto why = refusalOf(control, control.getComponent<InputField>(), "input field"); !why.empty())
        return refuse(why, error);
    Action a(Action::Kind::Type, control);
    a.text = std::move(text);
    queue(std::move(a));
    return true;
}

bool Pointer::pick(Object& control, Color colour, std::string* error) {
    if (auto why = refusalOf(control, control.getComponent<ColorPicker>(), "colour picker"); !why.empty())
        return refuse(why, error);
    Action a(Action::Kind::Pick, control);
    a.colour = colour;
    queue(std::move(a));
    return true;
}

void Pointer::queue(Action action) { queue_.push_back(std::move(action)); }

// --- delivery, at the start of a frame --------------------------------------------------------

void Pointer::deliver() {
    sweep();
    if (queue_.empty()) return;
    auto actions = std::move(queue_);
    queue_.clear();
    for (size_t i = 0; i < actions.size(); ++i) {
        if (waits(actions[i])) {
            // Later actions keep their order behind it.
            queue_.assign(std::make_move_iterator(actions.begin() + long(i)),
                          std::make_move_iterator(actions.end()));
            return;
        }
        run(actions[i]);
        sweep();  // a handler may have hidden a held control
    }
}

// A control is on screen only after its first frame; until its components have started, what
// the player does to it waits (so no handler runs before the onStart it relies on).
bool Pointer::waits(const Action& a) const {
    using Kind = Action::Kind;
    const Object* o = a.control.get();
    if (!o || a.kind == Kind::Up) return false;
    auto unstarted = [](const Component* c) { return c && c->isActiveAndEnabled() && !c->started(); };
    switch (a.kind) {
        case Kind::Slide:
            return unstarted(o->getComponent<Slider>());
        case Kind::Type:
            return unstarted(o->getComponent<InputField>());
        case Kind::Pick:
            return unstarted(o->getComponent<ColorPicker>());
        default:
            break;
    }
    for (auto& t : targetsOf(*o))
        if (unstarted(t.component.get())) return true;
    return false;
}

void Pointer::run(Action& a) {
    using Kind = Action::Kind;
    Object* o = a.control.get();
    if (a.kind == Kind::Up) {
        std::erase(holds_, a.hold);
        // The finger lifts either way; a control hidden or gone since its down hears nothing.
        if (!o || !a.hold->delivered || a.hold->lost || !o->activeInHierarchy()) return;
        deliverTo(*o, false, [](PointerTarget& t) { t.onPointerUp(); });
        deliverTo(*o, true, [](PointerTarget& t) { t.onPointerClick(); });
        return;
    }
    // What was accepted between frames can still have been hidden or unloaded by an earlier
    // delivery or a scene load; then nothing happens, and the record says so.
    std::string why = !o                      ? a.path + " is gone"
                      : a.kind == Kind::Slide ? refusalOf(*o, o->getComponent<Slider>(), "slider")
                      : a.kind == Kind::Type  ? refusalOf(*o, o->getComponent<InputField>(), "input field")
                      : a.kind == Kind::Pick  ? refusalOf(*o, o->getComponent<ColorPicker>(), "colour picker")
                                              : refusal(*o);
    if (!why.empty()) {
        if (a.hold) a.hold->lost = true;
        engine_.record("error", {"the player's input on " + a.path + " was dropped: " + why});
        return;
    }
    switch (a.kind) {
        case Kind::Down:
            a.hold->delivered = true;
            deliverTo(*o, true, [](PointerTarget& t) { t.onPointerDown(); });
            break;
        case Kind::Press:
            deliverTo(*o, true, [](PointerTarget& t) { t.onPointerDown(); });
            if (!o->activeInHierarchy()) break;  // hidden by its own down: no up, no click
            deliverTo(*o, false, [](PointerTarget& t) { t.onPointerUp(); });
            deliverTo(*o, true, [](PointerTarget& t) { t.onPointerClick(); });
            break;
        case Kind::Slide:
            deliverTo(*o, true, [](PointerTarget& t) { t.onPointerDown(); });
            if (auto* s = o->getComponent<Slider>()) s->setValue(a.value);
            if (!o->activeInHierarchy()) break;
            deliverTo(*o, false, [](PointerTarget& t) { t.onPointerUp(); });
            break;
        case Kind::Type:
            if (auto* f = o->getComponent<InputField>()) {
                Handle<Component> field(f);
                f->setText(std::move(a.text));
                if (auto* still = static_cast<InputField*>(field.get()))
                    still->onEndEdit.invoke(still->text());
            }
            break;
        case Kind::Pick:
            if (auto* p = o->getComponent<ColorPicker>()) p->setColor(a.colour);
            break;
        case Kind::Up:
            break;
    }
}

void Pointer::sweep() {
    for (auto& h : holds_) {
        Object* o = h->control.get();
        if (h->delivered && (!o || !o->activeInHierarchy())) h->lost = true;
    }
    // Holds of controls that are gone and were never released have nothing left to deliver.
    std::erase_if(holds_, [](auto& h) { return !h->control && !h->released; });
}
