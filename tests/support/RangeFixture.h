// The smallest range that shows its rules: the manager with its labels and end screen, the
// tank with its turret and muzzle facing +z, one target car 10 units ahead, and a backstop
// kill volume behind it. Time runs through the engine's frames; a 0.02 s frame is one step.
#pragma once
#include <string>

#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "range/ArcadeCurrencyManager.h"
#include "range/ShootingRangeShoot.h"
#include "range/shootingrangetarget.h"
#include "shell/SoundManager.h"
#include "shell/cleanUpglitches.h"

// The raw pointers are set by the constructor and never deleted here. They refer to objects,
// components and a material made through `engine`, so a test must not use them after the fixture
// has gone, nor after the object behind one has been destroyed.
struct RangeFixture {
    Engine engine;
    ArcadeCurrencyManager* manager = nullptr;
    Text *coinsText = nullptr, *coinsShadow = nullptr, *scoreText = nullptr, *countdownText = nullptr;
    Text *recentScore = nullptr, *highScore = nullptr;
    Object *endScreen = nullptr, *replay = nullptr;
    ShootingRangeShoot* tank = nullptr;
    Object *body = nullptr, *turret = nullptr, *muzzle = nullptr;
    ParticleEffect* flash = nullptr;
    Material* taxi = nullptr;
    shootingrangetarget* target = nullptr;
    Object *carBody = nullptr, *wreck = nullptr;
    ParticleEffect* coinBurst = nullptr;
    BoxCollider* thisCol = nullptr;

    // A template is a name and a function that dresses the root object it is handed. The function
    // captures nothing, so the template can be stored in a component without tying it to this
    // fixture.
    static NamedTemplate shellTemplate() {
        return {"Shell", [](Object& root) {
                    root.setTag("Stop");
                    root.addComponent<Rigidbody>().mass = 1;
                    root.addComponent<SphereCollider>(0.2f);
                }};
    }
    // Both the target and the backstop get this template, so finding an explosion doesn't by
    // itself tell which of them was hit.
    static NamedTemplate explosionTemplate() {
        return {"Explosion", [](Object& root) { root.addComponent<ParticleEffect>(); }};
    }

    // With `withSound` false the scene has no SoundManager object at all, for tests of how the
    // range behaves without one.
    explicit RangeFixture(bool withSound = true) {
        // Everything is made and wired in a single building call. Order matters inside it: a
        // parent has to exist before its children, since createObject takes a pointer to it, and
        // the manager's fields are filled only after the labels they point to are made.
        engine.building([&] {
            if (withSound) {
                Object& sound = engine.createObject("SoundManager");
                auto& effects = sound.addComponent<AudioSource>();
                sound.addComponent<SoundManager>()._effectsSource = &effects;
            }
            Object& m = engine.createObject("ArcadeCurrencyManager");
            manager = &m.addComponent<ArcadeCurrencyManager>();
            coinsText = &label("Coins_Text");
            coinsShadow = &label("Coins_Shadow");
            scoreText = &label("Score_Text");
            countdownText = &label("Countdown_Text");
            endScreen = &engine.createObject("GameEndScreen");
            recentScore = &label("End_RecentScore", endScreen);
            highScore = &label("End_HighScore", endScreen);
            // Hidden after its two labels are attached, so they go out of sight with it, yet their
            // pointers stay good for reading the text.
            endScreen->setActive(false);
            replay = &engine.createObject("ReloadThis");
            replay->setActive(false);
            manager->Coins_Text = coinsText;
            manager->Coins_Shadow = coinsShadow;
            manager->Score_Text = scoreText;
            manager->Countdown_Text = countdownText;
            manager->End_RecentScore = recentScore;
            manager->End_HighScore = highScore;
            manager->GameEndScreen = endScreen;
            manager->ReplayButton = replay;
            manager->CoinsCollectClip = "coins_collect";

            body = &engine.createObject("Tank");
            turret = &engine.createObject("Turret", body);
            // With the tank left at the origin, 1.5 up here and 1.5 forward for the muzzle put the
            // shot's start at (0, 1.5, 1.5).
            turret->transform().setLocalPosition({0, 1.5f, 0});
            muzzle = &engine.createObject("ShootPos", turret);
            muzzle->transform().setLocalPosition({0, 0, 1.5f});
            flash = &muzzle->addComponent<ParticleEffect>();
            // One short burst: 0.1 s is five physics steps of 0.02 s, or three frames at the
            // default 1/30 s.
            flash->looping = false;
            flash->duration = 0.1;
            taxi = &engine.render().material("TaxiBody");
            auto& renderer = body->addComponent<Renderer>();
            renderer.setSharedMaterial(*taxi);
            tank = &body->addComponent<ShootingRangeShoot>();
            tank->projectile = shellTemplate();
            tank->ShootPos = muzzle;
            tank->Tank = body;
            tank->Turret = turret;
            tank->MuzleFlash = flash;
            tank->TaxiMaterial = &renderer;
            tank->ShootClip = "shoot";
            tank->TankBaseTex = "TankBase";
            tank->TankMaskTex = "TankMask";

            Object& t = engine.createObject("Target_1");
            t.transform().setPosition({0, 1, 10});
            // Two units high around y = 1, this box spans y 0 to 2 and z 9 to 11. A level shot
            // from the muzzle at y = 1.5 therefore meets its near face after 7.5 units. The lower
            // box added next spans y 0 to 1, so a shell of radius 0.2 on that level path, whose
            // underside is at 1.3, would pass over it.
            thisCol = &t.addComponent<BoxCollider>(Vec3{3, 2, 2});
            t.addComponent<BoxCollider>(Vec3{3, 1, 2}, Vec3{0, -0.5f, 0});  // the wreck's
            carBody = &engine.createObject("Target_1_Body", &t);
            wreck = &engine.createObject("Target_1_Wreck", &t);
            wreck->setActive(false);
            coinBurst = &engine.createObject("Target_1_Coins", &t).addComponent<ParticleEffect>();
            coinBurst->looping = false;
            target = &t.addComponent<shootingrangetarget>();
            target->Explosion = explosionTemplate();
            target->Coins = coinBurst;
            target->CarBody = carBody;
            target->Carwreck = wreck;
            target->ThisCol = thisCol;

            Object& backstop = engine.createObject("Backstop");
            backstop.transform().setPosition({0, 5, 30});
            // Wide and tall enough to catch stray shots: x from -50 to 50, y from -10 to 20, with
            // its near face at z = 29, well behind the target.
            backstop.addComponent<BoxCollider>(Vec3{100, 30, 2});
            backstop.addComponent<cleanUpglitches>().Explosion = explosionTemplate();
        });
    }

    Text& label(const char* name, Object* parent = nullptr) {
        return engine.createObject(name, parent).addComponent<Text>();
    }
    // At the default 1/30 s a frame is not a whole number of 0.02 s physics steps: three frames
    // make up five steps. Use `steps` where a test depends on the exact step.
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    /// Physics steps of 0.02 s, one a frame.
    void steps(int n) { frames(n, 0.02); }
    // Counts exact name matches. Objects already marked for destruction are left out even before
    // they are gone, but inactive ones are not filtered, so the hidden end screen counts too.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects()) n += o->alive() && !o->destroyPending() && o->name() == name;
        return n;
    }
    Store& store() { return engine.store(); }
};
