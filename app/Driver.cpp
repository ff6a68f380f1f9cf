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
    std::string value = e.type == Store::Type::Int     ? std::to_string(e.ival)
                        : e.type == Store::Type::Float ? Records::formatFloat(e.fval)
                                                       : e.sval;
    return {e.key, storeTypeName(e.type), value};
}

// Records that stay under --quiet: the answers to questions the script asked, and errors.
bool keptWhenQuiet(const std::string& kind) {
    return kind == "text" || kind == "active" || kind == "pref" || kind == "state" || kind == "error";
}
}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err, bool quiet, int fps)
    : out_(out), err_(err), quiet_(quiet), fps_(fps > 0 ? fps : 30), sink_(*this) {}

void Driver::attach(Engine& engine) {
    engine_ = &engine;
    engine.onSceneLoaded = [this](const Scene& s) { emit(Records::formatRecord("scene", s.name()), false); };
}

void Driver::Sink::write(const Record& record) {
    if (record.kind == "quit") d_.quitRequested = true;
    d_.emit(Records::formatRecord(record.kind, record.fields), keptWhenQuiet(record.kind));
}

void Driver::emit(const std::string& line, bool keepWhenQuiet) {
    if (quiet_ && !keepWhenQuiet) return;
    out_ << line << '\n';
}

int Driver::fail(int code, const std::string& message) {
    out_.flush();
    err_ << source_ << ':' << line_ << ": " << message << std::endl;
    return code;
}

std::string Driver::noObject(const std::string& name) const {
    return "no object named " + name + " in scene " + engine_->scene().name();
}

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
        if (rc >= 0) return rc;
        if (quitRequested) break;
    }
    for (auto& c : commands) {
        line_ = c.line;
        int rc = execute(c);
        if (rc >= 0) return rc;
        if (quitRequested) break;
    }
    ensureSceneOpen();
    out_.flush();
    return kExitOk;
}

