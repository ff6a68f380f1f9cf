#include "highway/DistanceScore.h"

#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"

int DistanceScore::truncated(float value) {
    // Only a scene speed far beyond the game's could get past the range; undefined otherwise.
    if (value >= 2147483648.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

bool DistanceScore::step(Engine& engine, const TestCharacterController& car) const {
    if (car.game_over) return false;
    // The game's 32-bit steps, one at a time: product, division, sum.
    const float driven = engine.time().deltaTime * car.movementSpeed;
    const float points = driven / 10.0f;
    score = score + points;
    scoreInt = truncated(score);
    if (scoreInt < best) return false;

    bool started = false;
    if (effect && !effect->isPlaying()) {
        effect->play();
        started = effect->isPlaying();
    }
    best = scoreInt;
    // Unchanged values cost no write: the store skips them, so this stays cheap between points.
    engine.store().setInt("HighScore", best);
    if (label) label->color = recordColour;
    return started;
}

void DistanceScore::reset(Engine& engine) const {
    best = engine.store().getInt("HighScore");
    if (label) label->color = Color::white();
    if (effect) effect->stop();
    score = 0;
    scoreInt = 0;
}
