/*
 * Builds the canvas, the effects and the garage's controls, and stores pointers to the controls in
 * the shop controller that runs the screen. The car must exist first, because its body, wheels and
 * mounts are copied into the controller before the controls are made. Parts that later builders
 * fill or cover are also returned in a struct, so the controller and that struct refer to the same
 * objects. Creation order matters, as what is made later is drawn on top.
 */
#include "scenes/ShopSceneScreen.h"

#include <string>

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ColorPicker.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/RenderState.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "scenes/ListenWhileAlive.h"
#include "scenes/ShopSceneCar.h"

namespace {

constexpr const char* kCoinClip = "coin_collect";
constexpr const char* kUnderglowMaterial = "Underglow";

// A part that starts hidden still gets its Panel first, so its layout is ready whenever it is
// shown.
Object& placed(Engine& engine, const std::string& name, Object* parent, Vec2 position, bool shown = true) {
    Object& o = engine.createObject(name, parent);
    auto& layout = o.addComponent<Panel>();
    layout.anchoredPosition = position;
    o.setActive(shown);
    return o;
}

Text& label(Engine& engine, const char* name, Object& parent, Vec2 position) {
    return placed(engine, name, &parent, position).addComponent<Text>();
}

Button& button(Engine& engine, const std::string& name, Object& parent, Vec2 position) {
    Object& o = placed(engine, name, &parent, position);
    // buildPages fetches this Image from the tab button to tint it.
    o.addComponent<Image>();
    return o.addComponent<Button>();
}

void buildDialogue(Engine& engine, ShopUIManager& shop, Object& canvas) {
    // Only the dialogue itself starts inactive; its label and buttons are left active, so
    // switching the dialogue is enough to show them.
    Object& dialogue = placed(engine, "PurchaseDialouge", &canvas, {0, 0}, false);
    dialogue.addComponent<Image>();
    shop.P_Text_amount = &label(engine, "P_Text_amount", dialogue, {0, 80});
    button(engine, "ProcessPurchase", dialogue, {-150, -80}).bind(shop, "ProcessPurchase");
    button(engine, "PurchaseCancel", dialogue, {150, -80}).bind(shop, "PurchaseCancel");
    shop.PurchaseDialouge = &dialogue;
}

void buildPages(Engine& engine, ShopUIManager& shop, Object& canvas, ShopSceneScreen& out) {
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        Object& page = placed(engine, "Shop" + n, &canvas, {0, -500}, i == 0);
        out.pages.push_back(&page);
        shop.Shops.push_back(&page);
        Button& tab = button(engine, "ShopTab" + n, canvas, {-300.0f + 300 * float(i), -250});
        // ShopTabClicked takes an index, so the click goes through a lambda that keeps its own
        // copy of i. The handle is tested at click time, and a click after the controller is gone
        // does nothing.
        tab.bind("ShopTabClicked", [h = Handle<ShopUIManager>(shop), i] {
            if (h) h->ShopTabClicked(i);
        });
        shop.Tabs.push_back(tab.getComponent<Image>());
    }
    // The first tab is tinted grey (127 / 255, about 0.5) to match page 0, the one page left
    // active. The float divisor matters: in integers the result would be 0.
    shop.Tabs.front()->color = {127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1};

    Object& looks = *out.pages[1];
    button(engine, "ToggleColourPanel1", looks, {-300, 0}).bind(shop, "ToggleColourPanel1");
    button(engine, "ToggleColourPanel2", looks, {0, 0}).bind(shop, "ToggleColourPanel2");
    button(engine, "ToggleRimsPanel", looks, {300, 0}).bind(shop, "ToggleRimsPanel");
    // The three panels share one place and start hidden; two shown at once would overlap.
    out.colourPanel1 = &placed(engine, "ColourPanel1", &looks, {0, -200}, false);
    out.colourPanel2 = &placed(engine, "ColourPanel2", &looks, {0, -200}, false);
    out.rimsPanel = &placed(engine, "RimsPanel", &looks, {0, -200}, false);
    shop.ColourPanel1 = out.colourPanel1;
    shop.ColourPanel2 = out.colourPanel2;
    shop.RimsPanel = out.rimsPanel;

