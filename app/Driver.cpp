/*
 * Executes script commands against an attached engine and writes the answers as one-line records.
 * A file is parsed completely before its first command runs, while interactive input runs line by
 * line; both paths meet in execute, which looks up the operation and hands it to the runner for
 * its family. A runner returns -1 to go on, or an exit code that ends the script. Questions go
 * through query: runPrint prints its records and runCheck compares the last field of the last one.
 * The runners dereference engine_ unchecked, so attach has to come before the first command.
 */
#include "app/Driver.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "app/Records.h"
#include "app/ScriptReader.h"
#include "platform/Button.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LocalClock.h"
#include "platform/Material.h"
#include "platform/Pointer.h"
#include "platform/RenderState.h"
#include "platform/Text.h"

namespace {
// SetPref in runControl compares against the same words "int" and "float", so a change to either
// word has to be made in both places.
std::string storeTypeName(Store::Type t) {
    switch (t) {
        case Store::Type::Int:
            return "int";
        case Store::Type::Float:
            return "float";
        case Store::Type::Text:
            return "text";
    }
    return "int";
}

std::vector<std::string> prefFields(const Store::Entry& e) {
    // The value goes last because runCheck looks at a record's last field only: an int entry of 5
    // gives key, "int", "5", and a check on it compares "5".
    std::string value = e.type == Store::Type::Int     ? std::to_string(e.ival)
                        : e.type == Store::Type::Float ? Records::formatFloat(e.fval)
                                                       : e.sval;
    return {e.key, storeTypeName(e.type), value};
}

// Records that stay under --quiet: the answers to questions the script asked, and errors.
bool keptWhenQuiet(const std::string& kind) {
    // Consulted only for records that arrive through the sink. Answers from runPrint pass true to
    // emit directly, so kinds such as "pose" or "button" need no entry here.
    return kind == "text" || kind == "active" || kind == "pref" || kind == "state" || kind == "error";
}
}  // namespace

// A frame rate of zero or less becomes 30, which keeps 1.0 / fps_ finite and positive. sink_ holds
// a reference to this object, so the driver must stay at one address for as long as the engine
// writes to the sink.
Driver::Driver(std::ostream& out, std::ostream& err, bool quiet, int fps)
    : out_(out), err_(err), quiet_(quiet), fps_(fps > 0 ? fps : 30), sink_(*this) {}

void Driver::attach(Engine& engine) {
    engine_ = &engine;
    // Replaces whatever callback was set before and captures this, so the driver must outlive the
    // engine's last scene load. These records are dropped under --quiet.
    engine.onSceneLoaded = [this](const Scene& s) { emit(Records::formatRecord("scene", s.name()), false); };
}

void Driver::Sink::write(const Record& record) {
    // The flag is set before the record is filtered: "quit" is not among the kinds kept under
    // --quiet, yet the script still has to stop.
    if (record.kind == "quit") d_.quitRequested = true;
    d_.emit(Records::formatRecord(record.kind, record.fields), keptWhenQuiet(record.kind));
}

void Driver::emit(const std::string& line, bool keepWhenQuiet) {
    if (quiet_ && !keepWhenQuiet) return;
    out_ << line << '\n';
}

int Driver::fail(int code, const std::string& message) {
    // Records still buffered go out before the error, so someone watching both streams sees them
    // in the order they happened. The code is returned unchanged, which lets callers write `return
    // fail(...)`.
    out_.flush();
    err_ << Records::printable(source_) << ':' << line_ << ": " << Records::printable(message) << std::endl;
    return code;
}

std::string Driver::noObject(const std::string& name) const {
    return "no object named " + name + " in scene " + engine_->scene().name();
}

// A count of zero or less runs nothing. The flag is tested before a frame starts, so with n = 10
// and a quit during the fourth frame, exactly four run.
void Driver::runFrames(int64_t n) {
    const double dt = 1.0 / fps_;
    for (int64_t i = 0; i < n && !quitRequested; ++i) engine_->frame(dt);
}

