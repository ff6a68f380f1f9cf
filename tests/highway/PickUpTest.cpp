// Pick-up points, traffic lights, the lunchbox and the police chase, as the car meets them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "highway/CurrencySystem.h"
#include "highway/LockRotation.h"
#include "highway/PassengerManager.h"
#include "highway/PickUpSystem.h"
#include "highway/RandomCharacter.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_Robot.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "progression/MissionsSystem.h"
#include "scenes/GameSceneMissions.h"
#include "scenes/SharedServices.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SoundManager.h"
#include "support/HighwayParts.h"
#include "support/SoundCount.h"
#include "support/State.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr Vec3 kAway{0, 0.5f, -100};

Object& addTrigger(Engine& engine, const std::string& name, const char* tag, Vec3 position,
                   Object* parent = nullptr) {
    Object& o = engine.createObject(name, parent);
    o.setTag(tag);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>(Vec3{2, 2, 2}).isTrigger = true;
    return o;
}

// A light at `z`, red or green from the start, as the highway dresses its lights.
Test_Robot& addLight(Engine& engine, int i, float z, bool red) {
    return makeTrafficLight(engine, "Robot" + std::to_string(i), {0, 0.5f, z}, {2, 2, 2}, red);
}

struct Options {
    std::vector<bool> lightsRed;  // one light per entry, 20 units apart from z = 100
    bool wireLinks = true;        // ability, run end and daily reward hooks wired to the fixture
    int storedPassengers = -1;    // "TotalPassengerCount" before the scene, when >= 0
};

// "Game_Scene" reduced to the car's pick-up side: the shared services and the mission board
// (set 2: passengers, robots, cops), the car with its driver, coins and PickUpSystem, two pick-up
// points at z = 20 and 30 (trigger child 0, figure child 1), the lights, two lunchboxes at
// z = 300 and 310, the police car and the main camera. The driver is stopped (game_over), so
// the car stays where a test puts it; its speed still moves as the chase sets it.
struct PickUpFixture {
    Engine engine;
    Object* car = nullptr;
    TestCharacterController* driver = nullptr;
    CurrencySystem* coins = nullptr;
    PickUpSystem* pickUps = nullptr;
    Object* button = nullptr;
    Text* prompt = nullptr;
    Object* cops = nullptr;
    Camera* camera = nullptr;
    std::vector<Object*> points;
    std::vector<Object*> figures;
    std::vector<Test_Robot*> lights;
    std::vector<Object*> boxes;
    ParticleEffect* coinEffect = nullptr;
    ParticleEffect* coinsEffect = nullptr;
    ParticleEffect* lunchboxEffect = nullptr;

    // What the hooks and events saw.
    bool charge = false, runOver = false, claimDue = false;
    int speedCancels = 0, chargeUses = 0, catches = 0, claims = 0;
    int enteredPoint = 0, enteredRobot = 0, caughtAtRobot = 0;

