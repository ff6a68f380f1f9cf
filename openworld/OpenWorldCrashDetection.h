#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

class LevelUIManager;

/// On the player's car, beside its trigger volume: an object tagged "Obstruction" that enters the
/// trigger ends the drive (every time it enters); one tagged "XPcollider" (a cone, a lamp) pays
/// 1 experience point and one hit for the mission board and is retagged "Pothole", so it pays once.
class OpenWorldCrashDetection : public Component {
public:
    /// Raised after the game over has been set up, at every obstruction hit.
    Event<> OWCrashEvent;
    /// The level panel whose bar is refreshed after the experience grant.
    Handle<LevelUIManager> _LevelUIManager;

    static constexpr int XPPayout = 1;

protected:
    /// Obstruction first (game over, then the event), then the small-object reward. The game-over
    /// controller, the experience service, the board and the level panel must exist.
    void onTriggerEnter(Collider& other) override;
};
