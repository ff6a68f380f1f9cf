/*
 * Binds two operation names to methods that set one scene object's active state.
 */
#include "shell/CloseObjectButton.h"

CloseObjectButton::CloseObjectButton() {
    operation("Button_DisableObject", [this] { Button_DisableObject(); });
    operation("Button_EnableObject", [this] { Button_EnableObject(); });
}

void CloseObjectButton::Button_DisableObject() {
    // This sets a state and does not toggle it, so a second press changes nothing.
    if (require(ObjectToDisable, "CloseObjectButton: ObjectToDisable")) ObjectToDisable->setActive(false);
}

void CloseObjectButton::Button_EnableObject() {
    if (require(ObjectToDisable, "CloseObjectButton: ObjectToDisable")) ObjectToDisable->setActive(true);
}
