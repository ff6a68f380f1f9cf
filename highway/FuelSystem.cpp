/*
 * Burns and refills a fuel level each frame; the trigger callbacks flip the flag on the other
 * object's component, whose own onUpdate then acts on it.
 */
#include "highway/FuelSystem.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Engine.h"

void FuelSystem::UpdateDrivingBool(bool drivingFromButton) { Driving = drivingFromButton; }

void FuelSystem::onUpdate() {
    float dt = engine().time().deltaTime;
    if (Driving && fuelLevel > 0) fuelLevel -= fuelConsumptionRate * dt;
    // Burning comes first, so driving inside a station gains 9.9 per second at the default rates
    // until the cap.
    if (InFillingStation) fuelLevel = std::min(fuelLevel + refuelRate * dt, maxFuel);
}

void FuelSystem::onTriggerEnter(Collider& other) {
    engine().log("Collision");
    if (auto* fuel = other.getComponent<FuelSystem>()) fuel->InFillingStation = true;
}

void FuelSystem::onTriggerExit(Collider& other) {
    if (auto* fuel = other.getComponent<FuelSystem>()) fuel->InFillingStation = false;
}

void FuelSystem::writeState(StateWriter& w) const {
    if (compareTag("Player")) w.field("fuel", fuelLevel);
}
