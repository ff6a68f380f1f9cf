// Stored values of the wrong type, out of range or no number at all, as a damaged or hand-edited
// store holds them: "Game_Scene" opens on them without an error, each component reads what it
// documents for such a value, and a few seconds on the home screen write nothing that a fresh
// store would not get as well (the file is reopened to check what was kept).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "highway/AbilitySystem.h"
#include "highway/CurrencySystem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Physics.h"
#include "platform/Pointer.h"
#include "platform/Renderer.h"
#include "platform/Store.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"
#include "shell/Car_Settings_Updater.h"
#include "support/RunTaxi.h"
#include "support/State.h"
#include "support/TutorialsSeen.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kHomeFrames = 90;  // three seconds on the home screen, no input
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using Prepare = std::function<void(Store&)>;
using Entries = std::map<std::string, Store::Entry>;

Entries byKey(const std::vector<Store::Entry>& list) {
    Entries out;
    for (const auto& e : list) out.emplace(e.key, e);
    return out;
}

std::string describe(const Store::Entry& e) {
    switch (e.type) {
        case Store::Type::Int:
            return "int " + std::to_string(e.ival);
        case Store::Type::Float:
            return "float " + std::to_string(e.fval);
        case Store::Type::Text:
            return "text \"" + e.sval.substr(0, 20) + (e.sval.size() > 20 ? "...\"" : "\"");
    }
    return "?";
}

// "Game_Scene" opened on a store file prepared by `setup`, and run on the home screen.
struct OpenedOn {
    TempDir dir;
    std::string file = dir.file("prefs.db");
    RecordLog records;
    Entries before;
    std::unique_ptr<Engine> engine;

    explicit OpenedOn(const Prepare& setup) {
        auto store = Store::open(file);
        setup(*store);
        before = byKey(store->entries());
        engine = std::make_unique<Engine>(std::move(store), &records);
        registerScenes(*engine, GameConfig{});
        EXPECT_TRUE(engine->loadScene("Game_Scene"));
        frames(kHomeFrames);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    StateFields state() const { return stateOf(*engine); }
    std::string text(const std::string& path) const {
        Object* o = engine->find(path, true);
        Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text : "<no text " + path + ">";
    }
    template <class T>
    T& component() const {
        T* c = engine->findObjectOfType<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& r : records.records)
            if (r.kind == "error") out.push_back(r.fields.empty() ? "" : r.fields.front());
        return out;
    }
    /// Ends the game and reads the file anew: what was kept.
    Entries kept() {
        engine.reset();
        return byKey(Store::open(file)->entries());
    }
};

// What a fresh store gets from the same few seconds: the only writes allowed unasked.
const Entries& firstRunDefaults() {
    static const Entries defaults = [] {
        OpenedOn fresh([](Store&) {});
        return fresh.kept();
    }();
    return defaults;
}

// Every entry that was there is kept exactly; anything new is a first-run default that the
// store lacked, with the value a fresh store gets.
void expectNothingWrittenUnasked(OpenedOn& s, const std::string& what) {
    const Entries before = s.before;
    const Entries after = s.kept();
    for (const auto& [key, entry] : before) {
        auto it = after.find(key);
        if (it == after.end())
            ADD_FAILURE() << what << ": \"" << key << "\" was deleted";
        else
            EXPECT_TRUE(entry.sameValue(it->second))
                << what << ": \"" << key << "\" was " << describe(entry) << ", now " << describe(it->second);
    }
    for (const auto& [key, entry] : after) {
        if (before.count(key)) continue;
        auto d = firstRunDefaults().find(key);
        EXPECT_TRUE(d != firstRunDefaults().end() && d->second.sameValue(entry))
            << what << ": \"" << key << "\" = " << describe(entry) << " was written unasked";
    }
}

struct Case {
    const char* what;
    Prepare setup;
    std::map<std::string, std::string> state;  // fields of `state` as the driver prints them
    std::map<std::string, std::string> texts;  // labels by path
};

