/*
 * Derives key releases from time alone: press() stamps a control, and update() compares the stamps
 * with the time it is given and reports what changed. A release is therefore noticed only when
 * update() runs, so it has to be called regularly. The map holds the timing and the vector the
 * order of first presses; both must list the same targets. wheelToward() uses none of this state.
 */
#include "app/TerminalHold.h"

#include <algorithm>
#include <cmath>

void TerminalHold::press(const std::string& target, double now) {
    auto [it, fresh] = entries_.try_emplace(target);
    it->second.last = now;
    // An entry that already exists means a second event, which switches the control to the shorter
    // gap: pressed at 0 and repeated at 0.5, it is released from 0.65 on.
    if (fresh)
        order_.push_back(target);
    else
        it->second.repeating = true;
}

bool TerminalHold::held(const std::string& target, double now) const {
    auto it = entries_.find(target);
    return it != entries_.end() && heldAt(it->second, now);
}

std::vector<TerminalHold::Change> TerminalHold::update(double now) {
    std::vector<Change> downs, ups;
    std::vector<std::string> kept;
    for (const std::string& target : order_) {
        Entry& e = entries_[target];
        const bool isHeld = heldAt(e, now);
        if (isHeld && !e.reported) {
            e.reported = true;
            downs.push_back({target, true});
        }
        if (!isHeld) {
            // A press and its release inside one call still goes down before it goes up.
            if (!e.reported) downs.push_back({target, true});
            ups.push_back({target, false});
            // `e` refers into the map and is invalid after this, so it must not be used again.
            entries_.erase(target);
            continue;
        }
        kept.push_back(target);
    }
    order_ = kept;
    downs.insert(downs.end(), ups.begin(), ups.end());
    return downs;
}

std::vector<TerminalHold::Change> TerminalHold::releaseAll() {
    std::vector<Change> ups;
    for (const std::string& target : order_)
        if (entries_[target].reported) ups.push_back({target, false});
    entries_.clear();
    order_.clear();
    return ups;
}

float TerminalHold::wheelToward(float angle, int direction, double seconds) {
    if (!std::isfinite(angle)) angle = 0;
    const float dt = float(std::max(0.0, seconds));
    const int dir = direction > 0 ? 1 : direction < 0 ? -1 : 0;
    const bool opposes = dir != 0 && angle * float(dir) < 0;
    if (dir == 0 || opposes) {
        // Back towards the centre; past it only by turning on the other way next time.
        const float step = centreDegreesPerSecond * dt;
        // Stops at exactly 0 instead of overshooting, which would make the wheel swing around the
        // centre.
        if (std::fabs(angle) <= step) return 0;
        return angle > 0 ? angle - step : angle + step;
    }
    // From 90 degrees, 0.1 seconds towards +1 gives 126; towards -1 the branch above gives 36.
    return std::clamp(angle + float(dir) * turnDegreesPerSecond * dt, -fullLockDegrees, fullLockDegrees);
}
