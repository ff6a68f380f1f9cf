#pragma once
#include "openworld/OpenWorldStopPoint.h"

class Animator;
class LevelUIManager;

/// A drop-off point, on the object with its trigger volume: unarmed until a pick-up paired with it
/// arms it; then staying inside delivers the passenger, who walks off, and pays `CoinsPayout` and
/// 10 experience points and counts a delivery. Arming an armed point only resets its bar.
class OpenWorldDropOff : public OpenWorldStopPoint {
public:
    /// The stop-timer bar (full length 5, thickness 1).
    Handle<Object> Dropoffloadbar;
    /// Coins paid at the delivery (scene data).
    int CoinsPayout = 0;
    /// The figure that walks off, and the marker of an armed drop-off.
    Handle<Object> passenger, passengerDropoffIcon;
    /// Trigger "isPassengerBoarding", boolean "EnterWalk", trigger "Reset".
    Handle<Animator> PassengerDropOffAnim;
    /// The figure whose local pose resets.
    Handle<Object> PassengerLocal;
    /// Raised when the car enters an armed drop-off (every such entry).
    Event<> OWEnterDropOffEvent;
    /// The level panel refreshed after the experience grant.
    Handle<LevelUIManager> _LevelUIManager;

    static constexpr int XPPayout = 10;

    OpenWorldDropOff();

    /// The delivery: the figure walks off, marker off, the delayed reset, the payout, the board's
    /// count, the experience. Called by the timer.
    void PassengerDropped();
    /// Hides the figure, resets its pose and its animation. Delayed, 5 s after a delivery; two
    /// deliveries within 5 s leave two pending.
    void ResetAnimation();
    /// Arms the point: bar empty, figure hidden, marker shown. Called by the paired pick-up.
    void ReactivatePassenger();

protected:
    Handle<Object>& bar() override { return Dropoffloadbar; }
    float barLength() const override { return 5; }
    float barThickness() const override { return 1; }
    Event<>& enterEvent() override { return OWEnterDropOffEvent; }
    void fire() override { PassengerDropped(); }
    const char* stateKind() const override { return "dropoff"; }
};
