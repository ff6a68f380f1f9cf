#pragma once
#include <string>
#include <vector>

class Engine;

/// What a player wants to know about a highway run that has ended: read from the scene's `state`
/// fields. The run's own figures (score, run coins, passengers, what ended it) are taken at the
/// frame the run ends, because the end screen a second later clears the run's counters; the
/// standing figures (best, balance, level) are read again whenever the summary is refreshed.
struct TerminalRunSummary {
    /// A run has ended (`endgame`, or the car's `game_over` in a scene without a run end).
    bool ended = false;
    std::string score, runCoins, passengers;
    /// What ended the run, for a player: "a barrier", "a traffic car", "the police"; "" when
    /// the scene doesn't say.
    std::string cause;
    std::string best, balance, level;

    /// Everything as the scene's state says it now.
    static TerminalRunSummary read(const Engine& engine);
    /// Reads the standing figures again; the run's own stay as they were taken.
    void refresh(const Engine& engine);
    /// Follows a play loop frame by frame: takes the figures at the frame a run ends, refreshes
    /// them while it stays ended, and clears them when a new run starts.
    void follow(const Engine& engine);

    /// The box on the terminal's end screen, a few short lines.
    std::vector<std::string> boxLines() const;
    /// The demo's summary, a few lines of plain text, each ending in '\n'.
    std::string text() const;
};
