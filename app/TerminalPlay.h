#pragma once
#include <deque>
#include <iosfwd>
#include <string>

#include "platform/Log.h"

class Engine;

/// `taxi play`: the current scene full-screen in the terminal, in real time at the render
/// settings' frame-rate target (30 frames a second when it sets none), with live keys
/// (TerminalInput) and the picture drawn by TerminalView after every frame.
///
/// The terminal is restored however the loop ends: Q, the game quitting, Ctrl-C or SIGTERM,
/// an exception, and a crash (SIGSEGV, SIGABRT and exit() restore it before the process goes).
class TerminalPlay {
public:
    TerminalPlay() : sink_(*this) {}
    /// The sink to give the engine: keeps the game's latest log lines for the screen and notes
    /// when the game asks to quit. Nothing goes to standard output while the screen is up.
    RecordSink& sink() { return sink_; }

    /// Plays until the player quits. Standard input and output must be a terminal; otherwise
    /// (or when the terminal type is unknown) it writes one line to `err` and returns 2.
    /// Returns 0 when the player or the game quit, 128 + the signal's number when Ctrl-C or
    /// SIGTERM stopped it. Exceptions pass through with the terminal restored.
    int run(Engine& engine, std::ostream& err);

private:
    class Sink : public RecordSink {
    public:
        explicit Sink(TerminalPlay& p) : p_(p) {}
        void write(const Record& record) override;

    private:
        TerminalPlay& p_;
    };
    Sink sink_;
    std::deque<std::string> notices_;
    bool quitRequested_ = false;
};
