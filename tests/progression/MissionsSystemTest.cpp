// The highway mission board: counting, evaluation, set advance, all done, and all-or-none writes.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Text.h"
#include "progression/MissionsSystem.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/XPNotice.h"
#include "support/ForwardingStore.h"

namespace {

using Prefs = std::map<std::string, int>;

// Targets by type, the same in every set unless a test changes them.
constexpr int PassengerGoal = 5, CoinGoal = 100, RobotGoal = 3, CopGoal = 2, DistanceGoal = 1000;

// Passes every call to a shared in-memory store and throws at the `failAt`-th write (1-based),
// as a process killed at that moment would stop: what survives is what the store kept.
class KillingStore : public ForwardingStore {
public:
    // The store passed in is shared with the test, which keeps its own pointer and can read what
    // survived after the engine and this wrapper are gone.
    KillingStore(std::shared_ptr<MemoryStore> inner, int failAt)
        : ForwardingStore(std::move(inner)), failAt(failAt) {}
    // Counts the killed write too, so after a run with no kill it is the total number of kill
    // points to try.
    int writesSeen = 0;

private:
    // Throws before calling write(), so with failAt 3 the first two writes have been passed on and
    // the third has not. The count starts at 1, so a negative failAt never matches and every write
    // goes through.
    void onSet(std::string_view, const std::function<void()>& write) override {
        if (++writesSeen == failAt) throw StoreError("killed at write " + std::to_string(failAt));
        write();
    }
    int failAt;
};

// "Game_Scene" reduced to the board: the experience service first, a canvas, three slot labels.
struct BoardFixture {
    // Declared first and so destroyed last, after the handle and the label pointers below, which
    // refer to objects that live in the engine.
    Engine engine;
    Handle<MissionsSystem> board;
    std::array<Text*, 3> labels{};

