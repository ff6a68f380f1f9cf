/*
 * Fills each road segment with its obstacles, coin row, pick-up point, ability pickup and scenery,
 * plus a light or a lunch box on some. Each piece is created once and hidden or shown, and its
 * pointer goes into the segment's Test_LaneElements, so a refill can switch pieces instead of
 * creating them. laneObstacleKind fixes what a lane's obstacle is from the segment and lane
 * numbers, and shownAtStart decides which are visible at first. The segments must already exist
 * and carry their Test_LaneElements. At the end the road spawner's object gets a component that
 * reports the segment positions.
 */
#include "scenes/GameSceneLaneContent.h"

#include <string>

#include "highway/ObstructionTraffic.h"
#include "highway/RoadSpawner.h"
#include "highway/Test_LaneElements.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "scenes/GameSceneRoad.h"

namespace {

constexpr int kLaneCount = 5;
constexpr int kOpenLaneAtStart = 2;  // the parked car's lane
constexpr float kRoadWidth = kLaneCount * GameSceneRoad::laneWidth;
// Lane content (coins, pick-up point, pickups) stands at this local depth of its segment, in the
// band where obstacles are drawn (-4 to 7), so the rest of the segment is room to change lanes.
constexpr float kContentZ = 2;
constexpr float kContentY = 0.5f;  // the segment lies at y = -0.5: content sits on the road
// Barriers, potholes and traffic cars are all 1 high, which buildObstacle relies on when it lifts
// them by half of that.
constexpr Vec3 kBarrierSize{2, 1, 1};
constexpr Vec3 kTrafficCarSize{1.8f, 1, 4};  // narrower than a lane, like the player's car
constexpr Vec3 kPotholeSize{1.6f, 1, 1.6f};
constexpr Vec3 kCoinSize{1, 1, 1};
constexpr float kCoinSpacing = 2;
constexpr int kCoinsPerRow = 5;
constexpr Vec3 kPickUpZoneSize{2.4f, 2, 8};
constexpr Vec3 kPickupSize{1.5f, 1.5f, 1.5f};
constexpr float kLightZ = 14;  // the light's trigger spans local z 11 to 17, past the obstacles
constexpr Vec3 kLightZoneSize{kRoadWidth, 2, 6};
constexpr float kSceneryZ = 10;
constexpr float kSceneryX = 9;  // beside the road
constexpr int kLunchBoxSegment = 5;
constexpr double kSmokeSeconds = 1.5;

// The test for more than 0 is needed because 0 is even too: lights go to segments 2, 4, 6 and so
// on, not to the first.
bool hasLight(int segment) { return segment % 2 == 0 && segment > 0; }

// Counts lanes from the start lane, which lies at x = 0: lane 0 is two lane widths to the left and
// lane 4 two to the right.
float laneX(int lane) { return float(lane - kOpenLaneAtStart) * GameSceneRoad::laneWidth; }

Vec3 laneContentPosition(int lane) { return {laneX(lane), kContentY, kContentZ}; }

Object& child(Engine& engine, Object& parent, const std::string& name, const char* tag, bool visible) {
    Object& o = engine.createObject(name, &parent);
    if (tag) o.setTag(tag);
    o.setActive(visible);
    return o;
}

void addTrigger(Object& o, Vec3 size, Vec3 centre = {}) {
    o.addComponent<BoxCollider>(size, centre).isTrigger = true;
}

// The puff a traffic car leaves where it hits an obstruction; it clears itself away.
void smokeBurst(Object& root) {
    // The effect's duration and the delay before the object is destroyed use the same constant, so
    // the puff is not cut short; change them together.
    auto& effect = root.addComponent<ParticleEffect>();
    effect.looping = false;
    effect.duration = kSmokeSeconds;
    effect.playOnEnable = true;
    root.engine().destroy(root, kSmokeSeconds);
}

// Three looks for the roadside, each a pair of props either side of the road.
Template sceneryTemplate(const char* left, const char* right) {
    // Captures the bare pointers, not copies of the text, so the names passed in must outlive the
    // template. String literals do.
    return [left, right](Object& root) {
        Engine& engine = root.engine();
        engine.createObject(left, &root).transform().setLocalPosition({-kSceneryX, 0, 0});
        engine.createObject(right, &root).transform().setLocalPosition({kSceneryX, 0, 0});
    };
}

// Until its first refill, a segment shows what the scene gives it: an easy first stretch with
// nothing but coins in the start lane, then a few fixed barriers and potholes in the outer or
// the inner lanes. No traffic car drives at the start, so nothing reaches the parked car.
bool shownAtStart(int segment, int lane, LaneObstacleKind kind) {
    if (segment < 2 || lane == kOpenLaneAtStart || kind == LaneObstacleKind::TrafficCar) return false;
    bool outer = lane == 0 || lane == kLaneCount - 1;
    // Even segments show the outer lanes and odd ones the inner. Segment 2 shows lanes 0 and 4,
    // segment 3 lanes 1 and 3. In segment 6 lane 4 holds a traffic car, which was ruled out above,
    // so only lane 0 shows.
    return outer == (segment % 2 == 0);
}

Object& buildObstacle(Engine& engine, Object& segment, int k, int lane) {
    LaneObstacleKind kind = laneObstacleKind(k, lane);
    Vec3 at = laneContentPosition(lane);
    bool visible = shownAtStart(k, lane, kind);
    // Barriers and traffic cars share the tag "Obstruction". buildSegmentContent sorts by that
    // tag, which keeps potholes out of the obstruction list.
    Object& o = child(engine, segment, "Obstacle" + std::to_string(lane),
                      kind == LaneObstacleKind::Pothole ? "Pothole" : "Obstruction", visible);
    // Local y becomes 1, or 0.5 once the segment's own -0.5 is added, so a box 1 high centred here
    // stands with its base on the road.
    o.transform().setLocalPosition({at.x, at.y + 0.5f, kContentZ});
    switch (kind) {
        case LaneObstacleKind::Barrier:
            o.addComponent<BoxCollider>(kBarrierSize);
            break;
        case LaneObstacleKind::Pothole:
            addTrigger(o, kPotholeSize);
            break;
        // Carries two boxes of the same size, one solid and one trigger, so it can both block and
        // report an overlap. The body is kinematic: code moves it, not forces.
        case LaneObstacleKind::TrafficCar: {
            o.addComponent<BoxCollider>(kTrafficCarSize);
            addTrigger(o, kTrafficCarSize);
            o.addComponent<Rigidbody>().isKinematic = true;
            o.addComponent<ObstructionTraffic>().SmokeBurst = smokeBurst;
            break;
        }
    }
    return o;
}

Object& buildCoinRow(Engine& engine, Object& segment, bool visible) {
    Object& row = child(engine, segment, "CoinRow", "CoinRow", visible);
    row.transform().setLocalPosition(laneContentPosition(kOpenLaneAtStart));
    for (int i = 0; i < kCoinsPerRow; ++i) {
        Object& coin = child(engine, row, "Coin" + std::to_string(i), "Coin", true);
        // Centres the row on its own origin: with five coins 2 apart, z runs -4, -2, 0, 2, 4,
        // which is -2 to 6 in the segment. Dividing by 2.0f keeps an even number of coins centred
        // too; four would need 1.5, not 1.
        coin.transform().setLocalPosition({0, 0.5f, (float(i) - (kCoinsPerRow - 1) / 2.0f) * kCoinSpacing});
        addTrigger(coin, kCoinSize);
    }
    return row;
}

Object& buildPickUpPoint(Engine& engine, Object& segment, GameSceneLaneContent::Segment& made) {
    Object& point = child(engine, segment, "PickUpPoint", nullptr, false);
    point.transform().setLocalPosition(laneContentPosition(0));
    // The trigger and the tag are on this child, not on the point itself, so a tag lookup finds
    // the zone. Zone and passenger are active in themselves and appear when the hidden point is
    // shown.
    Object& zone = child(engine, point, "PickUpZone", "PickUpPoint", true);
    addTrigger(zone, kPickUpZoneSize, {0, 0.5f, 0});
    made.passenger = &child(engine, point, "Passenger", nullptr, true);
    return point;
}

void buildAbilityPickup(Engine& engine, Object& segment, Test_LaneElements& lanes) {
    Object& pickup = child(engine, segment, "AbilityPickup", "AbilityPickup", false);
    pickup.transform().setLocalPosition(laneContentPosition(kOpenLaneAtStart));
    addTrigger(pickup, kPickupSize, {0, 0.5f, 0});
    lanes.abilityObject = &pickup;
    // The four variants share one trigger on the parent. All of them start hidden, so showing the
    // pickup also means choosing a variant.
    lanes.AbilityObjectSpeedBoost = &child(engine, pickup, "AbilityObjectSpeedBoost", nullptr, false);
    lanes.AbilityObjectShield = &child(engine, pickup, "AbilityObjectShield", nullptr, false);
    lanes.AbilityObject2X = &child(engine, pickup, "AbilityObject2X", nullptr, false);
    lanes.AbilityObjectCooldrink = &child(engine, pickup, "AbilityObjectCooldrink", nullptr, false);
    lanes.AbilityEnabled = true;
}

void buildSegmentContent(Engine& engine, Object& segment, int k, GameSceneLaneContent& out) {
    auto* lanes = segment.getComponent<Test_LaneElements>();
    // A segment without the component gets no content and no entry in out.segments, so an index
    // there need not equal the segment number.
    if (!require(engine, lanes, "buildGameSceneLaneContent: the Test_LaneElements of " + segment.name()))
        return;
    GameSceneLaneContent::Segment& made = out.segments.emplace_back();
    made.lanes = lanes;

    for (int lane = 0; lane < kLaneCount; ++lane) {
        // Lanes and SpawnedObsticles are filled in step, so one lane number serves both lists.
        lanes->Lanes.push_back(laneContentPosition(lane));
        Object& obstacle = buildObstacle(engine, segment, k, lane);
        lanes->SpawnedObsticles.push_back(&obstacle);
        if (obstacle.compareTag("Obstruction")) out.obstructions.push_back(&obstacle);
    }
    // The first segment gets its row as well, only hidden, so a refill has one to show.
    lanes->spawnedcoins = &buildCoinRow(engine, segment, k >= 1);
    Object& point = buildPickUpPoint(engine, segment, made);
    lanes->spawnedpassengerpickup = &point;
    buildAbilityPickup(engine, segment, *lanes);

    // Just one segment carries the box. A pool of five segments or fewer has none.
    if (k == kLunchBoxSegment) {
        Object& box = child(engine, segment, "LunchBox", "LunchBox", false);
        box.transform().setLocalPosition(laneContentPosition(kOpenLaneAtStart));
        addTrigger(box, kPickupSize, {0, 0.5f, 0});
        lanes->ObjectCoolerbox = &box;
        lanes->LuncboxEnabled = true;
    }
    if (hasLight(k)) {
        Object& light = child(engine, segment, "Robot", "Robot", false);
        light.transform().setLocalPosition({0, 1, kLightZ});
        addTrigger(light, kLightZoneSize);
        lanes->RobotComponent = &light;
        lanes->RobotEnabled = true;
        made.light = &light;
    }

    Object& scenery = child(engine, segment, "Scenery", nullptr, true);
    scenery.transform().setLocalPosition({0, kContentY, kSceneryZ});
    lanes->SceneryParentObject = &scenery;
    lanes->SceneryTemplates = {sceneryTemplate("TreesLeft", "TreesRight"),
                               sceneryTemplate("HouseLeft", "ShopRight"),
                               sceneryTemplate("HillLeft", "HillRight")};
}

// The driver's `segments` field: the pool's z values, rear to front.
class RoadPoolState : public Component {
public:
    Handle<RoadSpawner> spawner;
    void writeState(StateWriter& w) const override {
        if (!spawner) return;
        std::string zs;
        for (auto& segment : spawner->roads) {
            // Dead segments are skipped before the comma is added, so they leave no empty entry in
            // the list.
            if (!segment) continue;
            if (!zs.empty()) zs += ',';
            zs += formatFloat(segment->transform().position().z);
        }
        w.field("segments", zs);
    }
};

}  // namespace

