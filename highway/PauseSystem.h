#pragma once
#include "platform/Component.h"

/// Pause and resume of the highway by the engine-wide time scale, the scene's frame-rate target,
/// and the device's back key. The time scale is global: a pause outlives a scene load, and any
/// other component that froze time (a tutorial dialog) is resumed by TogglePause too.
class PauseSystem : public Component {
public:
    /// True after a pause, false after a resume and at the first frame. Nothing else reads it.
    bool Paused = false;
    /// The pause menu, shown and hidden by TogglePause only (scene).
    Handle<Object> PauseMenu;
    /// Frames per second asked for at the first frame (engine-wide; holds after a scene change).
    static constexpr int frameRateTarget = 30;

    /// The pause control. Time scale not exactly 1 (paused, or frozen by a dialog): resumes
    /// (Paused false, time scale 1) and hides PauseMenu; otherwise pauses (Paused true, time
    /// scale 0) and shows PauseMenu.
    void TogglePause();
    /// Paused true, time scale 0; the menu is left as it is.
    void PauseGame();
    /// Paused false, time scale 1; the menu is left as it is.
    void UnpauseGame();

    /// `paused` (Paused) and `frame_rate_target` (the engine's frame-rate target).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the three operations
    void onStart() override;   // frame-rate target 30, Paused false
    /// On the platform "Android" only: the back key (Escape) going down this frame quits.
    void onUpdate() override;
};