    explicit PickUpFixture(Options o = {}) {
        engine.store().setInt("XPtoNextLevel", 100000);  // no level-ups in the way
        engine.store().setInt("MissionSet", 2);
        if (o.storedPassengers >= 0) engine.store().setInt("TotalPassengerCount", o.storedPassengers);
        engine.building([&] {
            buildMissionsPanel(engine, buildSharedServices(engine));
            Object& cam = engine.createObject("Main Camera");
            cam.setTag("MainCamera");
            camera = &cam.addComponent<Camera>();
            buildCar();
            for (int i = 0; i < 2; ++i) {
                Object& point = engine.createObject("Point" + std::to_string(i));
                point.transform().setPosition({0, 0.5f, 20.0f + 10.0f * float(i)});
                addTrigger(engine, "PickUpPoint", "PickUpPoint", point.transform().position(), &point);
                Object& figure = engine.createObject("Passenger", &point);
                figure.addComponent<PassengerManager>();
                points.push_back(&point);
                figures.push_back(&figure);
            }
            for (size_t i = 0; i < o.lightsRed.size(); ++i)
                lights.push_back(&addLight(engine, int(i), 100.0f + 20.0f * float(i), o.lightsRed[i]));
            for (int i = 0; i < 2; ++i)
                boxes.push_back(&addTrigger(engine, "LunchBox" + std::to_string(i), "LunchBox",
                                            {0, 0.5f, 300.0f + 10.0f * float(i)}));
            cops = &engine.createObject("Cops");
            auto& police = cops->addComponent<LockRotation>();
            police.Player = car;
            police.policesirenClip = "police_siren";
            cops->setActive(false);
            pickUps->Cops = cops;
            if (o.wireLinks) wire();
        });
        frames(2);
    }
    void buildCar() {
        driver = &makePlayerCar(engine);
        car = &driver->object();
        car->transform().setPosition(kAway);
        driver->game_over = true;
        driver->movementSpeed = 20;
        button = &engine.createObject("breakButton");
        prompt = &engine.createObject("BreakInstruction", button).addComponent<Text>();
        driver->breakButton = button;
        driver->BreakInstruction = prompt;
        coins = &car->addComponent<CurrencySystem>();
        pickUps = &car->addComponent<PickUpSystem>();
        auto effect = [&](const char* name) {
            auto& e = engine.createObject(name, car).addComponent<ParticleEffect>();
            e.looping = false;
            return &e;
        };
        pickUps->CoinEffect = coinEffect = effect("CoinEffect");
        pickUps->CoinsEffect = coinsEffect = effect("CoinsEffect");
        pickUps->LunchboxEffect = lunchboxEffect = effect("LunchboxEffect");
        pickUps->_coinCollectClip = "pickup_point";
        pickUps->_passengerCollectClip = "passenger";
    }
    void wire() {
        PickUpSystem& p = *pickUps;
        p.CancelSpeedAbility = [this] { ++speedCancels; };
        p.CanEscapeCop = [this] { return charge; };
        p.UseEscapeCopsAbility = [this] {
            ++chargeUses;
            charge = false;
        };
        p.endgame = [this] { return runOver; };
        p.Collision_CopCatch = [this] { ++catches; };
        p.lunchboxClaimDue = [this] { return claimDue; };
        p.ButtonClaimReward = [this] {
            ++claims;
            claimDue = false;
        };
        p.EnterPassengerCollect.addListener([this] { ++enteredPoint; });
        p.EnterRobot.addListener([this] { ++enteredRobot; });
        p.CaughtAtRobot.addListener([this] { ++caughtAtRobot; });
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Runs frames for `seconds` of game time.
    void wait(double seconds) { frames(int(seconds / kFrame + 0.5)); }
    void moveTo(Vec3 p) {
        car->transform().setPosition(p);
        frames(2);  // at least one physics step
    }
    void enter(Object& o) { moveTo(o.transform().position()); }
    void leave() { moveTo(kAway); }

    int xp() const { return PlayerLevelSystem::PLSinstance->PlayerCurrentXP; }
    int pref(const char* key) { return engine.store().getInt(key); }
    bool shown() const { return button->activeSelf(); }
    std::vector<std::string> logLines() { return engine.recordLog().logLines(); }
    int logCount(const std::string& line) {
        int n = 0;
        for (auto& l : logLines()) n += l == line;
        return n;
    }
    std::string state(const std::string& field) const { return stateField(stateOf(*pickUps), field); }
};

// --- pick-up points -------------------------------------------------------------------------

TEST(PickUpPoint, EnteringPaysAndPromptsBoardingNeedsTheBrakeInside) {
    PickUpFixture f;
    const int startXP = f.xp();
    f.enter(*f.points[0]);
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.prompt->text, "TAP!");
    EXPECT_EQ(f.state("prompt"), "TAP!");
    EXPECT_EQ(f.enteredPoint, 1);
    EXPECT_EQ(f.coins->run_amount, 3);
    EXPECT_EQ(f.pref("Main Amount"), 3);
    EXPECT_EQ(f.xp() - startXP, 5);
    EXPECT_EQ(f.pref("MissionPassengers"), 1);  // the mission counts the point, not the boarding
    EXPECT_EQ(f.coinEffect->playCount(), 1);
    EXPECT_TRUE(f.engine.recordLog().has("sound", "SoundManager"));

