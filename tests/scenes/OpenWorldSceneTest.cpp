// "OpenWorldTest" as built: the car, its controls and the garage volume are wired so that a
// drive logs no error, and a stored left layout drives from the first frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "openworld/KeyboardInput.h"
#include "openworld/OpenWorldCarController.h"
#include "platform/ArcadeVehicle.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/SteeringWheel.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"
#include "support/OpenWorldFixture.h"
#include "support/RunTaxi.h"

namespace {

// The stored pad layout, when a test gives one.
std::vector<std::pair<std::string, int>> padAt(int padLocation) {
    if (padLocation < 0) return {};
    return {{"PadLocation", padLocation}};
}

// Two frames in.
struct OpenWorld : OpenWorldFixture {
    explicit OpenWorld(int padLocation = -1) : OpenWorldFixture(padAt(padLocation)) { frames(1); }
    void hold(const std::string& pad, bool down) {
        std::string error;
        Pointer& p = engine.input().pointer();
        EXPECT_TRUE(down ? p.pointerDown(object(pad), &error) : p.pointerUp(object(pad), &error)) << error;
    }
    Object& car() { return object("PlayerCar"); }
    SteeringWheel* wheel(const char* name) { return object(name).getComponent<SteeringWheel>(); }
};

}  // namespace

TEST(OpenWorldScene, ThePadsAndTheWheelDriveTheCarWithoutAnError) {
    OpenWorld w;
    Object& car = w.car();
    EXPECT_TRUE(car.compareTag("Player"));
    auto* input = car.getComponent<KeyboardInput>();
    auto* cosmetics = car.getComponent<OpenWorldCarController>();
    auto* vehicle = car.getComponent<ArcadeVehicle>();
    ASSERT_TRUE(input && cosmetics && vehicle);
    EXPECT_EQ(vehicle->inputSourceCount(), 1u);
    EXPECT_EQ(input->SWOW.get(), w.wheel("R_SteeringWheel"));
    EXPECT_EQ(cosmetics->SWOW.get(), w.wheel("R_SteeringWheel"));
    EXPECT_EQ(w.wheel("R_SteeringWheel")->maximumAngle, 270);

    w.hold("ForwardPad_R", true);
    w.frames(30);  // the press lands in the first of them: about a second of throttle
    EXPECT_NEAR(vehicle->speed(), 10, 0.45f);
    EXPECT_TRUE(cosmetics->isMovingforward);
    w.engine.input().setWheelAngle(-300);  // past the range: read as -270, full lock
    w.frames(15);
    EXPECT_EQ(input->Steering, -1);
    EXPECT_GT(vehicle->yaw(), 180);  // turned left
    w.hold("ForwardPad_R", false);
    w.engine.input().setWheelAngle(0);
    w.frames(2);
    EXPECT_FALSE(input->Forward);
    EXPECT_FALSE(cosmetics->isMovingforward);
    EXPECT_EQ(w.engine.recordLog().count("error"), 0u);
}

TEST(OpenWorldScene, AStoredLeftLayoutDrivesFromTheFirstFrame) {
    OpenWorld w(1);
    EXPECT_FALSE(w.object("RightPads").activeInHierarchy());
    EXPECT_TRUE(w.object("LeftPads").activeInHierarchy());
    auto* input = w.car().getComponent<KeyboardInput>();
    EXPECT_EQ(input->SWOW.get(), w.wheel("L_SteeringWheel"));
    EXPECT_EQ(w.car().getComponent<OpenWorldCarController>()->SWOW.get(), w.wheel("L_SteeringWheel"));
    w.hold("ForwardPad_L", true);
    w.frames(10);
    EXPECT_TRUE(input->Forward);
    EXPECT_GT(w.car().transform().position().z, 0.1f);
}

TEST(OpenWorldScene, ASteadyDrivingFrameAllocatesNothing) {
    OpenWorld w;
    w.hold("ForwardPad_R", true);
    w.engine.input().setWheelAngle(90);
    w.frames(120);  // top speed, circling on open ground
    CountAllocations allocations;
    w.frames(300);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(w.car().getComponent<ArcadeVehicle>()->speed(), 20);
}

// The scenario scripts of the open world, each on a fresh store; their checks are in the script.
TEST(OpenWorldScene, ScenarioScriptsRunCleanOnAFreshStore) {
    struct Script {
        const char* file;
        const char* scene;  // the drive starts on the highway's home screen
    } scripts[] = {
        {"openworld_drive.taxi", "Launch"},
        {"openworld_economy.taxi", "OpenWorldTest"},
        {"openworld_economy_holes.taxi", "OpenWorldTest"},
        {"openworld_crash.taxi", "OpenWorldTest"},
    };
    for (const Script& s : scripts) {
        const char* script = s.file;
        TempDir dir;
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", s.scene, "--seed", "1", "--quiet",
                               "--script", std::string(TAXI_SCENARIOS) + "/" + script});
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("missing"), std::string::npos) << script << "\n" << run.out;
    }
}
