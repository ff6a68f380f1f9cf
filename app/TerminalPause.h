#pragma once
#include <string>

class Engine;

/// P and Escape in a run: the game's own pause control ("TogglePause") when the scene shows one
/// that can be pressed, else a pause of the terminal's own that sets the engine's time scale to
/// 0 and back to what it was. Frames go on while paused, so buttons and the screen still work.
class TerminalPause {
public:
    /// The game's pause control's object name.
    static constexpr const char* gameControl = "TogglePause";

    /// Paused now: the own pause is on, or the game's pause holds the time scale at 0 (its `state`
    /// says `paused` true). Time frozen by something else (a dialog) is not a pause.
    bool paused(const Engine& engine) const;
    /// Pauses or resumes: the own pause is undone, else the game's control pressed (fed for the
    /// next frame), else the own pause set. Returns "" when it did, else a short sentence for
    /// the player (time stopped by the game with no pause control to press).
    std::string toggle(Engine& engine);
    /// Pauses if not paused (the terminal became too small); a later toggle resumes.
    void hold(Engine& engine);
    /// Forgets the own pause when the game set the time scale itself meanwhile (a restart, a
    /// scene change): called once a frame.
    void follow(const Engine& engine);

private:
    bool own_ = false;
    float before_ = 1;
};
