#include "highway/PauseSystem.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RenderState.h"

void PauseSystem::onCreate() {
    operation("TogglePause", [this] { TogglePause(); });
    operation("PauseGame", [this] { PauseGame(); });
    operation("UnpauseGame", [this] { UnpauseGame(); });
}

void PauseSystem::onStart() {
    engine().render().setTargetFrameRate(frameRateTarget);
    Paused = false;
}

void PauseSystem::onUpdate() {
    // Elsewhere the back key belongs to whoever else listens to Escape.
    if (engine().device().platformName() != "Android") return;
    if (engine().input().getKeyDown(Key::Escape)) engine().device().quit();
}

void PauseSystem::TogglePause() {
    // Exactly 1, not "above 0": a slowed time scale also counts as paused and is resumed.
    const bool running = engine().time().timeScale == 1.0f;
    Paused = running;
    engine().setTimeScale(running ? 0.0f : 1.0f);
    if (PauseMenu) PauseMenu->setActive(running);
}

void PauseSystem::PauseGame() {
    Paused = true;
    engine().setTimeScale(0);
}

void PauseSystem::UnpauseGame() {
    Paused = false;
    engine().setTimeScale(1);
}

void PauseSystem::writeState(StateWriter& out) const {
    out.field("paused", Paused);
    out.field("frame_rate_target", engine().render().targetFrameRate());
}
