#pragma once
#include "platform/Component.h"

class RoadSpawner;

/// Forwards the car's road-segment trigger to the road pool on the same object.
class SpawnManager : public Component {
public:
    /// Moves the rearmost segment to the front. Called by the car when it enters a
    /// "Module Collision" trigger; safe to call from inside a contact callback.
    void SpawnTriggerEnter();

    /// The RoadSpawner of this object, taken at the first frame.
    Handle<RoadSpawner> roadSpawner;

protected:
    void onStart() override;
};
