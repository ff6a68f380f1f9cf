#include "platform/Animator.h"

#include <algorithm>

void Animator::setTrigger(std::string_view name) {
    // The record keeps the latest triggers only, so a long run doesn't grow it without end; once
    // it is full the oldest entry's text is reused for the newest, so firing allocates nothing.
    if (fired_.size() >= kFiredKept) {
        std::rotate(fired_.begin(), fired_.begin() + 1, fired_.end());
        fired_.back().assign(name);
    } else {
        fired_.emplace_back(name);
    }
    if (auto it = firedCounts_.find(name); it != firedCounts_.end())
        ++it->second;
    else
        firedCounts_.emplace(std::string(name), 1);
    // A set's emplace builds its node before it looks, so a trigger already set is looked up first.
    if (triggers_.find(name) == triggers_.end()) triggers_.emplace(name);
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
