#pragma once
// "OpenWorldTest" as built, at 30 frames per second, on a store the test fills first. The car is
// put where a test needs it; it is seen there from the next physics step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"
#include "support/SoundCount.h"

struct OpenWorldFixture {
    Engine engine;
    explicit OpenWorldFixture(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        for (auto& [k, v] : prefs) engine.store().setInt(k, v);
        registerScenes(engine, GameConfig{});
        EXPECT_TRUE(engine.loadScene("OpenWorldTest"));
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    void seconds(double s) { frames(int(s * 30 + 0.5)); }
    /// Loads the scene again and runs its first frame.
    void reload() {
        EXPECT_TRUE(engine.loadScene("OpenWorldTest"));
        frames(1);
    }
    Object& object(const std::string& path) {
        Object* o = engine.find(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T>
    T& at(const std::string& path) {
        return *object(path).getComponent<T>();
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    /// Clicks a control; the click lands in the frame this runs.
    void press(const std::string& path) {
        std::string error;
        EXPECT_TRUE(engine.input().pointer().press(object(path), &error)) << path << ": " << error;
        frames(1);
    }
    void carAt(float x, float z) { object("PlayerCar").transform().setPosition({x, 0, z}); }
    int pref(const char* key) { return engine.store().getInt(key); }
    float timeScale() const { return engine.time().timeScale; }
    /// The dialog's sentence while it shows, else "none".
    std::string dialog() {
        return shown("NarritiveInterface") ? at<Text>("DialougeText").text : std::string("none");
    }
    size_t sounds(const std::string& clip) { return size_t(soundsOf(engine.recordLog(), clip)); }
};