// One row per damaged value; each expectation is what the reading component documents.
std::vector<Case> damagedValues() {
    const std::string coins = "Canvas/CoinBalance";
    const std::string level = "MainCNV/LevelUIManager/toggleLevelUIDisplay/IconLevel";
    const std::string coinsMission = "MainCNV/MissionsPanel/Mission2Text";
    return {
        // The balance is shown as stored, a debt too; only a missing or mistyped one reads as 0.
        {"a negative coin balance",
         [](Store& s) { s.setInt("Main Amount", -500); },
         {{"balance", "-500"}},
         {{coins, "-500"}}},
        {"a balance stored as text",
         [](Store& s) { s.setString("Main Amount", "lots"); },
         {{"balance", "0"}},
         {{coins, "0"}}},
        {"a balance stored as a float",
         [](Store& s) { s.setFloat("Main Amount", 12.5f); },
         {{"balance", "0"}},
         {{coins, "0"}}},
        {"a huge level and experience",
         [](Store& s) {
             s.setInt("PlayerLevel", 2000000000);
             s.setInt("CurrentXP", INT_MAX);
         },
         {{"level", "2000000000"}, {"xp", "2147483647"}, {"xp_to_next", "20"}},
         {{level, "2000000000"}}},
        {"level and experience of other types",
         [](Store& s) {
             s.setFloat("PlayerLevel", 3.5f);
             s.setString("CurrentXP", "9");
         },
         {{"level", "0"}, {"xp", "0"}},
         {{level, "0"}}},
        // Read as 0 it would level the player up at every grant.
        {"a level threshold stored as text",
         [](Store& s) { s.setString("XPtoNextLevel", "20"); },
         {{"xp_to_next", "20"}},
         {}},
        // Out of range of the languages: the first one.
        {"a language index of 99",
         [](Store& s) { s.setInt("LocaleKey", 99); },
         {},
         {{coinsMission, "Collect coins: 0/50"}}},
        {"a negative language index",
         [](Store& s) { s.setInt("LocaleKey", -7); },
         {},
         {{coinsMission, "Collect coins: 0/50"}}},
        {"a language index stored as text",
         [](Store& s) { s.setString("LocaleKey", "af"); },
         {},
         {{coinsMission, "Collect coins: 0/50"}}},
        // No model of that index: every model hidden, no ability, no pickups.
        {"car 99", [](Store& s) { s.setInt("ActiveCar", 99); }, {{"car", "none"}, {"ability", "Normal"}}, {}},
        {"car -3", [](Store& s) { s.setInt("ActiveCar", -3); }, {{"car", "none"}, {"ability", "Normal"}}, {}},
        // No template of that index: rim 0, as the garage shows it (the store keeps the index).
        {"rim 1000", [](Store& s) { s.setInt("ActiveRimIndex", 1000); }, {{"rim", "0"}}, {}},
        {"rim -5", [](Store& s) { s.setInt("ActiveRimIndex", -5); }, {{"rim", "0"}}, {}},
        // The car shows any stored slogan as it is; one of another type is no slogan.
        {"a slogan of control bytes",
         [](Store& s) { s.setString("SloganSave", "A\tB\nC\x1b[2J"); },
         {},
         {{"PLAYER_VEHICLE/CarChasisHolder/Slogan", "A\tB\nC\x1b[2J"}}},
        {"a slogan stored as an int",
         [](Store& s) { s.setInt("SloganSave", 42); },
         {},
         {{"PLAYER_VEHICLE/CarChasisHolder/Slogan", ""}}},
        // The nearest of 0 to 10; 10 is the all-done board, which evaluates nothing.
        {"mission set 77", [](Store& s) { s.setInt("MissionSet", 77); }, {{"mission_set", "10"}}, {}},
        {"mission set -4",
         [](Store& s) { s.setInt("MissionSet", -4); },
         {{"mission_set", "0"}},
         {{coinsMission, "Collect coins: 0/50"}}},
        // A volume of another type or no number is full volume; a number is clamped to [0, 1].
        {"a volume stored as text",
         [](Store& s) { s.setString("SavedVolume", "loud"); },
         {{"volume", "1"}},
         {}},
        {"a NaN volume", [](Store& s) { s.setFloat("SavedVolume", kNaN); }, {{"volume", "1"}}, {}},
        {"an infinite volume", [](Store& s) { s.setFloat("SavedVolume", kInf); }, {{"volume", "1"}}, {}},
        {"a volume of minus infinity",
         [](Store& s) { s.setFloat("SavedVolume", -kInf); },
         {{"volume", "1"}},
         {}},
        {"a volume of 7.5", [](Store& s) { s.setFloat("SavedVolume", 7.5f); }, {{"volume", "1"}}, {}},
        {"a best distance stored as text",
         [](Store& s) { s.setString("HighScore", "far"); },
         {{"best", "0"}},
         {}},
        {"music and effects flags of other types",
         [](Store& s) {
             s.setString("Music", "off");
             s.setFloat("EffectsVol", 1);
         },
         {{"music", "on"}, {"effects", "on"}},
         {}},
        {"a passenger count stored as text",
         [](Store& s) { s.setString("TotalPassengerCount", "many"); },
         {},
         {{"Canvas/PassengerCountText", "0"}}},
    };
}

