// The flow of a highway run in "Game_Scene" as built: the home screen, play through the intro car,
// the end of a run by a crash or a police catch, the end screen a second later with the run
// settled in order, restart, revive, sign-in and the scene buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "highway/CurrencySystem.h"
#include "highway/GameEndSystem.h"
#include "highway/NarritiveSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_Robot.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "scenes/Scenes.h"
#include "support/ForwardingStore.h"
#include "support/HighwayParts.h"
#include "support/SoundCount.h"
#include "support/TutorialsSeen.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// The store, with every write noted in `trail` as "set KEY".
class TrailStore : public ForwardingStore {
public:
    explicit TrailStore(std::vector<std::string>& trail) : trail_(trail) {}

private:
    // Only writes that change something: an unchanged value costs no write.
    void onSet(std::string_view key, const std::function<void()>& write) override {
        const uint64_t before = inner().writeCount();
        write();
        if (inner().writeCount() != before) trail_.push_back("set " + std::string(key));
    }
    std::vector<std::string>& trail_;
};

// Keeps the records, and notes each in `trail` as "KIND FIRST-FIELD".
class TrailSink : public RecordSink {
public:
    explicit TrailSink(std::vector<std::string>& trail) : trail_(trail) {}
    void write(const Record& r) override {
        log.write(r);
        trail_.push_back(r.kind + (r.fields.empty() ? "" : " " + r.fields[0]));
    }
    RecordLog log;

private:
    std::vector<std::string>& trail_;
};

struct Options {
    std::function<void(Store&)> prefs;  // stored before the scene opens
    SignInStatus signIn = SignInStatus::Success;
    bool introCar = true;
};
Options withPrefs(std::function<void(Store&)> prefs) {
    Options o;
    o.prefs = std::move(prefs);
    return o;
}
Options signingIn(SignInStatus outcome) {
    Options o;
    o.signIn = outcome;
    return o;
}

// "Game_Scene" two frames after it opened: the car held on the home screen.
struct Highway {
    std::vector<std::string> trail;
    TrailSink sink{trail};
    std::unique_ptr<Engine> owned;
    Engine& engine;
    Object* car = nullptr;
    GameEndSystem* end = nullptr;
    TestCharacterController* driver = nullptr;
    PickUpSystem* pickUps = nullptr;
    int crashes = 0, copCrashes = 0, newBests = 0, caughtAtLight = 0;

