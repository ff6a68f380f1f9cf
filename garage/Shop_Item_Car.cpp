/*
 * Runs one car entry of the garage. The first frame settles ownership, then writes the price and
 * previews the stored car; a click offers, selects and previews through the ShopUIManager, and
 * does nothing without one.
 */
#include "garage/Shop_Item_Car.h"

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "platform/Engine.h"

void Shop_Item_Car::onCreate() {
    operation("Button_Clicked_Car", [this] { Button_Clicked_Car(); });
}

void Shop_Item_Car::onStart() {
    screen();
    effects();
    firstFrameOwnership("Car00");
    showPrice();
    // Owned must be settled by firstFrameOwnership before this test. With 3 stored, the entry
    // whose CarIndex is 3 previews itself if owned.
    if (Owned && CarIndex == engine().store().getInt("ActiveCar"))
        if (ShopUIManager* shop = screen()) shop->UpdateCars(CarIndex);
}

void Shop_Item_Car::Button_Clicked_Car() {
    ShopUIManager* shop = screen();
    if (!shop) return;
    // Read afresh first, because the offer, the selection and the lock below all depend on it.
    Owned = storedOwned();
    bool offered = !Owned && !Premium;
    bool passengers = CarIndex == ShopUIManager::passengerCar;
    if (offered && !passengers && shop->CheckForEnoughMoney(Price))
        shop->OpenPurchaseDialouge(Price, SaveKeyName, CarIndex, ShopUIManager::noItem);
    if (offered && passengers && shop->CheckForEnoughPassengers(Price))
        shop->OpenPurchaseDialouge(Price, SaveKeyName, ShopUIManager::passengerCar, ShopUIManager::noItem);
    if (Owned) engine().store().setInt("ActiveCar", CarIndex);
    // Every click previews the car, owned or not.
    shop->UpdateCars(CarIndex);
    if (ShopEffectManager* sem = effects()) sem->SwitchedCars();
    shop->LockControl(!Owned);
}