int Driver::runScript(std::istream& in, const std::string& source, bool interactive) {
    source_ = source;
    ScriptReader reader(in);
    ScriptReader::Line line;
    // A file is checked whole first, so a typo near the end doesn't run half a scenario;
    // standard input runs each line as it arrives.
    std::vector<Command> commands;
    while (reader.next(line)) {
        // Set before the line is examined, so that fail names this line even when it can't be
        // split or parsed.
        line_ = line.number;
        if (line.error) return fail(kExitUsage, *line.error);
        if (line.words.empty()) continue;
        auto parsed = Commands::parse(line.words, line.number);
        if (auto* msg = std::get_if<std::string>(&parsed)) return fail(kExitUsage, *msg);
        if (!interactive) {
            commands.push_back(std::get<Command>(std::move(parsed)));
            continue;
        }
        int rc = execute(std::get<Command>(parsed));
        out_.flush();
        // Zero and above end the script, in interactive mode too: one failed command closes the
        // session instead of waiting for the next line.
        if (rc >= 0) return rc;
        if (quitRequested) break;
    }
    for (auto& c : commands) {
        // The checking pass left line_ at the last line read; without this, a failure at run time
        // would be reported there.
        line_ = c.line;
        int rc = execute(c);
        if (rc >= 0) return rc;
        if (quitRequested) break;
    }
    // Matters for a script that held only setprefs or no commands at all: its first scene opens
    // here. After other commands the scene is already open and this does nothing.
    ensureSceneOpen();
    out_.flush();
    return kExitOk;
}

Object* Driver::objectNamed(const std::string& name, std::string& error) const {
    // A shown object of that name first; a hidden one only so that its state can be told.
    Object* o = engine_->find(name);
    if (!o) o = engine_->find(name, true);
    if (!o) error = noObject(name);
    return o;
}

bool Driver::query(Commands::Op op, const std::vector<std::string>& args, std::vector<std::string>& lines,
                   std::string& error) {
    using Commands::Op;
    Engine& e = *engine_;
    switch (op) {
        case Op::Active: {
            // A missing object is an answer here, not an error, so the message is thrown away. A
            // script can therefore check that something is "absent", where the other object
            // queries would fail.
            std::string ignored;
            Object* o = objectNamed(args[0], ignored);
            lines.push_back(Records::formatRecord(
                "active", args[0], o ? (o->activeInHierarchy() ? "true" : "false") : "absent"));
            return true;
        }
        case Op::Pose: {
            Object* o = objectNamed(args[0], error);
            if (!o) return false;
            const Transform& t = o->transform();
            // Position and scale are written x, y, z but the angles y, x, z: angles of x = 10, y =
            // 90, z = 0 print as "90,10,0".
            Vec3 p = t.position(), r = t.eulerAngles(), s = t.lossyScale();
            lines.push_back(Records::formatRecord("pose", args[0], Records::formatFloats({p.x, p.y, p.z}),
                                                  Records::formatFloats({r.y, r.x, r.z}),
                                                  Records::formatFloats({s.x, s.y, s.z})));
            return true;
        }
        case Op::Pref:
            for (auto& entry : e.store().entries())
                if (entry.key == args[0]) {
                    lines.push_back(Records::formatRecord("pref", prefFields(entry)));
                    return true;
                }
            // An unknown key still succeeds. "absent" takes the last field, where a check looks
            // for the value.
            lines.push_back(Records::formatRecord("pref", args[0], "absent"));
            return true;
        case Op::Prefs:
            for (auto& entry : e.store().entries())
                lines.push_back(Records::formatRecord("pref", prefFields(entry)));
            return true;
        case Op::State:
            return queryState(args, lines, error);
        case Op::Tagged:
            for (auto& o : e.objects()) {
                // Objects that are dead or inactive are passed over. If none is left, no record is
                // added and the query still succeeds, which runCheck treats as an empty value.
                if (!o->alive() || !o->activeInHierarchy() || o->tag() != args[0]) continue;
                Vec3 p = o->transform().position();
                lines.push_back(Records::formatRecord("tagged", args[0], o->path(),
                                                      Records::formatFloats({p.x, p.y, p.z})));
            }
            return true;
        case Op::Print: {
            Object* o = objectNamed(args[0], error);
            if (!o) return false;
            auto text = controls::textOf(*o);
            if (!text) {
                error = args[0] + " shows no text";
                return false;
            }
            lines.push_back(Records::formatRecord("text", args[0], *text));
            return true;
        }
        case Op::Colour: {
            Object* o = objectNamed(args[0], error);
            if (!o) return false;
            auto colour = controls::colourOf(*o);
            if (!colour) {
                error = args[0] + " has no colour (not an image, text or picker)";
                return false;
            }
            lines.push_back(Records::formatRecord("colour", args[0], colorToHexRGBA(*colour)));
            return true;
        }
        case Op::Material: {
            Material* m = e.render().findMaterial(args[0]);
            if (!m) {
                error = "no material named " + args[0];
                return false;
            }
            auto value = m->describe(args[1]);
            if (!value) {
                error = "material " + args[0] + " has no property " + args[1];
                return false;
            }
            lines.push_back(Records::formatRecord("material", args[0], args[1], *value));
            return true;
        }
        case Op::Texts:
            for (auto& o : e.objects()) {
                if (!o->alive() || !o->activeInHierarchy()) continue;
                if (Text* t = o->getComponent<Text>(); t && t->enabled())
                    lines.push_back(Records::formatRecord("text", o->path(), t->text));
            }
            return true;
        case Op::Buttons:
            for (auto& o : e.objects()) {
                if (!o->alive() || !o->activeInHierarchy()) continue;
                Button* b = o->getComponent<Button>();
                if (!b || !b->enabled() || !b->interactable) continue;
                // A button without operations still gets one record, with its own name in the
                // operation's place; one with two operations gets two records with the same path.
                if (b->operations().empty())
                    lines.push_back(Records::formatRecord("button", o->path(), o->name()));
                for (auto& op : b->operations())
                    lines.push_back(Records::formatRecord("button", o->path(), op));
            }
            return true;
        default:
            // runPrint is called with printing operations only, so this answers for a command
            // nested in an expect or until.
            error = "not a printing command";
            return false;
    }
}

