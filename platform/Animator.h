#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

/// An animation state machine: a current state, named triggers and booleans, and transitions
/// between states that the scene sets up. Nothing is animated; the state, the parameters and
/// the list of fired triggers are what can be read. Transitions are taken at once when a
/// parameter or the state changes, so a trigger fired now shows in state() now.
class Animator : public Component {
public:
    /// A transition from state `from` ("" for any state) to `to`, taken when the trigger
    /// `when` is set or the boolean `when` is true (the trigger is used up by the transition).
    struct Transition {
        std::string from;
        std::string when;
        std::string to;
    };

    Animator() = default;
    explicit Animator(std::string initialState) : state_(std::move(initialState)) {}

    /// Sets a trigger: it is recorded in fired() and stays set until a transition uses it or
    /// resetTrigger() clears it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    /// Sets a boolean; a boolean never set reads as false.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    /// The current state's name ("" until the scene sets one).
    const std::string& state() const { return state_; }
    /// Puts the machine in a state (scene data, or a jump by the game); transitions from it are
    /// then taken as for a parameter change.
    void setState(std::string name);
    /// Adds a transition (scene data). Transitions are tried in the order they were added.
    void addTransition(Transition transition);

    /// The latest triggers fired on this animator (at most kFiredKept), in order, with repeats.
    static constexpr size_t kFiredKept = 32;
    const std::vector<std::string>& fired() const { return fired_; }
    /// How many times `name` was fired.
    int firedCount(std::string_view name) const;

private:
    void settle();

    std::string state_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<Transition> transitions_;
    std::vector<std::string> fired_;
    std::map<std::string, int, std::less<>> firedCounts_;
};
