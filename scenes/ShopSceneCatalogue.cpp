/*
 * Turns catalogue records into interface objects with item components, then joins them to the shop
 * controller, the effects, a button and the purchase event. An item's data is filled in first and
 * the shared wiring follows. It needs a finished screen, because the entries hang under its pages
 * and panels and the paints copy the controller's TaxiMaterial. The ability panel is built
 * separately: its component sits on the canvas and its controls in the stats panel.
 */
#include "scenes/ShopSceneCatalogue.h"

#include <string>

#include "garage/AbilityUpgrader.h"
#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "garage/Shop_Item_Car.h"
#include "garage/Shop_Item_Colour.h"
#include "garage/Shop_Item_Rim.h"
#include "garage/UnlockButtonPurchase.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Text.h"
#include "scenes/Catalogue.h"
#include "scenes/SceneLocales.h"
#include "scenes/ShopSceneScreen.h"

namespace {

// Lays the slots out seven to a row, 140 apart across and 160 down. Slot 9 is column 9 % 7 = 2 in
// row 9 / 7 = 1, so it lands at (-140, -160). The row is an integer division, done before the
// conversion to float.
Object& entryObject(Engine& engine, const std::string& key, Object& parent, int slot) {
    Object& o = engine.createObject(key, &parent);
    auto& layout = o.addComponent<Panel>();
    layout.anchoredPosition = {-420.0f + 140 * float(slot % 7), -160.0f * float(slot / 7)};
    o.addComponent<Image>();
    return o;
}

// The entry's price tag and label, its button and the purchase event it listens to.
template <class Item>
Item& wireEntry(Engine& engine, Object& o, Item& item, const ShopSceneScreen& screen, const char* operation,
                bool priceTag = true) {
    // The unlock overlays pass false, and their PriceBG and Price_Text are left untouched here.
    if (priceTag) {
        Object& tag = engine.createObject(o.name() + "_PriceBG", &o);
        tag.addComponent<Image>();
        item.PriceBG = &tag;
        item.Price_Text = &engine.createObject(o.name() + "_Price", &tag).addComponent<Text>();
    }
    item.SUIM = screen.shop;
    item.SEM = screen.effects;
    // The operation is plain text, so the compiler does not check that the item has it.
    o.addComponent<Button>().bind(item, operation);
    // An entry can go while the event still lists it (a bought unlock removes itself).
    screen.shop->PurchaseSucess.addListener([h = Handle<Item>(item)] {
        if (h) h->PurchaseEvent();
    });
    return item;
}

}  // namespace

ShopSceneCatalogue buildShopSceneCatalogue(Engine& engine, const ShopSceneScreen& screen) {
    ShopSceneCatalogue out;
    engine.building([&] {
        for (const CatalogueCar& c : catalogueCars()) {
            // The place comes from carIndex, not from a loop count, so two cars with one index
            // would lie on each other.
            Object& o = entryObject(engine, c.key, *screen.pages[0], c.carIndex);
            auto& item = o.addComponent<Shop_Item_Car>();
            item.Price = c.price;
            item.Owned = c.ownedAtStart;
            item.SaveKeyName = c.key;
            item.Premium = c.premium;
            item.CarIndex = c.carIndex;
            out.cars.push_back(&wireEntry(engine, o, item, screen, "Button_Clicked_Car"));
        }
        for (const CatalogueRim& r : catalogueRims()) {
            Object& o = entryObject(engine, r.key, *screen.rimsPanel, r.rimIndex);
            auto& item = o.addComponent<Shop_Item_Rim>();
            item.Price = r.price;
            item.Owned = r.ownedAtStart;
            item.SaveKeyName = r.key;
            item.Premium = r.premium;
            item.RimIndex = r.rimIndex;
            out.rims.push_back(&wireEntry(engine, o, item, screen, "Button_Clicked_Rims"));
        }
        int slot = 0;
        for (const CataloguePaint& p : cataloguePaints()) {
            Color colour;
            parseHtmlColor("#" + p.hex, colour);
            // Both entries of a paint take the same slot number in different panels, so slot goes
            // up once per paint: the second paint sits at (-280, 0) in each.
            for (bool top : {false, true}) {
                Object& panel = top ? *screen.colourPanel2 : *screen.colourPanel1;
                Object& o = entryObject(engine, p.key + (top ? "_Top" : "_Bottom"), panel, slot);
                auto& item = o.addComponent<Shop_Item_Colour>();
                item.Price = p.price;
                // The object names differ by suffix but the key is shared, so both entries of a
                // paint stand under one key.
                item.SaveKeyName = p.key;
                item.Premium = p.premium;
                item.Colour = colour;
                item.shaderInput = top ? "_Color2" : "_Color";
                item.TaxiMaterial = screen.shop->TaxiMaterial;
                item.ColourSample = &engine.createObject(o.name() + "_Sample", &o).addComponent<Image>();
                // Must come before the premium label is set, since this call creates Price_Text.
                wireEntry(engine, o, item, screen, "Button_Clicked_Colour");
                // The premium paints keep the scene's tag text: the garage cannot sell them.
                if (p.premium) item.Price_Text->text = lunchboxPriceLabel;
                out.colours.push_back(&item);
            }
            ++slot;
        }
        for (const CatalogueUnlock& u : catalogueUnlocks()) {
            // Any key other than UnlockUnderglow selects the slogan editor, so an unlock for
            // another feature needs its own case here.
            Object* feature = u.key == "UnlockUnderglow" ? screen.underglowPicker : screen.sloganEditor;
            // A sibling after the feature, so that it lies over it.
            Object& o = engine.createObject(u.entry, feature->parent());
            // The position is copied once; the overlay does not follow if the feature is moved
            // later.
            o.addComponent<Panel>().anchoredPosition = feature->getComponent<Panel>()->anchoredPosition;
            o.addComponent<Image>();
            auto& item = o.addComponent<UnlockButtonPurchase>();
            item.Price = u.price;
            item.SaveKeyName = u.key;
            item.Covers = feature;
            out.unlocks.push_back(&wireEntry(engine, o, item, screen, "ButtonUnlockUI", false));
        }
    });
    return out;
}

