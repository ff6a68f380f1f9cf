/*
 * Looks up the road pool once, then turns each trigger call into one MoveRoad.
 */
#include "highway/SpawnManager.h"

#include "highway/RoadSpawner.h"

void SpawnManager::onStart() { roadSpawner = getComponent<RoadSpawner>(); }

void SpawnManager::SpawnTriggerEnter() {
    if (!require(roadSpawner, "SpawnManager: the RoadSpawner on its object")) return;
    roadSpawner->MoveRoad();
}
