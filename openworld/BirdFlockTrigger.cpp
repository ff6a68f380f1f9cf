/*
 * Swaps idle birds for a take-off effect when something enters the trigger, then restores them
 * from a timed routine.
 */
#include "openworld/BirdFlockTrigger.h"

void BirdFlockTrigger::onStart() { require(IdleBirds, "the idle birds of " + name()); }

void BirdFlockTrigger::onTriggerEnter(Collider&) {
    if (Resetting || !IdleBirds) return;
    const Transform& birds = IdleBirds->transform();
    if (FlyEffect) engine().instantiate(FlyEffect, birds.position(), birds.rotation());
    IdleBirds->setActive(false);
    Resetting = true;
    startRoutine(ResetBirds(ResetTime));
}

Routine BirdFlockTrigger::ResetBirds(float waitTime) {
    co_await Wait::seconds(waitTime);
    // Tested again because the birds may have gone during the wait; the flag clears either way.
    if (IdleBirds) IdleBirds->setActive(true);
    Resetting = false;
}

void BirdFlockTrigger::writeState(StateWriter& out) const {
    out.field("birds." + name() + ".resetting", Resetting);
}
