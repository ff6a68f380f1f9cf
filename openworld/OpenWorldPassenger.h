#pragma once
#include "openworld/OpenWorldStopPoint.h"

class Animator;
class LevelUIManager;
class OpenWorldDropOff;

/// A pick-up point, on the object with its trigger volume: staying inside while a passenger waits
/// boards the passenger, pays `CoinsPayout` and 10 experience points, counts for the mission board
/// and arms the paired drop-off point; the point offers a new passenger `cooldowntime` seconds
/// later. Nothing records a passenger on board: arming the drop-off is the only link.
class OpenWorldPassenger : public OpenWorldStopPoint {
public:
    /// The stop-timer bar (full length 25, thickness 5).
    Handle<Object> loadbar;
    /// Coins paid at the pick-up (scene data).
    int CoinsPayout = 0;
    /// The waiting figure and the marker of an available pick-up.
    Handle<Object> passenger, passengerPickupIcon;
    /// Seconds from a pick-up until the point offers a passenger again.
    float cooldowntime = 15;
    /// The paired drop-off point.
    Handle<OpenWorldDropOff> OWDO;
    /// The passenger's animation (trigger "isPassengerBoarding") and the figure whose pose resets.
    Handle<Animator> PickupAnimator;
    Handle<Object> AnimatedPassenger;
    /// Raised when the car enters an available pick-up (every such entry).
    Event<> OWEnterPassengerEvent;
    /// The level panel refreshed after the experience grant.
    Handle<LevelUIManager> _LevelUIManager;

    static constexpr int XPPayout = 10;

    OpenWorldPassenger();

    /// The pick-up: marker off, the payout, the delayed reactivation and animation reset, the drop-off
    /// armed, the boarding animation, the board's count, the experience. Called by the timer.
    void PassengerCollected();
    /// Hides the figure and puts the animated figure back at its local origin. Delayed, 0.6 s.
    void ResetAnimation();
    /// Offers a passenger again: bar empty, figure and marker shown. Delayed, `cooldowntime`.
    void ReactivatePassenger();

protected:
    Handle<Object>& bar() override { return loadbar; }
    float barLength() const override { return 25; }
    float barThickness() const override { return 5; }
    Event<>& enterEvent() override { return OWEnterPassengerEvent; }
    void fire() override { PassengerCollected(); }
    const char* stateKind() const override { return "pickup"; }
};