    // The stored values must be in place before the first frame, because that is when the board
    // loads and evaluates them. A test that wants progress completed at the start therefore passes
    // it in prefs, while one that wants to watch an evaluation calls CheckProgress itself.
    explicit BoardFixture(const Prefs& prefs = {}, std::unique_ptr<Store> store = Store::memory())
        : engine(std::move(store)) {
        for (auto& [k, v] : prefs) engine.store().setInt(k, v);
        // Unless a test says otherwise, a high threshold keeps levels out of the way.
        if (!engine.store().hasKey("XPtoNextLevel")) engine.store().setInt("XPtoNextLevel", 100000);
        engine.building([&] { build(); });
        engine.frame(1.0 / 30);  // the board's first frame: load, apply the set, evaluate
        board = MissionsSystem::MSinstance;
    }
    // Runs inside engine.building, so the targets, texts and label pointers are all filled in
    // before the frame that makes the board load. The experience service is created before the
    // board, which grants to it during that first evaluation.
    void build() {
        engine.createObject("PlayerLevelSystem").addComponent<PlayerLevelSystem>().UIXPNotification =
            [](Object& r) { r.addComponent<XPNotice>().Text = &r.addComponent<Text>(); };
        Object& canvas = engine.createObject("MainCNV");
        canvas.setTag("MainCNV");
        canvas.addComponent<Canvas>();
        auto& b = engine.createObject("MissionsSystem").addComponent<MissionsSystem>();
        for (int i = 0; i < 3; ++i) {
            labels[size_t(i)] =
                &engine.createObject("Mission" + std::to_string(i + 1) + "Text").addComponent<Text>();
            b.MissionText[size_t(i)] = labels[size_t(i)];
        }
        // Each list has ten entries, one per set, read by set number: tests change entry 0 for set
        // 0 and entry 9 for set 9.
        b.PassengersCollected.assign(10, PassengerGoal);
        b.CoinsCollected.assign(10, CoinGoal);
        b.RobotsDrivenPast.assign(10, RobotGoal);
        b.CopsEscaped.assign(10, CopGoal);
        b.DistanceDriven.assign(10, DistanceGoal);
        // Entry 0 is used for LocaleKey 0 and entry 1 for LocaleKey 1. The progress label is this
        // prefix followed by count/target, as in "Munte: 0/100".
        b.S_CollectPassengers = {"Passengers: ", "Passasiers: "};
        b.S_CollectCoins = {"Coins: ", "Munte: "};
        b.S_PassRobots = {"Robots: ", "Robotte: "};
        b.S_EscapeCops = {"Cops: ", "Polisie: "};
        b.S_DistanceDriven = {"Distance: ", "Afstand: "};
        b.S_MissionComplet = {"Complete!", "Voltooi!"};
    }
    std::vector<std::string> texts() const { return {labels[0]->text, labels[1]->text, labels[2]->text}; }
    int pref(const char* key) { return engine.store().getInt(key); }
    int xp() const { return PlayerLevelSystem::PLSinstance->PlayerCurrentXP; }
    // Flattens the state the board writes into "key=value " pairs. Each pair ends with a space, so
    // the expected strings in the tests end with one too.
    std::string state() const {
        StateWriter w;
        board->writeState(w);
        std::string out;
        for (auto& [k, v] : w.fields()) out += k + "=" + v + " ";
        return out;
    }
};

// Each count goes to the store at once, but labels and experience stay as they were. A type that
// has no open slot in the current set leaves its key uncreated instead of storing 0.
TEST(MissionsSystem, CountsOnlyForAnUnfinishedMissionOfThatTypeInTheSet) {
    // Set 0 holds Passengers, Coins, Robots; set 1 Distance, Cops, Robots.
    struct Case {
        const char* what;
        Prefs start;
        std::function<void(MissionsSystem&)> count;
        const char* key;
        // Tells a key that was never created from one holding 0, since getInt gives 0 for both.
        bool stored;
        int value;
    } cases[] = {
        {"passenger in set 0", {}, [](MissionsSystem& b) { b.AddPassenger(); }, "MissionPassengers", true, 1},
        {"coins add their amount",
         {{"MissionCoins", 40}},
         [](MissionsSystem& b) { b.AddCoins(25); },
         "MissionCoins",
         true,
         65},
        {"robot in set 0", {}, [](MissionsSystem& b) { b.AddRobotPassed(); }, "MissionRobots", true, 1},
        {"no Cops slot in set 0", {}, [](MissionsSystem& b) { b.AddCopsEscaped(); }, "MissionCops", false, 0},
        {"no Distance slot in set 0",
         {},
         [](MissionsSystem& b) { b.AddDistanceDriven(300); },
         "MissionDistance",
         false,
         0},
        {"Distance in set 1",
         {{"MissionSet", 1}},
         [](MissionsSystem& b) { b.AddDistanceDriven(300); },
         "MissionDistance",
         true,
         300},
        {"passenger slot already complete",
         {{"Mission1", 1}},
         [](MissionsSystem& b) { b.AddPassenger(); },
         "MissionPassengers",
         false,
         0},
    };
    for (auto& c : cases) {
        BoardFixture f(c.start);
        // Taken after the fixture's first frame, so changes made by that evaluation are not blamed
        // on the count. The start values stay below their targets, for example 40 + 25 = 65 coins
        // of 100.
        auto before = f.texts();
        int xpBefore = f.xp();
        c.count(*f.board);
        EXPECT_EQ(f.engine.store().hasKey(c.key), c.stored) << c.what;
        EXPECT_EQ(f.pref(c.key), c.value) << c.what;
        EXPECT_EQ(f.texts(), before) << c.what << ": counting shows nothing";
        EXPECT_EQ(f.xp(), xpBefore) << c.what;
    }
}

// Follows one mission through its whole life: counted past its target, still open, then completed,
// paid 100 and closed to further counting by an explicit evaluation.
TEST(MissionsSystem, MissionsCompleteOnlyWhenTheBoardEvaluates) {
    // Experience stored before the scene: the first-frame evaluation grants on top of it.
    BoardFixture f({{"CurrentXP", 50}, {"MissionPassengers", 3}});
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"Passengers: 3/5", "Coins: 0/100", "Robots: 0/3"}));
    for (int i = 0; i < 4; ++i) f.board->AddPassenger();  // 7 against 5
    EXPECT_EQ(f.pref("MissionPassengers"), 7);
    EXPECT_FALSE(f.board->MissionComplete[0]);
    // The label still has the 3 loaded in the first frame although the store already holds 7,
    // because labels are refreshed by evaluation and not by counting.
    EXPECT_EQ(f.texts()[0], "Passengers: 3/5");
    EXPECT_EQ(f.xp(), 50);

    f.board->CheckProgress();
    EXPECT_TRUE(f.board->MissionComplete[0]);
    EXPECT_EQ(f.board->CurrentPassengers, 0) << "the excess is not carried over";
    EXPECT_EQ(f.pref("MissionPassengers"), 0);
    EXPECT_EQ(f.pref("Mission1"), 1);
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"Complete!", "Coins: 0/100", "Robots: 0/3"}));
    // The 50 stored beforehand plus 100 for the mission. The service's field and the store must
    // agree, so both are checked.
    EXPECT_EQ(f.xp(), 150);
    EXPECT_EQ(f.pref("CurrentXP"), 150);
    EXPECT_EQ(f.state(), "mission_set=0 missions=1,0,0 ");

    // Without the check for a complete slot this passenger would start a new count from 0.
    f.board->AddPassenger();  // the slot is complete: nothing counts
    f.board->CheckProgress();
    EXPECT_EQ(f.xp(), 150);
}

