#pragma once
#include "platform/Color.h"
#include "platform/Handle.h"

class Engine;
class ParticleEffect;
class TestCharacterController;
class Text;

/// The per-frame step and the reset that the highway's distance scores (Test_HighScore and
/// Ravlin_HighScore, two separate components) share. It holds no state of its own: each
/// component keeps its fields and hands them in, so the two stay the game's own shapes.
struct DistanceScore {
    /// The run's distance score with its fraction.
    float& score;
    /// The best the run is held against; follows scoreInt while the run is at or above it.
    int& best;
    /// `score` truncated toward zero.
    int& scoreInt;
    /// Shows the score; its colour marks a record run. May be absent (the step skips it).
    const Handle<Text>& label;
    /// The record effect. May be absent (the step skips it).
    const Handle<ParticleEffect>& effect;

    /// Label colour of a record run: red 255, green 203, blue 0, opaque.
    static constexpr Color recordColour{1.0f, 0.7960784f, 0.0f, 1.0f};

    /// One frame: nothing while `car` stops (game_over); else score += scaled frame time x
    /// speed / 10 (32-bit steps: product, division, sum) and scoreInt follows. At or above the
    /// best (equal counts): the effect starts if it is not playing, best = scoreInt and stored
    /// as "HighScore", the label takes recordColour. Returns true when this step started the
    /// effect and it plays (a hidden effect can't), which is when a record grant is due.
    bool step(Engine& engine, const TestCharacterController& car) const;
    /// Restart: best = stored "HighScore", the label white, the effect stopped, then score and
    /// scoreInt 0.
    void reset(Engine& engine) const;
    /// Truncates toward zero; a score past the 32-bit range holds at the bound.
    static int truncated(float score);
};