// Spreads the kinds diagonally. Each segment has exactly one traffic lane, which moves one lane
// left per segment: lane 4 in segment 1, lane 3 in segment 2. Odd segments also have one pothole,
// two lanes further on and wrapping round: lane 1 in segment 1, lane 4 in segment 3. The other
// lanes get barriers. The result depends only on the two numbers, which must not be negative.
LaneObstacleKind laneObstacleKind(int segment, int lane) {
    if ((lane + segment) % kLaneCount == 0) return LaneObstacleKind::TrafficCar;
    if (segment % 2 == 1 && (lane + segment) % kLaneCount == 2) return LaneObstacleKind::Pothole;
    return LaneObstacleKind::Barrier;
}

GameSceneLaneContent buildGameSceneLaneContent(Engine& engine, const GameSceneRoad& road) {
    GameSceneLaneContent out;
    engine.building([&] {
        for (size_t k = 0; k < road.segments.size(); ++k) {
            // A null segment is skipped but still counted, so the pattern of the later ones does
            // not shift.
            if (require(engine, road.segments[k], "buildGameSceneLaneContent: road segment"))
                buildSegmentContent(engine, *road.segments[k], int(k), out);
        }
        if (require(engine, road.roadSpawner, "buildGameSceneLaneContent: the RoadSpawner"))
            road.roadSpawner->object().addComponent<RoadPoolState>().spawner = road.roadSpawner;
    });
    return out;
}
