// The catalogue entries on the real "Shop_Scene": car, rim, colour and unlock clicks, the
// starting keys, and the purchase event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "garage/Shop_Item_Car.h"
#include "garage/Shop_Item_Colour.h"
#include "garage/Shop_Item_Rim.h"
#include "garage/UnlockButtonPurchase.h"
#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/Pointer.h"
#include "platform/RenderState.h"
#include "platform/Text.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/Scenes.h"

namespace {

struct Garage {
    Engine engine;
    // `before` runs on the store before the scene loads; `tweak` on the built scene before its
    // first frame (scene data a test needs, such as a premium flag).
    explicit Garage(std::function<void(Store&)> before = {}, std::function<void(Garage&)> tweak = {}) {
        registerScenes(engine, GameConfig{});
        if (before) before(engine.store());
        engine.loadScene("Shop_Scene");
        if (tweak) tweak(*this);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    Object& object(const std::string& name) {
        Object* o = engine.find(name, true);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T>
    T& entry(const std::string& name) {
        return *object(name).getComponent<T>();
    }
    ShopUIManager& shop() { return entry<ShopUIManager>("Canvas"); }
    bool press(const std::string& name) {
        bool ok = engine.input().pointer().press(object(name));
        frames(2);
        return ok;
    }
    Store& store() { return engine.store(); }
    int switchEffects() { return entry<ParticleEffect>("SwitchCar").playCount(); }
    bool lockShown() { return object("LockIcon").activeSelf(); }
    Material& taxi() { return taxiMaterial(engine); }
};

TEST(CatalogueEntries, CarClicks) {
    struct Case {
        const char* what;
        int car;
        bool owned, premium;
        int coins, passengers;
        const char* pending;  // the dialogue's pending record, "none" when no dialogue opens
        int activeCar;
        bool lock;
    } cases[] = {
        {"unowned, enough coins", 2, false, false, 4000, 0, "4000,Car02,2,100", 0, true},
        {"unowned, one coin short", 2, false, false, 3999, 0, "none", 0, true},
        {"unowned premium, rich", 2, false, true, 99999, 0, "none", 0, true},
        {"owned", 2, true, false, 0, 0, "none", 2, false},
        {"owned premium", 2, true, true, 0, 0, "none", 2, false},
        {"car 8, coins but too few passengers", 8, false, false, 99999, 49, "none", 0, true},
        {"car 8, enough passengers", 8, false, false, 0, 50, "50,Car08,8,100", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string key = c.car < 10 ? "Car0" + std::to_string(c.car) : "Car" + std::to_string(c.car);
        Garage g(
            [&](Store& s) {
                s.setInt("Main Amount", c.coins);
                s.setInt("TotalPassengerCount", c.passengers);
                if (c.owned) s.setInt(key, 1);
            },
            [&](Garage& g) { g.entry<Shop_Item_Car>(key).Premium = c.premium; });
        int effects = g.switchEffects();
        ASSERT_TRUE(g.press(key));
        StateWriter w;
        g.shop().writeState(w);
        std::string pending, shown;
        for (auto& [k, v] : w.fields()) {
            if (k == "shop.pending") pending = v;
            if (k == "shop.car") shown = v;
        }
        EXPECT_EQ(pending, c.pending);
        EXPECT_EQ(g.object("PurchaseDialouge").activeSelf(), std::string(c.pending) != "none");
        EXPECT_EQ(shown, std::to_string(c.car)) << "every click previews";
        EXPECT_EQ(g.store().getInt("ActiveCar"), c.activeCar);
        EXPECT_EQ(g.lockShown(), c.lock);
        EXPECT_EQ(g.switchEffects(), effects + 1);
        if (c.car == 8 && std::string(c.pending) != "none") {
            EXPECT_EQ(g.entry<Text>("P_Text_amount").color, g.shop().PassengerCol);
        }
    }
}

TEST(CatalogueEntries, ClickingTheSelectedCarAgainSelectsItAgain) {
    Garage g;
    int effects = g.switchEffects();
    g.press("Car00");
    g.frames(60);  // the first pass of the effect is over
    g.press("Car00");
    EXPECT_EQ(g.store().getInt("ActiveCar"), 0);
    EXPECT_TRUE(g.store().hasKey("ActiveCar"));
    EXPECT_EQ(g.switchEffects(), effects + 2);
}

TEST(CatalogueEntries, StartingKeysFollowTheSceneFlagInBothDirections) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "flag set" : "flag unset");
        Garage g(
            [](Store& s) {
                s.setInt("Car00", 0);
                s.setInt("Rim01", 1);
            },
            [&](Garage& g) {
                g.entry<Shop_Item_Car>("Car00").Owned = flag;
                g.entry<Shop_Item_Rim>("Rim01").Owned = !flag;
            });
        g.press("ShopTab1");
        g.press("ToggleRimsPanel");  // the rim entries have their first frame when shown
        EXPECT_EQ(g.store().getInt("Car00"), flag ? 1 : 0);
        EXPECT_EQ(g.store().getInt("Rim01"), flag ? 0 : 1);
        EXPECT_EQ(g.object("Car00_PriceBG").activeSelf(), !flag);
    }
}

TEST(CatalogueEntries, APurchaseBeforeAnEntrysFirstFrameLeavesItsStartingFlag) {
    // The rims panel is closed while car 2 is bought; the starting rim must still be owned when
    // the panel first opens.
    Garage g([](Store& s) { s.setInt("Main Amount", 5000); });
    g.press("Car02");
    g.press("ProcessPurchase");
    g.press("ShopTab1");
    g.press("ToggleRimsPanel");
    EXPECT_EQ(g.store().getInt("Rim01"), 1);
    EXPECT_TRUE(g.entry<Shop_Item_Rim>("Rim01").Owned);
}

TEST(CatalogueEntries, RimClicks) {
    struct Case {
        const char* what;
        bool owned, premium;
        int coins;
        const char* pending;
        int activeRim;
        bool poorLine;
    } cases[] = {
        {"owned", true, false, 0, "none", 2, false},
        {"unowned, affordable", false, false, 1500, "1500,Rim03,100,2", 0, false},
        {"unowned, too poor", false, false, 1499, "none", 0, true},
        {"premium, rich", false, true, 99999, "none", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Garage g(
            [&](Store& s) {
                s.setInt("Main Amount", c.coins);
                if (c.owned) s.setInt("Rim03", 1);
            },
            [&](Garage& g) { g.entry<Shop_Item_Rim>("Rim03").Premium = c.premium; });
        g.press("ShopTab1");
        g.press("ToggleRimsPanel");
        g.engine.recordLog().clear();
        g.press("Rim03");
        EXPECT_EQ(g.shop().purchasePending()
                      ? std::to_string(g.shop().P_Price) + "," + g.shop().P_SaveKeyName + ",100," +
                            std::to_string(g.shop().P_Rimindex)
                      : std::string("none"),
                  c.pending);
        EXPECT_EQ(g.store().getInt("ActiveRimIndex"), c.activeRim);
        auto lines = g.engine.recordLog().logLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Too poor for Item"), c.poorLine ? 1 : 0);
    }
    // The key is not read again on click: set from outside after the first frame, the rim is
    // still offered as unowned.
    Garage g([](Store& s) { s.setInt("Main Amount", 5000); });
    g.press("ShopTab1");
    g.press("ToggleRimsPanel");
    g.store().setInt("Rim03", 1);
    g.press("Rim03");
    EXPECT_TRUE(g.shop().purchasePending());
}

TEST(CatalogueEntries, ColourClicks) {
    // Bought: the tag goes, the car keeps its colour until the entry is clicked again.
    Garage g([](Store& s) { s.setInt("Main Amount", 1000); });
    g.press("ShopTab1");
    g.press("ToggleColourPanel1");
    g.press("Paint_Red_Bottom");
    g.press("ProcessPurchase");
    EXPECT_EQ(g.store().getInt("Paint_Red"), 1);
    EXPECT_EQ(g.store().getInt("Main Amount"), 200);
    EXPECT_FALSE(g.object("Paint_Red_Bottom_PriceBG").activeSelf());
    EXPECT_EQ(g.taxi().color("_Color"), Color::white());
    g.press("Paint_Red_Bottom");
    EXPECT_EQ(g.taxi().color("_Color"), Color::red());
    EXPECT_EQ(g.store().getString("ColourBottomSave"), "FF0000");
    EXPECT_EQ(g.entry<Image>("colour1Sample").color, Color::red());
    EXPECT_FALSE(g.store().hasKey("ColourTopSave"));
    // Unowned and too poor: nothing at all.
    g.press("Paint_Blue_Bottom");
    EXPECT_FALSE(g.shop().purchasePending());

    // A premium paint the lunchbox granted applies on top like any owned colour; one not granted
    // is never offered.
    Garage l([](Store& s) {
        s.setInt("Main Amount", 99999);
        s.setInt("Paint_Lunch2", 1);
    });
    l.press("ShopTab1");
    l.press("ToggleColourPanel2");
    EXPECT_EQ(l.entry<Text>("Paint_Lunch2_Top_Price").text, "LUNCHBOX");
    l.press("Paint_Lunch2_Top");
    EXPECT_EQ(l.store().getString("ColourTopSave"), "8A2BE2");
    EXPECT_EQ(colorToHexRGB(l.taxi().color("_Color2")), "8A2BE2");
    l.press("Paint_Lunch3_Top");
    EXPECT_FALSE(l.shop().purchasePending());
}

TEST(CatalogueEntries, AnUnlockGoesAtOnceStaysGoneAndBlocksWhatItCoversMeanwhile) {
    Garage g([](Store& s) { s.setInt("Main Amount", 9000); });
    g.press("ShopTab2");
    EXPECT_FALSE(g.entry<ColorPicker>("UnderglowPicker").interactable) << "covered by Unlock_Underglow";
    EXPECT_FALSE(g.engine.input().pointer().pick(g.object("UnderglowPicker"), Color::red()));
    g.press("Unlock_Underglow");
    g.press("ProcessPurchase");
    EXPECT_EQ(g.engine.find("Unlock_Underglow", true), nullptr);
    EXPECT_TRUE(g.entry<ColorPicker>("UnderglowPicker").interactable);
    EXPECT_TRUE(g.engine.input().pointer().pick(g.object("UnderglowPicker"), Color::red()));
    EXPECT_EQ(g.store().getInt("Main Amount"), 4000);
    // A later purchase calls the event again: the gone overlay is skipped, the other one stays.
    g.press("Unlock_Slogan");
    g.press("ProcessPurchase");
    EXPECT_EQ(g.engine.find("Unlock_Slogan", true), nullptr);
    EXPECT_EQ(g.store().getInt("Main Amount"), 2000);

    // The next visit: both owned, both overlays remove themselves at their first frame.
    g.engine.loadScene("Shop_Scene");
    g.frames(1);
    g.press("ShopTab2");
    EXPECT_EQ(g.engine.find("Unlock_Underglow", true), nullptr);
    EXPECT_EQ(g.engine.find("Unlock_Slogan", true), nullptr);
}

}  // namespace
