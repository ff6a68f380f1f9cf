/*
 * Ties five button operations to five methods, each of which hands one compile-time address to the
 * device.
 */
#include "shell/SettingsLinks.h"

#include "platform/Device.h"
#include "platform/Engine.h"

SettingsLinks::SettingsLinks() {
    // Buttons name their target by these strings, so each one, the mixed "LinkTo" and "Linkto"
    // spelling included, must match what the scene uses.
    operation("LinkToIG", [this] { LinkToIG(); });
    operation("LinkToTikTok", [this] { LinkToTikTok(); });
    operation("LinkToPlaystore", [this] { LinkToPlaystore(); });
    operation("LinktoMerchStore", [this] { LinktoMerchStore(); });
    operation("LinktoZibbetGame", [this] { LinktoZibbetGame(); });
}

void SettingsLinks::LinkToIG() { engine().device().openUrl(IGAddress); }
void SettingsLinks::LinkToTikTok() { engine().device().openUrl(TikTokAddress); }
void SettingsLinks::LinkToPlaystore() { engine().device().openUrl(PlaystoreAddress); }
void SettingsLinks::LinktoMerchStore() { engine().device().openUrl(MerchStoreAddress); }
void SettingsLinks::LinktoZibbetGame() { engine().device().openUrl(ZibbetGameAddress); }
