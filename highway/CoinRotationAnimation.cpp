#include "highway/CoinRotationAnimation.h"

#include <cmath>

#include "platform/Engine.h"

namespace {
// About the world's up axis, whatever the object's own tilt. Renormalised, because a coin row
// lives as long as the road and is turned every frame of a run.
void turnInWorld(Transform& t, float degrees) {
    Quat q = Quat::angleAxis(degrees, Vec3::up()) * t.rotation();
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    t.setRotation({q.x / n, q.y / n, q.z / n, q.w / n});
}
}  // namespace

void CoinRotationAnimation::onUpdate() {
    const float degrees = rotationSpeed * engine().time().deltaTime;
    // The scratch list keeps its capacity: a frame of a run allocates nothing here.
    engine().findAllWithTag("CoinRow", found_);
    for (Object* row : found_)
        for (Transform* coin : row->transform().children()) turnInWorld(*coin, degrees);
    engine().findAllWithTag("AbilityPickup", found_);
    for (Object* pickup : found_) turnInWorld(pickup->transform(), degrees);
}
