// The garage screen: first frame, wallets, the purchase dialogue and its mends, tabs and panels,
// underglow, stance and rims of the preview, and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "garage/GarageFixture.h"
#include "shell/PlayerLevelSystem.h"
#include "support/ForwardingStore.h"

namespace {

// Drives the garage screen through GarageFixture: a test seeds the store, runs a first frame in
// which the screen restores the saved visit, then calls the screen or presses its controls and
// compares store, widgets, preview, log and printed state. Seeds and slider ranges must be in
// place before that first frame, because the restore reads them there. Purchases take two steps,
// an offer that stays pending and a confirm that checks it again against the store. A forwarding
// store that fails on demand shows that a purchase is written whole or not at all.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ShopScreen, FirstFrameRestoresTheVisitInOrder) {
    struct Case {
        const char* what;
        bool bindStance;
        // The full drop is 0.1, so a restored slider of 0.5 gives 0.05. Unbound, the slider still
        // shows 0.5 but the chassis stays at its start height.
        float expectedDrop;  // the slider restore reaches the preview only through its change event
    } cases[] = {{"slider bound to updatestance", true, 0.05f}, {"slider not bound", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GarageOptions o;
        o.bindStance = c.bindStance;
        GarageFixture f(
            [](Store& s) {
                s.setInt("Main Amount", 1234);
                s.setInt("TotalPassengerCount", 7);
                s.setInt("ActiveCar", 2);
                s.setInt("ActiveRimIndex", 1);
                s.setFloat("Suspension", 0.5f);
            },
            std::move(o));
        // Painted before the first frame, so that the colour sample has a value other than a
        // default to pick up from the taxi's material.
        f.taxi.setColor("_Color", Color::red());
        f.frame();
        EXPECT_EQ(f.coins->text, "1234");
        EXPECT_EQ(f.coinsShadow->text, "1234");
        EXPECT_EQ(f.shop->Passengers, 7);
        EXPECT_EQ(f.shownModel(), 2);
        EXPECT_EQ(f.state("shop.car"), "2");
        EXPECT_EQ(f.taxi.texture("_Car_Tex"), "Tex2");
        EXPECT_EQ(f.sample1->color, Color::red());
        EXPECT_EQ(f.state("shop.rims"), "1,1,1");
        EXPECT_EQ(f.stance->value(), 0.5f);
        EXPECT_TRUE(has(f.logLines(), "Stance save: 0.5"));
        // y0 is taken before any stance, so the drop is measured from the scene's height.
        EXPECT_NEAR(f.chassis->transform().localPosition().y, kGarageChassisY - c.expectedDrop, 1e-6f);
        EXPECT_FALSE(f.store().hasKey("UnderglowSave")) << "the first frame stores nothing";
    }
}

TEST(ShopScreen, EntriesMayCallInBeforeOrAfterTheScreensFirstFrame) {
    for (bool screenFirst : {true, false}) {
        SCOPED_TRACE(screenFirst ? "screen created first" : "effects and rig created first");
        GarageOptions o;
        o.screenFirst = screenFirst;
        // An entry's first frame that previews a car before the screen has started.
        o.earlyCaller = [](ShopUIManager& shop) {
            // Setting the slider without its change event leaves UpdateCars as the one call that
            // can apply the early stance, here the full one.
            shop.StanceBar->setValueWithoutNotify(1);
            shop.UpdateCars(1);
        };
        GarageFixture f({}, std::move(o));
        f.frame();
        // The slider then restores 0 from the store: the chassis is back at the scene's height,
        // not 0.1 below a start height taken after the early stance.
        EXPECT_NEAR(f.chassis->transform().localPosition().y, kGarageChassisY, 1e-6f);
        // The screen must end up with the fixture's effects object in both creation orders.
        EXPECT_EQ(f.shop->SEM.get(), f.sem);
    }
}

TEST(ShopScreen, UnderglowRestoreAndSave) {
    // Stands in for a missing, unreadable or white entry. White counts as "nothing chosen" with or
    // without an alpha part, as FFFFFF80 and FFFFFF show.
    const Color def{0, 0.5f, 1, 0.5f};
    struct Case {
        const char* stored;  // nullptr: no key
        Color picker;
    } cases[] = {
        {nullptr, def},
        {"FFFFFF80", def},
        {"FFFFFF", def},
        {"FF0000FF", {1, 0, 0, 0.5f}},
        {"00FF0040", {0, 1, 0, 0.5f}},
        {"not a colour", def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        GarageFixture f([&](Store& s) {
            if (c.stored) s.setString("UnderglowSave", c.stored);
        });
        f.frame();
        EXPECT_EQ(f.picker->color(), c.picker);
        EXPECT_EQ(f.glow.mainColor(), c.picker) << "the material follows the picker";
    }
    // Leaving stores the picker and the slider, untouched or not; clamping is the slider's own.
    GarageFixture f([](Store& s) { s.setString("UnderglowSave", "FF0000FF"); });
    // Widened so that 1.4 gets past the slider. The screen stores that raw value, although the
    // stance it shows stops at 1.
    f.stance->setRange(0, 2);
    f.frame();
    f.stance->setValue(1.4f);
    f.shop->Button_Play();
    // What is saved is the picker's colour, not the string that was read: its alpha of 0.5 is
    // 127.5 of 255, which rounds up to 128, hex 80, so FF0000FF returns as FF000080.
    EXPECT_EQ(f.store().getString("UnderglowSave"), "FF000080");
    EXPECT_EQ(f.store().getFloat("Suspension"), 1.4f);
}

TEST(ShopScreen, StanceTable) {
    struct Case {
        float slider;
        float drop, roll;
    } cases[] = {{0.5f, 0.05f, 10}, {1.4f, 0.1f, 20}, {-0.3f, 0, 0}, {1, 0.1f, 20}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        GarageFixture f;
        // A range beyond 0..1 on both sides lets 1.4 and -0.3 reach the stance code, so its own
        // limit is tested and not the slider's.
        f.stance->setRange(-1, 2);
        f.frame();
        f.stance->setValue(c.slider);
        EXPECT_NEAR(f.chassis->transform().localPosition().y, kGarageChassisY - c.drop, 1e-6f);
        Vec3 l = f.wheelL->transform().localEulerAngles(), r = f.wheelR->transform().localEulerAngles();
        EXPECT_NEAR(l.y, 180, 1e-3f);
        EXPECT_NEAR(l.z, c.roll, 1e-3f);
        EXPECT_NEAR(r.y, 0, 1e-3f) << "the right wheels' own yaw is overridden";
        EXPECT_NEAR(r.z, c.roll, 1e-3f);
        // Another car keeps the slider's stance.
        f.shop->UpdateCars(1);
        EXPECT_NEAR(f.chassis->transform().localPosition().y, kGarageChassisY - c.drop, 1e-6f);
    }
}

TEST(ShopScreen, RimsOnePerMountWhateverTheCarAndABadIndexShowsRimZero) {
    GarageFixture f([](Store& s) { s.setInt("ActiveCar", 2); });
    f.frame();
    // Repeated updates must replace the rims and not stack them: after three calls each mount
    // holds a single Rim2.
    for (int i = 0; i < 3; ++i) {
        f.store().setInt("ActiveRimIndex", 2);
        f.shop->UpdateRims();
    }
    f.frame();
    for (Object* m : {f.mounts[0], f.mounts[1], f.tankMounts[0]})
        EXPECT_EQ(rimsOn(*m), std::vector<std::string>{"Rim2"}) << "car 2 fills the extra mount too";

    // There is no template 9, so the screen falls back to rim 0 on the mounts. The log is emptied
    // first because the whole of it is compared below: one message in total, not one per mount.
    f.store().setInt("ActiveRimIndex", 9);
    f.engine.recordLog().clear();
    f.shop->UpdateRims();
    f.frame();
    EXPECT_EQ(rimsOn(*f.mounts[1]), std::vector<std::string>{"Rim0"});
    EXPECT_EQ(f.state("shop.rims"), "0,0,0");
    EXPECT_EQ(f.logLines(), std::vector<std::string>{"ShopUIManager: no rim template 9; rim 0 is shown"});
    EXPECT_EQ(f.store().getInt("ActiveRimIndex"), 9) << "the store is not rewritten";
}

TEST(ShopScreen, PurchaseKinds) {
    struct Case {
        const char* what;
        int price;
        const char* key;
        // An index of 100 means the offer holds no car, or no rim. With 100 in both, as for a
        // colour or an unlock, the purchase sets its key and leaves ActiveCar and ActiveRimIndex
        // alone.
        int car, rim;
        int coinsAfter, passengersAfter;
        int activeCar, activeRim;
        int buyEffects;
        bool passengerColour;
    } cases[] = {
        {"coin car", 4000, "Car02", 2, 100, 6000, 60, 2, 0, 1, false},
        {"rim", 1500, "Rim03", 100, 2, 8500, 60, 0, 2, 1, false},
        {"colour", 800, "Paint_Red", 100, 100, 9200, 60, 0, 0, 0, false},
        {"unlock", 5000, "UnlockSlogan", 100, 100, 5000, 60, 0, 0, 0, false},
        {"car 8 in passengers", 50, "Car08", 8, 100, 10000, 10, 8, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GarageFixture f([](Store& s) {
            s.setInt("Main Amount", 10000);
            s.setInt("TotalPassengerCount", 60);
        });
        f.frame();
        // Shown by hand, so that the check below can tell a purchase that hides the lock from one
        // that leaves it.
        f.lock->setActive(true);
        f.shop->OpenPurchaseDialouge(c.price, c.key, c.car, c.rim);
        EXPECT_TRUE(f.dialogue->activeSelf());
        EXPECT_EQ(f.price->text, std::to_string(c.price));
        EXPECT_EQ(f.price->color, c.passengerColour ? f.shop->PassengerCol : f.shop->CoinsCol);
        ASSERT_TRUE(f.press(*f.confirm));
        Store& s = f.store();
        EXPECT_EQ(s.getInt("Main Amount"), c.coinsAfter);
        EXPECT_EQ(f.coins->text, std::to_string(c.coinsAfter));
        EXPECT_EQ(s.getInt("TotalPassengerCount"), c.passengersAfter);
        EXPECT_EQ(s.getInt(c.key), 1);
        EXPECT_EQ(s.getInt("ActiveCar"), c.activeCar);
        EXPECT_EQ(s.getInt("ActiveRimIndex"), c.activeRim);
        // An active car at or above kGarageCars has no model in this scene, and then none is shown
        // (-1).
        EXPECT_EQ(f.shownModel(), c.activeCar < kGarageCars ? c.activeCar : -1)
            << "the preview changes only for a car";
        EXPECT_EQ(f.state("shop.rims"), std::to_string(c.activeRim) + "," + std::to_string(c.activeRim) +
                                            "," + std::to_string(c.activeRim));
        EXPECT_EQ(f.buyFx->playCount(), c.buyEffects);
        EXPECT_EQ(f.lock->activeSelf(), c.car == 100) << "a bought car hides the lock";
        EXPECT_FALSE(f.dialogue->activeSelf());
        EXPECT_EQ(f.purchaseEvents, 1);
        EXPECT_EQ(s.getInt("PlayerLevel"), 1);
        // One purchase earns 15 experience points whatever its kind or price.
        EXPECT_EQ(s.getInt("CurrentXP"), 15);
        EXPECT_EQ(f.state("shop.pending"), "none");
    }
}

TEST(ShopScreen, TheLastOfferIsTheOneBought) {
    GarageFixture f([](Store& s) { s.setInt("Main Amount", 10000); });
    f.frame();
    f.shop->OpenPurchaseDialouge(4000, "Car02", 2, 100);
    // A second offer replaces the pending one without a cancel. Just its 1000 is taken, 10000 -
    // 1000 = 9000, and the first offer's key is never written.
    f.shop->OpenPurchaseDialouge(1000, "Rim02", 100, 1);
    EXPECT_EQ(f.state("shop.pending"), "1000,Rim02,100,1");
    f.press(*f.confirm);
    EXPECT_EQ(f.store().getInt("Main Amount"), 9000);
    EXPECT_EQ(f.store().getInt("Rim02"), 1);
    EXPECT_FALSE(f.store().hasKey("Car02"));
}

TEST(ShopScreen, ConfirmsThatWouldBreakTheEconomyBuyNothing) {
    struct Case {
        const char* what;
        std::function<void(GarageFixture&)> between;  // after the offer, before the confirm
        const char* line;
    } cases[] = {
        {"coins spent elsewhere since the offer",
         [](GarageFixture& f) { f.store().setInt("Main Amount", 3999); }, "Too poor for Item"},
        {"passengers gone since the offer",
         [](GarageFixture& f) {
             // The coin offer is dropped and a car 8 offer made in its place, so that the
             // passenger count is what gets checked; 49 is one short of 50.
             f.shop->PurchaseCancel();
             f.shop->OpenPurchaseDialouge(50, "Car02", 8, 100);
             f.store().setInt("TotalPassengerCount", 49);
         },
         "Too poor for Item"},
        {"key set since the offer", [](GarageFixture& f) { f.store().setInt("Car02", 1); },
         "ProcessPurchase: Car02 is already owned"},
        {"cancelled first", [](GarageFixture& f) { f.shop->PurchaseCancel(); },
         "ProcessPurchase: no purchase is pending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GarageFixture f([](Store& s) {
            s.setInt("Main Amount", 5000);
            s.setInt("TotalPassengerCount", 60);
        });
        f.frame();
        f.shop->OpenPurchaseDialouge(4000, "Car02", 2, 100);
        c.between(f);
        // Taken after the change in between, so that change belongs to the expected state and a
        // difference can come only from the confirm.
        auto before = f.store().entries();
        f.engine.recordLog().clear();
        // Called directly and not through the button, so that the cancelled case gets here as
        // well, with its dialogue already closed.
        f.shop->ProcessPurchase();
        f.frame();
        EXPECT_TRUE(has(f.logLines(), c.line));
        EXPECT_EQ(f.store().entries().size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(f.store().entries()[i].sameValue(before[i]));
        EXPECT_FALSE(f.dialogue->activeSelf());
        EXPECT_EQ(f.purchaseEvents, 0);
        EXPECT_EQ(f.state("shop.pending"), "none");
    }
}

TEST(ShopScreen, ASecondConfirmBuysNothingMoreAndDeductionsStopAtZero) {
    GarageFixture f([](Store& s) { s.setInt("Main Amount", 9000); });
    f.frame();
    f.shop->OpenPurchaseDialouge(4000, "Car02", 2, 100);
    f.shop->ProcessPurchase();
    // 9000 would pay for the car twice, so the 5000 left shows that the first confirm used up the
    // pending offer, not that the money ran out.
    f.shop->ProcessPurchase();
    EXPECT_EQ(f.store().getInt("Main Amount"), 5000);
    EXPECT_EQ(f.store().getInt("CurrentXP"), 15);
    EXPECT_EQ(f.purchaseEvents, 1);

    // 5000 - 6000 would be -1000; the stored amount stops at 0. Passengers, already 0 here, behave
    // the same way.
    f.shop->DeductCoins(6000);
    EXPECT_EQ(f.store().getInt("Main Amount"), 0);
    f.shop->DeductPassengers(1);
    EXPECT_EQ(f.store().getInt("TotalPassengerCount"), 0);
}

// A store whose writes fail from the n-th on, as a process killed in the middle of a purchase
// leaves the file: the batch must keep none of the purchase.
class FailingStore : public ForwardingStore {
public:
    // Too high to be reached, so the fixture's own writes succeed until a test lowers it.
    int failFrom = 1 << 30;
    int writes = 0;

private:
    void onSet(std::string_view, const std::function<void()>& write) override {
        // Counts before it compares, so with failFrom = 2 the first write passes, and the second
        // and later ones throw without touching the store beneath.
        if (++writes >= failFrom) throw StoreError("prefs.db: write failed");
        write();
    }
};

TEST(ShopScreen, APurchaseCutShortKeepsNoneOfItsWrites) {
    // Writes of a car purchase: coins, key, ActiveCar, then the experience service's.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("the purchase's write " + std::to_string(n) + " fails");
        auto owned = std::make_unique<FailingStore>();
        // The options and then the fixture take over ownership; this plain pointer stays usable
        // only while the fixture lives.
        FailingStore* store = owned.get();
        GarageOptions o;
        o.store = std::move(owned);
        GarageFixture f([](Store& s) { s.setInt("Main Amount", 5000); }, std::move(o));
        f.frame();
        f.shop->OpenPurchaseDialouge(4000, "Car02", 2, 100);
        auto before = f.store().entries();
        // Restarts the count after seeding, first frame and offer, so that n numbers the
        // purchase's own writes. With n = 4 the coins, key and ActiveCar are already written and
        // must all be undone.
        store->writes = 0;
        store->failFrom = n;
        // The error must reach the caller: the purchase rolls back but does not swallow it.
        EXPECT_THROW(f.shop->ProcessPurchase(), StoreError);
        auto after = f.store().entries();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i].sameValue(before[i])) << after[i].key;
    }
}

