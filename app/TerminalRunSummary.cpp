/*
 * Turns the scene's state fields into the figures of a finished run and words them for a box or as
 * plain text. read takes everything at once, while refresh replaces just the standing figures.
 * follow compares the state with the stored ended flag to tell a run that has just ended from one
 * that ended earlier.
 */
#include "app/TerminalRunSummary.h"

#include <map>

#include "app/TerminalView.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"

namespace {
using State = std::map<std::string, std::string>;

// A missing field reads the same as an empty one.
std::string field(const State& state, const char* name) {
    auto it = state.find(name);
    return it == state.end() ? "" : it->second;
}

bool runEnded(const State& state) {
    // When endgame exists it decides alone, whatever game_over says.
    return state.count("endgame") ? field(state, "endgame") == "true" : field(state, "game_over") == "true";
}

// `ended_by` names the obstruction by its path; one with a body of its own is a traffic car.
std::string causeOf(const Engine& engine, const std::string& endedBy) {
    if (endedBy.empty() || endedBy == "none") return "";
    if (endedBy == "police") return "the police";
    const Object* o = engine.find(endedBy, true);
    // An obstruction that can't be found gives no cause, and the summary then leaves it out.
    if (!o) return "";
    return o->getComponent<Rigidbody>() ? "a traffic car" : "a barrier";
}

void standing(TerminalRunSummary& s, const State& state) {
    s.best = field(state, "best");
    s.balance = field(state, "balance");
    s.level = field(state, "level");
}
}  // namespace

TerminalRunSummary TerminalRunSummary::read(const Engine& engine) {
    State state = TerminalView::stateOf(engine);
    TerminalRunSummary s;
    s.ended = runEnded(state);
    s.score = field(state, "score");
    s.runCoins = field(state, "run_coins");
    s.passengers = field(state, "passengers");
    s.cause = causeOf(engine, field(state, "ended_by"));
    standing(s, state);
    return s;
}

void TerminalRunSummary::refresh(const Engine& engine) { standing(*this, TerminalView::stateOf(engine)); }

void TerminalRunSummary::follow(const Engine& engine) {
    State state = TerminalView::stateOf(engine);
    // Resetting clears ended too, which is what lets the next run's end reach read again.
    if (!runEnded(state))
        *this = {};
    else if (!ended)
        *this = read(engine);
    else
        standing(*this, state);
}

std::vector<std::string> TerminalRunSummary::boxLines() const {
    std::vector<std::string> lines;
    // Compares with the exact words causeOf returns, as text does, so the three must change
    // together.
    if (cause == "the police")
        lines.push_back("Caught by the police");
    else if (!cause.empty())
        lines.push_back("Hit " + cause);
    lines.push_back("Score " + score + "   Best " + best);
    lines.push_back("Coins " + runCoins + "   Passengers " + passengers);
    return lines;
}

std::string TerminalRunSummary::text() const {
    std::string how = cause.empty()           ? "The demo run is over"
                      : cause == "the police" ? "The demo run is over: the police caught the taxi"
                                              : "The demo run is over: the taxi hit " + cause;
    // Replaces whichever sentence was picked above, because a cause may be set without the run
    // having ended.
    if (!ended) how = "The demo stopped before the run was over";
    return how + ".\n" + "  score " + score + " (best " + best + "), coins " + runCoins +
           " this run (balance " + balance + "), passengers " + passengers + ", level " + level + "\n";
}