// A completed mission's counter goes back to 0, which keeps a positive target out of reach but
// still meets a target of 0. The first frame ran with the target at 100 and paid nothing, so the
// two CheckProgress calls account for all 200.
TEST(MissionsSystem, ATargetOf0CompletesAgainAtEveryEvaluation) {
    BoardFixture f;
    f.board->CoinsCollected[0] = 0;
    f.board->CheckProgress();
    f.board->CheckProgress();
    EXPECT_EQ(f.xp(), 200);
    EXPECT_EQ(f.state(), "mission_set=0 missions=0,1,0 ");
}

// When the third slot completes, the slots are cleared, the set number goes up and the new set is
// evaluated in the same pass. Progress stored for types of the next set can thus complete at once:
// three missions of set 0 and then Distance and Cops of set 1 make 5 x 100 = 500.
TEST(MissionsSystem, AFinishedSetAdvancesInTheSameEvaluation) {
    struct Case {
        const char* what;
        Prefs start;
        // Experience starts at 0 and the fixture's high threshold prevents level-ups, so xp is 100
        // times the number of completions.
        int xp, set;
        std::vector<std::string> texts;
    } cases[] = {
        {"three completions at once",
         {{"MissionPassengers", 5}, {"MissionCoins", 120}, {"MissionRobots", 3}},
         300,
         1,
         {"Distance: 0/1000", "Cops: 0/2", "Robots: 0/3"}},
        {"the last open slot",
         {{"Mission1", 1}, {"Mission2", 1}, {"MissionRobots", 4}},
         100,
         1,
         {"Distance: 0/1000", "Cops: 0/2", "Robots: 0/3"}},
        {"the next set already reached",
         {{"MissionPassengers", 5},
          {"MissionCoins", 100},
          {"MissionRobots", 3},
          {"MissionDistance", 1000},
          {"MissionCops", 2}},
         500,
         1,
         {"Complete!", "Complete!", "Robots: 0/3"}},
    };
    for (auto& c : cases) {
        BoardFixture f(c.start);
        EXPECT_EQ(f.xp(), c.xp) << c.what;
        EXPECT_EQ(f.pref("MissionSet"), c.set) << c.what;
        EXPECT_EQ(f.board->missionSet, c.set) << c.what;
        EXPECT_EQ(f.texts(), c.texts) << c.what;
        // The type codes of set 1 in slot order. By the labels, 4 is Distance, 3 is Cops and 2 is
        // Robots.
        EXPECT_EQ(f.board->Missions, (std::array<int, 3>{4, 3, 2})) << c.what;
        // Only the third case reaches 500, and there the first two flags belong to set 1, not to
        // the set just finished. Robots stays open because its counter was used up in set 0.
        bool firstTwoDone = c.xp == 500;
        EXPECT_EQ(f.pref("Mission1"), firstTwoDone ? 1 : 0) << c.what;
        EXPECT_EQ(f.pref("Mission2"), firstTwoDone ? 1 : 0) << c.what;
        EXPECT_EQ(f.pref("Mission3"), 0) << c.what;
    }
}