TEST(HostileStore, DamagedValuesLoadAsDocumentedAndNothingIsWrittenUnasked) {
    for (const Case& c : damagedValues()) {
        OpenedOn s(c.setup);
        EXPECT_EQ(s.errors(), std::vector<std::string>{}) << c.what;
        auto state = s.state();
        EXPECT_EQ(state["home"], "true") << c.what << ": the home screen is up";
        for (const auto& [field, value] : c.state) EXPECT_EQ(state[field], value) << c.what << ": " << field;
        for (const auto& [path, value] : c.texts) EXPECT_EQ(s.text(path), value) << c.what << ": " << path;
        expectNothingWrittenUnasked(s, c.what);
    }
}

// Body colours that don't parse come back white; a stance that is no number is no stance.
TEST(HostileStore, BadColoursAndStancesGiveTheUndamagedLook) {
    auto chassisY = [](OpenedOn& s) {
        Object* chassis = s.engine->find("CarChasisHolder", true);
        return chassis ? chassis->transform().localPosition().y : -1000.0f;
    };
    OpenedOn fresh([](Store&) {});
    const float restingY = chassisY(fresh);

    const struct {
        const char* what;
        Prepare setup;
    } cases[] = {
        {"colours of 300 characters",
         [](Store& s) {
             s.setString("ColourBottomSave", std::string(300, 'F'));
             s.setString("ColourTopSave", std::string(300, 'z'));
         }},
        {"colours of other types",
         [](Store& s) {
             s.setInt("ColourBottomSave", 0xFF0000);
             s.setFloat("ColourTopSave", kNaN);
         }},
        {"a NaN stance", [](Store& s) { s.setFloat("Suspension", kNaN); }},
        {"an infinite stance", [](Store& s) { s.setFloat("Suspension", kInf); }},
        {"a stance of minus infinity", [](Store& s) { s.setFloat("Suspension", -kInf); }},
        {"a stance stored as text", [](Store& s) { s.setString("Suspension", "low"); }},
    };
    for (const auto& c : cases) {
        OpenedOn s(c.setup);
        EXPECT_EQ(s.errors(), std::vector<std::string>{}) << c.what;
        Material* material = s.component<Car_Settings_Updater>().TaxiMaterial
                                 ? s.component<Car_Settings_Updater>().TaxiMaterial->sharedMaterial()
                                 : nullptr;
        ASSERT_NE(material, nullptr) << c.what;
        EXPECT_EQ(material->color("_Color"), Color::white()) << c.what;
        EXPECT_EQ(material->color("_Color2"), Color::white()) << c.what;
        EXPECT_EQ(chassisY(s), restingY) << c.what;
        expectNothingWrittenUnasked(s, c.what);
    }
}

// A duration that is no number reads as none: the ability, once taken, ends at once and gives
// the car its crashes back. (A NaN end would never come, leaving the car unable to crash.)
TEST(HostileStore, AbilityDurationsThatAreNoNumberEndAtOnce) {
    const struct {
        int car;
        const char* key;
    } abilities[] = {{2, "Ability_Speed"}, {3, "Ability_Armour"}, {1, "Ability_Double"}};
    for (const auto& a : abilities) {
        for (float stored : {kNaN, kInf, -kInf}) {
            const std::string what = std::string(a.key) + " = " + std::to_string(stored);
            OpenedOn s([&](Store& store) {
                store.setInt("ActiveCar", a.car);
                store.setFloat(a.key, stored);
            });
            AbilitySystem& ability = s.component<AbilitySystem>();
            EXPECT_EQ(ability.SpeedAbilityTimer + ability.ArmourAbiltyTimer + ability.DoubleCoinAbilityTimer,
                      0.0f)
                << what;
            ability.canUseAbility = true;  // as a pickup does
            ability.ActivateAbilty();
            s.frames(2);
            EXPECT_EQ(s.state()["ability_active"], "false") << what;
            EXPECT_FALSE(s.engine->physics().getIgnoreLayerCollision(AbilitySystem::carLayer,
                                                                     AbilitySystem::obstructionLayer))
                << what << ": the car can crash again";
            EXPECT_EQ(s.component<CurrencySystem>().multiplier, 1) << what;
            EXPECT_EQ(s.errors(), std::vector<std::string>{}) << what;
        }
    }
}

