/*
 * Hands orientation to the device once, at start; nothing here restores it.
 */
#include "highway/HorizontalModeManager.h"

#include "platform/Engine.h"
#include "platform/RenderState.h"

void HorizontalModeManager::onStart() { engine().render().setOrientation(ScreenOrientation::AutoRotation); }