TEST(MissionsSystem, FinishingSet9EntersAllDoneForGood) {
    {  // Set 9 holds Passengers, Cops, Coins.
        // The inner block ends this fixture before the next one starts, since the board and the
        // experience service are reached through static instances.
        BoardFixture f({{"MissionSet", 9}, {"Mission1", 1}, {"Mission2", 1}, {"MissionCoins", 100}});
        // One past the last set, 9. This number is what a later start reads to know that no
        // missions are left.
        EXPECT_EQ(f.pref("MissionSet"), 10);
        EXPECT_TRUE(f.board->AllMissionsComplete);
        EXPECT_EQ(f.texts(), (std::vector<std::string>{"All Missions Complete!", "", ""}));
        EXPECT_EQ(f.xp(), 100);
        // A target of 0 would pay at each evaluation of a running set, so the unchanged 100 shows
        // that the coin mission is no longer looked at.
        f.board->CoinsCollected[9] = 0;
        f.board->CheckProgress();
        EXPECT_EQ(f.xp(), 100) << "nothing is evaluated any more";
    }

    // A later start: all done at once; counting still counts for the types held before any set.
    BoardFixture later({{"MissionSet", 10}});
    EXPECT_EQ(later.texts(), (std::vector<std::string>{"All Missions Complete!", "", ""}));
    later.board->AddDistanceDriven(70);
    later.board->AddRobotPassed();
    EXPECT_EQ(later.pref("MissionDistance"), 70);
    // Robots is not among the types held before a set is loaded, while Distance is, so only the
    // distance count reaches the store.
    EXPECT_FALSE(later.engine.store().hasKey("MissionRobots"));
    EXPECT_EQ(later.state(), "mission_set=10 missions=0,0,0 ");
}

// A set out of range reads as the nearest valid one; a language out of range reads entry 0, as on
// every other per-language text.
TEST(MissionsSystem, StoredSetOutOfRangeReadsAsTheNearestAndALanguageOutOfRangeAsTheFirst) {
    // The two rows with Mission1 set read both kinds of text: slot 1 shows the completion text and
    // slot 2 a progress prefix. The set numbers are clamped to 0 through 10, so 42 becomes 10, the
    // all-done state, and -3 becomes 0.
    struct Case {
        Prefs start;
        int set;
        std::string slot1, slot2;
    } cases[] = {
        {{{"LocaleKey", 1}, {"Mission1", 1}}, 0, "Voltooi!", "Munte: 0/100"},
        {{{"LocaleKey", 7}, {"Mission1", 1}}, 0, "Complete!", "Coins: 0/100"},
        {{{"LocaleKey", -2}}, 0, "Passengers: 0/5", "Coins: 0/100"},
        {{{"MissionSet", -3}}, 0, "Passengers: 0/5", "Coins: 0/100"},
        {{{"MissionSet", 42}}, 10, "All Missions Complete!", ""},
    };
    for (auto& c : cases) {
        BoardFixture f(c.start);
        EXPECT_EQ(f.board->missionSet, c.set);
        EXPECT_EQ(f.texts()[0], c.slot1);
        EXPECT_EQ(f.texts()[1], c.slot2);
        EXPECT_EQ(f.board->CurrentPassengers, 0);
    }
}

// The first frame ran in language 0 and wrote "Complete!" in slot 1. CheckProgress rewrites the
// labels of open missions only, so slots 2 and 3 change language while slot 1 keeps its earlier
// text.
TEST(MissionsSystem, ProgressLabelsFollowALanguageChangeAtTheNextEvaluation) {
    BoardFixture f({{"Mission1", 1}});
    f.engine.store().setInt("LocaleKey", 1);
    f.board->CheckProgress();
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"Complete!", "Munte: 0/100", "Robotte: 0/3"}));
}

