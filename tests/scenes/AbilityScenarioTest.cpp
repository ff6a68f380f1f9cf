// The boost car's ability on the highway, through the real `taxi` binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTaxi.h"

namespace {

TEST(AbilityScenario, TheBoostCarTakesAPickupAndTheBoostStartsAndEndsWithItsLogLines) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1",
                           "--script", TAXI_SCENARIOS "/ability.taxi"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");

    std::vector<std::string> ability;
    for (const std::string& line : run.records("log"))
        if (line.find("Speed") != std::string::npos || line.find("Ability") != std::string::npos)
            ability.push_back(line);
    const std::vector<std::string> expected = {
        "log\tSpeedster Vehicle",
        "log\tThis is Start of Speed Ab move speed: 0",
        "log\tThis is End of Speed Ab move speed: 0",
    };
    EXPECT_EQ(ability, expected);

    // The speed printed in the frame of the pickup (boost + 15, plus that frame's rise of
    // 1/120) and at the end (back to the speed from before the boost).
    std::vector<float> speeds;
    for (const std::string& line : run.records("state"))
        if (line.rfind("state\tspeed\t", 0) == 0) speeds.push_back(std::stof(line.substr(12)));
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_NEAR(speeds[0] - speeds[1], 15 + 1.0f / 120, 1e-3);
}

}  // namespace