    // Inside without the brake: nothing boards, however long.
    f.frames(10);
    EXPECT_EQ(f.pickUps->passengerCount, 0);
    EXPECT_TRUE(f.figures[0]->activeSelf());

    // The brake inside boards one passenger and is released at once; holding it again in the
    // same point boards no second one.
    f.driver->BreakPadDown();
    f.frames(2);
    EXPECT_EQ(f.pickUps->passengerCount, 1);
    EXPECT_EQ(f.pickUps->TotalPassengerCount, 1);
    EXPECT_EQ(f.pref("TotalPassengerCount"), 1);
    EXPECT_FALSE(f.driver->isBraking);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    EXPECT_FALSE(f.shown());
    EXPECT_EQ(f.state("prompt"), "none");
    EXPECT_EQ(f.coins->run_amount, 10);
    EXPECT_EQ(f.pref("Main Amount"), 10);
    EXPECT_EQ(f.xp() - startXP, 15);
    EXPECT_EQ(f.pref("MissionPassengers"), 1);
    EXPECT_EQ(f.coinsEffect->playCount(), 1);
    EXPECT_FALSE(f.figures[0]->activeSelf());
    EXPECT_EQ(f.logCount("Passenger Picked Up"), 1);
    f.driver->BreakPadDown();
    f.frames(3);
    EXPECT_EQ(f.pickUps->passengerCount, 1);
    EXPECT_TRUE(f.driver->isBraking);

    // Leaving while braking hides the button and releases the brake with the saved speed.
    f.leave();
    EXPECT_FALSE(f.driver->isBraking);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    EXPECT_FALSE(f.shown());
    EXPECT_EQ(f.pickUps->passengerCount, 1);
}

TEST(PickUpPoint, TheLifetimeCountGrowsFromTheStoredOneWhichIsReportedAtTheStart) {
    Options o;
    o.storedPassengers = 41;
    PickUpFixture f(o);
    EXPECT_EQ(f.pickUps->TotalPassengerCount, 41);
    int reports = 0;
    for (const Record& r : f.engine.recordLog().records)
        if (r.kind == "score" && r.fields.at(0) == PickUpSystem::leaderboard_passengers_collected) {
            EXPECT_EQ(r.fields.at(1), "41");
            ++reports;
        }
    EXPECT_EQ(reports, 1);
    f.enter(*f.points[0]);
    f.driver->BreakPadDown();
    f.frames(2);
    EXPECT_EQ(f.pref("TotalPassengerCount"), 42);
    EXPECT_EQ(f.pickUps->passengerCount, 1);
}

TEST(PickUpPoint, BoardingWaitsForAPhysicsStep) {
    PickUpFixture f;
    f.enter(*f.points[0]);
    f.driver->BreakPadDown();
    const uint64_t steps = f.engine.physics().steps();
    // Frames too short for a physics step leave the passenger waiting; the first step boards.
    while (f.engine.physics().steps() == steps) {
        EXPECT_EQ(f.pickUps->passengerCount, 0);
        f.engine.frame(0.004);
    }
    EXPECT_EQ(f.pickUps->passengerCount, 1);
    EXPECT_FALSE(f.driver->isBraking);
}