bool Driver::queryState(const std::vector<std::string>& args, std::vector<std::string>& lines,
                        std::string& error) {
    Engine& e = *engine_;
    // `state FIELD` formats only that field (a script's `until state ...` polls every frame).
    StateWriter w = args.empty() ? StateWriter() : StateWriter(args[0]);
    w.field("scene", e.scene().name());
    w.field("timescale", e.time().timeScale);
    w.field("frame", (long long)e.time().frameCount);
    // Rounded to the microsecond: a sum of frame times carries binary noise in its last digits.
    if (w.wants("time")) w.field("time", Records::formatDouble(std::round(e.time().time * 1e6) / 1e6));
    // Sources registered on the driver write first, then the components. Inactive objects
    // contribute as well, because only alive() is tested.
    for (auto& src : stateSources) src(w);
    for (auto& o : e.objects()) {
        if (!o->alive()) continue;
        for (auto& c : o->components())
            if (c->alive()) c->writeState(w);
    }
    // A request for the whole state succeeds even if nothing was written; only a named field can
    // be missing.
    bool found = args.empty();
    for (auto& [k, v] : w.fields())
        if (args.empty() || k == args[0]) {
            lines.push_back(Records::formatRecord("state", k, v));
            found = true;
        }
    if (!found) {
        error = "no state field " + args[0] + " in scene " + e.scene().name();
        return false;
    }
    return true;
}

void Driver::ensureSceneOpen() {
    if (!openFirstScene) return;
    // The callback is taken out and the member cleared before the call, so a nested call finds
    // nothing to open. The explicit nullptr is needed because a moved-from std::function is left
    // in an unspecified state.
    auto open = std::move(openFirstScene);
    openFirstScene = nullptr;
    open();
}

int Driver::execute(const Command& c) {
    using Commands::Op;
    line_ = c.line;
    const Commands::Row* row = Commands::find(c.name);
    // A script's leading setprefs reach the store before the first scene's services load it.
    if (!row || row->op != Op::SetPref) ensureSceneOpen();
    if (!row) return fail(kExitUsage, "unknown command " + c.name);
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new operation here. Until it is given a family, such an operation ends at the return below
    // the switch.
    switch (row->op) {
        case Op::Frames:
        case Op::Wait:
        case Op::Seed:
        case Op::Load:
        case Op::SetPref:
        case Op::Clock:
            return runControl(row->op, c.args);
        case Op::Expect:
        case Op::Until:
            return runCheck(c);
        case Op::Print:
        case Op::Active:
        case Op::Pose:
        case Op::Colour:
        case Op::Material:
        case Op::Texts:
        case Op::Buttons:
        case Op::Tagged:
        case Op::Prefs:
        case Op::Pref:
        case Op::State:
            return runPrint(row->op, c.args);
        case Op::Press:
        case Op::Down:
        case Op::Up:
        case Op::Pedal:
        case Op::Text:
        case Op::Slider:
        case Op::Picker:
            return runPointer(row->op, c.args);
        case Op::Key:
        case Op::KeyDown:
        case Op::KeyUp:
        case Op::Touch:
        case Op::Swipe:
        case Op::Wheel:
            return runInput(row->op, c.args);
    }
    return fail(kExitUsage, "unknown command " + c.name);
}

