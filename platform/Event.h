#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// A gameplay moment that the scene builder wires to listeners (the scene's events).
/// Listeners run in the order they were added; one added while the event runs waits for the next.
/// Listeners may be added, removed or cleared at any time, also from inside a running listener:
/// a removed one that hasn't run yet in this invoke doesn't run, and the running one is kept
/// alive until it returns.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    /// Names a listener for removeListener; 0 is never given.
    using ListenerId = uint64_t;

    ListenerId addListener(Listener listener) {
        listeners_.push_back({nextId_, std::make_shared<const Listener>(std::move(listener))});
        return nextId_++;
    }
    /// Removes the listener that addListener named `id`; an unknown or removed id does nothing.
    void removeListener(ListenerId id) {
        for (auto& e : listeners_)
            if (e.id == id) e.listener.reset();
        compactUnlessRunning();
    }
    void clear() {
        for (auto& e : listeners_) e.listener.reset();
        compactUnlessRunning();
    }
    /// Listeners that are still in place.
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : listeners_) n += e.listener != nullptr;
        return n;
    }
    void invoke(Args... args) const {
        Running running(*this);
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            auto listener = listeners_[i].listener;  // survives the list growing or shrinking under it
            if (listener) (*listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> listener;  // null once removed
    };
    // Counts nested invokes, so that removed entries are dropped only when no walk is reading the
    // list (also when a listener throws).
    struct Running {
        const Event& e;
        explicit Running(const Event& event) : e(event) { ++e.running_; }
        ~Running() {
            if (--e.running_ == 0) e.compactUnlessRunning();
        }
    };
    void compactUnlessRunning() const {
        if (running_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
    }

    mutable std::vector<Entry> listeners_;
    mutable int running_ = 0;
    ListenerId nextId_ = 1;
};