    explicit Highway(Options o = {})
        : owned(std::make_unique<Engine>(std::make_unique<TrailStore>(trail), &sink)), engine(*owned) {
        if (o.prefs) o.prefs(engine.store());
        engine.gameServices().setSignInOutcome(o.signIn);
        markTutorialsSeen(engine.store());
        registerScenes(engine, GameConfig{});
        EXPECT_TRUE(engine.loadScene("Game_Scene"));
        car = engine.find("PLAYER_VEHICLE");
        end = car->getComponent<GameEndSystem>();
        driver = car->getComponent<TestCharacterController>();
        pickUps = car->getComponent<PickUpSystem>();
        end->CrashEvent.addListener([this] { ++crashes; });
        end->CopCrashEvent.addListener([this] { ++copCrashes; });
        end->NewHighScoreEvent.addListener([this] { ++newBests; });
        pickUps->CaughtAtRobot.addListener([this] { ++caughtAtLight; });
        if (!o.introCar) {
            engine.destroy(*end->StartCar);
            end->StartCar = nullptr;
            end->StartCarAnim = nullptr;
        }
        frames(2);
        trail.clear();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void wait(double seconds) { frames(int(std::lround(seconds / kFrame))); }
    // Play, and the frames until the car drives.
    void startRun() {
        end->play_button();
        if (driver->game_over) frames(30);
        ASSERT_FALSE(driver->game_over);
    }
    Vec3 carPosition() const { return car->transform().position(); }
    // The driver's swipe: a finger from the screen centre `dx` pixels over three frames, then up.
    void swipe(float dx) {
        const Vec2 centre{540, 960};
        auto touch = [&](TouchPhase phase, float x) {
            ASSERT_TRUE(engine.input().touch(0, phase, {centre.x + x, centre.y}));
            frames(1);
        };
        touch(TouchPhase::Began, 0);
        for (int i = 1; i <= 3; ++i) touch(TouchPhase::Moved, dx * float(i) / 3);
        touch(TouchPhase::Ended, dx);
    }
    // A barrier `dz` ahead of the car's centre, in its lane (2.5 or less touches it at once).
    Object& barrier(float dz) {
        Object& o = engine.createObject("TestBarrier");
        o.setTag("Obstruction");
        o.transform().setPosition(carPosition() + Vec3{0, 0, dz});
        o.addComponent<BoxCollider>(Vec3{2, 1, 1});
        return o;
    }
    // Drives into a barrier just ahead; returns once the run has ended.
    void crash() {
        barrier(2.8f);
        for (int i = 0; i < 30 && !end->endgame; ++i) frames(1);
        ASSERT_TRUE(end->endgame) << "the car never reached the barrier";
    }
    // A light around the car, a chase running, and the brake held inside the light. Braking in
    // any light during a chase is the catch; a green one keeps the restart's drive out of it from
    // running a red light.
    void caughtAtALight() {
        makeTrafficLight(engine, "TestRobot", carPosition(), {12, 2, 12}, /*red=*/false);
        pickUps->CopIsChasing = true;
        driver->BreakPadDown();
        for (int i = 0; i < 10 && !end->endgame; ++i) frames(1);
        ASSERT_TRUE(end->endgame) << "no catch at the light";
        // A catch always opens the police dialog, which freezes time until it is closed.
        auto* dialogs = engine.findObjectOfType<NarritiveSystem>();
        ASSERT_NE(dialogs, nullptr);
        EXPECT_EQ(engine.time().timeScale, 0);
        dialogs->CloseInterface();
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (auto& t : trail) n += t == entry;
        return n;
    }
    int crashSounds() const { return soundsOf(sink.log, "car_crash"); }
    bool shown(const char* name) const {
        Object* o = engine.find(name, true);
        return o && o->activeInHierarchy();
    }
    int pref(const char* key) const { return engine.store().getInt(key); }
    std::string text(const char* name) const { return engine.find(name, true)->getComponent<Text>()->text; }
};

TEST(GameEndSystem, TheHomeScreenHoldsTheCarAndPlayStartsTheRunThroughTheIntroCar) {
    Highway h;
    h.frames(60);
    EXPECT_TRUE(h.driver->game_over);
    EXPECT_EQ(h.carPosition(), (Vec3{0, 0.5f, 0}));
    EXPECT_TRUE(h.shown("HomeScreen"));
    EXPECT_TRUE(h.engine.gameServices().activated());
    Camera* camera = h.end->MainCam.get();
    const float introView = camera->fieldOfView();

    h.end->play_button();
    EXPECT_FALSE(h.shown("HomeScreen"));
    EXPECT_FALSE(h.shown("RewardHomeScreenButton"));
    EXPECT_TRUE(h.shown("AdditionalAbilities"));
    EXPECT_TRUE(h.end->StartCarAnim->getBool("Play"));
    EXPECT_EQ(h.end->StartCarAnim->state(), "DriveOff");
    EXPECT_TRUE(h.end->SmokeBurst->isPlaying());

    // The run begins on the 30th frame, 1 s of game time later.
    h.frames(29);
    EXPECT_TRUE(h.driver->game_over);
    EXPECT_EQ(camera->fieldOfView(), introView);
    EXPECT_EQ(h.count("log Game Restarted"), 0);
    h.frames(1);
    EXPECT_FALSE(h.driver->game_over);
    EXPECT_EQ(h.driver->movementSpeed, 5);
    EXPECT_EQ(camera->fieldOfView(), 70);
    EXPECT_EQ(h.count("log Game Restarted"), 1);
    EXPECT_TRUE(h.shown("TogglePause"));
    h.frames(30);
    EXPECT_EQ(h.engine.find("StartCar", true), nullptr);
    EXPECT_GT(h.carPosition().z, 4.9f);
}

// Each row ends the run before it as said, then restarts; the rows run in order in one scene.
TEST(GameEndSystem, TheRestartSpeedIsFiveUntilTheFirstCrashThenTen) {
    enum class End { None, Catch, Crash };
    struct Row {
        const char* what;
        End previous;
        float speed;
    } rows[] = {
        {"the run after the intro car", End::None, 5},
        {"after a police catch", End::Catch, 5},
        {"after a crash", End::Crash, 10},
        {"after a catch that followed a crash", End::Catch, 10},
    };
    Highway h;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.previous == End::None) {
            h.startRun();
        } else {
            if (r.previous == End::Crash) h.crash();
            if (r.previous == End::Catch) h.caughtAtALight();
            h.wait(1.1);
            ASSERT_TRUE(h.shown("EndScreen"));
            h.end->restart_button();
        }
        EXPECT_FALSE(h.driver->game_over);
        EXPECT_FALSE(h.end->endgame);
        EXPECT_EQ(h.driver->movementSpeed, r.speed);
        EXPECT_EQ(h.driver->MoveFromLane, 2);
        EXPECT_EQ(h.carPosition(), (Vec3{0, 0.5f, 0}));
        h.frames(15);  // drive clear of what ended the run
    }

    Options noIntroCar;
    noIntroCar.introCar = false;
    Highway without(noIntroCar);
    without.end->play_button();
    EXPECT_FALSE(without.driver->game_over) << "no intro car: the run starts at once";
    EXPECT_EQ(without.driver->movementSpeed, 10);
}

