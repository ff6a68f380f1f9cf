// "Game_Scene" with its pick-ups, lights and police: the scene as built, and the seeded
// scenario through the real `taxi` binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "highway/LockRotation.h"
#include "highway/PassengerManager.h"
#include "highway/PickUpSystem.h"
#include "highway/RandomCharacter.h"
#include "highway/Test_Robot.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

TEST(GameScenePickUps, EverySegmentsFigureAndLightIsDressedAndThePoliceWaitHidden) {
    Engine engine;
    registerScenes(engine, GameConfig{});
    ASSERT_TRUE(engine.loadScene("Game_Scene"));
    engine.frame(1.0 / 30);

    Object* car = engine.find("PLAYER_VEHICLE");
    ASSERT_NE(car, nullptr);
    PickUpSystem* pickUps = car->getComponent<PickUpSystem>();
    ASSERT_NE(pickUps, nullptr);
    EXPECT_TRUE(pickUps->controller);
    EXPECT_TRUE(pickUps->currencySystem);
    EXPECT_TRUE(pickUps->PassengerCountText);

    Object* cops = engine.find("Cops", true);
    ASSERT_NE(cops, nullptr);
    EXPECT_FALSE(cops->activeSelf());
    EXPECT_EQ(pickUps->Cops.get(), cops);
    EXPECT_EQ(cops->getComponent<LockRotation>()->Player.get(), car);

    int lights = 0;
    for (int k = 0; k < 7; ++k) {
        const std::string road = "Road" + std::to_string(k);
        Object* figure = engine.find(road + "/PickUpPoint/Passenger", true);
        ASSERT_NE(figure, nullptr) << road;
        // The figure must be child 1 of its point: that is where a boarding looks for it.
        EXPECT_EQ(figure->parent()->transform().child(1), &figure->transform()) << road;
        EXPECT_NE(figure->getComponent<PassengerManager>(), nullptr) << road;
        EXPECT_NE(figure->getComponent<RandomCharacter>(), nullptr) << road;
        if (Object* light = engine.find(road + "/Robot", true)) {
            Test_Robot* robot = light->getComponent<Test_Robot>();
            ASSERT_NE(robot, nullptr) << road;
            EXPECT_TRUE(robot->RedLight && robot->GreenLight && robot->RobotTextObject && robot->ImageBAR)
                << road;
            ++lights;
        }
    }
    EXPECT_EQ(lights, 3);
}

// Values of one `state` or `pref` field in the order the run printed them ("absent" reads as 0).
std::vector<double> printed(const TaxiRun& run, const std::string& kind, const std::string& field) {
    std::vector<double> out;
    const std::string head = kind + "\t" + field + "\t";
    for (const std::string& line : run.records(kind)) {
        if (line.rfind(head, 0) != 0) continue;
        const std::string value = line.substr(line.rfind('\t') + 1);
        out.push_back(value == "absent" ? 0 : std::strtod(value.c_str(), nullptr));
    }
    return out;
}

TEST(PickUpAndPoliceScenario, BoardsAPassengerHoldsARedAndEscapesAChase) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1",
                           "--script", TAXI_SCENARIOS "/pickup_and_police.taxi"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");

    const auto logs = run.records("log");
    // One passenger in the first part, one in the last (however often the car comes back).
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "log\tPassenger Picked Up"), 2);
    const auto scores = run.records("score");
    EXPECT_NE(std::find(scores.begin(), scores.end(), "score\tleaderboard_passengers_collected\t0"),
              scores.end());

    // Experience: at the point, after boarding; before and after the escape, with the level.
    const auto xp = printed(run, "state", "xp");
    const auto level = printed(run, "state", "level");
    ASSERT_EQ(xp.size(), 4u);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(xp[1] - xp[0], 10);
    EXPECT_EQ(level[0], level[1]);
    EXPECT_EQ(xp[3] - xp[2], 20);

    // The held red counts as a light passed on green and for the robots mission.
    const auto green = printed(run, "state", "green_lights");
    const auto robots = printed(run, "pref", "MissionRobots");
    ASSERT_EQ(green.size(), 2u);
    ASSERT_EQ(robots.size(), 2u);
    EXPECT_EQ(green[1] - green[0], 1);
    EXPECT_EQ(robots[1] - robots[0], 1);

    // Speed: at "HOLD!", at the chase's start; before and just after its end (the rise of
    // 1 per 4 s goes on meanwhile).
    const auto speed = printed(run, "state", "speed");
    ASSERT_EQ(speed.size(), 4u);
    EXPECT_GT(speed[1] - speed[0], 10);
    EXPECT_LT(speed[1] - speed[0], 10.5);
    EXPECT_GT(speed[3] - speed[2], -10);
    EXPECT_LT(speed[3] - speed[2], -9.8);

    const auto cops = printed(run, "pref", "MissionCops");
    ASSERT_EQ(cops.size(), 2u);
    EXPECT_EQ(cops[1] - cops[0], 1);
}

}  // namespace