// A crash inside a point leaves its prompt up until the end screen a second later: braking on
// the wreck then boards nobody and pays nothing, as nothing else is earned once the run is over.
// A revive drives on in the same visit, whose passenger still boards.
TEST(PickUpPoint, NobodyBoardsOnceTheRunIsOver) {
    PickUpFixture f;
    f.enter(*f.points[0]);
    const int xp = f.xp();
    f.runOver = true;
    f.driver->BreakPadDown();
    f.frames(3);
    EXPECT_EQ(f.pickUps->passengerCount, 0);
    EXPECT_EQ(f.pref("TotalPassengerCount"), 0);
    EXPECT_EQ(f.coins->run_amount, 3);
    EXPECT_EQ(f.pref("Main Amount"), 3);
    EXPECT_EQ(f.xp(), xp);
    EXPECT_TRUE(f.figures[0]->activeSelf());
    EXPECT_EQ(f.logCount("Passenger Picked Up"), 0);

    f.runOver = false;
    f.frames(2);
    EXPECT_EQ(f.pickUps->passengerCount, 1);
    EXPECT_EQ(f.pref("TotalPassengerCount"), 1);
    EXPECT_FALSE(f.figures[0]->activeSelf());
}

TEST(PickUpPoint, TheDelayedHideTakesThePointLeftNotTheOneEnteredSince) {
    PickUpFixture f;
    f.enter(*f.points[0]);
    f.moveTo({0, 0.5f, 25});  // between the points
    f.enter(*f.points[1]);    // within the 0.5 s of point 0's hide
    f.wait(0.3);
    EXPECT_TRUE(f.points[0]->activeSelf());
    f.wait(0.2);
    EXPECT_FALSE(f.points[0]->activeSelf());
    EXPECT_TRUE(f.points[1]->activeSelf());
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.prompt->text, "TAP!");
    // The newer point still boards its own passenger.
    f.driver->BreakPadDown();
    f.frames(2);
    EXPECT_EQ(f.pickUps->passengerCount, 1);
    EXPECT_FALSE(f.figures[1]->activeSelf());
    EXPECT_TRUE(f.figures[0]->activeSelf());
    f.leave();
    f.wait(0.6);
    EXPECT_FALSE(f.points[1]->activeSelf());
}

// Sliding out of a point and back in, again and again, is one visit: the point goes 0.5 s after
// the first exit, pays its entry once and boards at most one passenger; one not yet boarded can
// still board on the way back in.
TEST(PickUpPoint, LeavingAndReEnteringAPointIsOneVisit) {
    for (bool boardFirst : {true, false}) {
        SCOPED_TRACE(boardFirst ? "boarded before the first exit" : "boarded on the way back in");
        PickUpFixture f;
        Object& point = *f.points[0];
        const Vec3 inside = point.transform().position();
        const Vec3 beside = inside + Vec3{3, 0, 0};  // one lane over, out of the trigger
        const int startXP = f.xp();
        f.enter(point);
        if (boardFirst) {
            f.driver->BreakPadDown();
            f.frames(2);
            ASSERT_EQ(f.pickUps->passengerCount, 1);
        }
        // One frame (at least one physics step) at each place, to fit three passes in 0.5 s.
        auto place = [&f](Vec3 p) {
            f.car->transform().setPosition(p);
            f.frames(1);
        };
        place(beside);
        const double firstExit = f.engine.time().time;
        for (int i = 0; i < 3; ++i) {
            place(inside);
            EXPECT_EQ(f.shown(), !boardFirst && i == 0) << "pass " << i;
            f.driver->BreakPadDown();
            f.frames(1);
            place(beside);
        }
        ASSERT_LT(f.engine.time().time - firstExit, 0.45);
        EXPECT_EQ(f.pickUps->passengerCount, 1);
        EXPECT_EQ(f.pref("TotalPassengerCount"), 1);
        EXPECT_EQ(f.coins->run_amount, 3 + 7) << "one entry, one passenger";
        EXPECT_EQ(f.xp() - startXP, 5 + 10);
        EXPECT_EQ(f.pref("MissionPassengers"), 1);
        EXPECT_EQ(f.enteredPoint, 1);
        EXPECT_FALSE(f.driver->isBraking);

        while (f.engine.time().time < firstExit + 0.45) f.frames(1);
        EXPECT_TRUE(point.activeSelf());
        while (f.engine.time().time < firstExit + 0.52) f.frames(1);
        EXPECT_FALSE(point.activeSelf()) << "gone 0.5 s after the first exit";
        EXPECT_TRUE(f.points[1]->activeSelf());

        // Placed again by the lane content (shown with its figure), it is a new visit.
        point.setActive(true);
        f.figures[0]->setActive(true);
        f.enter(point);
        EXPECT_EQ(f.enteredPoint, 2);
        f.driver->BreakPadDown();
        f.frames(2);
        EXPECT_EQ(f.pickUps->passengerCount, 2);
    }
}