// First runs each case without a kill to count its writes and record the end state, then repeats
// it from fresh data with a kill at each write in turn. After a kill the store must equal its
// starting content, so a partial group of writes, such as a cleared counter without its
// experience, can't survive.
TEST(MissionsSystem, AKillBetweenTheWritesOfAnEvaluationOrALevelUpKeepsNoneOfThem) {
    struct Case {
        const char* what;
        Prefs start;
        // Empty in the first case because the evaluation under test already happens in the
        // fixture's first frame. The second case needs its grant made explicitly: 10 + 15 = 25
        // passes 20, leaving level 1 with 5.
        std::function<void()> act;  // after the board's first frame
        // In the first case each grant of 100 raises one level: 100 - 20 leaves 80, then 180 - 100
        // leaves 80 twice more, which ends at level 3.
        Prefs expectedAfter;        // a few keys of the clean run's end
    } cases[] = {
        // On a first run the three completions also raise the level three times, and the set advances.
        {"an evaluation with level-ups and a set advance",
         {{"XPtoNextLevel", 20}, {"MissionPassengers", 5}, {"MissionCoins", 100}, {"MissionRobots", 3}},
         [] {},
         {{"MissionSet", 1}, {"PlayerLevel", 3}, {"CurrentXP", 80}, {"Mission1", 0}, {"MissionCoins", 0}}},
        {"a grant with a level-up",
         {{"XPtoNextLevel", 20}, {"CurrentXP", 10}},
         [] { PlayerLevelSystem::PLSinstance->AddXP(15); },
         {{"PlayerLevel", 1}, {"CurrentXP", 5}, {"XPtoNextLevel", 100}}},
    };
    auto snapshot = [](const Store& s) {
        Prefs out;
        for (auto& e : s.entries()) out[e.key] = e.ival;
        return out;
    };
    for (auto& c : cases) {
        // Seeds the memory store directly, not through KillingStore, so these writes are neither
        // counted nor killed.
        auto seeded = [&] {
            auto s = std::make_shared<MemoryStore>();
            for (auto& [k, v] : c.start) s->setInt(k, v);
            return s;
        };
        // `failAt` < 0: no kill. Returns the number of writes seen.
        auto launch = [&](const std::shared_ptr<MemoryStore>& store, int failAt) {
            auto killing = std::make_unique<KillingStore>(store, failAt);
            // Taken before the store is moved into the fixture. It stays valid until f is
            // destroyed, and the return value is read before that.
            KillingStore* seen = killing.get();
            // Prefs are empty because the store is already seeded. Both cases seed XPtoNextLevel,
            // so the fixture adds no default and each counted write comes from the code under
            // test. A new case must seed it too.
            BoardFixture f({}, std::move(killing));
            c.act();
            return seen->writesSeen;
        };

        auto clean = seeded();
        int writes = launch(clean, -1);
        Prefs finished = snapshot(*clean);
        // Indexing adds a missing key to finished as 0, and the relaunch comparison below would
        // then require it. List only keys that the clean run really stores.
        for (auto& [k, v] : c.expectedAfter) EXPECT_EQ(finished[k], v) << c.what << ": " << k;
        // Guards the loop below: with hardly any writes there would be no moment in between to
        // kill at, and the test would pass without showing anything.
        ASSERT_GE(writes, 4) << c.what;

        for (int k = 1; k <= writes; ++k) {
            auto store = seeded();
            Prefs before = snapshot(*store);
            // The exception leaves launch either from the fixture's constructor, during the first
            // frame, or from act. The memory store outlives both because the test holds it.
            EXPECT_THROW(launch(store, k), StoreError) << c.what << ", write " << k;
            EXPECT_EQ(snapshot(*store), before) << c.what << ": killed at write " << k;
            // The next launch starts from the untouched state and ends where the clean run did.
            launch(store, -1);
            // Equality with the clean run also rules out a reward paid twice or lost across the
            // kill and the relaunch.
            EXPECT_EQ(snapshot(*store), finished) << c.what << ": relaunch after a kill at write " << k;
        }
    }
}

}  // namespace