AbilityUpgrader& buildShopSceneAbilityPanel(Engine& engine, const ShopSceneScreen& screen) {
    // Set inside the callback and dereferenced after it, so building must have run the callback by
    // the time it returns.
    AbilityUpgrader* out = nullptr;
    engine.building([&] {
        auto& panel = screen.canvas->addComponent<AbilityUpgrader>();
        out = &panel;
        panel.SUIM = screen.shop;
        // The link goes both ways: the controller reaches the panel through AU and the panel
        // reaches the controller through SUIM.
        screen.shop->AU = &panel;
        Object& stats = *screen.statsPanel;
        auto text = [&](const char* name, Object& parent, Vec2 at) -> Text& {
            Object& o = engine.createObject(name, &parent);
            o.addComponent<Panel>().anchoredPosition = at;
            return o.addComponent<Text>();
        };
        panel.AbilityTitle = &text("AbilityTitle", stats, {0, 120});
        panel.SecondsValue = &text("SecondsValue", stats, {200, 60});
        panel.UpgradeCostText = &text("UpgradeCostText", stats, {200, -60});
        Object& bar = engine.createObject("AbilityBar", &stats);
        bar.addComponent<Panel>().anchoredPosition = {-100, 60};
        panel.AbilityBar = &bar.addComponent<Image>();
        // The icons share one position, so they are told apart by their index in AbilityIcons,
        // which matches the number in the name.
        for (int i = 0; i < 5; ++i) {
            Object& icon = engine.createObject("AbilityIcon" + std::to_string(i), &stats);
            icon.addComponent<Panel>().anchoredPosition = {-300, 120};
            icon.addComponent<Image>();
            panel.AbilityIcons.push_back(&icon);
        }
        Object& upgrade = engine.createObject("ButtonUpgradeAbility", &stats);
        upgrade.addComponent<Panel>().anchoredPosition = {0, -60};
        upgrade.addComponent<Image>();
        upgrade.addComponent<Button>().bind(panel, "ButtonUpgradeAbility");
        // Parented to the button rather than the stats panel, so the label belongs to the button
        // and goes where it goes.
        panel.UpgradeButtonText = &text("UpgradeButtonText", upgrade, {0, 0});
        // By language index ("LocaleKey"), in the order of kSceneLocales.
        panel.S_Upgrade = perLocale({"UPGRADE", "OPGRADEER", "THUTHUKISA"});
        panel.S_Maxed = perLocale({"MAXED", "MAKSIMUM", "KUGCWELE"});
        panel.S_SpeedBoost = perLocale({"SPEED BOOST", "SPOEDHUPSTOOT", "IJUBANE ELENGEZIWE"});
        panel.S_NoPolice = perLocale({"NO POLICE", "GEEN POLISIE", "AKUKHO MAPHOYISA"});
        panel.S_Shield = perLocale({"SHIELD", "SKILD", "ISIHLANGU"});
        panel.S_2xcoins = perLocale({"2X COINS", "2X MUNTE", "2X IMALI"});
        panel.S_NoAbility = perLocale({"NO ABILITY", "GEEN VERMOË", "AKUKHO MANDLA"});
    });
    return *out;
}