// --- traffic lights --------------------------------------------------------------------------

TEST(TrafficLight, ARedHeldTurnsGreenAndCountsAsAGreenLightWithoutAChase) {
    PickUpFixture f({{true}});
    Test_Robot& light = *f.lights[0];
    EXPECT_EQ(f.state("light"), "red");
    const int startXP = f.xp();
    f.enter(light.object());
    EXPECT_EQ(f.speedCancels, 1);
    EXPECT_EQ(f.enteredRobot, 1);
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.state("prompt"), "HOLD!");
    f.driver->BreakPadDown();
    f.wait(light.LightDuration + 0.2);
    EXPECT_FALSE(light.RedLightON);
    EXPECT_EQ(f.state("light"), "green");
    EXPECT_EQ(f.prompt->text, "GO!");
    EXPECT_TRUE(f.shown());  // held while the brake is
    EXPECT_EQ(f.catches, 0);
    f.driver->BreakPadUp();
    f.frames(2);
    EXPECT_FALSE(f.shown());
    f.moveTo({0, 0.5f, 150});  // past the light
    EXPECT_EQ(f.pickUps->greenLightPassed, 1);
    EXPECT_FALSE(f.pickUps->CopIsChasing);
    EXPECT_EQ(f.xp() - startXP, 10);
    EXPECT_EQ(f.pref("MissionRobots"), 1);
    EXPECT_EQ(f.state("light"), "none");
}

TEST(TrafficLight, GreenFromTheStartShowsNoPromptAndCountsOnLeaving) {
    PickUpFixture f({{false}});
    f.enter(f.lights[0]->object());
    EXPECT_EQ(f.speedCancels, 1);  // any light ends a speed boost
    EXPECT_EQ(f.enteredRobot, 0);
    EXPECT_FALSE(f.shown());
    f.leave();
    EXPECT_EQ(f.pickUps->greenLightPassed, 1);
    EXPECT_FALSE(f.pickUps->CopIsChasing);
    EXPECT_EQ(f.pref("MissionRobots"), 1);
}

