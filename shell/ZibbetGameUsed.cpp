/*
 * Links the button's two hiding moments through one stored integer: a use writes it and a later
 * start reads it.
 */
#include "shell/ZibbetGameUsed.h"

#include "platform/Engine.h"

ZibbetGameUsed::ZibbetGameUsed() {
    operation("UsedZibbet", [this] { UsedZibbet(); });
}

void ZibbetGameUsed::onStart() {
    if (engine().store().getInt("ZibbetLink") == 1) object().setActive(false);
}

void ZibbetGameUsed::UsedZibbet() {
    engine().store().setInt("ZibbetLink", 1);
    object().setActive(false);
}
