/*
 * Movement and input steps that a lane car calls from its own frame update. In lane mode hPosition
 * decides x and drive copies it to the transform; in free mode the sideways speed from
 * wheelSideways adds up in the transform itself.
 */
#include "highway/LaneCar.h"

#include <cmath>

#include "highway/SpawnManager.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SteeringWheel.h"

float LaneCar::laneX(int lane) const { return LanesX[size_t(mathf::clamp(lane, 0, lastLane))]; }

void LaneCar::drive(float sideways, bool free) {
    Transform& t = transform();
    float dt = engine().time().deltaTime;
    Vec3 p = t.position() + t.forward() * (movementSpeed * dt);
    if (sideways != 0) p = p + t.right() * (sideways * dt);
    t.setPosition(p);
    // Overwrites any sideways shift made above: in lane mode only the progress along z survives.
    if (!free) t.setPosition({hPosition, carY, t.position().z});
}

float LaneCar::swipeAtRelease(Vec2& fingerUp) {
    const Input& in = engine().input();
    if (in.touchCount() < 1) return 0;
    Touch touch = in.getTouch(0);
    if (touch.phase == TouchPhase::Began) fingerDownPosition = touch.position;
    if (touch.phase != TouchPhase::Ended) return 0;
    fingerUp = touch.position;
    float dx = fingerUp.x - fingerDownPosition.x;
    return std::fabs(dx) > swipeThreshold ? dx : 0;
}

float LaneCar::wheelAngle(const Handle<SteeringWheel>& wheel) { return wheel ? wheel->angle() : 0; }

float LaneCar::wheelSideways(float angle, float divisor) const {
    float x = transform().position().x;
    // Only outward steering is blocked. At x = 4.5 an angle of 30 gives 0, while -30 with speed 10
    // and divisor 100 gives -3, back towards the middle.
    if ((x > wheelEdgeX && angle > 0) || (x < -wheelEdgeX && angle < 0)) return 0;
    return angle * movementSpeed / divisor;
}

void LaneCar::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Module Collision")) return;
    if (require(spawnManager, "the lane car on " + name() + ": spawnManager"))
        spawnManager->SpawnTriggerEnter();
}
