#pragma once
#include <functional>
#include <memory>
#include <vector>

/// A gameplay moment that the scene builder wires to listeners (the scene's events).
/// Listeners run in the order they were added; one added while the event runs waits for the next.
/// A listener may add listeners or clear the event while it runs: it is kept alive until it returns.
template <class... Args>
class Event {
public:
    void addListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::make_shared<const std::function<void(Args...)>>(std::move(listener)));
    }
    void clear() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void invoke(Args... args) const {
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            auto running = listeners_[i];  // survives the vector growing or being cleared under it
            (*running)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<const std::function<void(Args...)>>> listeners_;
};
