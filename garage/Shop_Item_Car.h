#pragma once
#include "garage/ShopItem.h"

/// A car of the garage's catalogue. Its first frame forces the starting key "Car00" to the scene's
/// `Owned` flag, reads ownership, writes the price label and, when it is the stored "ActiveCar"
/// and owned, previews it. A click (Button_Clicked_Car) reads the key again: an owned car is
/// selected ("ActiveCar") and previewed without the lock; any other is previewed with the lock,
/// and offered when affordable and not premium (the passenger car in passengers).
class Shop_Item_Car : public ShopItem {
public:
    /// The car index of this entry.
    int CarIndex = 0;

    /// The entry's button.
    void Button_Clicked_Car();

protected:
    void onCreate() override;
    void onStart() override;
};
