#pragma once
#include <memory>
#include <string_view>

/// Something that can be destroyed while others still refer to it (objects, components).
/// Its token turns false when it is destroyed or its scene is unloaded.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { *alive_ = false; }
    /// False once the engine has destroyed this (it may still be in memory until the frame ends).
    bool alive() const { return *alive_; }
    const std::shared_ptr<bool>& aliveToken() const { return alive_; }

private:
    friend class Engine;
    /// The target is gone from now on (the engine's destruction and unloading).
    void markDead() { *alive_ = false; }
    std::shared_ptr<bool> alive_;
};

/// A reference to an object or component that reads as absent once its target is destroyed
/// or went with an unloaded scene. Never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), alive_(target ? target->aliveToken() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    /// The target, or nullptr when it is absent.
    T* get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

class Engine;

/// Logs "<what> is missing" on `engine` and returns false when `present` is false, so an
/// operation whose collaborator is absent returns instead of dereferencing it. Components use
/// their own Component::require; this is for scene builders and the callbacks they wire.
bool requirePresent(Engine& engine, bool present, std::string_view what);
template <class T>
bool require(Engine& engine, const Handle<T>& handle, std::string_view what) {
    return requirePresent(engine, static_cast<bool>(handle), what);
}
template <class T>
bool require(Engine& engine, T* pointer, std::string_view what) {
    return requirePresent(engine, pointer != nullptr, what);
}
