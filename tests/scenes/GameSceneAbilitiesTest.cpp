// The car's ability in "Game_Scene" as built: layers, links and buttons, and the engine-wide
// layer switch across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "highway/AbilitySystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_LaneElements.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Pointer.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct GameScene {
    Engine engine;
    explicit GameScene(int car, float boostSeconds = 5) {
        // The preferences are stored before the scene is registered and loaded, so whatever reads
        // the car number or the boost length while the scene is built finds them there.
        engine.store().setInt("ActiveCar", car);
        engine.store().setFloat("Ability_Speed", boostSeconds);
        registerScenes(engine, GameConfig{});
        // A destination holding one plain object: it has no ability system that could switch
        // collisions back on by itself.
        engine.addScene("Elsewhere", [](Engine& e) { e.createObject("Nothing"); });
        EXPECT_TRUE(engine.loadScene("Game_Scene"));
        engine.frame(kFrame);
    }
    // The second argument lets the search return hidden objects too, so a null result means that
    // the object is gone, not just inactive.
    Object* find(const char* name) { return engine.find(name, true); }
    AbilitySystem& ability() { return *find("PLAYER_VEHICLE")->getComponent<AbilitySystem>(); }
    void boost() {
        ability().canUseAbility = true;
        ability().ActivateAbilty();
    }
    // The switch is held by the engine's physics and not by a scene, so it can still be read after
    // a load has replaced the car.
    bool collisionsOff() { return engine.physics().getIgnoreLayerCollision(6, 3); }
};

TEST(GameSceneAbilities, LayersLinksAndTheCarsOwnExtraButton) {
    GameScene s(4);
    Object* car = s.find("PLAYER_VEHICLE");
    EXPECT_EQ(car->layer(), AbilitySystem::carLayer);
    // Counted so that the layer check cannot pass by finding no obstruction at all.
    int obstructions = 0;
    for (auto& o : s.engine.objects())
        if (o->alive() && o->compareTag("Obstruction")) {
            ++obstructions;
            EXPECT_EQ(o->layer(), AbilitySystem::obstructionLayer) << o->path();
        }
    EXPECT_GT(obstructions, 0);

    // On the home screen every extra button waits hidden; play keeps the siren car's own one.
    for (const char* extra : {"AdditinalAbility_Horn", "AdditinalAbility_Gun", "AdditinalAbility_Siren"}) {
        ASSERT_NE(s.find(extra), nullptr) << extra;
        EXPECT_FALSE(s.find(extra)->activeSelf()) << extra;
    }
    ASSERT_TRUE(s.engine.input().pointer().press(*s.find("play_button")));
    s.engine.frame(kFrame);
    EXPECT_EQ(s.find("AdditinalAbility_Horn"), nullptr);
    EXPECT_EQ(s.find("AdditinalAbility_Gun"), nullptr);
    ASSERT_NE(s.find("AdditinalAbility_Siren"), nullptr);
    EXPECT_TRUE(s.find("AdditinalAbility_Siren")->activeSelf());
    EXPECT_FALSE(s.find("AbilityButton")->activeSelf());

    // The lane content asks the ability; the pick-up component reads its charge.
    AbilitySystem& a = s.ability();
    auto* lanes = s.engine.findObjectOfType<Test_LaneElements>(true);
    auto* pickUps = car->getComponent<PickUpSystem>();
    ASSERT_TRUE(pickUps->CanEscapeCop && pickUps->UseEscapeCopsAbility);
    EXPECT_EQ(lanes->AS.get(), &a);
    s.boost();
    // Both links must act on the car's own ability: the first reads its charge, and the second has
    // to clear the flag on that same object.
    EXPECT_TRUE(pickUps->CanEscapeCop());
    pickUps->UseEscapeCopsAbility();
    EXPECT_FALSE(a.CanEscapeCop);
}

TEST(GameSceneAbilities, ABoostCutOffByASceneChangeLeavesNoLaterSceneWithoutCollisions) {
    for (const char* next : {"Elsewhere", "Game_Scene"}) {
        SCOPED_TRACE(next);
        GameScene s(2);
        s.boost();
        ASSERT_TRUE(s.collisionsOff());
        ASSERT_TRUE(s.engine.loadScene(next));
        // Read before a frame has run, so the load itself must restore the collisions; the later
        // reading shows that the new scene's first frame does not turn them off again. At most
        // 1/30 s of the 5 s boost has passed, so its expiry cannot be the reason.
        EXPECT_FALSE(s.collisionsOff());
        s.engine.frame(kFrame);
        EXPECT_FALSE(s.collisionsOff());
    }
}

TEST(GameSceneAbilities, TheBoostCancelledAtALightThroughThePickUpLink) {
    GameScene s(2);
    auto& driver = *s.find("PLAYER_VEHICLE")->getComponent<TestCharacterController>();
    const float before = driver.movementSpeed;
    s.boost();
    EXPECT_FLOAT_EQ(driver.movementSpeed, before + 15);
    auto* pickUps = s.find("PLAYER_VEHICLE")->getComponent<PickUpSystem>();
    ASSERT_TRUE(pickUps->CancelSpeedAbility);
    pickUps->CancelSpeedAbility();
    // No frame runs between the boost and the cancel, so both speed changes must happen inside the
    // calls.
    EXPECT_FLOAT_EQ(driver.movementSpeed, before);
    EXPECT_FALSE(s.collisionsOff());
}

}  // namespace