TEST(ShopScreen, TheDialogueIsModal) {
    GarageFixture f([](Store& s) { s.setInt("Main Amount", 5000); });
    f.other->getComponent<Button>()->interactable = true;
    Object& off = f.engine.createObject("AlreadyOff");
    // Switched off before the dialogue opens. Closing must restore the earlier state of each
    // control, and not simply switch all of them on.
    off.addComponent<Button>().interactable = false;
    f.frame();
    f.shop->OpenPurchaseDialouge(100, "Rim02", 100, 1);
    EXPECT_FALSE(f.engine.input().pointer().press(*f.other));
    EXPECT_FALSE(f.engine.input().pointer().slide(f.stance->object(), 0.5f));
    EXPECT_TRUE(f.press(*f.cancel));
    EXPECT_TRUE(f.engine.input().pointer().press(*f.other));
    EXPECT_FALSE(off.getComponent<Button>()->interactable) << "a control that was off stays off";
    // Opened again to close by the other way out: confirming has to release the blocked controls
    // just as cancelling does.
    f.shop->OpenPurchaseDialouge(100, "Rim02", 100, 1);
    EXPECT_TRUE(f.press(*f.confirm));
    EXPECT_TRUE(f.engine.input().pointer().press(*f.other));
}

TEST(ShopScreen, TabsAndPanels) {
    GarageFixture f;
    f.frame();
    const Color grey{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1};
    // 5 and -1 match no tab: all pages are hidden and all tabs turn white, with no index out of
    // bounds.
    for (int tab : {1, 0, 2, 5, -1}) {
        SCOPED_TRACE(tab);
        f.shop->ShopTabClicked(tab);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.pages[size_t(i)]->activeSelf(), i == tab);
            EXPECT_EQ(f.tabs[size_t(i)]->color, i == tab ? grey : Color::white());
        }
    }
    struct Step {
        void (ShopUIManager::*toggle)();
        bool p1, p2, rims, stats;
    } steps[] = {
        {&ShopUIManager::ToggleColourPanel1, true, false, false, false},
        {&ShopUIManager::ToggleStatsPanel, true, false, false, true},
        {&ShopUIManager::ToggleColourPanel2, false, true, false, true},
        {&ShopUIManager::ToggleColourPanel2, false, false, false, true},
        {&ShopUIManager::ToggleColourPanel1, true, false, false, true},
        {&ShopUIManager::ToggleRimsPanel, false, false, true, true},
        {&ShopUIManager::ToggleStatsPanel, false, false, true, false},
        {&ShopUIManager::ToggleRimsPanel, false, false, false, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        (f.shop->*steps[i].toggle)();
        EXPECT_EQ(f.panel1->activeSelf(), steps[i].p1);
        EXPECT_EQ(f.panel2->activeSelf(), steps[i].p2);
        EXPECT_EQ(f.rimsPanel->activeSelf(), steps[i].rims);
        EXPECT_EQ(f.stats->activeSelf(), steps[i].stats);
    }
}

