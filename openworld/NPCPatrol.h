#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

/// A pedestrian walking a route of waypoints, in a closed circuit or back and forth. Each frame it
/// steps straight towards the current waypoint at `walkSpeed` (scaled time: it stands while time
/// is frozen) and faces it; within 0.1 of it, it takes the next one. No physics is involved.
class NPCPatrol : public Component {
public:
    /// The walker; it may be another object than the one that carries this component.
    Handle<Object> npcObject;
    /// The route, in order (scene data).
    std::vector<Handle<Object>> waypoints;
    /// World units per second.
    float walkSpeed = 2;
    /// True: after the last waypoint comes the first. False: back and forth.
    bool loop = true;
    /// The waypoint being walked to.
    int currentWaypointIndex = 0;
    /// The direction along the route in back-and-forth mode.
    bool movingForward = true;

    /// The index after the current one: circuit (i + 1) mod n; back and forth up to n - 1 and
    /// down to 0, each end once per turn (0, 1, 2, 3, 2, 1, 0, ... for n = 4). A route of one
    /// waypoint keeps index 0 in both modes.
    void GetNextWaypoint();

    /// `npc.<name>.index`.
    void writeState(StateWriter& out) const override;

protected:
    void onUpdate() override;  // PatrolMovement, then GetNextWaypoint on arrival

private:
    void PatrolMovement();
};
