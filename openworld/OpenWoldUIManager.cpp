/*
 * Binds four button names to handlers: two switch the parts of the settings panel on or off, and
 * two leave for another scene.
 */
#include "openworld/OpenWoldUIManager.h"

#include "platform/Engine.h"

OpenWoldUIManager::OpenWoldUIManager() {
    operation("settings_button", [this] { settings_button(); });
    operation("Close_Settings", [this] { Close_Settings(); });
    operation("shop_button", [this] { shop_button(); });
    operation("InfinteRunner_button", [this] { InfinteRunner_button(); });
}

void OpenWoldUIManager::settings_button() {
    // Each part is tested on its own, so a scene that sets just one of them can still show and
    // hide it.
    if (OWsettigns_ui_static) OWsettigns_ui_static->setActive(true);
    if (OWsettigns_ui_dynamic) OWsettigns_ui_dynamic->setActive(true);
}

void OpenWoldUIManager::Close_Settings() {
    if (OWsettigns_ui_static) OWsettigns_ui_static->setActive(false);
    if (OWsettigns_ui_dynamic) OWsettigns_ui_dynamic->setActive(false);
}

void OpenWoldUIManager::shop_button() {
    engine().setTimeScale(1);
    engine().loadScene("Shop_Scene");
}

void OpenWoldUIManager::InfinteRunner_button() {
    engine().setTimeScale(1);
    engine().loadScene("Game_Scene");
}
