/*
 * Gathers forces in world axes until a physics step uses them, and ties the body's place in
 * Physics to its enable and disable hooks.
 */
#include "platform/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/Physics.h"

void Rigidbody::addForce(Vec3 force) {
    // Negated, so that a NaN mass is refused too.
    if (!(mass > 0)) {
        engine().record("error", {"Rigidbody on " + object().path() + ": mass " + formatFloat(mass) +
                                  " must be above 0; force ignored"});
        return;
    }
    force_ += force;
}

void Rigidbody::addRelativeForce(Vec3 force) { addForce(transform().rotation() * force); }

void Rigidbody::onEnable() { engine().physics().addBody(*this); }
void Rigidbody::onDisable() { engine().physics().removeBody(*this); }
void Rigidbody::onDestroy() { engine().physics().removeBody(*this); }
