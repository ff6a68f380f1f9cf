// Any bytes as a play session: they choose a scene and then a stream of commands from the
// driver's command table, with words taken from what the scene holds at that moment (object
// names and paths, stored keys, state fields, scene names) or made from the bytes themselves.
// Each command that the checks let through runs against the scene; the session must never
// crash, trip a sanitizer, throw, or end with an exit code the driver doesn't have. The frames
// a session may run are bounded, so every input is quick.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Driver.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Store.h"
#include "scenes/Scenes.h"

namespace {

constexpr int64_t kFrameBudget = 600;  // 20 s of game time at 30 fps
constexpr int kMaxCommands = 120;

struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool empty() const { return at >= size; }
    uint8_t next() { return at < size ? data[at++] : 0; }
    size_t pick(size_t count) { return count ? next() % count : 0; }
};

const char* const kWords[] = {
    "begin",    "move",     "stay",  "end",   "cancel", "left",  "right",
    "down",     "up",       "int",   "float", "text",   "true",  "false",
    "~1",       "~0,0",     "-1",    "0",     "1",      "2",     "10",
    "255",      "0.5",      "-0.5",  "1e9",   "+5",     "+3600", "2026-12-30T04:52:00",
    "FF0000FF", "00000000", "state", "print", "pref",   "active"};

std::string wordFrom(Bytes& in, Engine& engine) {
    switch (in.pick(8)) {
        case 0:
        case 1: {  // an object of the scene, by name or by path
            const auto& objects = engine.objects();
            if (objects.empty()) return "x";
            const auto& o = objects[in.pick(objects.size())];
            return in.next() % 2 ? o->name() : o->path();
        }
        case 2:
            return kWords[in.pick(std::size(kWords))];
        case 3: {
            const auto& names = engine.sceneNames();
            return names.empty() ? "x" : names[in.pick(names.size())];
        }
        case 4: {
            auto entries = engine.store().entries();
            return entries.empty() ? "Main Amount" : entries[in.pick(entries.size())].key;
        }
        case 5: {
            StateWriter w;
            for (auto& o : engine.objects())
                for (auto& c : o->components()) c->writeState(w);
            const auto& fields = w.fields();
            return fields.empty() ? "scene" : fields[in.pick(fields.size())].first;
        }
        case 6:
            return std::to_string(int(in.next()) - 64);
        default: {  // bytes of the input, control bytes and all
            std::string word;
            for (size_t n = in.pick(8); n > 0 && !in.empty(); --n) word += char(in.next());
            return word;
        }
    }
}

// Frames a command runs, so that the session stays within its budget.
int64_t framesOf(const Command& c, int fps) {
    if (c.name == "frames") return *Commands::parseInt64(c.args[0]);
    if (c.name == "wait") return int64_t(std::ceil(*Commands::parseDouble(c.args[0]) * fps));
    if (c.name == "until") return Commands::check(c)->maxFrames + 1;
    if (c.name == "key") return 2;
    if (c.name == "swipe") return 3;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const int fps = 10 + int(in.pick(51));
    std::ostringstream out, err;
    Driver driver(out, err, in.next() % 2 == 0, fps);
    Engine engine(Store::memory(), &driver.sink());
    driver.attach(engine);
    registerScenes(engine, GameConfig{});
    const std::string scene = engine.sceneNames()[in.pick(engine.sceneNames().size())];
    driver.openFirstScene = [&engine, scene] { engine.loadScene(scene); };

    const auto table = Commands::table();
    int64_t budget = kFrameBudget;
    for (int line = 1; line <= kMaxCommands && !in.empty() && !driver.quitRequested; ++line) {
        const Commands::Row& row = table[in.pick(table.size())];
        std::vector<std::string> words = {std::string(row.name)};
        const int count = row.minArgs + int(in.pick(size_t(row.maxArgs - row.minArgs + 1)));
        for (int i = 0; i < count; ++i) words.push_back(wordFrom(in, engine));
        auto parsed = Commands::parse(words, line);
        auto* command = std::get_if<Command>(&parsed);
        if (!command) continue;
        const int64_t frames = framesOf(*command, fps);
        if (frames > budget) continue;
        budget -= frames;
        const int rc = driver.execute(*command);
        if (rc >= 0 && rc != kExitExpectFailed && rc != kExitUsage)
            std::abort();  // a memory store can't fail
    }
    return 0;
}
