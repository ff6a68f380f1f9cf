// Scenario scripts whose checks are all in the script itself: each must run to the end.
#include <gtest/gtest.h>

#include "support/RunTaxi.h"

namespace {

TEST(ScenarioScripts, RunCleanOnAFreshStore) {
    for (const char* script : {"missions.taxi", "shooting_range.taxi"}) {
        TempDir dir;
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--seed", "1", "--quiet", "--script",
                               std::string(TAXI_SCENARIOS) + "/" + script});
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.err;
    }
}

}  // namespace
