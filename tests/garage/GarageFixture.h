/*
 * Builds a small garage screen in code, without loading a scene, and keeps pointers to its parts
 * for tests to press and read. The constructor chooses the store, lets the test fill it and then
 * builds the objects, but runs no frame, so a test calls frame() before it expects started
 * components. Creation order matters because it sets the order of start, and GarageOptions can
 * change it. press() goes through the engine's pointer, and state() reads what the screen reports
 * about itself. The pointers are to objects the engine holds, so they must not outlive the
 * fixture.
 */
#pragma once
// The smallest garage screen that shows the rules: the shared services, the effects controller,
// "Canvas" with ShopUIManager and its controls, a car rig of three models with two wheels and
// one extra rim mount, and three rim templates.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/Pointer.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "scenes/SharedServices.h"
#include "support/CarRigReads.h"

inline constexpr int kGarageCars = 3;
inline constexpr int kGarageRims = 3;
// Local height buildCar gives the chassis. It is not 0, so a chassis at rest can be told from one
// put at the origin.
inline constexpr float kGarageChassisY = 0.3f;

struct GarageOptions {
    /// The stance slider's change event calls updatestance, as the scene binds it.
    bool bindStance = true;
    /// The effects controller and the car rig are created after the canvas, so a component
    /// created first (an entry) starts before the garage screen does.
    bool screenFirst = true;
    /// Runs before the garage screen's first frame, in a component created first.
    std::function<void(ShopUIManager&)> earlyCaller;
    // The store the engine runs on; when null, the constructor takes one in memory. It is moved
    // into the engine, so it is already empty when build() gets the options.
    std::unique_ptr<Store> store;
};

struct GarageFixture {
    Engine engine;
    ShopUIManager* shop = nullptr;
    ShopEffectManager* sem = nullptr;
    ParticleEffect *switchFx = nullptr, *buyFx = nullptr;
    Slider* stance = nullptr;
    ColorPicker* picker = nullptr;
    // Members are initialised in the order they are declared, so `engine` must stay above these
    // two references, which are taken from it.
    Material& taxi = engine.render().material("Taxi");
    Material& glow = engine.render().material("Glow");
    Object *dialogue = nullptr, *confirm = nullptr, *cancel = nullptr, *lock = nullptr, *other = nullptr;
    Text *price = nullptr, *coins = nullptr, *coinsShadow = nullptr;
    std::vector<Object*> pages, models, mounts, tankMounts;
    std::vector<Image*> tabs;
    Object *panel1 = nullptr, *panel2 = nullptr, *rimsPanel = nullptr, *stats = nullptr;
    Object *chassis = nullptr, *wheelL = nullptr, *wheelR = nullptr;
    Image *sample1 = nullptr, *sample2 = nullptr;
    // Counts how often PurchaseSucess fired, through the listener added in build().
    int purchaseEvents = 0;

    explicit GarageFixture(std::function<void(Store&)> stored = {}, GarageOptions options = {})
        : engine(options.store ? std::move(options.store) : Store::memory()) {
        // Stored values go in before any component exists, so whatever reads the store at start
        // finds them.
        if (stored) stored(engine.store());
        engine.building([&] { build(options); });
    }

    void frame() { engine.frame(1.0 / 30); }
    // Returns whether the pointer accepted the press, as known before the frames run. Both frames
    // run even when the press was refused.
    bool press(Object& o) {
        bool ok = engine.input().pointer().press(o);
        // A control shown in this frame starts in the next one, and a press waits for its start.
        frame();
        frame();
        return ok;
    }
    Store& store() { return engine.store(); }

    // Hands the garage screen to the test's function from its own onStart. `shop` is dereferenced
    // without a check, so build() has to set it before the first frame.
    struct EarlyCaller : Component {
        std::function<void(ShopUIManager&)> call;
        ShopUIManager* shop = nullptr;
        void onStart() override {
            if (call) call(*shop);
        }
    };

