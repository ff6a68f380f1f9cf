#include "scenes/ShopSceneCatalogue.h"

#include <string>

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "garage/Shop_Item_Car.h"
#include "garage/Shop_Item_Rim.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Text.h"
#include "scenes/Catalogue.h"
#include "scenes/ShopSceneScreen.h"

namespace {

Object& entryObject(Engine& engine, const std::string& key, Object& parent, int slot) {
    Object& o = engine.createObject(key, &parent);
    auto& layout = o.addComponent<Panel>();
    layout.anchoredPosition = {-420.0f + 140 * float(slot % 7), -160.0f * float(slot / 7)};
    o.addComponent<Image>();
    return o;
}

// The entry's price tag and label, its button and the purchase event it listens to.
template <class Item>
Item& wireEntry(Engine& engine, Object& o, Item& item, const ShopSceneScreen& screen, const char* operation) {
    Object& tag = engine.createObject(o.name() + "_PriceBG", &o);
    tag.addComponent<Image>();
    item.PriceBG = &tag;
    item.Price_Text = &engine.createObject(o.name() + "_Price", &tag).addComponent<Text>();
    item.SUIM = screen.shop;
    item.SEM = screen.effects;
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
    });
    return out;
}
