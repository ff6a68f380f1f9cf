#pragma once
#include <string>

/// The script `taxi` plays when it is given none: one whole highway run, in two parts so that the
/// run's figures can be read at the frame it ends (TerminalRunSummary) before the end screen
/// clears them.
struct DemoScript {
    /// Play on the home screen, a few swipes, then on until something ends the run (at most
    /// ten minutes of game time).
    static std::string run();
    /// The end screen, its texts, a restart and the state after it.
    static std::string afterwards();
};
