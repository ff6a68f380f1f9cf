#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

/// The open world's menu: the settings panel (two parts, shown and hidden together; it leaves the
/// time scale alone) and the ways to the garage and to the highway, which set the time scale
/// back to 1 first (a frozen game over or dialog must not carry over into the next scene).
class OpenWoldUIManager : public Component {
public:
    /// The two parts of the settings panel (scene data).
    Handle<Object> OWsettigns_ui_static, OWsettigns_ui_dynamic;

    OpenWoldUIManager();

    /// Shows both parts of the settings panel.
    void settings_button();
    /// Hides both parts of the settings panel.
    void Close_Settings();
    /// Time scale 1, then "Shop_Scene" replaces the current scene.
    void shop_button();
    /// Time scale 1, then "Game_Scene" replaces the current scene.
    void InfinteRunner_button();
};
