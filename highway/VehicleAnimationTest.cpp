/*
 * Turns arrow key presses into triggers on this object's Animator, and does nothing when there is
 * none.
 */
#include "highway/VehicleAnimationTest.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"

void VehicleAnimationTest::onStart() {
    animator = getComponent<Animator>();
    require(animator, "VehicleAnimationTest: animator");
}

void VehicleAnimationTest::onUpdate() {
    const Input& in = engine().input();
    if (!animator) return;
    // True only in the frame of the press, so holding the key doesn't fire again.
    if (in.getKeyDown(Key::Right)) animator->setTrigger("isSwervingRight 0");
    if (in.getKeyDown(Key::Left)) animator->setTrigger("isSwervingLeft 0");
}

void VehicleAnimationTest::SwerveAnimations() {}
