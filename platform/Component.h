#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Collider;
struct Collision;
class Engine;
class StateWriter;

/// Base of every piece of game logic on an object.
///
/// The engine calls the hooks in this order; nothing else restates it:
///   onCreate      once, when the component exists and its object (or the template or scene
///                 being built around it) is complete; before anything else.
///   onEnable      right after onCreate when the component is enabled and its object active,
///                 and whenever it becomes so later; onDisable whenever it stops being so.
///   Then, per frame (Engine::frame):
///   1. onStart        once, before the first update, for every component created before this
///                     frame that is enabled and active; all pending starts run in creation order
///                     before any update of the frame.
///   2. onFixedUpdate  once per 0.02 s physics step of scaled time (zero or more a frame), each
///                     step followed by the physics contacts: onTriggerEnter/Stay/Exit and
///                     onCollisionEnter on both sides.
///   3. onUpdate
///   4. delayed calls that have come due (invoke), then routines whose wait is over.
///   5. onLateUpdate
///   6. objects destroyed during the frame go: onDisable (if active), onDestroy.
///   7. a scene load requested during the frame replaces the scene.
/// Components created during a frame start in the next one.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Engine& engine() const { return object_->engine(); }
    const std::string& name() const { return object_->name(); }
    bool compareTag(std::string_view tag) const { return object_->compareTag(tag); }

    bool enabled() const { return enabled_; }
    /// Enables or disables the component (onEnable/onDisable when its activity changes).
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const {
        return object_->getComponent<T>();
    }

    /// Registers a named operation: the target of delayed calls and of on-screen buttons.
    void operation(std::string name, std::function<void()> fn);
    /// Runs the named operation now; false (and a log line) when there is none.
    bool call(std::string_view name);
    bool hasOperation(std::string_view name) const;

    /// Calls the named operation after `seconds` of scaled time (in the frame whose time reaches
    /// it). With `repeatSeconds` > 0 it repeats at that rate until cancelled.
    void invoke(std::string_view name, double seconds, double repeatSeconds = 0);
    void invokeRepeating(std::string_view name, double seconds, double repeatSeconds) {
        invoke(name, seconds, repeatSeconds);
    }
    /// Cancels every pending call of the named operation (of this component).
    void cancelInvoke(std::string_view name);
    /// Cancels every pending call of this component.
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    /// Starts a routine owned by this component; it runs until its first wait now.
    /// Returns an id for stopRoutine (0 when the object is hidden: nothing runs).
    uint64_t startRoutine(Routine routine);
    void stopRoutine(uint64_t id);
    void stopAllRoutines();

    /// Adds the component's readable run state (driver `state`); called only when asked.
    virtual void writeState(StateWriter&) const {}

    /// False, with the log line "<what> is missing" on this component's engine, when the
    /// collaborator `target` (a Handle or a pointer) is absent; true otherwise. Check a
    /// collaborator once, where it is taken (onCreate or onStart), not at every use.
    template <class T>
    bool require(const Handle<T>& target, std::string_view what) const {
        return ::requirePresent(engine(), static_cast<bool>(target), what);
    }
    template <class T>
    bool require(T* target, std::string_view what) const {
        return ::requirePresent(engine(), target != nullptr, what);
    }
    /// The same for a condition that stands for a collaborator (a template that is set).
    bool requirePresent(bool present, std::string_view what) const {
        return ::requirePresent(engine(), present, what);
    }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The per-frame hooks' own bodies tell the engine that the component doesn't override them,
    // so it stops calling them: an override must not call these.
    virtual void onFixedUpdate() { baseHooks_ |= 1u << 0; }
    virtual void onUpdate() { baseHooks_ |= 1u << 1; }
    virtual void onLateUpdate() { baseHooks_ |= 1u << 2; }
    virtual void onDestroy() {}
    /// Contacts: `other` is the other side's collider.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; }

private:
    friend class Engine;
    friend class Object;
    friend class Physics;
    int operationIndex(std::string_view name) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable hasn't since
    uint64_t readyFrame_ = 0;     // first frame in which it may start
    uint64_t serial_ = 0;         // creation order among every component of the engine
    uint8_t baseHooks_ = 0;       // per-frame hooks found not overridden (bit per Engine::FrameHook)
    uint8_t inHooks_ = 0;         // per-frame hook lists it is in now
    bool startParked_ = false;    // waiting for its first-frame step while hidden or disabled
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

/// Collects `state` fields: name and value text. One made for a single field keeps only that
/// one, and formats no other value.
class StateWriter {
public:
    StateWriter() = default;
    /// Keeps only the fields named `only` (the driver's `state FIELD`).
    explicit StateWriter(std::string_view only) : only_(only), filtered_(true) {}
    /// True when a field of this name is kept: a writeState whose value takes work to find (a
    /// search of the scene) asks first.
    bool wants(std::string_view name) const { return !filtered_ || name == only_; }

    void field(std::string_view name, std::string value) {
        if (wants(name)) fields_.emplace_back(std::string(name), std::move(value));
    }
    void field(std::string_view name, bool value) {
        if (wants(name)) field(name, std::string(value ? "true" : "false"));
    }
    void field(std::string_view name, int value) {
        if (wants(name)) field(name, std::to_string(value));
    }
    void field(std::string_view name, long long value) {
        if (wants(name)) field(name, std::to_string(value));
    }
    void field(std::string_view name, float value);
    void field(std::string_view name, double value);
    void field(std::string_view name, const char* value) {
        if (wants(name)) field(name, std::string(value));
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

private:
    std::string only_;
    bool filtered_ = false;
    std::vector<std::pair<std::string, std::string>> fields_;
};
