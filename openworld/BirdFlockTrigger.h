#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"

/// A flock of idle birds over the street, on the object with the flock's trigger volume: anything
/// that enters sets them off (no tag is tested): the take-off effect where they sat, the birds
/// hidden, and `ResetTime` seconds of game time later they are back. While they are away the
/// trigger ignores everything that enters.
class BirdFlockTrigger : public Component {
public:
    /// The birds at rest (scene data).
    Handle<Object> IdleBirds;
    /// The take-off effect, made at the idle birds' world pose; its copies remove themselves
    /// (the template's own business, not this component's).
    NamedTemplate FlyEffect;
    /// Seconds of game time the birds stay away.
    float ResetTime = 10;
    /// From take-off until the birds are back.
    bool Resetting = false;

    /// `birds.<name>.resetting`.
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;  // the idle birds must be set
    void onTriggerEnter(Collider& other) override;

private:
    /// Waits `waitTime` seconds of game time, then shows the birds and clears Resetting.
    Routine ResetBirds(float waitTime);
};