TEST(GameEndSystem, ACrashEndsTheRunOnceAndTheEndScreenFollowsASecondLater) {
    Highway h;
    h.startRun();
    h.frames(60);
    h.pickUps->passengerCount = 2;
    h.crash();
    Object* hit = h.engine.find("TestBarrier", true);
    EXPECT_FALSE(hit->activeSelf()) << "the obstruction hit is hidden";
    EXPECT_TRUE(h.driver->game_over);
    EXPECT_FALSE(h.shown("CarChasisHolder"));
    EXPECT_TRUE(h.shown("Drivechain"));
    EXPECT_TRUE(h.end->SmokeBurst->isPlaying());
    EXPECT_EQ(h.count("vibrate"), 1);
    EXPECT_EQ(h.crashSounds(), 1);
    EXPECT_EQ(h.crashes + h.copCrashes + h.newBests, 1);
    const Vec3 stopped = h.carPosition();

    // Another obstruction at the stopped car, before the end screen and after it: nothing more.
    h.barrier(0);
    h.wait(0.9);
    EXPECT_FALSE(h.shown("EndScreen"));
    h.wait(0.2);
    EXPECT_TRUE(h.shown("EndScreen"));
    h.barrier(0);
    h.wait(2);
    EXPECT_EQ(h.count("vibrate"), 1);
    EXPECT_EQ(h.crashSounds(), 1);
    EXPECT_EQ(h.crashes + h.copCrashes + h.newBests, 1);
    EXPECT_EQ(h.count("score leaderboard_highway_distance_record"), 1);
    EXPECT_EQ(h.carPosition(), stopped);

    const int score = h.car->getComponent<Test_HighScore>()->scoreInt;
    EXPECT_GT(score, 0);
    EXPECT_EQ(h.text("Score_Text"), std::to_string(score));
    EXPECT_EQ(h.text("run_curreny_text"), std::to_string(h.car->getComponent<CurrencySystem>()->run_amount));
    EXPECT_EQ(h.text("HighScore_text"), std::to_string(h.pref("HighScore")));
    EXPECT_FALSE(h.shown("AdditionalAbilities"));
    EXPECT_FALSE(h.shown("TogglePause"));
    EXPECT_FALSE(h.shown("breakButton"));
    EXPECT_EQ(h.pickUps->passengerCount, 0);
    EXPECT_EQ(h.pref("MostPassengers"), 2);
}

// The car stands still with a fixed score, so the comparison with the best is exact.
TEST(GameEndSystem, ACrashRaisesOneEventByTheScoreAgainstTheBestAndTheChase) {
    struct Row {
        int bestAtStart;
        bool chased;
        int crash, copCrash, newBest;
    } rows[] = {
        {39, false, 0, 0, 1}, {39, true, 0, 0, 1},  // above the best: a new best, chase or not
        {40, false, 1, 0, 0}, {40, true, 0, 1, 0},  // a tie is no new best
        {41, true, 0, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "best " << r.bestAtStart << " chased " << r.chased);
        Highway h;
        h.startRun();
        h.driver->movementSpeed = 0;
        h.car->getComponent<Test_HighScore>()->score = 40.5f;
        h.frames(1);
        h.end->highscore = r.bestAtStart;
        h.pickUps->CopIsChasing = r.chased;
        h.barrier(0);
        h.frames(2);
        ASSERT_TRUE(h.end->endgame);
        EXPECT_EQ(h.crashes, r.crash);
        EXPECT_EQ(h.copCrashes, r.copCrash);
        EXPECT_EQ(h.newBests, r.newBest);
    }
}

