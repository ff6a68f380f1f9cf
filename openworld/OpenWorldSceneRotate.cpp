/*
 * Checks the engine-wide orientation at start, changes it just when it is Portrait, and reports
 * the current value through writeState().
 */
#include "openworld/OpenWorldSceneRotate.h"

#include "platform/RenderState.h"

void OpenWorldSceneRotate::onStart() {
    RenderState& render = engine().render();
    if (render.orientation() == ScreenOrientation::Portrait)
        render.setOrientation(ScreenOrientation::LandscapeLeft);
}

void OpenWorldSceneRotate::writeState(StateWriter& out) const {
    out.field("orientation", screenOrientationName(engine().render().orientation()));
}
