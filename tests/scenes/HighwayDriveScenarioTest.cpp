// The highway drive scenario through the real `taxi` binary.
#include <gtest/gtest.h>

#include "support/RunTaxi.h"

namespace {

TEST(HighwayDriveScenario, SwipesSpeedAndOriginShift) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "14",
                           "--quiet", "--script", TAXI_SCENARIOS "/highway_drive.taxi"});
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
}

}  // namespace
