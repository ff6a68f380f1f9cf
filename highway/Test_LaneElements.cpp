#include "highway/Test_LaneElements.h"

#include "highway/AbilitySystem.h"
#include "highway/BasicDailyReward.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "platform/Engine.h"
#include "shell/CarAbility.h"

namespace {

// Obstacles stand half a unit above their lane's content, at a drawn depth in the segment.
constexpr float kObstacleRise = 0.5f;
constexpr float kObstacleMinZ = -4;
constexpr float kObstacleMaxZ = 7;
// The score below which the scenery threshold falls back to its step before every test.
constexpr int kSceneryRestartScore = 50;

void show(const Handle<Object>& o, bool visible) {
    if (o) o->setActive(visible);
}

void showChildren(Object& parent) {
    for (Transform* child : parent.transform().children()) child->object().setActive(true);
}

void placeAndShow(Object& o, const Vec3& localPosition) {
    o.transform().setLocalPosition(localPosition);
    o.setActive(true);
}

bool isEdgeLane(int lane, size_t laneCount) { return lane == 0 || lane == int(laneCount) - 1; }

}  // namespace

float Test_LaneElements::draw() { return engine().random().value(); }

float Test_LaneElements::draw(float min, float max) { return min + (max - min) * draw(); }

void Test_LaneElements::onStart() {
    ScoreThresholdStatic = ScoreThreshold;

    // Each collaborator is named once here where this segment needs it; later uses only test it.
    const std::string who = "Test_LaneElements on " + name() + ": ";
    Object* player = engine().findWithTag("Player");
    if (require(player, who + "the object tagged \"Player\"")) {
        controller = player->getComponent<TestCharacterController>();
        AS = player->getComponent<AbilitySystem>();
        THS = player->getComponent<Test_HighScore>();
        require(controller, who + "the TestCharacterController of the \"Player\" car");
        if (AbilityEnabled) require(AS, who + "the AbilitySystem of the \"Player\" car");
        if (!SceneryTemplates.empty()) require(THS, who + "the Test_HighScore of the \"Player\" car");
    }
    Object* rewardCheck = engine().findWithTag("RewardCheck");
    BDR = rewardCheck ? rewardCheck->getComponent<BasicDailyReward>() : nullptr;
    if (LuncboxEnabled) require(BDR, who + "the BasicDailyReward of the object tagged \"RewardCheck\"");
    CanCollectLunchbox = BDR && BDR->CanClaimReward();

    show(RobotComponent, false);

    // Content this segment may never show goes once, here; the handles then read as absent.
    if (!AbilityEnabled && abilityObject) engine().destroy(*abilityObject);
    if (!RobotEnabled && RobotComponent) engine().destroy(*RobotComponent);
    if (!LuncboxEnabled) {
        if (ObjectCoolerbox) engine().destroy(*ObjectCoolerbox);
        CanCollectLunchbox = false;
    }

    if (AbilityEnabled) {
        switch (carAbilityKind(engine().store().getInt("ActiveCar"))) {
            case CarAbilityKind::DoubleCoins:
                show(AbilityObject2X, true);
                break;
            case CarAbilityKind::SpeedBoost:
                show(AbilityObjectSpeedBoost, true);
                break;
            case CarAbilityKind::Shield:
                show(AbilityObjectShield, true);
                break;
            case CarAbilityKind::EscapeCops:
                show(AbilityObjectCooldrink, true);
                break;
            case CarAbilityKind::None:
                break;
        }
    }
}

void Test_LaneElements::OnTranslatePosition(int Openlane) {
    DestroyLast();
    if (LuncboxEnabled) CanCollectLunchbox = BDR && BDR->CanClaimReward();
    // The light's roll ignores the lane content: a light and a pick-up point can come together.
    if (RobotEnabled && draw() > RobotSpawnChance) show(RobotComponent, true);
    swapScenery();
    startRoutine(GenerateLaneContent(Openlane));
}

void Test_LaneElements::swapScenery() {
    int s = THS ? THS->scoreInt : 0;
    if (s < kSceneryRestartScore) ScoreThreshold = ScoreThresholdStatic;
    if (s <= ScoreThreshold || SceneryTemplates.empty() || !SceneryParentObject) return;

    Object& parent = *SceneryParentObject;
    // A copy: between frames a destroy takes effect at once and shortens the list being walked.
    const std::vector<Transform*> children = parent.transform().children();
    for (Transform* child : children) engine().destroy(child->object());
    if (SceneryTemplateIndex < 0 || size_t(SceneryTemplateIndex) >= SceneryTemplates.size())
        SceneryTemplateIndex = 0;
    engine().instantiate(SceneryTemplates[size_t(SceneryTemplateIndex)],
                         "Scenery" + std::to_string(SceneryTemplateIndex), parent.transform().position(),
                         Quat{}, &parent);
    ScoreThreshold += ScoreThresholdStatic;
    SceneryTemplateIndex = (SceneryTemplateIndex + 1) % int(SceneryTemplates.size());
}

void Test_LaneElements::DestroyLast() {
    for (auto& obstacle : SpawnedObsticles) show(obstacle, false);
    show(spawnedpassengerpickup, false);
    if (AbilityEnabled) show(abilityObject, false);
    if (RobotEnabled) show(RobotComponent, false);
    if (LuncboxEnabled) show(ObjectCoolerbox, false);
}

Routine Test_LaneElements::GenerateLaneContent(int Openlane) {
    for (size_t lane = 0; lane < Lanes.size(); ++lane) {
        fillLane(int(lane), Openlane);
        co_await Wait::frame();
    }
}

void Test_LaneElements::fillLane(int lane, int Openlane) {
    const Vec3& at = Lanes[size_t(lane)];
    if (lane != Openlane) {
        fillObstacle(lane);
    } else if (isEdgeLane(lane, Lanes.size()) && spawnedpassengerpickup) {
        placeAndShow(*spawnedpassengerpickup, at);
        show(spawnedcoins, false);
        showChildren(*spawnedpassengerpickup);
    } else {
        // A segment without a pick-up point fills an edge open lane like a middle one, so the
        // lane the player was steered to is never left empty.
        fillOpenMiddleLane(at);
    }
}

void Test_LaneElements::fillOpenMiddleLane(const Vec3& at) {
    // Each test draws first, so the draws don't depend on who is present.
    if (draw() > AbilitySpawnChance && AS && AS->CanSpawnPickup && AbilityEnabled && abilityObject) {
        placeAndShow(*abilityObject, at);
    } else if (draw() > LunchboxSpawnChance && CanCollectLunchbox && ObjectCoolerbox) {
        placeAndShow(*ObjectCoolerbox, at);
    } else if (spawnedcoins) {
        placeAndShow(*spawnedcoins, at);
        showChildren(*spawnedcoins);  // coins taken on an earlier pass come back
    }
}

void Test_LaneElements::fillObstacle(int lane) {
    if (size_t(lane) >= SpawnedObsticles.size() || !SpawnedObsticles[size_t(lane)]) return;
    Object& obstacle = *SpawnedObsticles[size_t(lane)];
    const Vec3& at = Lanes[size_t(lane)];
    obstacle.transform().setLocalPosition({at.x, at.y + kObstacleRise, draw(kObstacleMinZ, kObstacleMaxZ)});
    if (!controller) return;  // no car, no speed: reported at the first frame
    const TestCharacterController& car = *controller;
    float v = car.isBraking ? car._movementSpeed : car.movementSpeed;
    float threshold = 1 - v / car.maxMovementSpeed;
    if (draw() > threshold) obstacle.setActive(true);
}
