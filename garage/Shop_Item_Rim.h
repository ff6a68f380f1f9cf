#pragma once
#include "garage/ShopItem.h"

/// A rim of the garage's catalogue. Its first frame forces the starting key "Rim01" to the scene's
/// `Owned` flag, reads ownership, writes the price label and, when it is the stored
/// "ActiveRimIndex" and owned, puts it on the car. A click (Button_Clicked_Rims) does not read
/// the key again: an owned rim is selected and put on; any other is offered when affordable and
/// not premium, or logs "Too poor for Item".
class Shop_Item_Rim : public ShopItem {
public:
    /// The rim index of this entry.
    int RimIndex = 0;

    /// The entry's button.
    void Button_Clicked_Rims();

protected:
    void onCreate() override;
    void onStart() override;
};
