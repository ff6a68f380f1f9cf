#include "highway/CoinRotationAnimation.h"

#include <cmath>

#include "platform/Engine.h"

namespace {
// Renormalised, because a coin row lives as long as the road and is turned every frame of a run.
Quat normalised(Quat q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// `spin` turns about the world's up axis, whatever the object's own tilt.
void turnInWorld(Transform& t, Quat spin) { t.setRotation(normalised(spin * t.rotation())); }
}  // namespace

void CoinRotationAnimation::onUpdate() {
    const Quat spin = Quat::angleAxis(rotationSpeed * engine().time().deltaTime, Vec3::up());
    // What engine().findAllWithTag would give for each tag, in one walk instead of two.
    rows_.clear();
    pickups_.clear();
    for (const auto& o : engine().objects()) {
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->compareTag("CoinRow"))
            rows_.push_back(o.get());
        else if (o->compareTag("AbilityPickup"))
            pickups_.push_back(o.get());
    }
    for (Object* row : rows_) {
        // The row is every coin's parent, so its world rotation is read once for all of them;
        // each coin then gets exactly what turnInWorld would give it.
        const Quat rowRotation = row->transform().rotation();
        const Quat worldToRow = rowRotation.inverse();
        for (Transform* coin : row->transform().children())
            coin->setLocalRotation(worldToRow * normalised(spin * (rowRotation * coin->localRotation())));
    }
    for (Object* pickup : pickups_) turnInWorld(pickup->transform(), spin);
}