TEST(TrafficLight, CountsDownWholeSecondsAndTurnsGreenWithItsBar) {
    PickUpFixture f({{true, false}});
    Test_Robot& red = *f.lights[0];
    Image* bar = red.ImageBAR->getComponent<Image>();
    EXPECT_EQ(bar->color, Color(1, 0, 0, 132.0f / 255));
    EXPECT_TRUE(red.RobotTextObject->activeSelf());
    EXPECT_FALSE(red.GreenLight->activeSelf());
    EXPECT_GE(red.LightDuration, 3);
    EXPECT_LE(red.LightDuration, 9);

    // Shown again with a 5-second red: 5, 4, 3, 2, 1, then green.
    red.object().setActive(false);
    red.object().setActive(true);
    red.RedLightON = true;
    red.LightDuration = 5;
    red.SetLightVisuals(Test_Robot::startGreen);
    std::vector<std::string> shown;
    for (int i = 0; i < 6 * 30 && red.RedLightON; ++i) {
        f.frames();
        const std::string& t = red.RobotText->text;
        if (red.RedLightON && (shown.empty() || shown.back() != t)) shown.push_back(t);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(red.RedLightON);
    EXPECT_EQ(bar->color, Color(0, 1, 0, 67.0f / 255));
    EXPECT_FALSE(red.RobotTextObject->activeSelf());
    EXPECT_TRUE(red.GreenLight->activeSelf());
    EXPECT_FALSE(red.RedLight->activeSelf());
    f.wait(10);
    EXPECT_FALSE(red.RedLightON);  // green until shown again

    Test_Robot& green = *f.lights[1];
    EXPECT_EQ(green.ImageBAR->getComponent<Image>()->color, Color(0, 1, 0, 20.0f / 255));
    EXPECT_TRUE(green.Donecounting);
}

// --- the police chase ------------------------------------------------------------------------

TEST(PoliceChase, RunningARedStartsAnEightSecondChaseThatEndsInAnEscape) {
    PickUpFixture f({{true}});
    const int startXP = f.xp();
    f.enter(f.lights[0]->object());
    f.leave();
    EXPECT_TRUE(f.pickUps->CopIsChasing);
    EXPECT_EQ(f.state("chase"), "true");
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 30);
    EXPECT_TRUE(f.cops->activeSelf());
    EXPECT_FLOAT_EQ(f.camera->fieldOfView(), 100);
    EXPECT_EQ(f.pickUps->greenLightPassed, 0);
    EXPECT_EQ(f.xp() - startXP, 10);
    EXPECT_EQ(f.pref("MissionRobots"), 1);
    // The police car trails the taxi by 2.5 units.
    Vec3 c = f.cops->transform().position();
    EXPECT_FLOAT_EQ(c.z, kAway.z - 2.5f);
    EXPECT_FLOAT_EQ(c.x, kAway.x);

    f.wait(7.8);
    EXPECT_TRUE(f.pickUps->CopIsChasing);
    EXPECT_EQ(f.pickUps->copsEscaped, 0);
    f.wait(0.3);
    EXPECT_FALSE(f.pickUps->CopIsChasing);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    EXPECT_FALSE(f.cops->activeSelf());
    EXPECT_FLOAT_EQ(f.camera->fieldOfView(), 70);
    EXPECT_EQ(f.pickUps->copsEscaped, 1);
    EXPECT_EQ(f.state("escapes"), "1");
    EXPECT_EQ(f.xp() - startXP, 30);
    EXPECT_EQ(f.pref("MissionCops"), 1);
}

