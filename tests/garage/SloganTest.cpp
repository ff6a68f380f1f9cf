// The slogan on the real scenes: typed and saved in the garage behind its unlock, shown on the
// car there and on the play scenes' cars, a save without typing, and a hostile slogan through
// the `taxi` binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "garage/Test_ObjectRotateOnDrag.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Pointer.h"
#include "platform/Store.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

struct Scenes {
    Engine engine;
    explicit Scenes(const std::function<void(Store&)>& stored = {}) {
        registerScenes(engine, GameConfig{});
        if (stored) stored(engine.store());
    }
    void load(const char* scene) {
        ASSERT_TRUE(engine.loadScene(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    Object& object(const std::string& path) {
        Object* o = engine.find(path, true);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool press(const std::string& name) {
        bool ok = engine.input().pointer().press(object(name));
        frames(2);
        return ok;
    }
    bool type(const std::string& text) {
        bool ok = engine.input().pointer().type(object("SloganInput"), text);
        frames(1);
        return ok;
    }
    std::string label(const std::string& path) { return object(path).getComponent<Text>()->text; }
    std::string field() { return object("SloganInput").getComponent<InputField>()->text(); }
    std::string stored() { return engine.store().getString("SloganSave"); }
    // The garage with the slogan unlocked and its page open.
    void openEditor() {
        load("Shop_Scene");
        ASSERT_TRUE(press("ShopTab2"));
    }
};

void owned(Store& s) { s.setInt("UnlockSlogan", 1); }

TEST(Slogan, TypedShowsAtOnceSavedGoesToEveryCarAndUnsavedIsForgotten) {
    Scenes s(owned);
    s.openEditor();
    EXPECT_EQ(s.label("Slogan"), "") << "nothing stored: the empty slogan";
    ASSERT_TRUE(s.type("NEW ONE"));
    EXPECT_EQ(s.label("Slogan"), "NEW ONE");
    EXPECT_FALSE(s.engine.store().hasKey("SloganSave")) << "typing stores nothing";
    // Left without saving: the next visit shows what was last saved.
    s.openEditor();
    EXPECT_EQ(s.label("Slogan"), "");

    ASSERT_TRUE(s.type("TAXI 42"));
    ASSERT_TRUE(s.press("SaveSlogan"));
    EXPECT_EQ(s.stored(), "TAXI 42");
    s.openEditor();
    EXPECT_EQ(s.label("Slogan"), "TAXI 42");
    EXPECT_EQ(s.field(), "TAXI 42");
    s.load("Game_Scene");
    EXPECT_EQ(s.label("PLAYER_VEHICLE/CarChasisHolder/Slogan"), "TAXI 42");
    s.load("OpenWorldTest");
    EXPECT_EQ(s.label("PlayerCar/CarChasisHolder/Slogan"), "TAXI 42");
}

// The field holds the stored slogan from the first frame, so a save without typing keeps it.
TEST(Slogan, SavingWithoutTypingKeepsTheStoredSlogan) {
    const std::string longer(26, 'L');  // more than the field's 20 characters
    struct Case {
        const char* what;
        std::string stored, field, savedAfter;
    } cases[] = {
        {"a slogan", "OLD ONE", "OLD ONE", "OLD ONE"},
        {"nothing stored", "", "", ""},
        // Only a store not written by the garage holds more than the field takes: the car shows it
        // whole, and a save stores what the field shows.
        {"longer than the field", longer, std::string(20, 'L'), std::string(20, 'L')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenes s([&](Store& st) {
            owned(st);
            if (!c.stored.empty()) st.setString("SloganSave", c.stored);
        });
        s.openEditor();
        EXPECT_EQ(s.label("Slogan"), c.stored);
        EXPECT_EQ(s.field(), c.field);
        ASSERT_TRUE(s.press("SaveSlogan"));
        EXPECT_EQ(s.stored(), c.savedAfter);
    }
    // Typed text is cut to the field's limit, on the car as in the store.
    Scenes s(owned);
    s.openEditor();
    ASSERT_TRUE(s.type(std::string(25, 'x')));
    EXPECT_EQ(s.label("Slogan"), std::string(20, 'x'));
    ASSERT_TRUE(s.press("SaveSlogan"));
    EXPECT_EQ(s.stored(), std::string(20, 'x'));
}

TEST(Slogan, LockedUntilBoughtAndThePoseButtonUndoesTheDrag) {
    Scenes s([](Store& st) { st.setInt("Main Amount", 2500); });
    s.openEditor();
    Pointer& p = s.engine.input().pointer();
    EXPECT_FALSE(p.type(s.object("SloganInput"), "X"));
    EXPECT_FALSE(p.press(s.object("SaveSlogan")));
    EXPECT_FALSE(p.press(s.object("MoveTaxiIntoView")));
    // While the purchase dialogue shows, the drag region takes no press either.
    ASSERT_TRUE(s.press("Unlock_Slogan"));
    EXPECT_FALSE(p.pointerDown(s.object("DragRegion")));
    ASSERT_TRUE(s.press("ProcessPurchase"));
    EXPECT_TRUE(s.type("X"));

    // Turn the car by a drag, then put it back.
    ASSERT_TRUE(p.pointerDown(s.object("DragRegion")));
    ASSERT_TRUE(s.engine.input().touch(0, TouchPhase::Began, {540, 900}));
    s.frames(1);
    ASSERT_TRUE(s.engine.input().touch(0, TouchPhase::Moved, {840, 900}));
    s.frames(1);
    Transform& car = s.object("GarageCar").transform();
    EXPECT_NEAR(car.localEulerAngles().y, 350, 1e-3f);  // -300 px x 1 x 1/30 s
    ASSERT_TRUE(s.press("MoveTaxiIntoView"));
    EXPECT_EQ(car.localRotation(), Quat::identity());
}

// A slogan with a tab, a line feed, a CR, a backslash and ESC: the store keeps it byte for byte,
// and every printed record stays one line with those bytes escaped.
TEST(Slogan, AHostileSloganIsStoredUnchangedAndPrintedSafely) {
    const std::string hostile = "A\tB\nC\rD\\E\x1b[2J";
    const std::string escaped = "A\\tB\\nC\\rD\\\\E\x1b[2J";
    TempDir dir;
    {
        auto store = Store::open(dir.file("prefs.db"));
        store->setString("SloganSave", hostile);
        store->setInt("UnlockSlogan", 1);
    }
    const std::string script =
        "load Shop_Scene\nframes 2\nprint Slogan\nstate\nprefs\npress ShopTab2\nframes 2\npress "
        "SaveSlogan\nframes 1\nload Game_Scene\nframes 2\nprint Slogan\ntexts\n";
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--script", "-"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.records("text").front(), "text\tSlogan\t" + escaped);
    std::vector<std::string> state = run.records("state");
    EXPECT_NE(std::find(state.begin(), state.end(), "state\tshop.slogan\t" + escaped), state.end());
    std::vector<std::string> prefs = run.records("pref");
    EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref\tSloganSave\ttext\t" + escaped), prefs.end());
    // After the save and in the highway's `texts`: the same one line.
    std::vector<std::string> texts = run.records("text");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "text\tSlogan\t" + escaped), 2);
    EXPECT_NE(std::find_if(
                  texts.begin(), texts.end(),
                  [&](const std::string& t) { return t.find("/Slogan\t" + escaped) != std::string::npos; }),
              texts.end());
    // No printed line starts with anything but a record kind.
    for (const char* forged : {"\nB", "\nC", "\rD"}) EXPECT_EQ(run.out.find(forged), std::string::npos);
    EXPECT_EQ(Store::open(dir.file("prefs.db"))->getString("SloganSave"), hostile);
}

}  // namespace