TEST(ShopScreen, DevelopmentKeyMAddsTenThousandStoredAtOnce) {
    GarageFixture f([](Store& s) { s.setInt("Main Amount", 5); });
    f.frame();
    for (int i = 1; i <= 3; ++i) {
        f.engine.input().tapKey(Key::M);
        f.frame();
        // A further frame without a new tap must add nothing: the amounts are 10005, 20005 and
        // 30005, one step per tap.
        f.frame();
        EXPECT_EQ(f.store().getInt("Main Amount"), 5 + 10000 * i);
        EXPECT_EQ(f.coins->text, std::to_string(5 + 10000 * i));
    }
}

TEST(ShopScreen, LeavingByPlayLoadsTheFirstSceneAndLeavesTheTimeScale) {
    GarageFixture f;
    f.engine.addScene("Launch", [](Engine&) {});
    f.engine.setTimeScale(0.5f);
    f.frame();
    f.shop->Button_Play();
    f.frame();
    EXPECT_EQ(f.engine.scene().name(), "Launch");
    EXPECT_EQ(f.engine.time().timeScale, 0.5f);
    // A missing key reads as 0 too, so this value alone proves no write; the hasKey check after it
    // does.
    EXPECT_EQ(f.engine.store().getFloat("Suspension"), 0.0f);
    EXPECT_TRUE(f.engine.store().hasKey("Suspension")) << "stored even when the slider was not touched";
}

}  // namespace
