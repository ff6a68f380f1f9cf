/*
 * Turns fed key, touch and wheel input into the state that components read during a frame. The
 * feeding calls check each event against the state at the end of the queue, then append it.
 * beginFrame takes at most one change per key and one phase per finger from the queues, leaves the
 * rest in order for later frames, and then lets the pointer deliver. So a quick sequence fed at
 * once is spread over several frames instead of collapsing into its last state.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Pointer.h"

namespace {
// keys and keyNames run in parallel: keyFromName pairs them by position, while keyName indexes
// keyNames by the enum's value. A new key needs the same place in both arrays, matching its enum
// value.
constexpr std::array<Key, keyCount> keys = {Key::Left,  Key::Right, Key::Up, Key::Down,
                                            Key::Space, Key::B,     Key::M,  Key::L,
                                            Key::P,     Key::W,     Key::S,  Key::Escape};
constexpr std::array<std::string_view, keyCount> keyNames = {"Left", "Right", "Up", "Down", "Space", "B", "M",
                                                             "L",    "P",     "W",  "S",    "Escape"};
}  // namespace

std::string_view keyName(Key key) { return keyNames[size_t(key)]; }

std::optional<Key> keyFromName(std::string_view name) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keyNames[i] == name) return keys[i];
    return std::nullopt;
}

std::span<const Key> allKeys() { return keys; }

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "Canceled";
}

std::optional<TouchPhase> touchPhaseFromWord(std::string_view word) {
    static constexpr std::pair<std::string_view, TouchPhase> words[] = {
        {"begin", TouchPhase::Began}, {"move", TouchPhase::Moved},      {"stay", TouchPhase::Stationary},
        {"end", TouchPhase::Ended},   {"cancel", TouchPhase::Canceled},
    };
    // Takes the command word or the phase's own name, so "begin" and "Began" both give Began; case
    // matters.
    for (auto& [w, p] : words)
        if (w == word || touchPhaseName(p) == word) return p;
    return std::nullopt;
}

Input::Input(Engine& engine) : pointer_(std::make_unique<Pointer>(engine)) {}

Input::~Input() = default;

// --- feeding -------------------------------------------------------------------------------

bool Input::pressKey(Key key) {
    // fedHeld_ is the key's state once the whole queue has been applied, while held_ is what the
    // current frame shows. Checking the former keeps presses and releases alternating in the
    // queue.
    if (fedHeld_[index(key)]) return false;
    fedHeld_[index(key)] = true;
    fedKeys_.emplace_back(key, true);
    return true;
}

bool Input::releaseKey(Key key) {
    if (!fedHeld_[index(key)]) return false;
    fedHeld_[index(key)] = false;
    fedKeys_.emplace_back(key, false);
    return true;
}

// Both changes are queued together, so the press shows in one frame and the release in the next.
// For a key already held, pressKey fails and the && leaves it held.
bool Input::tapKey(Key key) { return pressKey(key) && releaseKey(key); }

bool Input::touch(int fingerId, TouchPhase phase, Vec2 position, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const std::string finger = "finger " + std::to_string(fingerId);
    if (fingerId < 0) return fail("finger id " + std::to_string(fingerId) + " is negative (ids start at 0)");
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        return fail(finger + ": position is not a finite number of pixels");
    // fedFingersDown_ runs ahead of touches_ in the same way: a finger counts as down as soon as
    // its Began is queued, so a Moved may follow before any frame has run.
    auto down = std::find(fedFingersDown_.begin(), fedFingersDown_.end(), fingerId);
    bool isDown = down != fedFingersDown_.end();
    if (phase == TouchPhase::Began) {
        if (isDown) return fail(finger + " is already down (end or cancel it first)");
        fedFingersDown_.push_back(fingerId);
    } else {
        if (!isDown)
            return fail(finger + " is not down, so it cannot " +
                        std::string(phase == TouchPhase::Moved        ? "move"
                                    : phase == TouchPhase::Stationary ? "stay"
                                    : phase == TouchPhase::Ended      ? "end"
                                                                      : "be cancelled") +
                        " (begin it first)");
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) fedFingersDown_.erase(down);
    }
    fedTouches_.push_back({fingerId, phase, position});
    return true;
}

void Input::setWheelAngle(float degrees) {
    if (std::isfinite(degrees)) fedWheel_ = degrees;
}

// --- reading -------------------------------------------------------------------------------

Touch Input::getTouch(int i) const {
    if (i < 0 || i >= touchCount()) return Touch{};
    return touches_[size_t(i)];
}

// --- frame ---------------------------------------------------------------------------------

void Input::beginFrame(Engine&) {
    applyKeys();
    applyTouches();
    // The wheel has no queue: of several angles fed between frames, only the last is seen.
    wheel_ = fedWheel_;
    // Last: a click handler reads this frame's keys and touches like any other component.
    pointer_->deliver();
}

void Input::endFrame(Engine&) { pointer_->sweep(); }

void Input::sceneUnloading(Engine&) {
    // Both are cleared, since the next beginFrame would otherwise copy the old fed angle back into
    // wheel_.
    wheel_ = 0;
    fedWheel_ = 0;
}

void Input::applyKeys() {
    // down_ and up_ hold for a single frame; held_ carries over until the opposite change is
    // applied.
    down_ = {};
    up_ = {};
    std::array<bool, keyCount> changed{};
    // Scratch vectors keep their capacity, so a frame with input allocates nothing.
    auto& later = keyScratch_;
    later.clear();
    for (auto [key, pressed] : fedKeys_) {
        size_t k = index(key);
        // Press, release, press of one key fed together gives down in the first frame, up in the
        // second and down in the third.
        if (changed[k]) {
            later.emplace_back(key, pressed);  // one change per key and frame
            continue;
        }
        changed[k] = true;
        held_[k] = pressed;
        (pressed ? down_ : up_)[k] = true;
    }
    // The leftovers become the queue for the next frame, and the old queue becomes the scratch
    // vector, cleared on its next use.
    fedKeys_.swap(later);
}

void Input::applyTouches() {
    // An ended touch stays readable for the frame that reports it and goes here, before new phases
    // are applied, so the same finger can begin again without being listed twice.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    auto& changed = changedScratch_;
    changed.clear();
    auto& later = touchScratch_;
    later.clear();
    for (const FedTouch& f : fedTouches_) {
        // A Began at (10, 10) and a Moved to (30, 10) fed together show as Began in one frame and
        // as Moved with a delta of (20, 0) in the next.
        if (std::find(changed.begin(), changed.end(), f.fingerId) != changed.end()) {
            later.push_back(f);  // one phase per finger and frame
            continue;
        }
        changed.push_back(f.fingerId);
        if (f.phase == TouchPhase::Began) {
            touches_.push_back({f.fingerId, TouchPhase::Began, f.position, {}});
            continue;
        }
        // Feeding checked the order, so a finger that isn't began is listed.
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.fingerId == f.fingerId; });
        if (it == touches_.end()) continue;
        // Must come before the position is overwritten, or the delta would be zero.
        it->deltaPosition = f.position - it->position;
        it->position = f.position;
        it->phase = f.phase;
    }
    fedTouches_.swap(later);
    // A finger that is held and was not fed this frame stays where it is.
    for (Touch& t : touches_) {
        // Without this skip, a phase applied above would turn into Stationary before anyone could
        // read it.
        if (std::find(changed.begin(), changed.end(), t.fingerId) != changed.end()) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}
