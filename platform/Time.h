#pragma once
#include <cstdint>

/// The engine's clock, read by components. Time is kept in double precision; deltas are the
/// game's 32-bit values.
struct Time {
    /// Seconds of scaled time this frame (the 0.02 s physics step inside onFixedUpdate).
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// Scaled seconds since the engine started; delayed calls and waits run on it.
    double time = 0;
    double unscaledTime = 0;
    /// Scaled seconds since the current scene finished loading.
    double sceneTime = 0;
    /// Global; a scene load does not reset it. 0 freezes scaled time.
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    /// Frames run so far; during a frame, that frame's number (the first frame is 1).
    uint64_t frameCount = 0;
};
