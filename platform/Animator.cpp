#include "platform/Animator.h"

#include <algorithm>

void Animator::setTrigger(std::string_view name) {
    // The record keeps the latest triggers only, so a long run doesn't grow it without end.
    if (fired_.size() >= kFiredKept) fired_.erase(fired_.begin());
    fired_.emplace_back(name);
    if (auto it = firedCounts_.find(name); it != firedCounts_.end())
        ++it->second;
    else
        firedCounts_.emplace(std::string(name), 1);
    triggers_.emplace(name);
    settle();
}

void Animator::resetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::isTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

void Animator::setBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
    settle();
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setState(std::string name) {
    state_ = std::move(name);
    settle();
}

void Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    settle();
}

int Animator::firedCount(std::string_view name) const {
    auto it = firedCounts_.find(name);
    return it == firedCounts_.end() ? 0 : it->second;
}

void Animator::settle() {
    // A machine whose transitions form a loop on a true boolean would never rest; a bounded
    // number of steps keeps such scene data from hanging the frame.
    for (int step = 0; step < 16; ++step) {
        const Transition* taken = nullptr;
        for (const Transition& t : transitions_) {
            if (!t.from.empty() && t.from != state_) continue;
            if (t.to == state_ && t.from.empty()) continue;  // "any state" does not re-enter itself
            if (isTriggerSet(t.when) || getBool(t.when)) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        resetTrigger(taken->when);
        state_ = taken->to;
    }
}
