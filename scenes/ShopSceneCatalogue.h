#pragma once
#include <vector>

class Engine;
class Shop_Item_Car;
class Shop_Item_Rim;
struct ShopSceneScreen;

/// The garage's catalogue entries as built. Valid while the scene is being built.
struct ShopSceneCatalogue {
    std::vector<Shop_Item_Car*> cars;
    std::vector<Shop_Item_Rim*> rims;
};

/// One entry per catalogue item, each a button named after its ownership key ("Car02" on the
/// page "Shop0", "Rim03" in "RimsPanel") with its price tag "<key>_PriceBG" holding the label
/// "<key>_Price", wired to the garage screen and the effects and listening to PurchaseSucess
/// (a listener whose entry is gone is skipped).
ShopSceneCatalogue buildShopSceneCatalogue(Engine& engine, const ShopSceneScreen& screen);
