#include "highway/VehicleAnimationTest.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"

void VehicleAnimationTest::onStart() { animator = getComponent<Animator>(); }

void VehicleAnimationTest::onUpdate() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::Right) && require(animator, "VehicleAnimationTest: animator"))
        animator->setTrigger("isSwervingRight 0");
    if (in.getKeyDown(Key::Left) && require(animator, "VehicleAnimationTest: animator"))
        animator->setTrigger("isSwervingLeft 0");
}

void VehicleAnimationTest::SwerveAnimations() {}