TEST(GameEndSystem, APoliceCatchAtALightEndsTheRunWithoutCrashAndTheRestartReleasesTheBrake) {
    Highway h;
    h.startRun();
    h.frames(30);
    h.caughtAtALight();
    EXPECT_TRUE(h.driver->game_over);
    EXPECT_TRUE(h.driver->isBraking);
    EXPECT_EQ(h.caughtAtLight, 1);
    EXPECT_EQ(h.crashes + h.copCrashes + h.newBests, 0);
    EXPECT_EQ(h.count("vibrate"), 0);
    EXPECT_EQ(h.crashSounds(), 0);
    EXPECT_TRUE(h.shown("CarChasisHolder"));
    EXPECT_EQ(h.end->RestartSpeed, 5);
    h.wait(1.1);
    EXPECT_TRUE(h.shown("EndScreen"));
    EXPECT_EQ(h.count("score leaderboard_highway_distance_record"), 1);

    // The brake control went with the end screen, so nothing else would ever release the brake.
    h.end->restart_button();
    EXPECT_FALSE(h.driver->isBraking);
    EXPECT_FALSE(h.pickUps->stoppedAtRed);
    EXPECT_FALSE(h.pickUps->CopIsChasing);
    h.wait(4);
    EXPECT_NEAR(h.driver->movementSpeed, 6, 0.01) << "the speed rises again";
}

TEST(GameEndSystem, ReviveDrivesOnInPlaceAndTheMissionsGetOnlyWhatTheRunAddedSince) {
    // Set 3 is distance, coins and passengers: both run totals count.
    Highway h(withPrefs([](Store& s) { s.setInt("MissionSet", 3); }));
    auto* coins = h.car->getComponent<CurrencySystem>();
    auto* score = h.car->getComponent<Test_HighScore>();
    h.startRun();
    h.frames(90);
    coins->run_amount = 30;
    h.crash();
    h.wait(1.1);
    const int firstCoins = coins->run_amount;
    const int firstDistance = score->scoreInt;
    EXPECT_GE(firstCoins, 30);
    EXPECT_EQ(h.pref("MissionCoins"), firstCoins);
    EXPECT_EQ(h.pref("MissionDistance"), firstDistance);

    const Vec3 stopped = h.carPosition();
    h.end->revived();
    EXPECT_FALSE(h.end->endgame);
    EXPECT_FALSE(h.driver->game_over);
    EXPECT_EQ(h.driver->movementSpeed, 7);
    EXPECT_EQ(h.carPosition(), stopped);
    EXPECT_EQ(coins->run_amount, firstCoins);
    EXPECT_EQ(score->scoreInt, firstDistance);
    EXPECT_TRUE(h.shown("Drivechain")) << "revive leaves the crashed look";
    EXPECT_TRUE(h.shown("AdditionalAbilities"));

    h.frames(90);
    coins->run_amount += 12;
    h.crash();
    h.wait(1.1);
    // The whole revived run once, not its first part twice.
    EXPECT_GT(score->scoreInt, firstDistance);
    EXPECT_EQ(h.pref("MissionCoins"), coins->run_amount);
    EXPECT_EQ(h.pref("MissionDistance"), score->scoreInt);
    EXPECT_EQ(h.count("score leaderboard_highway_distance_record"), 2);

    // Revived after a catch (in a new run: a run is revived once): the held brake is released too.
    h.end->restart_button();
    h.frames(30);
    h.caughtAtALight();
    h.wait(1.1);
    h.end->revived();
    EXPECT_FALSE(h.driver->isBraking);
    EXPECT_EQ(h.driver->movementSpeed, 7);
}

// A run is revived once: its second end screen offers no revive and a second revive is refused;
// the next run offers it again.
TEST(GameEndSystem, ARunIsRevivedOnce) {
    Highway h;
    h.startRun();
    h.frames(30);
    h.crash();
    h.wait(1.1);
    EXPECT_TRUE(h.shown("EndScreen/revived")) << "the first end screen of a run offers a revive";
    h.end->revived();
    EXPECT_FALSE(h.end->endgame);

    h.frames(30);
    h.crash();
    h.wait(1.1);
    ASSERT_TRUE(h.shown("EndScreen"));
    EXPECT_FALSE(h.shown("EndScreen/revived")) << "the second end screen of the run offers none";
    const int leaderboardReports = h.count("score leaderboard_highway_distance_record");
    const Vec3 stopped = h.carPosition();
    h.end->revived();
    EXPECT_TRUE(h.end->endgame);
    EXPECT_TRUE(h.driver->game_over);
    EXPECT_EQ(h.count("log revived: this run has been revived once already"), 1);
    h.wait(1.1);
    EXPECT_EQ(h.carPosition(), stopped) << "the car stays where the second crash stopped it";
    EXPECT_EQ(h.count("score leaderboard_highway_distance_record"), leaderboardReports);

    h.end->restart_button();
    h.frames(30);
    h.crash();
    h.wait(1.1);
    EXPECT_TRUE(h.shown("EndScreen/revived")) << "restart offers the revive again";
    h.end->revived();
    EXPECT_FALSE(h.end->endgame);
}

