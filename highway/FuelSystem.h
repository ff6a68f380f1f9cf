#pragma once
#include "platform/Component.h"

class Collider;

/// A fuel level that burns while `Driving` and refills while `InFillingStation`, capped at
/// maxFuel. Nothing else reads it and an empty tank changes nothing. A station is an object with
/// a trigger and a FuelSystem of its own: it marks the FuelSystem of what is inside it.
class FuelSystem : public Component {
public:
    /// Fuel burns while true.
    bool Driving = false;
    /// Fuel refills while true.
    bool InFillingStation = false;
    /// The current level.
    float fuelLevel = 100;
    /// The level refilling stops at.
    float maxFuel = 100;
    /// Burned per second of scaled time while driving.
    float fuelConsumptionRate = 0.1f;
    /// Added per second of scaled time in a station.
    float refuelRate = 10;

    /// Driving = `drivingFromButton` (the target of an on-screen control).
    void UpdateDrivingBool(bool drivingFromButton);

    /// `fuel`, for the player's car only (a station's level is nobody's concern).
    void writeState(StateWriter& w) const override;

protected:
    /// Burn while driving and above 0 (the last step may end slightly below 0), then refill in
    /// a station up to maxFuel.
    void onUpdate() override;
    /// Logs "Collision"; marks the other object's FuelSystem, if it has one, as in a station.
    void onTriggerEnter(Collider& other) override;
    /// Unmarks the other object's FuelSystem, if it has one.
    void onTriggerExit(Collider& other) override;
};
