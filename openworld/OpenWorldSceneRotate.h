#pragma once
#include "platform/Component.h"

/// Turns a portrait screen to landscape-left when the open world starts; any other orientation
/// stays. The setting is the engine's and holds across later scenes.
class OpenWorldSceneRotate : public Component {
public:
    /// `orientation`: the screen orientation's name ("Portrait", "LandscapeLeft", ...).
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;
};
