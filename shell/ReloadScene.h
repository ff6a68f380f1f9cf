#pragma once
#include "platform/Component.h"

/// The return button (operation "ButtonReloadScene"): time scale back to 1, then the first scene
/// of the build list.
class ReloadScene : public Component {
public:
    ReloadScene();

    /// Sets the global time scale to 1 and loads build index 0, replacing the current scene (at
    /// the end of the frame when pressed during one).
    void ButtonReloadScene();
};
