#include "highway/CoinRotationAnimation.h"

#include <cmath>
#include <cstring>

#include "platform/Engine.h"

namespace {
// Renormalised, because a coin row lives as long as the road and is turned every frame of a run.
Quat normalised(Quat q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// `spin` turns about the world's up axis, whatever the object's own tilt.
void turnInWorld(Transform& t, Quat spin) { t.setRotation(normalised(spin * t.rotation())); }

// The same bits (a -0 and a 0 differ): equal inputs give the very same turned rotation.
bool sameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }
}  // namespace

void CoinRotationAnimation::onUpdate() {
    const Quat spin = Quat::angleAxis(rotationSpeed * engine().time().deltaTime, Vec3::up());
    // The objects of either tag, found again only when objects come, go or change tag; whether
    // each is active is read every frame.
    if (engine().objectsVersion() != seenVersion_ || !found_) {
        found_ = true;
        seenVersion_ = engine().objectsVersion();
        tagged_.clear();
        for (const auto& o : engine().objects())
            if (o->alive() && (o->compareTag("CoinRow") || o->compareTag("AbilityPickup")))
                tagged_.push_back(o.get());
    }
    rows_.clear();
    pickups_.clear();
    for (Object* o : tagged_) {
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->compareTag("CoinRow"))
            rows_.push_back(o);
        else if (o->compareTag("AbilityPickup"))
            pickups_.push_back(o);
    }
    // Every coin gets exactly what turnInWorld would give it. The coins of a row, and the rows,
    // mostly stand turned alike: a coin whose row and own rotation are those of the coin before
    // takes the result worked out for that one.
    bool known = false;
    Quat knownRow, knownLocal, knownTurned;
    for (Object* row : rows_) {
        // The row is every coin's parent, so its world rotation is read once for all of them.
        const Quat rowRotation = row->transform().rotation();
        const Quat worldToRow = rowRotation.inverse();
        for (Transform* coin : row->transform().children()) {
            const Quat local = coin->localRotation();
            if (!known || !sameBits(local, knownLocal) || !sameBits(rowRotation, knownRow)) {
                knownTurned = worldToRow * normalised(spin * (rowRotation * local));
                knownLocal = local;
                knownRow = rowRotation;
                known = true;
            }
            coin->setLocalRotation(knownTurned);
        }
    }
    for (Object* pickup : pickups_) turnInWorld(pickup->transform(), spin);
}
