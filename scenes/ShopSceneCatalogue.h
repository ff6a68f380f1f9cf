#pragma once
#include <vector>

class Engine;
class AbilityUpgrader;
class Shop_Item_Car;
class Shop_Item_Colour;
class Shop_Item_Rim;
class UnlockButtonPurchase;
struct ShopSceneScreen;

/// The garage's catalogue entries as built. Valid while the scene is being built.
struct ShopSceneCatalogue {
    std::vector<Shop_Item_Car*> cars;
    std::vector<Shop_Item_Rim*> rims;
    std::vector<Shop_Item_Colour*> colours;  // each paint's bottom entry, then its top entry
    std::vector<UnlockButtonPurchase*> unlocks;
};

/// One entry per catalogue item, each a button named after its ownership key ("Car02" on the
/// page "Shop0", "Rim03" in "RimsPanel"; a paint twice, "Paint_Red_Bottom" in "ColourPanel1"
/// and "Paint_Red_Top" in "ColourPanel2", each with its sample "<name>_Sample") with its price
/// tag "<name>_PriceBG" holding the label "<name>_Price"; and the unlock overlays
/// ("Unlock_Underglow" over the underglow picker, "Unlock_Slogan" over the slogan editor). All
/// are wired to the garage screen and the effects and listen to PurchaseSucess (a listener whose
/// entry is gone is skipped).
ShopSceneCatalogue buildShopSceneCatalogue(Engine& engine, const ShopSceneScreen& screen);

/// The ability panel on the garage screen's object, its labels, bar, icons "AbilityIcon0".."4"
/// and the button "ButtonUpgradeAbility" in "StatsPanel", with its texts in English and
/// Afrikaans (by language index).
AbilityUpgrader& buildShopSceneAbilityPanel(Engine& engine, const ShopSceneScreen& screen);