bool Driver::query(const std::string& name, const std::vector<std::string>& args,
                   std::vector<std::string>& lines, std::string& error) {
    Engine& e = *engine_;
    auto objectArg = [&](size_t i) -> Object* {
        Object* o = i < args.size() ? e.find(args[i]) : nullptr;
        if (!o && i < args.size()) o = e.find(args[i], true);
        if (!o) error = noObject(i < args.size() ? args[i] : "");
        return o;
    };
    if (name == "active") {
        Object* o = e.find(args[0]);
        if (!o) o = e.find(args[0], true);
        lines.push_back(Records::formatRecord("active", args[0],
                                              o ? (o->activeInHierarchy() ? "true" : "false") : "absent"));
        return true;
    }
    if (name == "pose") {
        Object* o = objectArg(0);
        if (!o) return false;
        const Transform& t = o->transform();
        Vec3 p = t.position(), r = t.eulerAngles(), s = t.lossyScale();
        lines.push_back(Records::formatRecord("pose", args[0], Records::formatFloats({p.x, p.y, p.z}),
                                              Records::formatFloats({r.y, r.x, r.z}),
                                              Records::formatFloats({s.x, s.y, s.z})));
        return true;
    }
    if (name == "pref") {
        for (auto& entry : e.store().entries())
            if (entry.key == args[0]) {
                lines.push_back(Records::formatRecord("pref", prefFields(entry)));
                return true;
            }
        lines.push_back(Records::formatRecord("pref", args[0], "absent"));
        return true;
    }
    if (name == "prefs") {
        for (auto& entry : e.store().entries())
            lines.push_back(Records::formatRecord("pref", prefFields(entry)));
        return true;
    }
    if (name == "state") {
        StateWriter w;
        w.field("scene", e.scene().name());
        w.field("timescale", e.time().timeScale);
        w.field("frame", (long long)e.time().frameCount);
        // Rounded to the microsecond: a sum of frame times carries binary noise in its last digits.
        w.field("time", Records::formatDouble(std::round(e.time().time * 1e6) / 1e6));
        for (auto& src : stateSources) src(w);
        for (auto& o : e.objects()) {
            if (!o->alive()) continue;
            for (auto& c : o->components())
                if (c->alive()) c->writeState(w);
        }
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
    if (name == "tagged") {
        for (auto& o : e.objects()) {
            if (!o->alive() || !o->activeInHierarchy() || o->tag() != args[0]) continue;
            Vec3 p = o->transform().position();
            lines.push_back(
                Records::formatRecord("tagged", args[0], o->path(), Records::formatFloats({p.x, p.y, p.z})));
        }
        return true;
    }
    if (name == "print") {
        Object* o = objectArg(0);
        if (!o) return false;
        auto text = controls::textOf(*o);
        if (!text) {
            error = args[0] + " shows no text";
            return false;
        }
        lines.push_back(Records::formatRecord("text", args[0], *text));
        return true;
    }
    if (name == "colour") {
        Object* o = objectArg(0);
        if (!o) return false;
        auto colour = controls::colourOf(*o);
        if (!colour) {
            error = args[0] + " has no colour (not an image, text or picker)";
            return false;
        }
        lines.push_back(Records::formatRecord("colour", args[0], colorToHexRGBA(*colour)));
        return true;
    }
    if (name == "material") {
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
    if (name == "texts") {
        for (auto& o : e.objects()) {
            if (!o->alive() || !o->activeInHierarchy()) continue;
            if (Text* t = o->getComponent<Text>(); t && t->enabled())
                lines.push_back(Records::formatRecord("text", o->path(), t->text));
        }
        return true;
    }
    if (name == "buttons") {
        for (auto& o : e.objects()) {
            if (!o->alive() || !o->activeInHierarchy()) continue;
            Button* b = o->getComponent<Button>();
            if (!b || !b->enabled() || !b->interactable) continue;
            if (b->operations().empty())
                lines.push_back(Records::formatRecord("button", o->path(), o->name()));
            for (auto& op : b->operations()) lines.push_back(Records::formatRecord("button", o->path(), op));
        }
        return true;
    }
    error = "unknown printing command " + name;
    return false;
}

void Driver::ensureSceneOpen() {
    if (!openFirstScene) return;
    auto open = std::move(openFirstScene);
    openFirstScene = nullptr;
    open();
}

int Driver::execute(const Command& c) {
    Engine& e = *engine_;
    const auto& a = c.args;
    line_ = c.line;
    const std::string& n = c.name;
    if (n != "setpref") ensureSceneOpen();
    if (n == "frames") {
        runFrames(*Commands::parseInt64(a[0]));
        return -1;
    }
    if (n == "wait") {
        double s = *Commands::parseDouble(a[0]);
        runFrames(int64_t(std::ceil(s * fps_ - 1e-9)));
        return -1;
    }
    if (n == "seed") {
        e.random().setSeed(*Commands::parseUint64(a[0]));
        return -1;
    }
    if (n == "load") {
        if (e.sceneIndex(a[0]) < 0) {
            std::string known;
            for (auto& s : e.sceneNames()) known += (known.empty() ? "" : ", ") + s;
            return fail(kExitUsage, "no scene named " + a[0] + " (known: " + known + ")");
        }
        e.loadScene(a[0]);
        return -1;
    }
    if (n == "setpref") {
        const std::string& type = a[1];
        try {
            if (type == "int")
                e.store().setInt(a[0], *Commands::parseInt(a[2]));
            else if (type == "float")
                e.store().setFloat(a[0], *Commands::parseFloat(a[2]));
            else
                e.store().setString(a[0], a[2]);
        } catch (const StoreError& err) {
            return fail(kExitStore, err.what());
        }
        return -1;
    }
    if (n == "expect" || n == "until") {
        auto check = Commands::check(c);
        if (!check) return fail(kExitUsage, "bad " + n);
        auto lastField = [&](std::string& value, std::string& error) {
            std::vector<std::string> lines;
            if (!query(check->command, check->args, lines, error)) return false;
            if (lines.empty()) {
                value = "";
                return true;
            }
            const std::string& l = lines.back();
            value = l.substr(l.rfind('\t') + 1);
            return true;
        };
        std::string value, error;
        if (n == "expect") {
            if (!lastField(value, error)) return fail(kExitUsage, error);
            if (!Records::compareExpected(value, check->expected))
                return fail(kExitExpectFailed, "expected " + check->expected + ", got " + value);
            return -1;
        }
        const double dt = 1.0 / fps_;
        for (int64_t i = 0;; ++i) {
            if (!lastField(value, error)) return fail(kExitUsage, error);
            if (Records::compareExpected(value, check->expected)) return -1;
            if (i >= check->maxFrames || quitRequested)
                return fail(kExitExpectFailed, "expected " + check->expected + " within " +
                                                   std::to_string(check->maxFrames) + " frames, got " +
                                                   value);
            e.frame(dt);
        }
    }
    if (n == "print" || n == "active" || n == "pose" || n == "colour" || n == "material" || n == "texts" ||
        n == "buttons" || n == "tagged" || n == "prefs" || n == "pref" || n == "state") {
        std::vector<std::string> lines;
        std::string error;
        if (!query(n, a, lines, error)) return fail(kExitUsage, error);
        bool keep = n == "print" || n == "active" || n == "prefs" || n == "pref" || n == "state";
        for (auto& l : lines) emit(l, keep);
        return -1;
    }
    // Input: what is fed here is seen from the next frame on.
    Input& input = e.input();
    // A shown object of that name first; a hidden one only so that its refusal can be told.
    auto control = [&](const std::string& nm) -> Object* {
        Object* o = e.find(nm);
        return o ? o : e.find(nm, true);
    };
    auto pointerResult = [&](bool ok, const std::string& err) { return ok ? -1 : fail(kExitUsage, err); };
    std::string err;
    if (n == "press" || n == "down" || n == "up" || n == "pedal" || n == "text" || n == "slider" ||
        n == "picker") {
        Object* o = control(a[0]);
        if (!o) return fail(kExitUsage, noObject(a[0]));
        Pointer& p = input.pointer();
        if (n == "press") return pointerResult(p.press(*o, &err), err);
        if (n == "down" || (n == "pedal" && a[1] == "down"))
            return pointerResult(p.pointerDown(*o, &err), err);
        if (n == "up" || n == "pedal") return pointerResult(p.pointerUp(*o, &err), err);
        if (n == "text") return pointerResult(p.type(*o, a[1], &err), err);
        if (n == "slider") return pointerResult(p.slide(*o, *Commands::parseFloat(a[1]), &err), err);
        Color colour;
        if (!parseHtmlColor("#" + a[1], colour))
            return fail(kExitUsage, "picker takes RRGGBBAA, not " + a[1]);
        return pointerResult(p.pick(*o, colour, &err), err);
    }
    if (n == "key" || n == "keydown" || n == "keyup") {
        Key k = *keyFromName(a[0]);
        if (n == "key") {
            if (!input.tapKey(k)) return fail(kExitUsage, a[0] + " is held; keyup it first");
            runFrames(2);  // down in one frame, up in the next
        } else if (n == "keydown") {
            if (!input.pressKey(k)) return fail(kExitUsage, a[0] + " is already held");
        } else if (!input.releaseKey(k)) {
            return fail(kExitUsage, a[0] + " is not held");
        }
        return -1;
    }
    if (n == "touch") {
        size_t i = a.size() == 4 ? 1 : 0;
        int id = i ? *Commands::parseInt(a[0]) : 0;
        auto phase = touchPhaseFromWord(a[i]);
        if (!input.touch(id, *phase, Vec2{*Commands::parseFloat(a[i + 1]), *Commands::parseFloat(a[i + 2])},
                         &err))
            return fail(kExitUsage, err);
        return -1;
    }
    if (n == "swipe") {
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
    if (n == "wheel") {
        input.setWheelAngle(*Commands::parseFloat(a[0]));
        return -1;
    }
    if (n == "clock") {
        if (a[0].starts_with('+'))
            e.clock().advance(*Commands::parseDouble(a[0].substr(1)));
        else if (!e.clock().set(a[0]))
            return fail(kExitUsage, "clock takes YYYY-MM-DDTHH:MM:SS or +SECONDS, not " + a[0]);
        return -1;
    }
    return fail(kExitUsage, "unknown command " + n);
}
