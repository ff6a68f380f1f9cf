#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"

class Pointer;

/// The keys the game reads. Escape doubles as the device's back key.
enum class Key { Left, Right, Up, Down, Space, B, M, L, P, W, S, Escape };
inline constexpr int keyCount = 12;

/// The key's name as scripts write it ("Left", "Escape").
std::string_view keyName(Key key);
/// The key of that exact (case-sensitive) name, or nothing.
std::optional<Key> keyFromName(std::string_view name);
/// Every key, in declaration order (for listing the accepted names).
std::span<const Key> allKeys();

/// What a finger did in the frame a touch is listed in.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// "Began", "Moved", "Stationary", "Ended", "Canceled".
std::string_view touchPhaseName(TouchPhase phase);
/// The driver's words: "begin", "move", "stay", "end", "cancel"; also the names above. Nothing otherwise.
std::optional<TouchPhase> touchPhaseFromWord(std::string_view word);

/// One finger on the screen, as listed in one frame.
struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    /// Screen pixels, origin bottom-left (screen 1080 x 1920).
    Vec2 position;
    /// Pixels moved since the previous frame; zero in the frame the touch began.
    Vec2 deltaPosition;
};

/// The player's input: keys, touches, the on-screen steering wheel, and (through pointer())
/// presses on interface controls.
///
/// The driver feeds it between frames; at the start of every frame (before any component hook)
/// what was fed becomes that frame's state, and stays readable, unchanged, until the next frame
/// begins. Nothing here depends on time, so input reads the same at time scale 0.
/// Each key and each finger changes at most once a frame: a second change fed for the same key or
/// finger before a frame runs waits for the frame after, so every change is seen in a frame of
/// its own (a `tapKey` is down in one frame and up in the next).
class Input : public EngineSystem {
public:
    static constexpr float screenWidthPx = 1080;
    static constexpr float screenHeightPx = 1920;

    explicit Input(Engine& engine);
    ~Input() override;

    // --- feeding (driver, between frames) ---------------------------------------------------
    /// The key goes down in the next frame and stays held until released. False (nothing fed)
    /// when it is already held, counting what is fed and not yet run.
    bool pressKey(Key key);
    /// The key comes up in the next frame. False (nothing fed) when it is not held.
    bool releaseKey(Key key);
    /// Down in the next frame, up in the one after. False (nothing fed) when it is held.
    bool tapKey(Key key);
    /// Feeds finger `fingerId` (>= 0) in `phase` at `position` (screen pixels) for the next frame.
    /// Began needs a finger that is up; the other phases one that is down (Ended and Canceled lift
    /// it). A bad id, phase order or non-finite position feeds nothing, returns false and says why.
    bool touch(int fingerId, TouchPhase phase, Vec2 position, std::string* error = nullptr);
    /// The on-screen steering wheel's angle from the next frame on, degrees, positive to the right.
    /// Non-finite angles are ignored. A scene load puts the wheel back to 0 (its control is gone).
    void setWheelAngle(float degrees);

    // --- reading (components, any time) ---------------------------------------------------
    /// The key went down in this frame (it is also held).
    bool getKeyDown(Key key) const { return down_[index(key)]; }
    /// The key is held in this frame.
    bool getKey(Key key) const { return held_[index(key)]; }
    /// The key came up in this frame.
    bool getKeyUp(Key key) const { return up_[index(key)]; }
    /// Fingers listed in this frame: those on the screen, plus those that ended or were cancelled
    /// in this frame (gone from the next). In the order they began.
    int touchCount() const { return int(touches_.size()); }
    /// The i-th listed touch; outside [0, touchCount()) a touch with fingerId -1, phase Canceled.
    Touch getTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }
    /// The steering wheel's angle in this frame, degrees (0 when centred).
    float wheelAngle() const { return wheel_; }

    /// Presses, holds and releases of interface controls, and the player's sliders, input fields
    /// and colour pickers (see Pointer.h).
    Pointer& pointer() { return *pointer_; }

    // --- engine -------------------------------------------------------------------------
    void beginFrame(Engine&) override;
    void endFrame(Engine&) override;
    void sceneUnloading(Engine&) override;

private:
    struct FedTouch {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    static size_t index(Key k) { return size_t(k); }
    void applyKeys();
    void applyTouches();

    std::array<bool, keyCount> down_{}, held_{}, up_{};
    std::array<bool, keyCount> fedHeld_{};       // held once everything fed so far has run
    std::vector<std::pair<Key, bool>> fedKeys_;  // (key, pressed) in the order fed

    std::vector<Touch> touches_;
    std::vector<FedTouch> fedTouches_;
    std::vector<std::pair<Key, bool>> keyScratch_;
    std::vector<FedTouch> touchScratch_;
    std::vector<int> changedScratch_;
    std::vector<int> fedFingersDown_;  // fingers down once everything fed so far has run

    float wheel_ = 0;
    float fedWheel_ = 0;

    std::unique_ptr<Pointer> pointer_;
};
