/*
 * Turns one command line into one finished run and its exit code. Options are parsed first, then
 * the script source and the store are settled, and only then are the driver and the engine built
 * on them. The scenes are registered and the random generator is seeded before the first scene
 * loads, which happens directly for live play and through a driver callback for a script. Messages
 * about a refused run go to `err`, and the caller gets the matching code back.
 */
#include "app/Cli.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Commands.h"
#include "app/DemoScript.h"
#include "app/Driver.h"
#include "app/Records.h"
#include "app/ScriptReader.h"
#include "app/TerminalPlay.h"
#include "app/TerminalRunSummary.h"
#include "platform/AppServices.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/Localization.h"
#include "platform/RenderState.h"
#include "scenes/Scenes.h"

namespace {
// An empty `store`, `scene` or `script` means the option wasn't given; parseOptions refuses empty
// values, so the user can't produce that state.
struct Options {
    std::string store;
    std::string scene;
    // Optional because 0 is a seed like any other and can't mark a missing one.
    std::optional<uint64_t> seed;
    int fps = 30;
    std::string script;
    bool quiet = false;
    std::string signin = "ok";
    std::string appservices = "ok";
    std::string platform = "Android";
};

// An environment variable that is set but empty counts as unset. With XDG_DATA_HOME unset and HOME
// at /home/u the result is /home/u/.local/share/taxi/prefs.db. Nothing is created here.
std::string defaultStorePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (xdg && *xdg)     ? std::filesystem::path(xdg)
                                 : (home && *home) ? std::filesystem::path(home) / ".local" / "share"
                                                   : std::filesystem::path(".");
    return (base / "taxi" / "prefs.db").string();
}

