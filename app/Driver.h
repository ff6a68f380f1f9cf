#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "platform/Log.h"

class Engine;
class Object;

/// Exit codes of `taxi`.
enum ExitCode : int { kExitOk = 0, kExitExpectFailed = 1, kExitUsage = 2, kExitStore = 3 };

/// Runs script commands against an engine and prints what the game does, one record a line.
/// The engine must have been created with this driver as its record sink (see sink()).
class Driver {
public:
    Driver(std::ostream& out, std::ostream& err, bool quiet, int fps);
    /// The sink to give the engine: prints records as they happen.
    RecordSink& sink() { return sink_; }
    /// Attaches the engine (after it is created with sink()).
    void attach(Engine& engine);

    /// Runs a whole script. A file (`interactive` false) is checked line by line before anything
    /// runs; a standard-input script runs each line as it arrives and flushes after it.
    /// Returns the exit code: 0, 1 for a failed expect or until, 2 for a bad line.
    int runScript(std::istream& in, const std::string& source, bool interactive);
    /// Runs one command; returns -1 to go on, or an exit code.
    int execute(const Command& command);
    /// Extra `state` fields that the scene's components don't give (services, run state).
    std::vector<std::function<void(class StateWriter&)>> stateSources;
    /// Opens the first scene. Called once, before the first command that is not a `setpref`
    /// (or at the end of a script of setprefs only), so a script's leading setprefs are in the
    /// store before any service loads it.
    std::function<void()> openFirstScene;
    /// Set when the game asked the application to quit; the script stops there.
    bool quitRequested = false;

private:
    class Sink : public RecordSink {
    public:
        explicit Sink(Driver& d) : d_(d) {}
        void write(const Record& record) override;

    private:
        Driver& d_;
    };
    /// Runs a printing command; fills `lines` (its records) and returns false with `error` set
    /// when it can't (no such object).
    bool query(Commands::Op op, const std::vector<std::string>& args, std::vector<std::string>& lines,
               std::string& error);
    bool queryState(const std::vector<std::string>& args, std::vector<std::string>& lines,
                    std::string& error);
    // One runner per family of commands (see execute); each returns -1 to go on, or an exit code.
    int runControl(Commands::Op op, const std::vector<std::string>& args);  // time, seed, load, store, clock
    int runCheck(const Command& command);                                   // expect, until
    int runPrint(Commands::Op op, const std::vector<std::string>& args);
    int runPointer(Commands::Op op, const std::vector<std::string>& args);  // controls named by object
    int runInput(Commands::Op op, const std::vector<std::string>& args);    // keys, touches, wheel
    /// A shown object of that name (or path) first, else a hidden one; nullptr with `error` set.
    Object* objectNamed(const std::string& name, std::string& error) const;
    void runFrames(int64_t n);
    int fail(int code, const std::string& message);
    void ensureSceneOpen();
    void emit(const std::string& line, bool keepWhenQuiet);
    std::string noObject(const std::string& name) const;

    std::ostream& out_;
    std::ostream& err_;
    bool quiet_;
    int fps_;
    Sink sink_;
    Engine* engine_ = nullptr;
    std::string source_ = "script";
    int line_ = 0;
};