// The siren plays on the sound manager's effects source when the police car shows, and hiding
// the car stops that source, whichever way the chase ends.
TEST(PoliceChase, ThePoliceCarSoundsItsSirenWhileShown) {
    struct Case {
        const char* end;
        std::function<void(PickUpFixture&)> endChase;
    } cases[] = {
        {"the chase runs out", [](PickUpFixture& f) { f.wait(8.1); }},
        {"the chase is cancelled", [](PickUpFixture& f) { f.pickUps->CancelCopChase(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.end);
        PickUpFixture f({{true}});
        f.engine.audio().setClipLength("police_siren", 30);
        AudioSource& effects = *SoundManager::Instance->_effectsSource;
        auto sirens = [&f] { return soundsOf(f.engine.recordLog(), "police_siren"); };
        EXPECT_EQ(sirens(), 0) << "the hidden police car is silent";
        f.enter(f.lights[0]->object());
        f.leave();
        ASSERT_TRUE(f.cops->activeSelf());
        EXPECT_EQ(sirens(), 1);
        EXPECT_TRUE(effects.isPlaying());
        c.endChase(f);
        f.frames(1);
        EXPECT_FALSE(f.cops->activeSelf());
        EXPECT_FALSE(effects.isPlaying()) << "hiding the police car stops the siren";
        EXPECT_EQ(sirens(), 1);
    }
}

TEST(PoliceChase, ASecondRedDuringAChaseStartsNothingAndCountsNoGreen) {
    PickUpFixture f({{true, true}});
    f.enter(f.lights[0]->object());
    f.leave();
    f.wait(3);
    f.enter(f.lights[1]->object());
    EXPECT_EQ(f.enteredRobot, 1);  // the first light's only: no tutorial moment while chased
    EXPECT_TRUE(f.shown());        // the stay still offers the brake at a red
    f.leave();
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 30);
    EXPECT_EQ(f.pickUps->greenLightPassed, 0);
    EXPECT_EQ(f.pref("MissionRobots"), 2);
    // The chase ends 8 s after the first light, once.
    f.wait(5.2);
    EXPECT_FALSE(f.pickUps->CopIsChasing);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    f.wait(9);
    EXPECT_EQ(f.pickUps->copsEscaped, 1);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
}

TEST(PoliceChase, WhatLeavingARedDoesDependsOnTheChargeAndTheRun) {
    struct Case {
        const char* what;
        bool charge;
        bool runOverAtEnd;
        bool chased;
        int chargeUses;
        int escapes;
        int xpAfter;  // experience from the light and the chase's end
    } cases[] = {
        {"no charge, run goes on", false, false, true, 0, 1, 30},
        {"no charge, run over before the end", false, true, true, 0, 0, 10},
        {"an escape charge", true, false, false, 1, 0, 10},
    };
    for (const Case& c : cases) {
        PickUpFixture f({{true}});
        f.charge = c.charge;
        const int startXP = f.xp();
        f.enter(f.lights[0]->object());
        f.leave();
        EXPECT_EQ(f.pickUps->CopIsChasing, c.chased) << c.what;
        EXPECT_EQ(f.chargeUses, c.chargeUses) << c.what;
        f.runOver = c.runOverAtEnd;
        f.wait(8.2);
        EXPECT_FALSE(f.pickUps->CopIsChasing) << c.what;
        EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20) << c.what;
        EXPECT_FALSE(f.cops->activeSelf()) << c.what;
        EXPECT_EQ(f.pickUps->copsEscaped, c.escapes) << c.what;
        EXPECT_EQ(f.pref("MissionCops"), c.escapes) << c.what;
        EXPECT_EQ(f.xp() - startXP, c.xpAfter) << c.what;
        EXPECT_EQ(f.pickUps->greenLightPassed, 0) << c.what;
    }
}

TEST(PoliceChase, CancelEndsTheChaseWithoutRewardAndLeavesTheSpeed) {
    PickUpFixture f({{true}});
    f.enter(f.lights[0]->object());
    f.leave();
    f.wait(2);
    f.pickUps->CancelCopChase();
    EXPECT_FALSE(f.pickUps->CopIsChasing);
    EXPECT_FALSE(f.cops->activeSelf());
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 30);
    f.wait(8);
    EXPECT_EQ(f.pickUps->copsEscaped, 0);
    EXPECT_EQ(f.pref("MissionCops"), 0);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 30);
}

TEST(PoliceChase, BrakingInsideAnyLightWhileChasedIsACatchOncePerRun) {
    for (bool secondRed : {true, false}) {
        PickUpFixture f({{true, secondRed}});
        f.enter(f.lights[0]->object());
        f.leave();
        f.enter(f.lights[1]->object());
        f.driver->BreakPadDown();
        f.frames(3);
        EXPECT_EQ(f.catches, 1) << secondRed;
        EXPECT_EQ(f.caughtAtRobot, 1) << secondRed;
        EXPECT_TRUE(f.pickUps->stoppedAtRed) << secondRed;
        EXPECT_TRUE(f.pickUps->CopIsChasing) << secondRed;  // the chase runs on to its end
        f.driver->BreakPadUp();
        f.frames(2);
        EXPECT_FALSE(f.shown()) << secondRed;  // caught: no more brake offered here
    }
    // The same brake at a red without a chase only holds the car.
    PickUpFixture calm({{true}});
    calm.enter(calm.lights[0]->object());
    calm.driver->BreakPadDown();
    calm.frames(5);
    EXPECT_EQ(calm.catches, 0);
    EXPECT_FALSE(calm.pickUps->stoppedAtRed);
}