// Damaged values all at once (where rows share a key, the last ones below win), and a run on
// them: play, lane changes and what the road brings for twenty seconds pass without an error,
// and no sum wraps round.
TEST(HostileStore, ARunOnADamagedStorePlaysWithoutAnError) {
    OpenedOn s([](Store& store) {
        for (const Case& c : damagedValues()) c.setup(store);
        markTutorialsSeen(store);
        store.setInt("PlayerLevel", 2000000000);
        store.setInt("CurrentXP", INT_MAX);
        store.setInt("Main Amount", -500);
        store.setInt("ActiveCar", 2);
        store.setFloat("Ability_Speed", kNaN);
        store.setFloat("Suspension", kNaN);
        store.setString("ColourTopSave", std::string(300, 'F'));
    });
    Object* play = s.engine->find("play_button", true);
    ASSERT_NE(play, nullptr);
    std::string why;
    ASSERT_TRUE(s.engine->input().pointer().press(*play, &why)) << why;
    for (int second = 0; second < 20; ++second) {
        const Vec2 centre{Input::screenWidthPx / 2, Input::screenHeightPx / 2};
        const float dir = second % 2 ? 1.0f : -1.0f;
        s.engine->input().touch(0, TouchPhase::Began, centre);
        s.engine->input().touch(0, TouchPhase::Moved, centre + Vec2{dir * 50, 0});
        s.engine->input().touch(0, TouchPhase::Ended, centre + Vec2{dir * 100, 0});
        s.frames(30);
    }
    EXPECT_EQ(s.errors(), std::vector<std::string>{});
    auto state = s.state();
    EXPECT_EQ(state["home"], "false") << "the run started";
    EXPECT_GE(std::stoll(state["level"]), 2000000000LL) << "the level never wraps round";
    EXPECT_GE(std::stoll(state["balance"]), -500LL);
    EXPECT_GT(std::stoi(state["score"]), 0) << "the car drove";
    EXPECT_EQ(state["volume"], "1");
}

// Values another tool wrote that the game can't hold at all (an integer beyond 32 bits, a type
// it doesn't know) don't lock the player out: taxi says so once for each, plays on with the
// key missing and the rest of the store as it was, and leaves those entries in the file.
TEST(HostileStore, ValuesTheGameCantHoldAreNamedOnceAndLeftInTheFile) {
    TempDir dir;
    const std::string file = dir.file("prefs.db");
    {
        auto store = Store::open(file);
        store->setInt("HighScore", 49);
        store->setInt("Main Amount", 65);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET ival = 5000000000 WHERE key = 'Main Amount';"
                           "INSERT INTO prefs VALUES('ActiveCar', 'car', 2, NULL, NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    TaxiRun run = runTaxi({"--store", file, "--scene", "Game_Scene", "--seed", "1", "--script", "-"},
                          "frames 30\npref HighScore\npref \"Main Amount\"\npref ActiveCar\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> notices;
    for (const auto& line : run.records("log"))
        if (line.find(" is ignored: ") != std::string::npos) notices.push_back(line);
    ASSERT_EQ(notices.size(), 2u) << run.out;
    EXPECT_NE(notices[0].find("'Main Amount'"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("'ActiveCar'"), std::string::npos) << notices[1];
    EXPECT_EQ(run.records("pref"),
              (std::vector<std::string>{"pref\tHighScore\tint\t49", "pref\tMain Amount\tabsent",
                                        "pref\tActiveCar\tabsent"}));
    auto reopened = Store::open(file);
    EXPECT_EQ(reopened->notices().size(), 2u) << "both entries are still there";
    EXPECT_EQ(reopened->getInt("HighScore"), 49);
}

}  // namespace
