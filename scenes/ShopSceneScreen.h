#pragma once
#include <vector>

class Engine;
class Object;
class ShopEffectManager;
class ShopUIManager;
struct ShopSceneCar;

/// The garage's interface as built: the screen controller on the canvas and the places the
/// catalogue's entries go. Valid while the scene is being built.
struct ShopSceneScreen {
    Object* canvas = nullptr;  // "Canvas", tagged "MainCNV"
    ShopUIManager* shop = nullptr;
    ShopEffectManager* effects = nullptr;
    std::vector<Object*> pages;      // "Shop0" cars, "Shop1" looks, "Shop2" stats and extras
    Object* colourPanel1 = nullptr;  // bottom colours
    Object* colourPanel2 = nullptr;  // top colours
    Object* rimsPanel = nullptr;
    Object* statsPanel = nullptr;
    Object* underglowPicker = nullptr;
    Object* sloganEditor = nullptr;
};

/// The interface root "Canvas" (tagged "MainCNV", for experience notices), made before the
/// shared services so that the experience service uses it.
Object& buildShopSceneCanvas(Engine& engine);

/// The effects controller "ShopEffectManager" (tagged so) with its effects "SwitchCar", "BuyCar".
ShopEffectManager& buildShopSceneEffects(Engine& engine);

/// ShopUIManager on the canvas, wired to the car rig and the effects; its controls, each named
/// after its operation: the coin labels "coins_amount_text"/"coins_amount_shadow", the pages
/// "Shop0".."Shop2" with the tabs "ShopTab0".."ShopTab2", the panel buttons
/// ("ToggleColourPanel1", ...) and panels ("ColourPanel1", "ColourPanel2", "RimsPanel" on Shop1,
/// "StatsPanel" on Shop2), the dialogue "PurchaseDialouge" ("P_Text_amount", "ProcessPurchase",
/// "PurchaseCancel"), "LockIcon", "StanceSlider" (its change calls updatestance),
/// "UnderglowPicker", the "SloganEditor" holder (filled by buildShopSceneSlogan), and "Button_Play".
ShopSceneScreen buildShopSceneScreen(Engine& engine, Object& canvas, const ShopSceneCar& car,
                                     ShopEffectManager& effects);