    void build(GarageOptions& options) {
        buildSharedServices(engine);
        // The entry is created ahead of the canvas to start first. The screen does not exist yet
        // at this point, so its pointer is filled in further down, once the canvas has it.
        EarlyCaller* early = nullptr;
        if (options.earlyCaller) {
            early = &engine.createObject("Entry").addComponent<EarlyCaller>();
            early->call = options.earlyCaller;
        }
        // Only the effects controller changes place with screenFirst; the car rig is built last
        // either way.
        if (!options.screenFirst) buildEffects();
        Object& canvas = engine.createObject("Canvas");
        shop = &canvas.addComponent<ShopUIManager>();
        if (early) early->shop = shop;
        shop->_coinCollectClip = "coin";
        coins = &engine.createObject("Coins", &canvas).addComponent<Text>();
        coinsShadow = &engine.createObject("CoinsShadow", &canvas).addComponent<Text>();
        shop->coins_amount_text = coins;
        shop->coins_amount_shadow = coinsShadow;

        dialogue = &engine.createObject("PurchaseDialouge", &canvas);
        price = &engine.createObject("P_Text_amount", dialogue).addComponent<Text>();
        confirm = &engine.createObject("ProcessPurchase", dialogue);
        confirm->addComponent<Button>().bind(*shop, "ProcessPurchase");
        cancel = &engine.createObject("PurchaseCancel", dialogue);
        cancel->addComponent<Button>().bind(*shop, "PurchaseCancel");
        // Closed only after its buttons are added. They start when the dialogue is first shown,
        // which is why press() runs a second frame.
        dialogue->setActive(false);
        shop->PurchaseDialouge = dialogue;
        shop->P_Text_amount = price;
        // A button bound to nothing, so pressing it calls no method of the garage screen.
        other = &engine.createObject("Other", &canvas);
        other->addComponent<Button>();

        // Page i and tab i are added together, so one index serves both Shops and Tabs.
        for (int i = 0; i < 3; ++i) {
            pages.push_back(&engine.createObject("Shop" + std::to_string(i), &canvas));
            tabs.push_back(
                &engine.createObject("ShopTab" + std::to_string(i), &canvas).addComponent<Image>());
            shop->Shops.push_back(pages.back());
            shop->Tabs.push_back(tabs.back());
        }
        panel1 = &engine.createObject("ColourPanel1", &canvas);
        panel2 = &engine.createObject("ColourPanel2", &canvas);
        rimsPanel = &engine.createObject("RimsPanel", &canvas);
        stats = &engine.createObject("StatsPanel", &canvas);
        for (Object* p : {panel1, panel2, rimsPanel, stats}) p->setActive(false);
        shop->ColourPanel1 = panel1;
        shop->ColourPanel2 = panel2;
        shop->RimsPanel = rimsPanel;
        shop->StatsPanel = stats;
        lock = &engine.createObject("LockIcon", &canvas);
        lock->setActive(false);
        shop->LockIcon = lock;

        Object& slider = engine.createObject("StanceSlider", &canvas);
        stance = &slider.addComponent<Slider>();
        // One slider fills both roles, so a value set through either pointer is seen through the
        // other.
        shop->StanceSlider = shop->StanceBar = stance;
        if (options.bindStance) {
            // The listener holds a Handle and tests it, so a slider event that comes after the
            // screen is gone does nothing. Without bindStance, moving the slider does not reach
            // updatestance by this route.
            Handle<ShopUIManager> h(shop);
            stance->onValueChanged.addListener([h](float) {
                if (h) h->updatestance();
            });
        }
        picker = &engine.createObject("UnderglowPicker", &canvas).addComponent<ColorPicker>();
        shop->UnderglowPicker = picker;
        shop->UnderGlowMat = &glow;
        shop->DefaultUnderglow = {0, 0.5f, 1, 0.5f};
        sample1 = &engine.createObject("Sample1", &canvas).addComponent<Image>();
        sample2 = &engine.createObject("Sample2", &canvas).addComponent<Image>();
        shop->colour1Sample = sample1;
        shop->colour2Sample = sample2;
        Handle<ShopUIManager> h(shop);
        // The listener captures `this`, so the fixture must stay at one address for as long as the
        // event can fire.
        shop->PurchaseSucess.addListener([this] { ++purchaseEvents; });

        if (options.screenFirst) buildEffects();
        buildCar();
    }

