#include "openworld/NPCPatrol.h"

#include "platform/Engine.h"

void NPCPatrol::onUpdate() { PatrolMovement(); }

void NPCPatrol::PatrolMovement() {
    if (waypoints.empty() || !npcObject) return;
    if (currentWaypointIndex < 0 || size_t(currentWaypointIndex) >= waypoints.size())
        currentWaypointIndex = 0;
    const Object* target = waypoints[size_t(currentWaypointIndex)].get();
    if (!target) return;
    const Vec3 goal = target->transform().position();
    Transform& walker = npcObject->transform();
    walker.setPosition(moveTowards(walker.position(), goal, walkSpeed * engine().time().deltaTime));
    // On the point itself there is no direction to face: lookAt keeps the turn it had.
    walker.lookAt(goal, Vec3::up());
    if (distance(walker.position(), goal) < 0.1f) GetNextWaypoint();
}

void NPCPatrol::GetNextWaypoint() {
    const int n = int(waypoints.size());
    // One waypoint: stepping along the route would read past it; the walker stays there.
    if (n <= 1) {
        currentWaypointIndex = 0;
        return;
    }
    if (loop) {
        currentWaypointIndex = (currentWaypointIndex + 1) % n;
    } else if (movingForward) {
        currentWaypointIndex += 1;
        if (currentWaypointIndex >= n - 1) movingForward = false;
    } else {
        currentWaypointIndex -= 1;
        if (currentWaypointIndex <= 0) movingForward = true;
    }
}

void NPCPatrol::writeState(StateWriter& out) const {
    out.field("npc." + name() + ".index", currentWaypointIndex);
}
