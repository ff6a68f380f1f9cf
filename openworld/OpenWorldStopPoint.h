#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

/// What a pick-up point and a drop-off point share: the player's car staying inside the point's
/// trigger volume fills a load bar over just over 2 seconds of game time, and then the point fires.
/// The bar shows the value from before each frame's increment, so it never reads quite full.
/// A car still inside when the point becomes available again must leave and enter to start over.
class OpenWorldStopPoint : public Component {
public:
    /// Not waiting for the car: fired, or not yet armed.
    bool consumed = false;
    /// The car is inside and the timer runs.
    bool carInside = false;
    /// Timer progress; the point fires when it passes 1.
    float t = 0;
    /// Timer rise per second of game time.
    static constexpr float fillPerSecond = 0.5f;

    /// `<kind>.<name>.consumed`, `.carInside`, `.t`.
    void writeState(StateWriter& out) const override;

protected:
    /// The stop-timer bar; its local x scale grows to `barLength`, y and z are `barThickness`.
    virtual Handle<Object>& bar() = 0;
    virtual float barLength() const = 0;
    virtual float barThickness() const = 0;
    /// Raised on every entry of the car while the point waits for it.
    virtual Event<>& enterEvent() = 0;
    /// What the point does when the timer passes 1.
    virtual void fire() = 0;
    /// "pickup" or "dropoff", for the state fields.
    virtual const char* stateKind() const = 0;

    /// Sets the bar's local scale to `fill` of its length.
    void showBar(float fill);

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onUpdate() override;  // the timer, while the car is inside
};
