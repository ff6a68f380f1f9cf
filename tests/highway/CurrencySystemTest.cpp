// Run coins and the stored balance: coin pickups, additions, deductions and the labels.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "highway/CurrencySystem.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "shell/SoundManager.h"

namespace {

// The car with its coins component, labels, coin icon and spark; the sound manager; and coins
// laid along the road, 10 units apart from z = 10. The car is teleported onto a coin to take it.
struct CoinFixture {
    Engine engine;
    CurrencySystem* coins = nullptr;
    Object* car = nullptr;
    Text* label = nullptr;
    Text* shadow = nullptr;
    Animator* icon = nullptr;
    ParticleEffect* spark = nullptr;
    // Holds one entry per tag in tag order, so an index into it is also the number in the coin's
    // name.
    std::vector<Object*> road;

    // A storedBalance of -1 leaves the key out of the store, as on a first launch. Any negative
    // value does the same, so a test that needs a negative balance must write it to the store
    // itself. Each tag becomes one coin, and an empty list gives a bare road.
    explicit CoinFixture(int storedBalance = -1, std::vector<std::string> tags = {"Coin"},
                         bool withSound = true) {
        // Written before the component exists, so its first frame already finds the balance.
        if (storedBalance >= 0) engine.store().setInt("Main Amount", storedBalance);
        // The references are set in the same callback that creates the components, ahead of the
        // first frames at the end of the constructor.
        engine.building([&] {
            if (withSound) {
                Object& sound = engine.createObject("SoundManager");
                auto& effects = sound.addComponent<AudioSource>();
                sound.addComponent<SoundManager>()._effectsSource = &effects;
            }
            label = &engine.createObject("CoinBalance").addComponent<Text>();
            shadow = &engine.createObject("CoinBalanceShadow").addComponent<Text>();
            Object& iconObject = engine.createObject("CoinIcon");
            icon = &iconObject.addComponent<Animator>();

            car = &engine.createObject("Car");
            car->setTag("Player");
            car->addComponent<BoxCollider>(Vec3{2, 1, 4}).isTrigger = true;
            car->addComponent<Rigidbody>().isKinematic = true;
            spark = &engine.createObject("Spark_CoinPickup", car).addComponent<ParticleEffect>();
            spark->looping = false;
            coins = &car->addComponent<CurrencySystem>();
            coins->run_amount_text = label;
            coins->run_amount_shadow = shadow;
            coins->coinIcon = &iconObject;
            coins->Spark_CoinPickup = spark;
            coins->_coinCollectClip = "coin";

            for (size_t i = 0; i < tags.size(); ++i) {
                Object& coin = engine.createObject("Coin" + std::to_string(i));
                coin.setTag(tags[i]);
                // Coin i stands at z = 10 * (i + 1), so index 0 is at 10 and index 3 at 40. The
                // car starts short of them all.
                coin.transform().setPosition({0, 0, 10.0f * float(i + 1)});
                coin.addComponent<BoxCollider>().isTrigger = true;
                road.push_back(&coin);
            }
        });
        frames();
    }
    void frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    // The car's box reaches 2 units either way from its centre and the coins are 10 apart, so
    // landing on one doesn't touch its neighbours.
    void driveOnto(size_t coin) {
        car->transform().setPosition(road.at(coin)->transform().position());
        frames();
    }
    // z = -50 is well behind the first coin, so a later driveOnto() is a fresh contact and not a
    // continued one.
    void driveOff() {
        car->transform().setPosition({0, 0, -50});
        frames();
    }
    int stored() { return engine.store().getInt("Main Amount"); }
    size_t sounds() { return engine.recordLog().count("sound"); }
    // Gives each score record as "board=value", in the order reported.
    std::vector<std::string> scores() {
        std::vector<std::string> out;
        for (auto& r : engine.recordLog().records)
            if (r.kind == "score") out.push_back(r.fields.at(0) + "=" + r.fields.at(1));
        return out;
    }
};

TEST(CurrencySystem, FirstFrameShowsAndReportsTheStoredBalance) {
    struct Case {
        int stored;  // -1: missing (first launch)
        const char* shown;
    } cases[] = {{-1, "0"}, {0, "0"}, {1234, "1234"}, {INT_MAX, "2147483647"}};
    for (auto c : cases) {
        CoinFixture f(c.stored);
        EXPECT_EQ(f.label->text, c.shown);
        EXPECT_EQ(f.shadow->text, c.shown);
        // The whole list is compared after the fixture's two frames, so a report repeated on the
        // second frame would fail here.
        EXPECT_EQ(f.scores(),
                  std::vector<std::string>{std::string("leaderboard_highest_coin_balance=") + c.shown});
        EXPECT_EQ(f.coins->run_amount, 0);
        EXPECT_EQ(f.coins->multiplier, 1);
        EXPECT_EQ(f.engine.store().hasKey("Main Amount"), c.stored >= 0) << "no default is written";
    }
}

// One coin of each kind: only "Coin" and "Coin2" count, by the multiplier, in the run and the store.
TEST(CurrencySystem, ACoinRaisesRunAndBalanceTogetherByTheMultiplier) {
    struct Case {
        const char* tag;
        int multiplier;
        int stored;
        int run, balance;
    } cases[] = {
        {"Coin", 1, -1, 1, 1},    {"Coin2", 1, 5, 1, 6},       {"Coin", 2, 10, 2, 12},
        {"Coin2", 2, 10, 2, 12},  {"Obstruction", 1, 5, 0, 5}, {"CoinRow", 1, 5, 0, 5},
        {"Untagged", 2, 5, 0, 5},
    };
    // A new fixture for each row, so the play, trigger and sound counts start from zero.
    for (auto c : cases) {
        CoinFixture f(c.stored, {c.tag});
        // Set after the first frames, which leave the multiplier at 1. With 10 stored, a coin at
        // multiplier 2 gives a run of 2 and a balance of 12.
        f.coins->multiplier = c.multiplier;
        f.driveOnto(0);
        const bool taken = c.run > 0;
        const std::string row = std::string(c.tag) + " x" + std::to_string(c.multiplier);
        EXPECT_EQ(f.coins->run_amount, c.run) << row;
        EXPECT_EQ(f.stored(), c.balance) << row;
        EXPECT_EQ(f.coins->main_amount, c.balance) << row;
        EXPECT_EQ(f.label->text, std::to_string(c.balance)) << row;
        EXPECT_EQ(f.shadow->text, std::to_string(c.balance)) << row;
        // A taken coin is hidden; an object with another tag stays on the road.
        EXPECT_EQ(f.road[0]->activeSelf(), !taken) << row;
        EXPECT_EQ(f.sounds(), taken ? 1u : 0u) << row;
        EXPECT_EQ(f.spark->playCount(), taken ? 1 : 0) << row;
        EXPECT_EQ(f.icon->firedCount("isRotating"), taken ? 1 : 0) << row;
    }
}

TEST(CurrencySystem, ARowOfCoinsAndTheFixedAmountsOfOtherGains) {
    CoinFixture f(100, {"Coin", "Coin2", "Coin", "Coin"});
    f.driveOnto(0);
    f.driveOnto(1);
    f.coins->multiplier = 2;  // double coins from here on
    f.driveOnto(2);
    // A pick-up point's 3 coins are not doubled; another component's change to the store is not lost.
    f.coins->run_amount = f.coins->Addition_Function(3, f.coins->run_amount);
    f.coins->Ulko_AddCoins(3);
    // Before this line the balance is 100 + 1 + 1 + 2 + 3 = 107, and the store then holds 157. The
    // last coin must make it 159; adding to a remembered 107 would give 109 and lose the 50.
    f.engine.store().setInt("Main Amount", f.stored() + 50);
    f.driveOnto(3);
    EXPECT_EQ(f.coins->run_amount, 1 + 1 + 2 + 3 + 2);
    EXPECT_EQ(f.stored(), 100 + 1 + 1 + 2 + 3 + 50 + 2);
    EXPECT_EQ(f.label->text, std::to_string(f.stored()));
    // Four coins and the pick-up point's gain turn the icon; the direct write to the store does
    // not.
    EXPECT_EQ(f.icon->firedCount("isRotating"), 5);
    // Only the four road coins make a sound.
    EXPECT_EQ(f.sounds(), 4u);

    StateWriter w;
    f.coins->writeState(w);
    EXPECT_EQ(w.fields(), (std::vector<std::pair<std::string, std::string>>{
                              {"run_coins", "9"}, {"multiplier", "2"}, {"balance", "159"}}));
}

TEST(CurrencySystem, AHiddenCoinIsTakenOnlyOnceUntilShownAgain) {
    CoinFixture f(0);
    f.driveOnto(0);
    // Leaving first matters: if the car stayed put, the coin could go uncounted merely because no
    // new contact began.
    f.driveOff();
    f.driveOnto(0);
    EXPECT_EQ(f.coins->run_amount, 1) << "the hidden coin is not collected again";
    f.road[0]->setActive(true);  // the lane content shows it again, under the car
    f.frames();
    EXPECT_EQ(f.coins->run_amount, 2);
    EXPECT_EQ(f.stored(), 2);
}

TEST(CurrencySystem, WithoutTheSoundManagerACoinIsStillPaid) {
    CoinFixture f(0, {"Coin"}, /*withSound=*/false);
    f.driveOnto(0);
    EXPECT_EQ(f.coins->run_amount, 1);
    EXPECT_EQ(f.stored(), 1);
    // Exactly one line is expected over the first frames and the pickup together.
    EXPECT_EQ(f.engine.recordLog().logLines(),
              std::vector<std::string>{"CurrencySystem: the sound manager is missing"});
}

TEST(CurrencySystem, DeductionsNeverGoBelowZero) {
    // Covers a deduction above, equal to and below the balance, and a missing balance. In the last
    // row 0 - INT_MIN would be 2147483648, one more than an int holds, so the result is held at
    // INT_MAX.
    struct Case {
        int stored;  // -1: missing
        int deduct;
        int expected;
    } cases[] = {
        {5, 9000, 0},          {5, 0, 5}, {5, 5, 0}, {5, 3, 2}, {-1, 1, 0}, {-1, 0, 0}, {INT_MAX, INT_MAX, 0},
        {0, INT_MIN, INT_MAX},
    };
    for (auto c : cases) {
        CoinFixture f(c.stored, {});
        // Replaces the text from the first frame, so that even a deduction of 0 has to write the
        // label again. No frame runs before the check, so the call itself must do it.
        f.label->text = "stale";
        f.coins->Ulko_DeductCoins(c.deduct);
        const std::string row = std::to_string(c.stored) + " - " + std::to_string(c.deduct);
        EXPECT_EQ(f.stored(), c.expected) << row;
        EXPECT_EQ(f.label->text, std::to_string(c.expected)) << row << ": the labels are refreshed";
        EXPECT_EQ(f.coins->run_amount, 0) << row;
    }
}

TEST(CurrencySystem, SumsAreHeldAtTheLargest32BitValue) {
    // One below the limit: the first coin reaches INT_MAX exactly, and the second would overflow.
    CoinFixture f(INT_MAX - 1, {"Coin", "Coin"});
    f.driveOnto(0);
    EXPECT_EQ(f.stored(), INT_MAX);
    f.driveOnto(1);
    EXPECT_EQ(f.stored(), INT_MAX) << "held, not wrapped to a debt";
    EXPECT_EQ(f.label->text, "2147483647");
    f.coins->Ulko_AddCoins(INT_MAX);
    EXPECT_EQ(f.stored(), INT_MAX);
    // The run total is added up through the same function, so it has the same limit.
    EXPECT_EQ(f.coins->Addition_Function(1, INT_MAX), INT_MAX);
    // A negative amount is accepted and lowers the balance.
    f.coins->Ulko_AddCoins(-5);
    EXPECT_EQ(f.stored(), INT_MAX - 5);
    // The lower end is held as well: INT_MIN - 1 stays INT_MIN. Unlike a deduction, adding a
    // negative amount does not stop at zero.
    f.engine.store().setInt("Main Amount", INT_MIN);
    f.coins->Ulko_AddCoins(-1);
    EXPECT_EQ(f.stored(), INT_MIN);
}

}  // namespace
