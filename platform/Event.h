#pragma once
#include <functional>
#include <vector>

/// A gameplay moment that the scene builder wires to listeners (the scene's events).
/// Listeners run in the order they were added; one added while the event runs waits for the next.
template <class... Args>
class Event {
public:
    void addListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void invoke(Args... args) const {
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};
