#include "app/Driver.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "app/Records.h"
#include "app/ScriptReader.h"
#include "platform/Engine.h"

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
    if (!interactive) {
        // A file is checked whole first, so a typo near the end doesn't run half a scenario.
        std::vector<Command> commands;
        while (reader.next(line)) {
            line_ = line.number;
            if (line.error) return fail(kExitUsage, *line.error);
            if (line.words.empty()) continue;
            auto parsed = Commands::parse(line.words, line.number);
            if (auto* msg = std::get_if<std::string>(&parsed)) return fail(kExitUsage, *msg);
            commands.push_back(std::get<Command>(std::move(parsed)));
        }
        for (auto& c : commands) {
            line_ = c.line;
            int rc = execute(c);
            if (rc >= 0) return rc;
            if (quitRequested) break;
        }
        out_.flush();
        return kExitOk;
    }
    while (reader.next(line)) {
        line_ = line.number;
        if (line.error) return fail(kExitUsage, *line.error);
        if (line.words.empty()) continue;
        auto parsed = Commands::parse(line.words, line.number);
        if (auto* msg = std::get_if<std::string>(&parsed)) return fail(kExitUsage, *msg);
        int rc = execute(std::get<Command>(parsed));
        out_.flush();
        if (rc >= 0) return rc;
        if (quitRequested) break;
    }
    out_.flush();
    return kExitOk;
}

bool Driver::query(const std::string& name, const std::vector<std::string>& args,
                   std::vector<std::string>& lines, std::string& error) {
    Engine& e = *engine_;
    auto objectArg = [&](size_t i) -> Object* {
        Object* o = i < args.size() ? e.find(args[i], true) : nullptr;
        if (!o) error = noObject(i < args.size() ? args[i] : "");
        return o;
    };
    if (name == "active") {
        Object* o = e.find(args[0], true);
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
    error = name + " is not in this scene (it needs the interface services)";
    return false;
}

int Driver::execute(const Command& c) {
    Engine& e = *engine_;
    const auto& a = c.args;
    line_ = c.line;
    const std::string& n = c.name;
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
    return fail(kExitUsage, n + " is not in this scene (it needs the input and interface services)");
}
