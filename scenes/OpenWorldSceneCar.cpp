/*
 * Assembles the player's car as one object that carries body, colliders, input, vehicle and
 * cosmetics, then adds the car look to it. The order matters: the body exists before the input
 * source that refers to it, the input source before the vehicle, and the car before its look. The
 * wheels are linked last, because they come from the finished look.
 */
#include "scenes/OpenWorldSceneCar.h"

#include "openworld/KeyboardInput.h"
#include "openworld/OpenWorldCarController.h"
#include "platform/Animator.h"
#include "platform/ArcadeVehicle.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "scenes/GameSceneCarLook.h"
#include "shell/Car_Settings_Updater.h"

namespace {

// side is 1 for right and -1 for left. With the car 2 wide and 4.4 long, the right smoke sits at
// (1, 0, -2.2), the rear corner at ground level.
ParticleEffect& smoke(Engine& engine, Object& car, const char* name, float side) {
    Object& o = engine.createObject(name, &car);
    o.transform().setLocalPosition({side * OpenWorldSceneCar::width / 2, 0, -OpenWorldSceneCar::length / 2});
    auto& effect = o.addComponent<ParticleEffect>();
    effect.looping = true;
    return effect;
}

}  // namespace

OpenWorldSceneCar buildOpenWorldSceneCar(Engine& engine) {
    OpenWorldSceneCar out;
    engine.building([&] {
        Object& car = engine.createObject("PlayerCar");
        car.setTag("Player");
        out.car = &car;
        out.body = &car.addComponent<Rigidbody>();
        using C = OpenWorldSceneCar;
        // The car's origin is at ground level, so both boxes are lifted by half the height.
        Vec3 centre{0, C::height / 2, 0};
        car.addComponent<BoxCollider>(Vec3{C::width, C::height, C::length}, centre);
        // Doubled because the margin applies at both ends of an axis: the trigger measures 2.4 by
        // 1.6 by 4.8.
        float m = 2 * C::triggerMargin;
        car.addComponent<BoxCollider>(Vec3{C::width + m, C::height + m, C::length + m}, centre).isTrigger =
            true;

        // Input source before the vehicle: the vehicle collects the sources on its object.
        out.input = &car.addComponent<KeyboardInput>();
        out.input->ThisRB = out.body;
        out.vehicle = &car.addComponent<ArcadeVehicle>();
        // Tuning: 1 s of throttle then coasting comes to rest about 15 units on.
        out.vehicle->acceleration = 10;
        out.vehicle->topSpeed = 20;
        out.vehicle->brakeDeceleration = 20;
        out.vehicle->reverseAcceleration = 5;
        out.vehicle->maxReverseSpeed = 5;
        // One second at 10 reaches speed 10 over 5 units; slowing by 5 per second then takes 2 s
        // and 10 more units. Changing either value moves that resting point.
        out.vehicle->coastDeceleration = 5;
        out.vehicle->steerDegreesPerSecond = 90;
        out.vehicle->fullSteerSpeed = 5;

        out.cosmetics = &car.addComponent<OpenWorldCarController>();
        out.cosmetics->RimAnimator = &car.addComponent<Animator>();
        out.cosmetics->DriftingSmokeR = &smoke(engine, car, "DriftingSmokeR", 1);
        out.cosmetics->DriftingSmokeL = &smoke(engine, car, "DriftingSmokeL", -1);
    });
    out.look = &buildCarLook(engine, *out.car);
    // The visible front wheels are the car look's: its first wheel on each side is the front one.
    if (!out.look->Wheelsleft.empty()) out.cosmetics->WheelL = out.look->Wheelsleft.front();
    // A look with no wheels on a side leaves that cosmetics field as it was.
    if (!out.look->Wheelsright.empty()) out.cosmetics->WheelR = out.look->Wheelsright.front();
    return out;
}
