// The car look and the level panel of "Game_Scene": the scene data the car-look component relies
// on, and the stored look through the real `taxi` binary.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/Scenes.h"
#include "shell/Car_Settings_Updater.h"
#include "support/RunTaxi.h"

namespace {

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, by);) out.push_back(part);
    return out;
}

// The position and the yaw, pitch, roll of a printed `pose` record of `name`.
struct Pose {
    std::vector<float> position, angles;
};
Pose poseOf(const TaxiRun& run, const std::string& name) {
    for (const std::string& line : run.records("pose")) {
        auto fields = split(line, '\t');
        if (fields.size() != 5 || fields[1] != name) continue;
        Pose p;
        for (auto& v : split(fields[2], ',')) p.position.push_back(std::stof(v));
        for (auto& v : split(fields[3], ',')) p.angles.push_back(std::stof(v));
        return p;
    }
    ADD_FAILURE() << "no pose printed for " << name;
    return {{0, 0, 0}, {0, 0, 0}};
}

TEST(GameSceneCarLook, EveryModelHasItsLookAndTheOneSharedMaterial) {
    Engine engine;
    registerScenes(engine, GameConfig{});
    ASSERT_TRUE(engine.loadScene("Game_Scene"));
    Object* car = engine.find("PLAYER_VEHICLE");
    ASSERT_NE(car, nullptr);
    // The run end finds the component on the car object.
    auto* look = car->getComponent<Car_Settings_Updater>();
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->OpenWorldCarDisplay);

    size_t n = look->Meshes.size();
    ASSERT_GE(n, 3u);
    EXPECT_EQ(look->Looks.size(), n) << "every model has its look";
    Material* shared = engine.render().findMaterial(taxiMaterialName);
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(look->TaxiMaterial);
    EXPECT_EQ(look->TaxiMaterial->sharedMaterial(), shared);
    std::set<std::string> textures;
    for (size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(look->Meshes[i]) << "model " << i;
        auto* r = look->Meshes[i]->getComponent<Renderer>();
        ASSERT_NE(r, nullptr) << "model " << i;
        EXPECT_EQ(r->sharedMaterial(), shared) << "model " << i;
        textures.insert(look->Looks[i].baseTex);
    }
    EXPECT_EQ(textures.size(), n) << "each model its own body texture";

    EXPECT_GE(look->RimTemplates.size(), 2u);
    EXPECT_EQ(look->RimTransform.size(), look->Wheelsleft.size() + look->Wheelsright.size());
    EXPECT_EQ(look->LastTankRims.size(), look->TankRimTransform.size());
    ASSERT_TRUE(look->CarChasisHolder && look->Drivechain);
    EXPECT_FALSE(look->Drivechain->activeSelf()) << "the drivetrain shows only after a crash";
}

TEST(GameSceneCarLook, StoredLookAndLevelPanelThroughTheDriver) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1",
                           "--script", TAXI_SCENARIOS "/car_look.taxi"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Half stance: the chassis 0.05 below its 0.25 over the car (at 0.5), every wheel rolled
    // 10 degrees with pitch 0 and its own yaw (the right ones are turned round).
    Pose chassis = poseOf(run, "CarChasisHolder");
    EXPECT_NEAR(chassis.position.at(1), 0.7f, 1e-4f);
    EXPECT_NEAR(chassis.angles.at(2), 0, 1e-3f);
    struct Wheel {
        const char* name;
        float yaw;
    } wheels[] = {{"WheelFL", 0}, {"WheelFR", 180}};
    for (const Wheel& w : wheels) {
        Pose p = poseOf(run, w.name);
        ASSERT_EQ(p.angles.size(), 3u) << w.name;
        EXPECT_NEAR(p.angles[0], w.yaw, 1e-3f) << w.name;
        EXPECT_NEAR(p.angles[1], 0, 1e-3f) << w.name;
        EXPECT_NEAR(p.angles[2], 10, 1e-3f) << w.name;
    }
}

}  // namespace
