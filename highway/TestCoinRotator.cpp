/*
 * Turns the listed objects by a step chosen from their distance to this one.
 */
#include "highway/TestCoinRotator.h"

#include <algorithm>

void TestCoinRotator::onUpdate() {
    const Vec3 here = transform().position();
    for (const Handle<Object>& listed : objectsToRotate) {
        if (!listed) continue;  // nothing left to turn
        Transform& t = listed->transform();
        const float d = distance(here, t.position());
        Vec3 angles = t.eulerAngles();
        // At d = 0.4 the step is 0.4 degrees; from 1 up to 10 it stays at 1.
        if (d < 10)
            angles.y += std::min(d, 1.0f);
        else if (d < 50)
            angles.y += 0.5f;
        else
            angles.y = 0;
        t.setEulerAngles(angles);
    }
}