// A swipe while the car is held (home screen, end screen) asks for a lane change that the slide
// carries out at once; the run that follows starts without it.
TEST(GameEndSystem, ASwipeWhileTheCarIsHeldDoesNotCarryIntoTheNextRun) {
    auto expectLaneTwoFor30Frames = [](Highway& h) {
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(h.driver->MoveFromLane, 2) << "frame " << i;
            EXPECT_FALSE(h.driver->LerpSwipe) << "frame " << i;
            EXPECT_EQ(h.carPosition().x, 0) << "frame " << i;
            h.frames(1);
        }
    };
    {
        SCOPED_TRACE("end screen, then restart");
        Highway h;
        h.startRun();
        h.frames(30);
        h.crash();
        h.wait(1.1);
        ASSERT_TRUE(h.shown("EndScreen"));
        h.swipe(-100);
        ASSERT_TRUE(h.driver->LerpSwipe) << "the swipe is taken while the car is held";
        h.end->restart_button();
        EXPECT_EQ(h.driver->MoveToLane, 2);
        EXPECT_EQ(h.driver->LaneLep, 0);
        expectLaneTwoFor30Frames(h);
    }
    {
        SCOPED_TRACE("home screen, then play through the intro car");
        Highway h;
        h.swipe(+100);
        h.frames(10);  // the slide is over before play: lane 3
        ASSERT_EQ(h.driver->MoveFromLane, 3);
        h.end->play_button();
        h.frames(24);
        h.swipe(+100);  // the run starts 1 s after play, this slide still running
        for (int i = 0; i < 10 && h.driver->game_over; ++i) h.frames(1);
        ASSERT_FALSE(h.driver->game_over);
        expectLaneTwoFor30Frames(h);
    }
    {
        SCOPED_TRACE("end screen, then revive: on in the lane the car stopped in");
        Highway h;
        h.startRun();
        h.frames(30);
        h.driver->MoveToLane = 1;  // a change to lane 1 that ends before the crash
        h.driver->LerpSwipe = true;
        h.frames(15);
        ASSERT_EQ(h.driver->MoveFromLane, 1);
        h.crash();
        h.wait(1.1);
        const float stoppedX = h.carPosition().x;
        h.swipe(+100);
        ASSERT_TRUE(h.driver->LerpSwipe);
        h.end->revived();
        h.frames(1);
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(h.driver->MoveFromLane, 1) << "frame " << i;
            EXPECT_FALSE(h.driver->LerpSwipe) << "frame " << i;
            EXPECT_EQ(h.carPosition().x, stoppedX) << "frame " << i;
            h.frames(1);
        }
    }
}

TEST(GameEndSystem, ARestartOrReviveBeforeTheEndScreenCancelsIt) {
    for (const char* operation : {"restart_button", "revived"}) {
        SCOPED_TRACE(operation);
        Highway h;
        h.startRun();
        h.frames(60);
        h.crash();
        h.wait(0.5);
        ASSERT_TRUE(h.end->call(operation));
        h.frames(5);  // clear of the barrier: a revive drives on
        h.wait(1.5);
        EXPECT_FALSE(h.shown("EndScreen"));
        EXPECT_FALSE(h.end->endgame);
        EXPECT_FALSE(h.driver->game_over);
        EXPECT_EQ(h.count("score leaderboard_highway_distance_record"), 0);
    }
}

TEST(GameEndSystem, FrozenTimeHoldsTheEndScreen) {
    Highway h;
    h.startRun();
    h.frames(30);
    h.crash();
    h.engine.setTimeScale(0);  // as a dialog that opens at the crash
    h.frames(150);
    EXPECT_FALSE(h.shown("EndScreen"));
    h.engine.setTimeScale(1);
    h.wait(0.9);
    EXPECT_FALSE(h.shown("EndScreen"));
    h.wait(0.2);
    EXPECT_TRUE(h.shown("EndScreen"));
}