// Numbers are dereferenced straight from their parse results, so the arguments must already be
// known to parse; a malformed one is not reported here.
int Driver::runControl(Commands::Op op, const std::vector<std::string>& a) {
    using Commands::Op;
    Engine& e = *engine_;
    switch (op) {
        case Op::Frames:
            runFrames(*Commands::parseInt64(a[0]));
            return -1;
        case Op::Wait:
            // Rounds up to whole frames: at 30 fps, 0.5 s is 15 frames and 0.51 s (15.3) is 16.
            // Subtracting 1e-9 keeps a product that lands a hair above a whole number from costing
            // an extra frame.
            runFrames(int64_t(std::ceil(*Commands::parseDouble(a[0]) * fps_ - 1e-9)));
            return -1;
        case Op::Seed:
            e.random().setSeed(*Commands::parseUint64(a[0]));
            return -1;
        case Op::Load:
            // Tested before loading so that a mistyped name ends the script with the list of
            // scenes that do exist.
            if (e.sceneIndex(a[0]) < 0) {
                std::string known;
                for (auto& s : e.sceneNames()) known += (known.empty() ? "" : ", ") + s;
                return fail(kExitUsage, "no scene named " + a[0] + " (known: " + known + ")");
            }
            e.loadScene(a[0]);
            return -1;
        case Op::SetPref:
            // A StoreError ends the script with code 3, which sets a store failure apart from a
            // bad line (2). A type word other than "int" or "float" is stored as a string.
            try {
                if (a[1] == "int")
                    e.store().setInt(a[0], *Commands::parseInt(a[2]));
                else if (a[1] == "float")
                    e.store().setFloat(a[0], *Commands::parseFloat(a[2]));
                else
                    e.store().setString(a[0], a[2]);
            } catch (const StoreError& err) {
                return fail(kExitStore, err.what());
            }
            return -1;
        case Op::Clock:
            // A leading plus means a relative move: "+90" advances the clock by 90. Other text is
            // taken as an absolute time, and set decides whether it is acceptable.
            if (a[0].starts_with('+'))
                e.clock().advance(*Commands::parseDouble(a[0].substr(1)));
            else if (!e.clock().set(a[0]))
                return fail(kExitUsage, "clock takes YYYY-MM-DDTHH:MM:SS or +SECONDS, not " + a[0]);
            return -1;
        default:
            return fail(kExitUsage, "not a control command");
    }
}

int Driver::runCheck(const Command& c) {
    auto check = Commands::check(c);
    const Commands::Row* inner = check ? Commands::find(check->command) : nullptr;
    if (!inner) return fail(kExitUsage, "bad " + c.name);
    // Runs the inner query and reduces its answer to one text. False means the question itself
    // failed, which ends in code 2; a wrong value gives code 1.
    auto lastField = [&](std::string& value, std::string& error) {
        std::vector<std::string> lines;
        if (!query(inner->op, check->args, lines, error)) return false;
        // A listing with no matches counts as an empty value, so a script can test for it or wait
        // until something appears.
        if (lines.empty()) {
            value = "";
            return true;
        }
        const std::string& l = lines.back();
        // Fields are escaped, so a tab inside a value reads `\t` and the last real tab is always
        // the separator. It also means the expected text is compared with the escaped form.
        value = l.substr(l.rfind('\t') + 1);
        return true;
    };
    std::string value, error;
    if (c.name == "expect") {
        if (!lastField(value, error)) return fail(kExitUsage, error);
        if (!Records::compareExpected(value, check->expected))
            return fail(kExitExpectFailed, "expected " + check->expected + ", got " + value);
        return -1;
    }
    const double dt = 1.0 / fps_;
    // The condition is tested before a frame is run, so one that already holds costs no game time.
    // With maxFrames = 3 there are up to four tests and three frames; with 0, a single test. A
    // quit ends the wait as a failure unless the condition holds by then.
    for (int64_t i = 0;; ++i) {
        if (!lastField(value, error)) return fail(kExitUsage, error);
        if (Records::compareExpected(value, check->expected)) return -1;
        if (i >= check->maxFrames || quitRequested)
            return fail(kExitExpectFailed, "expected " + check->expected + " within " +
                                               std::to_string(check->maxFrames) + " frames, got " + value);
        engine_->frame(dt);
    }
}

