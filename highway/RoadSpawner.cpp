#include "highway/RoadSpawner.h"

#include <algorithm>

#include "highway/Test_LaneElements.h"
#include "platform/Engine.h"

namespace {
constexpr float kRoadY = -0.5f;

// The segment's lane content; logs when it has none (the message is built only then, so a
// healthy move allocates nothing).
Test_LaneElements* laneElements(Object& segment) {
    auto* lane = segment.getComponent<Test_LaneElements>();
    if (!lane) requirePresent(segment.engine(), false, "Test_LaneElements on road segment " + segment.name());
    return lane;
}
}  // namespace

void RoadSpawner::onStart() {
    if (roads.empty()) return;
    // An absent segment sorts to the front, where the first move would report it.
    auto z = [](const Handle<Object>& h) { return h ? h->transform().position().z : -1e30f; };
    std::stable_sort(roads.begin(), roads.end(),
                     [&](const Handle<Object>& a, const Handle<Object>& b) { return z(a) < z(b); });
}

void RoadSpawner::MoveRoad() {
    if (roads.size() < 2) {
        engine().log("RoadSpawner on " + name() +
                     ": the road pool needs at least two segments (no segment moved)");
        return;
    }
    Object* rear = roads.front().get();
    Object* front = roads.back().get();
    if (!require(rear, "RoadSpawner: the rearmost road segment") ||
        !require(front, "RoadSpawner: the frontmost road segment"))
        return;

    // Rotate the pool by one: the rearmost becomes the frontmost (no allocation).
    std::rotate(roads.begin(), roads.begin() + 1, roads.end());
    rear->transform().setPosition({0, kRoadY, front->transform().position().z + offset});

    if (auto* lane = laneElements(*rear)) lane->OnTranslatePosition(clearLane);

    // The open lane walks: from 4 it always steps to 3; from 1 to 3 it stays or moves one lane;
    // from 0 it is first set to 1 and then takes the same step, so it may jump to 2.
    if (clearLane == 4) {
        clearLane = 3;
        return;
    }
    if (clearLane == 0) clearLane = 1;
    clearLane = std::clamp(clearLane + engine().random().range(-1, 2), 0, 4);
}

void RoadSpawner::ClearRoads() {
    for (auto& road : roads) {
        if (!require(road, "RoadSpawner: a road segment")) continue;
        if (auto* lane = laneElements(*road)) lane->DestroyLast();
    }
}

void RoadSpawner::AlignRoads() {
    for (auto& road : roads) {
        if (!require(road, "RoadSpawner: a road segment")) continue;
        Transform& t = road->transform();
        t.setPosition({0, kRoadY, t.position().z});
    }
}

void RoadSpawner::writeState(StateWriter& w) const { w.field("clear_lane", clearLane); }
