// The brake pads scenario through the real `taxi` binary.
#include <gtest/gtest.h>

#include "support/RunTaxi.h"

namespace {

TEST(BrakePadsScenario, HomeScreenRunPotholeEndScreenAndTheSideSwap) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "2", "--quiet",
                           "--script", TAXI_SCENARIOS "/brake_pads.taxi"});
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
}

}  // namespace
