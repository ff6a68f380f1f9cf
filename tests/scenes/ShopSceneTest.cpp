// "Shop_Scene" as built: its data checks, the names the driver presses, and the garage's
// scenario scripts through the real `taxi` binary.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "garage/ShopUIManager.h"
#include "garage/Shop_Item_Car.h"
#include "garage/Shop_Item_Rim.h"
#include "platform/Engine.h"
#include "scenes/Catalogue.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

// The real catalogue must come back without a problem first, so whatever the second call reports
// can only come from the three edits made in between.
TEST(ShopScene, CatalogueChecksNameEachFault) {
    EXPECT_EQ(catalogueProblems(catalogueCars(), catalogueRims(), cataloguePaints(), catalogueUnlocks()),
              std::vector<std::string>{});
    // `auto` takes copies, so the faults planted below stay in this test and the catalogue the
    // scene is built from is untouched.
    auto cars = catalogueCars();
    auto rims = catalogueRims();
    cars[3].price = -1;
    // The clash is between a rim and a car on purpose: keys must be unique across both lists, not
    // just within one.
    rims[2].key = "Car05";
    // An entry's index must equal its position in the list, so the car at place 4 with index 9 is
    // reported.
    cars[4].carIndex = 9;
    auto problems = catalogueProblems(cars, rims, {}, {});
    // Comparing whole vectors pins the wording, the order and the number of messages: one line per
    // fault, and none for the empty paint and unlock lists.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"Car03: price -1 is below 0", "Car04: car index is not its place",
                                        "the key Car05 is used twice"}));
}

TEST(ShopScene, EveryEntryIsPressableByItsKeyAndNothingElseSharesIt) {
    Engine engine;
    registerScenes(engine, GameConfig{});
    ASSERT_TRUE(engine.loadScene("Shop_Scene"));
    std::map<std::string, int> names;
    // Counting by name catches both failures below: an absent key reads as 0 through `operator[]`,
    // a shared one as 2 or more, and only 1 passes.
    for (auto& o : engine.objects()) ++names[o->name()];
    for (const CatalogueCar& c : catalogueCars()) {
        EXPECT_EQ(names[c.key], 1) << c.key;
        // With `true` the lookup reaches inactive objects too, so an entry that is hidden after
        // loading is still checked.
        Object* entry = engine.find(c.key, true);
        ASSERT_NE(entry, nullptr);
        auto* item = entry->getComponent<Shop_Item_Car>();
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->CarIndex, c.carIndex);
        EXPECT_EQ(item->Price, c.price);
        EXPECT_NE(engine.find(c.key + "_Price", true), nullptr);
        EXPECT_NE(engine.find(c.key + "_PriceBG", true), nullptr);
    }
    for (const CatalogueRim& r : catalogueRims()) {
        EXPECT_EQ(names[r.key], 1) << r.key;
        Object* entry = engine.find(r.key, true);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->getComponent<Shop_Item_Rim>(), nullptr) << r.key;
    }
    Object* canvas = engine.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->tag(), "MainCNV");
    auto* shop = canvas->getComponent<ShopUIManager>();
    ASSERT_NE(shop, nullptr);
    // Since each car's index is its place in the catalogue, equal sizes mean that no car index
    // runs past the end of the meshes.
    EXPECT_EQ(shop->Meshes.size(), catalogueCars().size());
    EXPECT_EQ(shop->TankRimTransform.size(), 2u);
}

TEST(ShopScene, ScenarioScriptsRunCleanOnAFreshStore) {
    for (const char* script : {"garage_purchase.taxi", "garage_catalogue.taxi", "garage_slogan.taxi"}) {
        // A new folder on each pass gives every script its own store, so a purchase in one cannot
        // change the coins or owned items the next one starts with.
        TempDir dir;
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--seed", "1", "--quiet", "--script",
                               std::string(TAXI_SCENARIOS) + "/" + script});
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.out << run.err;
        // The output is searched as well as the exit code, so a run that ends with 0 but prints
        // "missing" still fails.
        EXPECT_EQ(run.out.find("missing"), std::string::npos) << script << "\n" << run.out;
    }
}

TEST(ShopScene, ACatalogueVisitStoresExactlyItsKeys) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--quiet", "--script",
                           std::string(TAXI_SCENARIOS) + "/garage_catalogue.taxi"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Each record is kind, key, type and value separated by tabs, listed in byte order of the key.
    // A new entry has to go in at its sorted place.
    std::vector<std::string> expected{"pref\tAbility_Armour\tfloat\t3",
                                      "pref\tAbility_Double\tfloat\t6",
                                      "pref\tAbility_Speed\tfloat\t6",
                                      "pref\tActiveCar\tint\t2",
                                      "pref\tActiveRimIndex\tint\t2",
                                      "pref\tCar00\tint\t1",
                                      "pref\tCar02\tint\t1",
                                      "pref\tColourBottomSave\ttext\tFF0000",
                                      "pref\tColourTopSave\ttext\tFF0000",
                                      "pref\tCurrentXP\tint\t20",
                                      "pref\tMain Amount\tint\t1700",
                                      "pref\tPaint_Red\tint\t1",
                                      "pref\tPlayerLevel\tint\t2",
                                      "pref\tRim01\tint\t1",
                                      "pref\tRim03\tint\t1",
                                      "pref\tSavedVolume\tfloat\t1",
                                      "pref\tUnlockSlogan\tint\t1",
                                      "pref\tXPtoNextLevel\tint\t100"};
    // Equality of the full list fails on an extra key as well as on a lost one, and on a changed
    // type such as `int` becoming `float`.
    EXPECT_EQ(run.records("pref"), expected);
}

}  // namespace
