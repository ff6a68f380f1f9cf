/*
 * Times the car's stay: entering starts the timer, leaving early clears it, and onUpdate()
 * advances it until fire() runs. While consumed is set, entries and exits are ignored, so it must
 * be cleared to offer the point again.
 */
#include "openworld/OpenWorldStopPoint.h"

#include "platform/Collider.h"
#include "platform/Engine.h"

void OpenWorldStopPoint::showBar(float fill) {
    if (Handle<Object>& b = bar(); b)
        b->transform().setLocalScale({barLength() * fill, barThickness(), barThickness()});
}

void OpenWorldStopPoint::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Player") || consumed) return;
    carInside = true;
    enterEvent().invoke();
}

void OpenWorldStopPoint::onTriggerExit(Collider& other) {
    if (!other.compareTag("Player") || consumed) return;
    carInside = false;
    showBar(0);
    t = 0;
}

void OpenWorldStopPoint::onUpdate() {
    if (!carInside) return;
    showBar(t < 0 ? 0 : (t > 1 ? 1 : t));
    t += engine().time().deltaTime * fillPerSecond;
    // With 0.3 s frames t rises by 0.15: the seventh frame draws 0.90, reaches 1.05 and fires.
    if (t > 1) {
        fire();
        carInside = false;
        // Set after fire() returns, so clearing it inside fire() would have no effect.
        consumed = true;
        t = 0;
    }
}

void OpenWorldStopPoint::writeState(StateWriter& out) const {
    std::string prefix = std::string(stateKind()) + "." + name() + ".";
    out.field(prefix + "consumed", consumed);
    out.field(prefix + "carInside", carInside);
    out.field(prefix + "t", t);
}
