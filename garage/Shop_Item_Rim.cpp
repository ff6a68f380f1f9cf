/*
 * Runs one rim entry of the garage, where the Owned flag decides whether a click puts the rim on
 * or tries to sell it.
 */
#include "garage/Shop_Item_Rim.h"

#include "garage/ShopUIManager.h"
#include "platform/Engine.h"

void Shop_Item_Rim::onCreate() {
    operation("Button_Clicked_Rims", [this] { Button_Clicked_Rims(); });
}

void Shop_Item_Rim::onStart() {
    screen();
    effects();
    firstFrameOwnership("Rim01");
    showPrice();
    if (Owned && RimIndex == engine().store().getInt("ActiveRimIndex"))
        if (ShopUIManager* shop = screen()) shop->UpdateRims();
}

void Shop_Item_Rim::Button_Clicked_Rims() {
    ShopUIManager* shop = screen();
    if (!shop) return;
    if (Owned) {
        // UpdateRims takes no index, so the choice goes into the store before the call.
        engine().store().setInt("ActiveRimIndex", RimIndex);
        shop->UpdateRims();
    } else if (shop->CheckForEnoughMoney(Price) && !Premium) {
        shop->OpenPurchaseDialouge(Price, SaveKeyName, ShopUIManager::noItem, RimIndex);
    } else {
        engine().log("Too poor for Item");
    }
}
