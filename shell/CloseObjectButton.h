#pragma once
#include "platform/Component.h"

/// Hides and shows one object from on-screen buttons (operations "Button_DisableObject",
/// "Button_EnableObject").
class CloseObjectButton : public Component {
public:
    CloseObjectButton();

    /// The object that the two buttons hide and show; set in the scene.
    Handle<Object> ObjectToDisable;

    /// Hides ObjectToDisable.
    void Button_DisableObject();
    /// Shows ObjectToDisable.
    void Button_EnableObject();
};