// The built-in demo's own store, so that a demo never writes into the player's save: a fresh
// directory under the system's temporary one, removed with everything in it when the run ends.
class DemoStoreDir {
public:
    DemoStoreDir() = default;
    ~DemoStoreDir() {
        // The error_code overload keeps a failed removal from throwing out of a destructor; an
        // empty `path_` means create() made nothing.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory a second time, perhaps while the other object still
    // needs it.
    DemoStoreDir(const DemoStoreDir&) = delete;
    DemoStoreDir& operator=(const DemoStoreDir&) = delete;
    /// Makes the directory; returns the store's path in it, or "" when it can't.
    std::string create() {
        std::error_code ec;
        std::string tmpl = (std::filesystem::temp_directory_path(ec) / "taxi-demo-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer. `path_` is set only once this has succeeded.
        if (ec || !mkdtemp(tmpl.data())) return "";
        path_ = tmpl;
        return (std::filesystem::path(path_) / "prefs.db").string();
    }

private:
    std::string path_;
};

// Returns -1 when the options are good, or the exit code.
int parseOptions(int argc, char** argv, Options& o, std::ostream& out, std::ostream& err) {
    auto usage = [&](const std::string& msg) {
        err << "taxi: " << Records::printable(msg) << " (taxi --help lists the options)" << std::endl;
        return int(kExitUsage);
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advancing `i` here keeps the loop from reading the value as an option. The next word is
        // taken whatever it looks like, which is what lets `--script -` through.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        // Parsing stops here with kExitOk: a bad option later on the line goes unreported, while
        // one before it has already ended the call.
        if (arg == "--help" || arg == "-h") {
            out << Commands::helpText();
            return kExitOk;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--store" || arg == "--scene" || arg == "--script" || arg == "--signin" ||
                   arg == "--appservices" || arg == "--platform" || arg == "--seed" || arg == "--fps") {
            if (!value(v) || v.empty()) return usage(arg + " needs a value");
            if (arg == "--store") o.store = v;
            if (arg == "--scene") o.scene = v;
            if (arg == "--script") o.script = v;
            if (arg == "--signin") o.signin = v;
            if (arg == "--appservices") o.appservices = v;
            if (arg == "--platform") o.platform = v;
            if (arg == "--seed") {
                auto s = Commands::parseUint64(v);
                if (!s) return usage("--seed takes a whole number, not " + v);
                o.seed = *s;
            }
            if (arg == "--fps") {
                auto f = Commands::parseInt(v);
                if (!f || *f < 1 || *f > 1000)
                    return usage("--fps takes a whole number from 1 to 1000, not " + v);
                o.fps = *f;
            }
        } else {
            return usage("unknown option " + arg);
        }
    }
    return -1;
}
}  // namespace

int runTaxi(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    // `taxi play [options]`: the same options, played live in the terminal instead of a script.
    const bool play = argc > 1 && std::string(argv[1]) == "play";
    // Shifting the arguments by one puts "play" where the program name was, so the parser's loop,
    // which starts at 1, skips it.
    if (play) --argc, ++argv;
    if (int rc = parseOptions(argc, argv, o, out, err); rc >= 0) return rc;
    if (play && (!o.script.empty() || o.quiet)) {
        err << "taxi play: --script and --quiet are for script runs, not for play" << std::endl;
        return kExitUsage;
    }
    if (play && o.scene.empty()) o.scene = "Game_Scene";

    std::ifstream file;
    // Declared at function level, as `file` is, because `script` points to one of these streams
    // until the script has run.
    std::istringstream demoRun(DemoScript::run());
    std::istream* script = &demoRun;
    std::string source = "demo";
    bool interactive = false;
    if (o.script == "-") {
        script = &in;
        source = "stdin";
        interactive = true;
    } else if (!o.script.empty()) {
        file.open(o.script, std::ios::binary);
        // On some platforms a directory opens without an error and fails at the first read, so it
        // is tested for separately.
        if (!file || std::filesystem::is_directory(o.script)) {
            err << "taxi: can't read script " << Records::printable(o.script) << std::endl;
            return kExitUsage;
        }
        // A script that would be refused is refused before the store is opened (or made).
        if (auto fault = ScriptReader::firstFault(file)) {
            err << Records::printable(o.script) << ':' << fault->line << ": "
                << Records::printable(fault->message) << std::endl;
            return kExitUsage;
        }
        // Reading to the end can leave the stream in a failed state, in which a seek does nothing,
        // so the flags are cleared before the rewind.
        file.clear();
        file.seekg(0);
        script = &file;
        source = o.script;
    }

    const bool demo = !play && o.script.empty();
    // Declared before the store and the engine so that it is destroyed after them: the directory
    // goes once the engine that owns the store is gone.
    DemoStoreDir demoStore;
    if (demo && o.store.empty()) {
        o.store = demoStore.create();
        if (o.store.empty()) {
            err << "taxi: can't make a temporary directory for the demo's store (give one with --store PATH)"
                << std::endl;
            return kExitStore;
        }
    }
    std::unique_ptr<Store> store;
    try {
        if (o.store.empty()) {
            o.store = defaultStorePath();
            std::error_code ec;
            // A failure here isn't reported; it is left to the open that follows. Parents are made
            // for the default path alone, not for one given with --store.
            std::filesystem::create_directories(std::filesystem::path(o.store).parent_path(), ec);
        }
        store = Store::open(o.store);
    } catch (const StoreError& e) {
        err << "taxi: " << e.what() << std::endl;
        return kExitStore;
    }

    Driver driver(out, err, o.quiet, o.fps);
    TerminalPlay terminal;
    // `store` is null after this move, so later code goes through engine.store(). The engine needs
    // its sink when it is built, which is why the driver gets the engine in a separate step.
    Engine engine(std::move(store), play ? &terminal.sink() : &driver.sink());
    driver.attach(engine);
    for (const std::string& notice : engine.store().notices()) engine.log(notice);
    if (!GameServices::parseSignInStatus(o.signin)) {
        err << "taxi: --signin takes ok or a status (Success, InternalError, Canceled), not "
            << Records::printable(o.signin) << std::endl;
        return kExitUsage;
    }
    if (AppServices::CheckResult outcome; !AppServices::parseCheckResult(o.appservices, outcome)) {
        err << "taxi: --appservices takes ok, none or a status (UnavailableMissing, "
               "UnavailableUpdateRequired, "
               "UnavailableOther), not "
            << Records::printable(o.appservices) << std::endl;
        return kExitUsage;
    }
    // Engine-wide settings that no component holds: the selected language and the quality level.
    driver.stateSources.push_back([&engine](StateWriter& w) {
        w.field("locale", engine.localization().selectedLocale());
        w.field("quality", engine.render().qualityLevel());
    });
    GameConfig config;
    config.signinOutcome = o.signin;
    config.appServicesOutcome = o.appservices;
    config.platformName = o.platform;
    registerScenes(engine, config);

    uint64_t seed = o.seed ? *o.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    engine.random().setSeed(seed);
    // Printed when the clock chose it, so that the run can be repeated by giving the number to
    // --seed.
    if (!o.seed && !o.quiet) out << Records::formatRecord("seed", std::to_string(seed)) << '\n';

    std::string first = o.scene.empty() ? engine.sceneNames().front() : o.scene;
    if (engine.sceneIndex(first) < 0) {
        std::string known;
        for (auto& s : engine.sceneNames()) known += (known.empty() ? "" : ", ") + s;
        err << "taxi: no scene named " << Records::printable(first) << " (known: " << known << ")"
            << std::endl;
        return kExitUsage;
    }
    try {
        if (play) {
            engine.loadScene(first);
            return terminal.run(engine, err);
        }
        // `first` is captured by value and `engine` by reference; the scene loads when the driver
        // calls this, not here.
        driver.openFirstScene = [&engine, first] { engine.loadScene(first); };
        int rc = driver.runScript(*script, source, interactive);
        if (demo) {
            // The run's figures at the frame it ended; best, balance and level once it has settled.
            TerminalRunSummary summary = TerminalRunSummary::read(engine);
            // The second script works on the end screen that the first one leaves, so a failed or
            // quit run skips it and the summary keeps the figures read above.
            if (rc == kExitOk && !driver.quitRequested) {
                std::istringstream afterwards(DemoScript::afterwards());
                rc = driver.runScript(afterwards, source, false);
                summary.refresh(engine);
            }
            out << '\n' << summary.text();
        }
        out.flush();
        return rc;
    } catch (const StoreError& e) {
        // Flushed first so that answers printed before the failure come out ahead of the message.
        out.flush();
        err << "taxi: " << e.what() << std::endl;
        return kExitStore;
    }
}
