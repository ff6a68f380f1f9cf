/*
 * Applies the graphics mode through one toggle that also serves scene start: onStart sets the flag
 * to the opposite of the wanted mode and lets the toggle flip it.
 */
#include "shell/ToggleShadows.h"

#include "platform/Engine.h"
#include "platform/RenderState.h"
#include "platform/Text.h"

ToggleShadows::ToggleShadows() {
    operation("ToggleShadowsFunc", [this] { ToggleShadowsFunc(); });
}

void ToggleShadows::onStart() {
    // Stored 1 keeps the initial true, so the toggle lands on SD and stores 1 again; 0 or a
    // missing key clears the flag, so it lands on HD and stores 0.
    if (engine().store().getInt("SavedQuality") != 1) Enabled = false;
    ToggleShadowsFunc();
}

void ToggleShadows::ToggleShadowsFunc() {
    const bool toHd = !Enabled;
    Enabled = toHd;
    if (require(Text, "ToggleShadows: the quality label")) Text->text = toHd ? "HD" : "SD";
    RenderState& render = engine().render();
    if (Sun) render.setSunShadows(toHd ? ShadowMode::Hard : ShadowMode::None);
    if (PPVolume) {
        PPVolume->setActive(toHd);
        render.setPostProcessing(toHd);
    }
    for (const Handle<Object>& effect : ParticleSystems)
        if (require(effect, "ToggleShadows: an effect object")) effect->setActive(toHd);
    render.setQualityLevel(toHd ? HDQualityLevel : SDQualityLevel);
    engine().store().setInt("SavedQuality", toHd ? 0 : 1);
}
