#pragma once
#include "platform/Component.h"

/// The content of one road segment's five lanes. For now it only counts the calls the road
/// makes on it; the lane filling takes its place with the same two operations.
class Test_LaneElements : public Component {
public:
    /// Clears the segment and starts filling its lanes with lane `Openlane` (0 to 4) kept free
    /// of obstacles. Called by RoadSpawner::MoveRoad right after the segment moved to the front.
    void OnTranslatePosition(int Openlane);
    /// Clears the segment's content. Called by RoadSpawner::ClearRoads at a restart.
    void DestroyLast();

    /// Calls so far, and the lane kept open by the last OnTranslatePosition (-1 before any).
    int translateCalls = 0;
    int destroyLastCalls = 0;
    int lastOpenlane = -1;
};
