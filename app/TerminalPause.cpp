/*
 * Layers the terminal's own pause, a flag plus the time scale it replaced, over whatever the scene
 * does to time itself. toggle undoes the own pause first, then tries the scene's control, and
 * freezes time through hold as the last resort. follow drops the flag once time is seen moving
 * again.
 */
#include "app/TerminalPause.h"

#include "app/TerminalView.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"

namespace {
Object* pressableGameControl(Engine& engine) {
    Object* o = engine.find(TerminalPause::gameControl);
    if (!o || !o->activeInHierarchy()) return nullptr;
    const Button* b = o->getComponent<Button>();
    return b && b->enabled() && b->interactable ? o : nullptr;
}
}  // namespace

bool TerminalPause::paused(const Engine& engine) const {
    if (own_) return true;
    if (engine.time().timeScale != 0) return false;
    auto state = TerminalView::stateOf(engine);
    auto it = state.find("paused");
    return it != state.end() && it->second == "true";
}

std::string TerminalPause::toggle(Engine& engine) {
    if (own_) {
        own_ = false;
        engine.setTimeScale(before_);
        return "";
    }
    if (Object* control = pressableGameControl(engine)) {
        std::string error;
        return engine.input().pointer().press(*control, &error) ? "" : error;
    }
    // Pausing here would save 0 as the scale to go back to, so resuming would leave time stopped.
    if (engine.time().timeScale == 0) return "the game holds the run still now";
    hold(engine);
    return "";
}

void TerminalPause::hold(Engine& engine) {
    if (paused(engine)) return;
    own_ = true;
    before_ = engine.time().timeScale;
    engine.setTimeScale(0);
}

void TerminalPause::follow(const Engine& engine) {
    if (own_ && engine.time().timeScale != 0) own_ = false;
}