// The end screen evaluates the boards before the run's coins and distance reach them; then the
// bests, the counters and the leaderboard, in that order.
TEST(GameEndSystem, TheRunCountsForTheMissionsOnlyAtTheNextEvaluation) {
    Highway h(withPrefs([](Store& s) {
        s.setInt("MissionSet", 3);
        s.setInt("MissionCoins", 190);  // the coins mission (200) lacks 10
    }));
    h.startRun();
    h.frames(60);
    h.car->getComponent<CurrencySystem>()->run_amount = 15;
    h.pickUps->greenLightPassed = 1;
    h.crash();
    h.trail.clear();
    h.wait(1.1);
    EXPECT_EQ(h.text("Mission2Text"), "Collect coins: 190/200");
    EXPECT_EQ(h.pref("MissionCoins"), 205);

    std::vector<std::string> settled;
    for (const std::string& t : h.trail)
        if (t == "set MissionCoins" || t == "set MissionDistance" || t == "set LongestCoinRun" ||
            t == "set MostGreenLights" || t == "set OverAllScore" ||
            t == "score leaderboard_highway_distance_record")
            settled.push_back(t);
    EXPECT_EQ(settled,
              (std::vector<std::string>{"set MissionCoins", "set MissionDistance", "set LongestCoinRun",
                                        "set MostGreenLights", "set OverAllScore",
                                        "score leaderboard_highway_distance_record"}));
    EXPECT_EQ(h.pickUps->greenLightPassed, 0);

    h.end->_LUIM->toggleLevelUIDisplay();
    EXPECT_EQ(h.text("Mission2Text"), "Mission Complete!");
    EXPECT_EQ(h.pref("MissionCoins"), 0);
}

TEST(GameEndSystem, TheSignInResultIsShownAndTheRankButtonSignsInFirst) {
    struct Row {
        SignInStatus outcome;
        const char* text;
    } rows[] = {
        {SignInStatus::Success, "Google Play sign in Succefull"},
        {SignInStatus::Canceled, "Google Play sign Failed: Canceled"},
        {SignInStatus::InternalError, "Google Play sign Failed: InternalError"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Highway h(signingIn(r.outcome));
        EXPECT_EQ(h.text("LogText"), r.text);
        const bool ok = r.outcome == SignInStatus::Success;
        EXPECT_EQ(h.end->GameServicesAuthenticated, ok);

        h.engine.gameServices().setSignInOutcome(SignInStatus::Success);
        h.end->rank_button();
        h.frames(1);
        EXPECT_EQ(h.count("log Leaderboards shown"), ok ? 1 : 0) << "no leaderboards before a sign-in";
        EXPECT_TRUE(h.end->GameServicesAuthenticated);
        EXPECT_EQ(h.text("LogText"), "Google Play sign in Succefull");
        h.end->rank_button();
        EXPECT_EQ(h.count("log Leaderboards shown"), ok ? 2 : 1);
    }
    Highway h;
    h.engine.gameServices().setSignInOutcome(SignInStatus::Canceled);
    h.end->ConnectToGameServices();
    h.frames(1);
    EXPECT_EQ(h.text("LogText"), "Google Play sign Failed: Canceled");
    EXPECT_FALSE(h.end->GameServicesAuthenticated);
}

TEST(GameEndSystem, TheOpenWorldAndGarageButtonsSetTheTimeScaleAsEachShould) {
    struct Row {
        const char* operation;
        const char* scene;
        float timeScaleAfter;
    } rows[] = {
        {"play_OpenWorld", "OpenWorldTest", 0.5f},
        {"OpenWorld_button", "OpenWorldTest", 1},
        {"shop_button", "Shop_Scene", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.operation);
        Highway h(withPrefs(markOpenWorldTutorialsSeen));  // its first visit would set the time scale
        h.engine.setTimeScale(0.5f);
        ASSERT_TRUE(h.end->call(r.operation));
        h.frames(1);
        EXPECT_EQ(h.engine.time().timeScale, r.timeScaleAfter);
        // Until that scene is built, asking for it is an error record and the highway stays.
        bool asked = h.engine.scene().name() == r.scene;
        for (auto& rec : h.sink.log.records)
            asked |= rec.kind == "error" && rec.fields[0].find(r.scene) != std::string::npos;
        EXPECT_TRUE(asked);
    }
    Highway h;
    EXPECT_FALSE(h.shown("settigns_ui_static") || h.shown("settigns_ui_dynamic"));
    h.end->settings_button();
    EXPECT_TRUE(h.shown("settigns_ui_static") && h.shown("settigns_ui_dynamic"));
}

}  // namespace
