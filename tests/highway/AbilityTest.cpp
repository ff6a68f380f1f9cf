// The car's ability: the mapping from the stored car, the pickups, the timed abilities with their
// log lines and restores, the escape charge and the extra button.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "highway/AbilitySystem.h"
#include "highway/CurrencySystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "scenes/SharedServices.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SoundManager.h"
#include "support/HighwayParts.h"
#include "support/SoundCount.h"
#include "support/State.h"

namespace {

using Type = AbilitySystem::AbilityType;
// Thirty frames make a second, so the times used below are whole numbers of frames: 0.1 s is 3
// frames, 1.3 s is 39.
constexpr double kFrame = 1.0 / 30;
// Far from the triggers the fixture places (z = 20 to 60), so the car rests here between takes
// without touching a pickup or the coin.
constexpr Vec3 kAway{0, 0.5f, -100};

struct CarSetup {
    int car = 2;
    std::optional<float> speed, armour, twice;  // stored durations; nullopt: never written
    Type sceneType = Type::Normal;              // what the scene gives cars without an ability
};

// Car `n` with all three durations stored as `seconds` (nullopt: never written).
CarSetup withCar(int n, std::optional<float> seconds = std::nullopt) {
    CarSetup s;
    s.car = n;
    // One value serves all three keys, since a car reads only the duration of its own ability. The
    // mapping test replaces them with three different values.
    s.speed = s.armour = s.twice = seconds;
    return s;
}

// The player's car with its driver (stopped at speed 20, so it stays where a test puts it),
// coins, pick-up component and ability; the interface parts; three ability pickups at z = 20,
// 30 and 40 and a coin at z = 60. The scene's label is "?", its extra button 1 and its pickup
// flag true, so that what the first frame overwrites shows.
struct AbilityFixture {
    Engine engine;
    Object* car = nullptr;
    TestCharacterController* driver = nullptr;
    CurrencySystem* coins = nullptr;
    PickUpSystem* pickUps = nullptr;
    AbilitySystem* ability = nullptr;
    Object* indicator = nullptr;
    Object* bar = nullptr;
    Object* shield = nullptr;
    Object* sirens = nullptr;
    Object* cops = nullptr;
    Material* shieldMaterial = nullptr;
    ParticleEffect* shot = nullptr;
    Text* label = nullptr;
    std::vector<Handle<Object>> extras;  // destroyed by AdditionalAbilityButton: handles
    std::vector<Object*> pickups;
    Object* coin = nullptr;

