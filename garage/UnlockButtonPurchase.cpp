/*
 * Keeps a feature's controls blocked until its unlock is bought: the block is held while the
 * component is enabled, and becameOwned lifts it and removes the overlay.
 */
#include "garage/UnlockButtonPurchase.h"

#include "garage/ShopUIManager.h"
#include "platform/Engine.h"

void UnlockButtonPurchase::onCreate() {
    operation("ButtonUnlockUI", [this] { ButtonUnlockUI(); });
}

void UnlockButtonPurchase::onEnable() {
    if (Object* feature = Covers.get()) block_.blockTree(*feature);
}

void UnlockButtonPurchase::onDisable() { block_.release(); }

void UnlockButtonPurchase::onStart() {
    screen();
    Owned = storedOwned();
    if (Owned) becameOwned();
}

void UnlockButtonPurchase::becameOwned() {
    // Lifted at once here, without waiting for the onDisable that comes with the object's removal.
    block_.release();
    engine().destroy(object());
}

void UnlockButtonPurchase::ButtonUnlockUI() {
    ShopUIManager* shop = screen();
    if (shop && !Owned && shop->CheckForEnoughMoney(Price))
        shop->OpenPurchaseDialouge(Price, SaveKeyName, ShopUIManager::noItem, ShopUIManager::noItem);
}