    Object& extras = *out.pages[2];
    button(engine, "ToggleStatsPanel", extras, {-300, 0}).bind(shop, "ToggleStatsPanel");
    out.statsPanel = &placed(engine, "StatsPanel", &extras, {0, -200}, false);
    shop.StatsPanel = out.statsPanel;
    // The controller keeps the ColorPicker component, while the struct keeps its object, whose
    // parent and Panel the unlock overlay needs.
    Object& picker = placed(engine, "UnderglowPicker", &extras, {300, 0});
    shop.UnderglowPicker = &picker.addComponent<ColorPicker>();
    out.underglowPicker = &picker;
    out.sloganEditor = &placed(engine, "SloganEditor", &extras, {0, 200});
}

void wireCar(ShopUIManager& shop, const ShopSceneCar& car) {
    // Assigns only the CarBody base of the controller, replacing its body fields in one step and
    // leaving the others alone. The loops below append instead, so a second call on the same
    // controller would list the wheels and mounts twice.
    static_cast<CarBody&>(shop) = car.body;
    shop.CarChasisHolder = car.chassis;
    for (Object* w : car.wheelsLeft) shop.Wheelsleft.push_back(w);
    for (Object* w : car.wheelsRight) shop.Wheelsright.push_back(w);
    for (Object* m : car.rimMounts) shop.RimTransform.push_back(m);
    for (Object* m : car.tankRimMounts) shop.TankRimTransform.push_back(m);
    // Sized from the mount lists, so this has to follow the loops that fill them; four wheel
    // mounts give four rim slots.
    shop.LastRims.resize(shop.RimTransform.size());
    shop.LastTankRims.resize(shop.TankRimTransform.size());
    shop.RimTemplates = car.rimTemplates;
}

}  // namespace

Object& buildShopSceneCanvas(Engine& engine) {
    Object& canvas = engine.createObject("Canvas");
    canvas.setTag(std::string(Canvas::mainTag));
    canvas.addComponent<Canvas>();
    return canvas;
}

ShopEffectManager& buildShopSceneEffects(Engine& engine) {
    ShopEffectManager* out = nullptr;
    engine.building([&] {
        Object& holder = engine.createObject("ShopEffectManager");
        holder.setTag(ShopEffectManager::tag);
        out = &holder.addComponent<ShopEffectManager>();
        // The name decides which field is filled, and any name but SwitchCar goes to BuyCar. The
        // comparison uses std::string because == on two char pointers would compare addresses.
        for (const char* name : {"SwitchCar", "BuyCar"}) {
            auto& effect = engine.createObject(name, &holder).addComponent<ParticleEffect>();
            effect.looping = false;
            effect.duration = 1.5;
            (std::string(name) == "SwitchCar" ? out->SwitchCar : out->BuyCar) = &effect;
        }
    });
    return *out;
}

ShopSceneScreen buildShopSceneScreen(Engine& engine, Object& canvas, const ShopSceneCar& car,
                                     ShopEffectManager& effects) {
    ShopSceneScreen out;
    out.canvas = &canvas;
    out.effects = &effects;
    engine.building([&] {
        auto& shop = canvas.addComponent<ShopUIManager>();
        out.shop = &shop;
        shop.SEM = &effects;
        shop._coinCollectClip = kCoinClip;
        shop.UnderGlowMat = &engine.render().material(kUnderglowMaterial);
        wireCar(shop, car);
        // Made before the text at the same position, so the shadow lies beneath it.
        shop.coins_amount_shadow = &label(engine, "coins_amount_shadow", canvas, {-400, 880});
        shop.coins_amount_text = &label(engine, "coins_amount_text", canvas, {-400, 880});
        buildPages(engine, shop, canvas, out);

        Object& lock = placed(engine, "LockIcon", &canvas, {0, 300}, false);
        lock.addComponent<Image>();
        shop.LockIcon = &lock;
        Slider& stance = placed(engine, "StanceSlider", &canvas, {0, -150}).addComponent<Slider>();
        // One slider serves both fields.
        shop.StanceSlider = shop.StanceBar = &stance;
        listenWhileAlive(stance.onValueChanged, Handle<ShopUIManager>(shop), &ShopUIManager::updatestance);
        Object& samples = placed(engine, "ColourSamples", &canvas, {400, 880});
        shop.colour1Sample = &placed(engine, "colour1Sample", &samples, {-40, 0}).addComponent<Image>();
        shop.colour2Sample = &placed(engine, "colour2Sample", &samples, {40, 0}).addComponent<Image>();
        button(engine, "Button_Play", canvas, {0, -880}).bind(shop, "Button_Play");
        // Last, so that it is drawn over everything else.
        buildDialogue(engine, shop, canvas);
    });
    return out;
}
