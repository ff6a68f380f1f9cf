#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ProcessWide.h"

/// The open world's game over, one per scene: the crash sound, and half a second of game time
/// later the frozen, greyscale game-over screen with its restart button.
class OpenWorldGameOver : public Component {
public:
    /// The controller of the current scene, registered at its first frame (one that went with an
    /// unloaded scene reads as absent; process-wide: see platform/ProcessWide.h). Never cleared.
    static inline Handle<OpenWorldGameOver>& OWGOInstance = processWide::liveInstance<OpenWorldGameOver>;

    /// Shown at the end: the greyscale screen effect and the game-over panel.
    Handle<Object> GreyscaleEffect, GameOverUI;
    /// The car's audio object, hidden at the end.
    Handle<Object> CarAudio;
    /// The crash sound, played through the sound manager (skipped without one).
    std::string _crashSoundClip = "Crash";

    OpenWorldGameOver();

    /// A crash: the crash sound, then End after 0.5 s of game time. Nothing guards a second
    /// call: each one plays the sound and sets up its own End.
    void GameOver();
    /// Time scale 0, the greyscale effect and the panel shown, the car's audio object hidden.
    /// Delayed by GameOver; running it again gives the same result.
    void End();
    /// The restart button: time scale 1, then "OpenWorldTest" replaces the current scene.
    void RestartScene();

    /// `gameover`: End has run in this scene (the registered controller, or before any is
    /// registered, this one).
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the controller, or removes this copy's object where a live one exists.
    void onStart() override;

private:
    bool ended = false;
};