    void buildEffects() {
        Object& holder = engine.createObject("ShopEffectManager");
        // Carries the class's own tag constant, so a lookup by that tag finds this holder.
        holder.setTag(ShopEffectManager::tag);
        sem = &holder.addComponent<ShopEffectManager>();
        switchFx = &engine.createObject("SwitchCar", &holder).addComponent<ParticleEffect>();
        buyFx = &engine.createObject("BuyCar", &holder).addComponent<ParticleEffect>();
        sem->SwitchCar = switchFx;
        sem->BuyCar = buyFx;
    }

    void buildCar() {
        Object& car = engine.createObject("Car");
        chassis = &engine.createObject("Chassis", &car);
        chassis->transform().setLocalPosition({0, kGarageChassisY, 0});
        shop->CarChasisHolder = chassis;
        // Meshes and Looks are filled in step: model 2 goes with "Tex2" and "Mask2". All models
        // share the taxi material, so a change to it shows on each of them, while the screen's
        // TaxiMaterial is the renderer of model 0 alone.
        for (int i = 0; i < kGarageCars; ++i) {
            Object& m = engine.createObject("Model" + std::to_string(i), chassis);
            auto& r = m.addComponent<Renderer>();
            r.setSharedMaterial(taxi);
            if (i == 0) shop->TaxiMaterial = &r;
            models.push_back(&m);
            shop->Meshes.push_back(&m);
            CarLook look;
            look.baseTex = "Tex" + std::to_string(i);
            look.maskTex = "Mask" + std::to_string(i);
            shop->Looks.push_back(look);
        }
        // `r` is captured by value because the template runs after this loop has ended. The mesh
        // name, such as "Rim2", tells a test which template filled a mount.
        for (int r = 0; r < kGarageRims; ++r)
            shop->RimTemplates.push_back(
                [r](Object& root) { root.addComponent<Renderer>().mesh = "Rim" + std::to_string(r); });
        // The wheels hang from the car and not from the chassis, so moving the chassis does not
        // carry them along.
        Object& front = engine.createObject("Front", &car);
        wheelL = &engine.createObject("WheelL", &front);
        wheelR = &engine.createObject("WheelR", &front);
        wheelR->transform().setLocalEulerAngles({0, 90, 0});  // a yaw the stance must override
        shop->Wheelsleft.push_back(wheelL);
        shop->Wheelsright.push_back(wheelR);
        for (Object* w : {wheelL, wheelR}) {
            mounts.push_back(&engine.createObject("Mount", w));
            shop->RimTransform.push_back(mounts.back());
        }
        // Sits directly under the car and goes into its own list, so `mounts` holds just the two
        // wheel mounts, left before right.
        tankMounts.push_back(&engine.createObject("TankMount", &car));
        shop->TankRimTransform.push_back(tankMounts.back());
    }

    // The leading :: is needed because this method hides the free function of the same name.
    int shownModel() const { return ::shownModel(models); }
    // Has the screen write its state anew on each call and returns the first field with that name.
    // "absent" keeps a field that was not written apart from one written empty.
    std::string state(const std::string& field) const {
        StateWriter w;
        shop->writeState(w);
        for (auto& [k, v] : w.fields())
            if (k == field) return v;
        return "absent";
    }
    std::vector<std::string> logLines() const { return const_cast<Engine&>(engine).recordLog().logLines(); }
};
