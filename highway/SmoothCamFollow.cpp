#include "highway/SmoothCamFollow.h"

#include <cmath>

#include "platform/Engine.h"

namespace {
constexpr float kDegrees = 57.29577951308232f;

// The rotation whose forward axis points along `dir`, with no roll (world up stays up).
Quat lookRotation(Vec3 dir) {
    float flat = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    float yaw = std::atan2(dir.x, dir.z) * kDegrees;
    float pitch = -std::atan2(dir.y, flat) * kDegrees;  // positive pitch looks down
    return Quat::euler(pitch, yaw, 0);
}
}  // namespace

void SmoothCamFollow::onStart() {
    require(cameraTarget, "SmoothCamFollow: cameraTarget");
    require(lookTarget, "SmoothCamFollow: lookTarget");
}

void SmoothCamFollow::onLateUpdate() {
    if (!cameraTarget) return;
    Vec3 current = transform().position();
    Vec3 goal = cameraTarget->transform().position() + dist;
    float t = mathf::clamp01(sSpeed * engine().time().deltaTime);
    transform().setPosition(current + (goal - current) * t);

    if (!lookTarget) return;
    Vec3 dir = lookTarget->transform().position() - transform().position();
    // Looking at a point the camera sits on leaves the rotation as it was.
    if (dir.sqrLength() > 1e-12f) transform().setRotation(lookRotation(dir));
}