int Driver::runPrint(Commands::Op op, const std::vector<std::string>& a) {
    std::vector<std::string> lines;
    std::string error;
    if (!query(op, a, lines, error)) return fail(kExitUsage, error);
    // Every answer stays under --quiet: a bot that asked waits for it.
    for (auto& l : lines) emit(l, true);
    return -1;
}

// Input: what is fed here is seen from the next frame on.
int Driver::runPointer(Commands::Op op, const std::vector<std::string>& a) {
    using Commands::Op;
    std::string err;
    Object* o = objectNamed(a[0], err);
    if (!o) return fail(kExitUsage, err);
    Pointer& p = engine_->input().pointer();
    bool ok = false;
    switch (op) {
        case Op::Press:
            ok = p.press(*o, &err);
            break;
        case Op::Down:
            ok = p.pointerDown(*o, &err);
            break;
        case Op::Up:
            ok = p.pointerUp(*o, &err);
            break;
        case Op::Pedal:
            ok = a[1] == "down" ? p.pointerDown(*o, &err) : p.pointerUp(*o, &err);
            break;
        case Op::Text:
            ok = p.type(*o, a[1], &err);
            break;
        case Op::Slider:
            ok = p.slide(*o, *Commands::parseFloat(a[1]), &err);
            break;
        case Op::Picker: {
            Color colour;
            // The script gives the digits without '#', because an unquoted '#' starts a comment in
            // ScriptReader; it is put back here for the parser.
            if (!parseHtmlColor("#" + a[1], colour))
                return fail(kExitUsage, "picker takes RRGGBBAA, not " + a[1]);
            ok = p.pick(*o, colour, &err);
            break;
        }
        default:
            return fail(kExitUsage, "not a pointer command");
    }
    // The cases above leave their reason in err when they return false, so a refused action ends
    // the script with that text.
    return ok ? -1 : fail(kExitUsage, err);
}

int Driver::runInput(Commands::Op op, const std::vector<std::string>& a) {
    using Commands::Op;
    Input& input = engine_->input();
    std::string err;
    switch (op) {
        case Op::Key:
            if (!input.tapKey(*keyFromName(a[0]))) return fail(kExitUsage, a[0] + " is held; keyup it first");
            runFrames(2);  // down in one frame, up in the next
            return -1;
        case Op::KeyDown:
            if (!input.pressKey(*keyFromName(a[0]))) return fail(kExitUsage, a[0] + " is already held");
            return -1;
        case Op::KeyUp:
            if (!input.releaseKey(*keyFromName(a[0]))) return fail(kExitUsage, a[0] + " is not held");
            return -1;
        case Op::Touch: {
            // With four arguments the first is the finger and the phase is at index 1; with three
            // the finger is 0 and the phase is at index 0. The coordinates follow the phase in
            // both forms.
            size_t i = a.size() == 4 ? 1 : 0;
            int id = i ? *Commands::parseInt(a[0]) : 0;
            auto phase = touchPhaseFromWord(a[i]);
            Vec2 at{*Commands::parseFloat(a[i + 1]), *Commands::parseFloat(a[i + 2])};
            if (!input.touch(id, *phase, at, &err)) return fail(kExitUsage, err);
            return -1;
        }
        case Op::Swipe: {
            // A 100-pixel drag over 3 frames from the screen centre; each phase lands in its own frame.
            float dir = a[0] == "left" ? -1.0f : 1.0f;
            Vec2 centre{Input::screenWidthPx / 2, Input::screenHeightPx / 2};
            const int finger = 0;
            if (!input.touch(finger, TouchPhase::Began, centre, &err) ||
                !input.touch(finger, TouchPhase::Moved, centre + Vec2{dir * 50, 0}, &err) ||
                !input.touch(finger, TouchPhase::Ended, centre + Vec2{dir * 100, 0}, &err))
                return fail(kExitUsage, err);
            runFrames(3);
            return -1;
        }
        case Op::Wheel:
            input.setWheelAngle(*Commands::parseFloat(a[0]));
            return -1;
        default:
            return fail(kExitUsage, "not an input command");
    }
}