    explicit AbilityFixture(CarSetup s = {}) {
        Store& store = engine.store();
        store.setInt("XPtoNextLevel", 100000);  // no level-ups in the way
        // The store is filled before the objects are built and the frames run, so that the mapping
        // in the first frame finds these values.
        store.setInt("ActiveCar", s.car);
        engine.audio().setClipLength("siren", 4);
        // These checks ask whether a value is present, not whether it is zero: a duration of 0
        // would still be written, and only nullopt leaves the key out.
        if (s.speed) store.setFloat("Ability_Speed", *s.speed);
        if (s.armour) store.setFloat("Ability_Armour", *s.armour);
        if (s.twice) store.setFloat("Ability_Double", *s.twice);
        engine.building([&] {
            buildSharedServices(engine);
            // buildCar has to come before buildAbility, which adds its component to `car` and
            // fills in the callbacks of `pickUps`. Both pointers are null until then.
            buildCar();
            buildAbility(s);
            for (int i = 0; i < 3; ++i)
                pickups.push_back(&trigger("Pickup" + std::to_string(i), "AbilityPickup", 20 + 10 * i));
            coin = &trigger("Coin", "Coin", 60);
        });
        // Tests start after these frames, so they see the mapped type, label and flag instead of
        // the scene's.
        frames(2);
    }
    Object& trigger(const std::string& name, const char* tag, float z) {
        Object& o = engine.createObject(name);
        o.setTag(tag);
        o.transform().setPosition({0, 0.5f, z});
        o.addComponent<BoxCollider>(Vec3{1.5f, 1.5f, 1.5f}).isTrigger = true;
        return o;
    }
    void buildCar() {
        driver = &makePlayerCar(engine);
        car = &driver->object();
        car->setLayer(AbilitySystem::carLayer);
        car->transform().setPosition(kAway);
        driver->game_over = true;
        driver->movementSpeed = 20;
        driver->breakButton = &engine.createObject("breakButton");
        coins = &car->addComponent<CurrencySystem>();
        pickUps = &car->addComponent<PickUpSystem>();
        cops = &engine.createObject("Cops");
        // Inactive means no chase. The escape test switches this object on together with
        // CopIsChasing to stage one.
        cops->setActive(false);
        pickUps->Cops = cops;
    }
    void buildAbility(const CarSetup& s) {
        ability = &car->addComponent<AbilitySystem>();
        AbilitySystem& a = *ability;
        a.player = car;
        a.abilityType = s.sceneType;
        a.AdditionalAbilityIndex = 1;
        a.CanSpawnPickup = true;
        indicator = &engine.createObject("AbilityButton");
        // The indicator is the parent of the bar and the label and starts hidden, so a test that
        // finds it active knows a pickup has shown it.
        indicator->setActive(false);
        a.AbilityButton = indicator;
        bar = &engine.createObject("CooldownBar", indicator);
        bar->addComponent<Image>();
        a.CooldownBar = bar;
        label = &engine.createObject("AbilityName", indicator).addComponent<Text>();
        label->text = "?";
        a.Ability_Text = label;
        shield = &engine.createObject("Shield", car);
        shield->setActive(false);
        shieldMaterial = &engine.render().material("TestShield");
        // The renderer shares the very material kept in shieldMaterial, so a test can read the
        // shield's tint there without going through the renderer.
        shield->addComponent<Renderer>().setSharedMaterial(*shieldMaterial);
        a.Shield = shield;
        sirens = &engine.createObject("SirensVFX", car);
        sirens->setActive(false);
        a.SirensVFX = sirens;
        shot = &engine.createObject("ShootEffect", car).addComponent<ParticleEffect>();
        a.ShootEffect = shot;
        a.HootSound = "horn";
        a.ShootSound = "gun";
        a.SirenSound = "siren";
        // The order fixes the positions: horn 0, gun 1, siren 2, which are the numbers
        // AdditionalAbilityIndex picks from. All three start inactive, so the tests can see the
        // kept one being switched on.
        for (const char* name : {"Horn", "Gun", "Siren"}) {
            Object& o = engine.createObject(name);
            o.setActive(false);
            extras.emplace_back(&o);
            a.AdditionalAbilities.emplace_back(&o);
        }
        // The callbacks outlive this function, so each captures its own copy of the handle and not
        // a reference to this local.
        Handle<AbilitySystem> h(a);
        pickUps->CancelSpeedAbility = [h] { h->CancelSpeedAbility(); };
        pickUps->CanEscapeCop = [h] { return h->CanEscapeCop; };
        pickUps->UseEscapeCopsAbility = [h] { h->UseEscapeCopsAbility(); };
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame. A quotient such as 1.3 / kFrame may land just below
    // 39, and plain truncation would then lose a frame.
    void wait(double seconds) { frames(int(seconds / kFrame + 0.5)); }
    // Puts the car on `o` for two frames (at least one physics step), then away again.
    void take(Object& o) {
        car->transform().setPosition(o.transform().position());
        // With the frame after the car is moved away, a take lasts three frames, or 0.1 s. Tests
        // that measure an ability's time have to count these in.
        frames(2);
        car->transform().setPosition(kAway);
        frames(1);
    }
    int xp() const { return PlayerLevelSystem::PLSinstance->PlayerCurrentXP; }
    // True means that the pair of layers ignores each other, so "off" is the true case.
    bool collisionsOff() { return engine.physics().getIgnoreLayerCollision(6, 3); }
    // The log lines written since `from` lines had been written.
    std::vector<std::string> logSince(size_t from) {
        // The start is clamped to the length of the log, so a mark beyond the end gives an empty
        // list and not an invalid range.
        auto all = engine.recordLog().logLines();
        return {all.begin() + long(std::min(from, all.size())), all.end()};
    }
    // Read this as a mark before an action; logSince(mark) then returns just the lines the action
    // wrote.
    size_t logSize() { return engine.recordLog().logLines().size(); }
    // This searches the record of the whole run, so it stays true after a clip has ended.
    // effectsPlaying counts only what is sounding now.
    bool soundPlayed(const std::string& clip) { return soundsOf(engine.recordLog(), clip) > 0; }
    int effectsPlaying() const { return SoundManager::Instance->_effectsSource->oneShotsPlaying(); }
    // The value comes back as text, such as "true" or "0", so numbers have to be parsed by the
    // caller.
    std::string state(const std::string& field) const { return stateField(stateOf(*ability), field); }
};

using Lines = std::vector<std::string>;

// --- mapping ---------------------------------------------------------------------------------

TEST(AbilityMapping, EveryCarIndexGetsItsRow) {
    struct Row {
        int car;
        Type type;
        const char* label;
        int extra;
        bool pickups;
        float speed, armour, twice;  // what the durations read: only the car's own key
    };
    // The scene gives cars without an ability the type Flying, label "?" and extra button 1.
    const Row rows[] = {
        {-1, Type::Normal, "?", 1, false, 0, 0, 0},
        {0, Type::Flying, "?", 1, false, 0, 0, 0},
        {1, Type::DoubleCoins, "2 x COINS", 0, true, 0, 0, 6},
        {2, Type::SpeedBoost, "BOOST", 0, true, 4, 0, 0},
        {3, Type::Armour, "SHIELD", 0, true, 0, 5, 0},
        {4, Type::Escapist, "NO POLICE", 2, true, 0, 0, 0},
        {5, Type::SpeedBoost, "BOOST", 0, true, 4, 0, 0},
        {6, Type::Armour, "SHIELD", 1, true, 0, 5, 0},
        {7, Type::SpeedBoost, "BOOST", 0, true, 4, 0, 0},
        {8, Type::DoubleCoins, "2 x COINS", 0, true, 0, 0, 6},
        {9, Type::SpeedBoost, "BOOST", 0, true, 4, 0, 0},
        {10, Type::DoubleCoins, "2 x COINS", 0, true, 0, 0, 6},
        {11, Type::Escapist, "NO POLICE", 2, true, 0, 0, 0},
        {12, Type::DoubleCoins, "2 x COINS", 0, true, 0, 0, 6},
        {13, Type::SpeedBoost, "BOOST", 0, true, 4, 0, 0},
        {14, Type::Armour, "SHIELD", 0, true, 0, 5, 0},
        {15, Type::Normal, "?", 1, false, 0, 0, 0},
        {99, Type::Normal, "?", 1, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        CarSetup s = withCar(r.car);
        // Three different values are stored for every car, so each row shows which key was read:
        // car 1 takes 6 from the double-coins key and leaves the other two timers at 0.
        s.speed = 4;
        s.armour = 5;
        s.twice = 6;
        // No row with an ability has the type Flying, so it shows where the scene's type survives:
        // car 0 keeps it, while -1, 15 and 99 are set to Normal.
        s.sceneType = Type::Flying;
        AbilityFixture f(s);
        const AbilitySystem& a = *f.ability;
        // An index outside the table is kept as it was stored, -1 and 99 included.
        EXPECT_EQ(a.Carindex, r.car);
        EXPECT_EQ(a.abilityType, r.type) << "car " << r.car;
        EXPECT_EQ(f.label->text, r.label) << "car " << r.car;
        EXPECT_EQ(a.AdditionalAbilityIndex, r.extra) << "car " << r.car;
        EXPECT_EQ(a.CanSpawnPickup, r.pickups) << "car " << r.car;
        EXPECT_EQ(a.SpeedAbilityTimer, r.speed) << "car " << r.car;
        EXPECT_EQ(a.ArmourAbiltyTimer, r.armour) << "car " << r.car;
        EXPECT_EQ(a.DoubleCoinAbilityTimer, r.twice) << "car " << r.car;
        EXPECT_FALSE(a.canUseAbility);
        // The line is expected exactly for the rows without pickups (cars -1, 0, 15 and 99), and
        // its text ends with the index.
        EXPECT_EQ(f.engine.recordLog().has("log", "NoAcive Ability, Car Index: " + std::to_string(r.car)),
                  !r.pickups)
            << "car " << r.car;
    }
}

TEST(AbilityMapping, TheLayerPairIsSwitchedOnAtTheFirstFrame) {
    Engine engine;
    engine.physics().ignoreLayerCollision(6, 3);  // left off by an earlier scene
    // The component stands alone here, with no label, shield or other reference set, so the first
    // frame also has to get through without them.
    engine.building([&] { engine.createObject("Car").addComponent<AbilitySystem>(); });
    engine.frame(kFrame);
    EXPECT_FALSE(engine.physics().getIgnoreLayerCollision(6, 3));
}

// --- the timed abilities ----------------------------------------------------------------------

TEST(TimedAbility, EachStartsOnAPickupAndEndsAfterItsStoredDuration) {
    struct Case {
        int car;
        float duration;
        Lines startLog, endLog;
        bool collisionsOff;
        std::optional<Color> shieldColour;
        // 20 is the fixture's own speed, so any other value marks the boost. The check after the
        // end relies on this to choose between 20 and 21.
        float speedDuring;
        int multiplierDuring;
    };
    // The colours are read from a default-constructed component. The fixture leaves both fields
    // alone, so the expectation follows the defaults if they change.
    const Color nitro = AbilitySystem{}.NitroColour, armour = AbilitySystem{}.ShieldColour;
    const Case cases[] = {
        {2,
         3,
         {"Speedster Vehicle", "This is Start of Speed Ab move speed: 7"},
         {"This is End of Speed Ab move speed: 7"},
         true,
         nitro,
         35,
         1},
        {3, 3, {"Tank Vehicle", "Start Armour Ability"}, {"End Armour Ability"}, true, armour, 20, 1},
        {1,
         6,
         {"Double Money Vehicle", "Double Coins Active"},
         {"Double Coins Inactive"},
         false,
         std::nullopt,
         20,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        AbilityFixture f(withCar(c.car, c.duration));
        f.driver->_movementSpeed = 7;  // the speed saved at a brake: only the log shows it
        const int xp = f.xp();
        size_t log = f.logSize();
        f.take(*f.pickups[0]);
        // The whole list is compared, so an extra, repeated or reordered line fails as well. The
        // boost's second line prints the 7 set above, not the current speed of 20 or 35.
        EXPECT_EQ(f.logSince(log), c.startLog);
        EXPECT_EQ(f.xp() - xp, 15);
        EXPECT_FALSE(f.pickups[0]->activeSelf());
        EXPECT_TRUE(f.indicator->activeSelf());
        EXPECT_TRUE(f.ability->timerActive);
        EXPECT_EQ(f.state("ability_active"), "true");
        EXPECT_FLOAT_EQ(f.driver->movementSpeed, c.speedDuring);
        EXPECT_EQ(f.coins->multiplier, c.multiplierDuring);
        EXPECT_EQ(f.collisionsOff(), c.collisionsOff);
        EXPECT_EQ(f.shield->activeSelf(), c.shieldColour.has_value());
        if (c.shieldColour) {
            EXPECT_EQ(f.shieldMaterial->mainColor(), *c.shieldColour);
        }
        // Double coins lets pickups onto the road at once; boost and shield only at their end.
        EXPECT_EQ(f.ability->CanSpawnPickup, c.car == 1);

        // A coin is worth the multiplier; speed gained meanwhile is dropped at the boost's end.
        const int runCoins = f.coins->run_amount;
        f.take(*f.coin);
        EXPECT_EQ(f.coins->run_amount - runCoins, c.multiplierDuring);
        // During the boost this turns 35 into 36, and the end puts back 20. Armour and double
        // coins don't touch the speed, so they finish at 21.
        f.driver->movementSpeed += 1;

        // Half way (the two takes ran 6 frames) the bar is half full.
        f.wait(c.duration / 2 - 0.2);
        EXPECT_NEAR(f.bar->transform().localScale().x, 0.5, 1e-4);
        EXPECT_NEAR(f.bar->getComponent<Image>()->fillAmount(), 0.5, 1e-4);
        EXPECT_NEAR(std::stof(f.state("ability_left")), c.duration / 2, 1e-4);

        log = f.logSize();
        // This wait stops 0.1 s before the end and the next one runs 0.1 s past it: frames 87 and
        // 93 for 3 s, 177 and 183 for 6 s. The end lines have to appear between the two.
        f.wait(c.duration / 2 - 0.1);
        EXPECT_EQ(f.logSince(log), Lines{});
        f.wait(0.2);
        EXPECT_EQ(f.logSince(log), c.endLog);
        EXPECT_FLOAT_EQ(f.driver->movementSpeed, c.speedDuring == 20 ? 21 : 20);
        EXPECT_EQ(f.coins->multiplier, 1);
        EXPECT_FALSE(f.collisionsOff());
        EXPECT_FALSE(f.shield->activeSelf());
        EXPECT_FALSE(f.indicator->activeSelf());
        EXPECT_TRUE(f.ability->CanSpawnPickup);
        EXPECT_FALSE(f.ability->timerActive);
        EXPECT_EQ(f.bar->transform().localScale().x, 1);
        EXPECT_EQ(f.state("ability_active"), "false");
        EXPECT_EQ(f.state("ability_left"), "0");

        // Once the bar is full again the next pickup starts the ability again.
        log = f.logSize();
        f.take(*f.pickups[1]);
        EXPECT_EQ(f.logSince(log), c.startLog);
    }
}

TEST(TimedAbility, DurationsNeverWrittenByTheGarageEndAtOnce) {
    for (int n : {2, 3, 1}) {
        SCOPED_TRACE("car " + std::to_string(n));
        AbilityFixture f(withCar(n));
        // A key that was never written reads as 0, and one sum covers the three timers.
        EXPECT_EQ(
            f.ability->SpeedAbilityTimer + f.ability->ArmourAbiltyTimer + f.ability->DoubleCoinAbilityTimer,
            0);
        // The pickup is still accepted, but with a length of 0 the ability has started and been
        // undone before the take's three frames are over. The checks that follow look for anything
        // left behind.
        f.take(*f.pickups[0]);
        EXPECT_FALSE(f.ability->timerActive);
        EXPECT_EQ(f.state("ability_active"), "false");
        EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
        EXPECT_EQ(f.coins->multiplier, 1);
        EXPECT_FALSE(f.collisionsOff());
        EXPECT_FALSE(f.shield->activeSelf());
        EXPECT_FALSE(f.indicator->activeSelf());
        EXPECT_EQ(f.bar->transform().localScale().x, 1);
        // The bar is ready at once: the next pickup starts the ability again.
        const int xp = f.xp();
        f.take(*f.pickups[1]);
        // The XP is the proof that the ability started again, since with no duration no other
        // trace of it remains.
        EXPECT_EQ(f.xp() - xp, 15);
    }
}

TEST(TimedAbility, APickupDuringTheCooldownIsLostEvenAfterALightCutTheBoostShort) {
    AbilityFixture f(withCar(2, 3));
    f.take(*f.pickups[0]);
    ASSERT_FLOAT_EQ(f.driver->movementSpeed, 35);

    // Entering a light ends the boost at once; the bar runs on.
    size_t log = f.logSize();
    f.pickUps->CancelSpeedAbility();
    // The number printed is the driver's saved _movementSpeed, not the speed it drives at. This
    // test leaves it unset, hence 0 where the test above sees 7.
    EXPECT_EQ(f.logSince(log), Lines{"This is End of Speed Ab move speed: 0"});
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    EXPECT_FALSE(f.shield->activeSelf());
    EXPECT_FALSE(f.collisionsOff());
    // timerActive follows the bar's cooldown and not the boost, so it stays true although the
    // speed is back at 20.
    EXPECT_TRUE(f.ability->timerActive);
    // The end scheduled at the pickup is withdrawn too. Left pending, it would still fire when the
    // 3 s are over, long after the boost was undone.
    EXPECT_FALSE(f.ability->isInvoking("EndSpeedAbility"));
    f.pickUps->CancelSpeedAbility();  // no boost runs: nothing
    EXPECT_EQ(f.logSize(), log + 1);

    // A pickup before the bar is empty is hidden without effect.
    const int xp = f.xp();
    log = f.logSize();
    f.take(*f.pickups[1]);
    EXPECT_FALSE(f.pickups[1]->activeSelf());
    EXPECT_EQ(f.logSince(log), Lines{});
    EXPECT_EQ(f.xp(), xp);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 20);
    EXPECT_FALSE(f.indicator->activeSelf());

    // Called without a pickup, the activation only complains.
    f.ability->ActivateAbilty();
    // The mark still dates from before the second take, so finding this line alone also shows that
    // the take logged nothing.
    EXPECT_EQ(f.logSince(log), Lines{"Can Not Use Ability"});

    // The two takes (6 frames) and these 90 frames make 3.2 s since the boost began, just past the
    // 3 s cooldown.
    f.wait(3);
    EXPECT_FALSE(f.ability->timerActive);
    f.take(*f.pickups[2]);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 35);
}

// --- the escape ---------------------------------------------------------------------------------

TEST(EscapeAbility, TheChargeEndsARunningChaseAtOnceOrWaitsForTheNextRedLight) {
    for (bool chased : {false, true}) {
        SCOPED_TRACE(chased ? "during a chase" : "without a chase");
        // No duration is stored because the escape is a charge without a timer, which is why
        // timerActive stays false below.
        AbilityFixture f(withCar(4));
        if (chased) {
            f.pickUps->CopIsChasing = true;
            f.cops->setActive(true);
            f.driver->movementSpeed = 30;  // the chase's extra speed
        }
        size_t log = f.logSize();
        f.take(*f.pickups[0]);
        EXPECT_EQ(f.logSince(log), Lines{"Escape Artist Vehicle"});
        EXPECT_FALSE(f.ability->timerActive);
        EXPECT_EQ(f.state("ability_active"), "false");
        EXPECT_FALSE(f.ability->CanSpawnPickup);
        EXPECT_FALSE(f.pickUps->CopIsChasing);
        EXPECT_FALSE(f.cops->activeSelf());
        // Ending the chase doesn't touch the speed at this point: the 30 set above is still there.
        EXPECT_FLOAT_EQ(f.driver->movementSpeed, chased ? 30 : 20);
        // During a chase the charge is spent within the take, so flag and indicator are off again.
        // Without one both stay on until the charge is used.
        EXPECT_EQ(f.ability->CanEscapeCop, !chased);
        EXPECT_EQ(f.state("can_escape"), chased ? "false" : "true");
        EXPECT_EQ(f.indicator->activeSelf(), !chased);
        // In the chase run the charge is already gone, so this also covers a call without a
        // charge, which has to leave everything off.
        f.ability->UseEscapeCopsAbility();
        EXPECT_FALSE(f.ability->CanEscapeCop);
        EXPECT_FALSE(f.indicator->activeSelf());
    }
}

// --- the extra button ---------------------------------------------------------------------------

TEST(ExtraButton, EachCarKeepsItsOwnButtonWhoseFirstPressActs) {
    struct Case {
        int car;
        int kept;
        const char* clip;
        bool vibrates, shoots, sirens;
    };
    const Case cases[] = {
        {2, 0, "horn", true, false, false},
        {6, 1, "gun", true, true, false},
        {4, 2, "siren", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        AbilityFixture f(withCar(c.car));
        f.ability->AdditionalAbilityButton();
        // A frame runs before the check, so it holds whether the other buttons are destroyed at
        // once or at the end of the frame.
        f.frames(1);
        for (int i = 0; i < 3; ++i) {
            // A handle reads false once its object is destroyed; a plain pointer could not be
            // tested this way.
            EXPECT_EQ(bool(f.extras[size_t(i)]), i == c.kept) << "button " << i;
            if (i == c.kept) {
                EXPECT_TRUE(f.extras[size_t(i)]->activeSelf());
            }
        }
        f.ability->AdditinalAbility();
        EXPECT_TRUE(f.soundPlayed(c.clip));
        EXPECT_EQ((f.engine.recordLog().count("vibrate") > 0), c.vibrates);
        EXPECT_EQ(f.shot->playCount(), c.shoots ? 1 : 0);
        EXPECT_EQ(f.sirens->activeSelf(), c.sirens);
        // A revive asks again: the kept button stays.
        f.ability->AdditionalAbilityButton();
        f.frames(1);
        EXPECT_TRUE(f.extras[size_t(c.kept)]);
    }
}

TEST(ExtraButton, TheSirenTogglesAndListedTwiceAButtonCountsAtItsFirstPosition) {
    AbilityFixture f(withCar(11));
    // The siren object also at position 0: its first position is not the siren's, so it goes.
    f.ability->AdditionalAbilities = {f.extras[2], f.extras[1], f.extras[2]};
    f.ability->AdditionalAbilityButton();
    f.frames(1);
    EXPECT_FALSE(f.extras[2]);
    EXPECT_FALSE(f.extras[1]);

    // The press works with no button left: what it does follows from the car's index, not from the
    // button objects.
    f.ability->AdditinalAbility();
    EXPECT_TRUE(f.sirens->activeSelf());
    EXPECT_EQ(f.effectsPlaying(), 1);
    f.ability->AdditinalAbility();
    EXPECT_FALSE(f.sirens->activeSelf());
    // No frame has run since the first press, so the silence comes from the second press stopping
    // the siren and not from its 4 s clip running out.
    EXPECT_EQ(f.effectsPlaying(), 0);
}

}  // namespace
