#pragma once
#include <vector>

#include "platform/Component.h"

/// The fixed pool of road segments laid end to end along z. Segments are never created or
/// destroyed: the rearmost one is lifted to the front each time the car passes into a segment.
class RoadSpawner : public Component {
public:
    /// The pool (scene). After the first frame: rearmost (lowest z) first, frontmost last.
    /// Every segment carries a Test_LaneElements; at least two segments are needed.
    std::vector<Handle<Object>> roads;
    /// Segment length: z distance from the frontmost segment to the one placed in front of it.
    float offset = 20;
    /// The lane (0 to 4) that the next refilled segment keeps free of obstacles. Never reset.
    int clearLane = 2;

    /// Moves the rearmost segment to (0, -0.5, frontmost z + offset), makes it the frontmost,
    /// refills it with the current clearLane open, then walks clearLane (4 steps to 3; 0 steps
    /// to 1 and then, like 1 to 3, moves -1, 0 or +1 with one third chance each).
    /// Safe inside a contact callback. With fewer than two segments it logs and does nothing.
    void MoveRoad();
    /// Clears the content of every segment (DestroyLast), in pool order. Used by the restart.
    void ClearRoads();
    /// Puts every segment at x = 0, y = -0.5, keeping its z (after an origin shift).
    void AlignRoads();

    void writeState(StateWriter& w) const override;  // clear_lane

protected:
    void onStart() override;  // sorts the pool by world z, stable
};