TEST(PoliceChase, WithoutARunEndTheCatchIsLoggedAndTheRunGoesOn) {
    PickUpFixture f({{true, true}, false});
    f.enter(f.lights[0]->object());
    f.leave();
    f.enter(f.lights[1]->object());
    f.driver->BreakPadDown();
    f.frames(3);
    EXPECT_EQ(f.logCount("Caught by the police at a light (no run end yet: the run goes on)"), 1);
    EXPECT_TRUE(f.pickUps->stoppedAtRed);
    f.driver->BreakPadUp();
    f.leave();
    f.wait(8.2);
    EXPECT_EQ(f.pickUps->copsEscaped, 1);  // nothing says the run is over
}

// --- the lunchbox ----------------------------------------------------------------------------

TEST(LunchBox, OnlyABoxTakenWhileAClaimIsDuePaysAndEveryBoxIsCleared) {
    struct Case {
        const char* what;
        bool wired;
        bool due;
        int claims;
        int xp;
    } cases[] = {
        {"claim due: the first box pays, the second is only cleared", true, true, 1, 45},
        {"no claim due", true, false, 0, 0},
        {"no daily reward in the scene", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        PickUpFixture f({{}, c.wired});
        f.claimDue = c.due;
        const int startXP = f.xp();
        f.enter(*f.boxes[0]);
        f.enter(*f.boxes[1]);
        EXPECT_FALSE(f.boxes[0]->activeSelf()) << c.what;
        EXPECT_FALSE(f.boxes[1]->activeSelf()) << c.what;
        EXPECT_EQ(f.claims, c.claims) << c.what;
        EXPECT_EQ(f.lunchboxEffect->playCount(), c.claims) << c.what;
        EXPECT_EQ(f.xp() - startXP, c.xp) << c.what;
    }
}

// --- the passenger figure --------------------------------------------------------------------

TEST(PassengerFigure, TakesThePoseOfItsSideOfTheRoadWhenShown) {
    struct Case {
        float pointX;
        float expectX;
    } cases[] = {{-5, -3}, {-1, 0.25f}, {1, 0.25f}, {5, 3}};
    for (const Case& c : cases) {
        Engine engine;
        PassengerManager* figure = nullptr;
        engine.building([&] {
            Object& point = engine.createObject("Point");
            point.transform().setPosition({c.pointX, 0, 0});
            Object& left = engine.createObject("Left");
            left.transform().setLocalPosition({-3, 0, 0});
            left.transform().setLocalEulerAngles({0, 90, 0});
            Object& right = engine.createObject("Right");
            right.transform().setLocalPosition({3, 0, 0});
            Object& o = engine.createObject("Passenger", &point);
            o.transform().setLocalPosition({0.25f, 0, 0});
            figure = &o.addComponent<PassengerManager>();
            figure->LeftStartPos = &left;
            figure->RightStartPos = &right;
        });
        EXPECT_FLOAT_EQ(figure->transform().localPosition().x, c.expectX) << c.pointX;
        figure->PlayCharacterJump();
        EXPECT_FALSE(figure->object().activeSelf());
    }
}

TEST(PassengerFigure, ShowsOneCharacterAndAnEmptyListIsOnlyLogged) {
    Engine engine;
    RandomCharacter* pick = nullptr;
    RandomCharacter* empty = nullptr;
    std::vector<Object*> models;
    engine.building([&] {
        Object& figure = engine.createObject("Passenger");
        pick = &figure.addComponent<RandomCharacter>();
        for (int i = 0; i < 4; ++i) {
            Object& m = engine.createObject("Model" + std::to_string(i), &figure);
            m.setActive(false);
            pick->Characters.push_back(&m);
            models.push_back(&m);
        }
        empty = &engine.createObject("Nobody").addComponent<RandomCharacter>();
    });
    engine.frame(kFrame);
    int shown = 0;
    for (Object* m : models) shown += m->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(engine.recordLog().logLines(),
              (std::vector<std::string>{"RandomCharacter: Nobody has no Characters"}));
}

}  // namespace
