#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Math.h"

class AbilitySystem;
class BasicDailyReward;
class TestCharacterController;
class Test_HighScore;

/// The content of one road segment, on the segment: one obstacle per lane, a coin row, a
/// pick-up point, an ability pickup with four looks, a cooler box, a traffic light and a
/// scenery slot. The content objects belong to the segment and are only moved, shown and hidden
/// (what the segment may never show is destroyed once, at its first frame); only the scenery is
/// created from templates. Each refill keeps one lane open (pick-up point on an edge lane;
/// ability pickup, cooler box or coins on a middle lane) and draws an obstacle in every other
/// lane with the chance speed / maximum speed, one lane per frame.
class Test_LaneElements : public Component {
public:
    /// Local position of each lane's content in the segment; index = lane 0 to 4 (scene).
    std::vector<Vec3> Lanes;
    /// One obstacle per lane, same index as Lanes (scene).
    std::vector<Handle<Object>> SpawnedObsticles;
    /// The coin row; each direct child is a coin (scene).
    Handle<Object> spawnedcoins;
    /// The pick-up point; its direct children are shown with it (scene). Absent: none here.
    Handle<Object> spawnedpassengerpickup;
    /// The ability pickup (scene).
    Handle<Object> abilityObject;
    /// The driver of the object tagged "Player", taken at the first frame: the speed source.
    Handle<TestCharacterController> controller;
    /// The segment's traffic light (scene); hidden at the first frame.
    Handle<Object> RobotComponent;
    /// Whether this segment may ever show a traffic light, an ability pickup, a cooler box (scene).
    bool RobotEnabled = false;
    bool AbilityEnabled = false;
    bool LuncboxEnabled = false;
    /// The cooler box may be placed now: the daily reward's answer at the first frame and at
    /// every refill of a segment that may show one.
    bool CanCollectLunchbox = false;
    /// A random value in [0, 1] must exceed these for a cooler box, a light, an ability pickup
    /// (chance 20 % each).
    float LunchboxSpawnChance = 0.8f;
    float RobotSpawnChance = 0.8f;
    float AbilitySpawnChance = 0.8f;

    /// Taken at the first frame: the car's AbilitySystem and Test_HighScore (on the object tagged
    /// "Player") and the BasicDailyReward of the object tagged "RewardCheck". Each is named once
    /// at the first frame when missing where this segment needs it, and then reads as absent:
    /// no ability pickup (AS, segments with AbilityEnabled), score 0 (THS, segments with
    /// scenery), no cooler box (BDR, segments with LuncboxEnabled).
    Handle<AbilitySystem> AS;
    Handle<Test_HighScore> THS;
    Handle<BasicDailyReward> BDR;

    /// The four looks of the ability pickup (scene); one is switched on at the first frame.
    Handle<Object> AbilityObjectSpeedBoost;
    Handle<Object> AbilityObjectShield;
    Handle<Object> AbilityObject2X;
    Handle<Object> AbilityObjectCooldrink;
    /// The cooler box, the road's lunchbox pickup (scene).
    Handle<Object> ObjectCoolerbox;
    /// Parent and anchor of the segment's scenery (scene).
    Handle<Object> SceneryParentObject;
    /// Scenery variants, used in turn (scene). An instance is named "Scenery<index>".
    std::vector<Template> SceneryTemplates;
    /// Distance score above which the scenery is swapped next.
    int ScoreThreshold = 20;
    /// The step between swaps: ScoreThreshold as it was at the first frame.
    int ScoreThresholdStatic = 0;
    /// The template the next swap uses.
    int SceneryTemplateIndex = 0;

    /// Clears the segment, refreshes the cooler-box answer, may show the light (chance 20 % when
    /// RobotEnabled), may swap the scenery, then starts GenerateLaneContent with `Openlane` (0 to
    /// 4) kept open; lane 0 is filled at once, the others one per frame. Called by
    /// RoadSpawner::MoveRoad right after the segment moved to the front. Virtual, as DestroyLast,
    /// so a test can watch the road's calls.
    virtual void OnTranslatePosition(int Openlane);
    /// Hides every obstacle, the pick-up point, the ability pickup, the light and the cooler box.
    /// The coin row stays as it is. Called by each refill and by RoadSpawner::ClearRoads; it does
    /// not stop a lane filling that is still running.
    virtual void DestroyLast();
    /// The routine that fills lane 0, 1, ... of Lanes, one lane per frame. An edge open lane gets
    /// the pick-up point and hides the coin row (a segment without a pick-up point fills it as a
    /// middle lane); a middle open lane gets the ability pickup, else the cooler box, else the
    /// coin row with all its coins back; any other lane gets its obstacle at a drawn z from -4
    /// to 7, shown with chance v / maxMovementSpeed (v: the speed saved at the brake while
    /// braking, else the speed).
    Routine GenerateLaneContent(int Openlane);

protected:
    /// Preparation: ScoreThresholdStatic, the collaborators, the first cooler-box answer, the
    /// light hidden, content the segment may never show destroyed, the ability look for the
    /// stored "ActiveCar".
    void onStart() override;
    /// One draw in [0, 1] for the refill, from the engine's seedable random source; a test may
    /// script the draws.
    virtual float draw();

private:
    float draw(float min, float max);
    void fillLane(int lane, int Openlane);
    void fillOpenMiddleLane(const Vec3& at);
    void fillObstacle(int lane);
    void swapScenery();
};
