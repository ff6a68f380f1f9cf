#pragma once
#include <map>
#include <string>
#include <vector>

/// Held keys in a terminal, which reports key presses and their auto-repeats but never a key
/// release. A control counts as held from its key's first event until `releaseSeconds` pass
/// without another: longer than the usual auto-repeat delay (about half a second before the
/// first repeat), so a key held down stays held, and a tap holds for just that long. Once the
/// repeats come (some 30 a second) a gap of `repeatGapSeconds` is the release, so a long hold
/// ends as soon as the key is let go. Pure: the loop passes the time of every event and frame.
class TerminalHold {
public:
    /// Seconds after a control's first key event at which it counts as released.
    static constexpr double releaseSeconds = 0.6;
    /// Seconds after an auto-repeat at which it counts as released.
    static constexpr double repeatGapSeconds = 0.15;
    /// The wheel's full lock, degrees either way (the open world's car turns fully at 180).
    static constexpr float fullLockDegrees = 180;
    /// How fast the wheel turns towards full lock while held, and back to the centre when let go,
    /// degrees a second: full lock in half a second, centred in a third.
    static constexpr float turnDegreesPerSecond = 360;
    static constexpr float centreDegreesPerSecond = 540;

    /// A held control went up or down: `target` as given to press().
    struct Change {
        std::string target;
        bool down = false;
        bool operator==(const Change&) const = default;
    };

    /// A key event for the control `target` at `now` seconds.
    void press(const std::string& target, double now);
    /// Whether `target` is held at `now`.
    bool held(const std::string& target, double now) const;
    /// The controls that went down or up since the last call, at `now`: downs in the order
    /// first pressed, then ups. A control released is forgotten.
    std::vector<Change> update(double now);
    /// Lets go of everything at once (a scene change): the ups of what was held.
    std::vector<Change> releaseAll();

    /// The wheel angle after `seconds` more: towards `direction` (-1, 0 or +1) times full lock,
    /// at the turn rate, or back to 0 at the centring rate when direction is 0 or opposes the
    /// angle (a reversed key first centres the wheel, then turns it over).
    static float wheelToward(float angle, int direction, double seconds);

private:
    struct Entry {
        double last = 0;
        bool repeating = false;  // a second event came: the key auto-repeats
        bool reported = false;   // its down has gone out through update()
    };
    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
    static bool heldAt(const Entry& e, double now) {
        return now - e.last < (e.repeating ? repeatGapSeconds : releaseSeconds);
    }
};
