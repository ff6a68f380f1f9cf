// The garage's, the open world's and the range's keys as tables, the held-key model on a clock
// the test sets, and held controls fed to an engine and seen in the frames that follow.
#include <gtest/gtest.h>

#include <cmath>

#include "app/TerminalHold.h"
#include "app/TerminalSceneKeys.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/PointerEvents.h"

namespace {

using K = TerminalEvent::Kind;
using A = TerminalAction::Kind;
using S = TerminalSceneKind;

// The three builders here put the same Key::Left and 0 in the middle fields, so expected actions
// differ from one another in kind and text alone.
TerminalAction pressOf(std::string t) { return {A::Press, Key::Left, 0, std::move(t)}; }
TerminalAction holdOf(std::string t) { return {A::Hold, Key::Left, 0, std::move(t)}; }
TerminalAction quit() { return {A::Quit, Key::Left, 0, ""}; }

// The tabs come first, yet a freshly synced TerminalInput highlights Button_Play for this list, as
// the walk test below shows. Keep the tabs, the exit and the cars all present: the cases count on
// each group being told apart by its path.
const std::vector<std::string> kGarage = {"Canvas/ShopTab0",    "Canvas/ShopTab1",    "Canvas/ShopTab2",
                                          "Canvas/Button_Play", "Canvas/Shop0/Car00", "Canvas/Shop0/Car01",
                                          "Canvas/Shop0/Car02"};
// Button_Play stays in the list beside the dialogue's two buttons. That is what gives the Escape
// case its meaning: both a cancel and an exit are there to press, and the cancel must win.
const std::vector<std::string> kDialogue = {"Canvas/PurchaseDialouge/ProcessPurchase",
                                            "Canvas/PurchaseDialouge/PurchaseCancel", "Canvas/Button_Play"};
// No brake pad is listed, which the Space case relies on to expect an empty result.
const std::vector<std::string> kOpenWorld = {"MainCNV/OpenWorldControls/ToggleBrakeAndWheel",
                                             "MainCNV/OpenWorldControls/hoot", "MainCNV/settings_button"};
const std::vector<std::string> kRange = {"MainCNV/LoadShop", "MainCNV/LoadMain", "MainCNV/ShootBullet"};

// Any name other than the three listed ones falls back to Highway, a wrong capital included.
TEST(TerminalSceneKeys, TheSceneNamesChooseTheView) {
    EXPECT_EQ(terminalSceneKind("Shop_Scene"), S::Garage);
    EXPECT_EQ(terminalSceneKind("OpenWorldTest"), S::OpenWorld);
    EXPECT_EQ(terminalSceneKind("ShootingRange"), S::Range);
    EXPECT_EQ(terminalSceneKind("Game_Scene"), S::Highway);
    EXPECT_EQ(terminalSceneKind("Launch"), S::Highway);
    EXPECT_EQ(terminalSceneKind("shop_scene"), S::Highway) << "names are exact";
}

// Each row names the buttons on screen and the shop page, then the full list of actions one event
// must give. An empty list means that the key is taken without pressing or holding anything.
TEST(TerminalSceneKeys, EachSceneMapsItsKeys) {
    struct Case {
        const char* what;
        S scene;
        TerminalEvent event;
        std::vector<std::string> buttons;
        // The garage's page index, with -1 for no page shown or a scene without pages. Tab goes to
        // the next of three tabs with wrap-around: 0 gives ShopTab1, 2 gives ShopTab0, and -1
        // gives ShopTab0. Shift-Tab from 0 wraps back to ShopTab2.
        int page;
        std::vector<TerminalAction> expected;
    } cases[] = {
        {"garage: Tab presses the next tab",
         S::Garage,
         TerminalEvent::key(K::Tab),
         kGarage,
         0,
         {pressOf("Canvas/ShopTab1")}},
        {"garage: Tab wraps to the first",
         S::Garage,
         TerminalEvent::key(K::Tab),
         kGarage,
         2,
         {pressOf("Canvas/ShopTab0")}},
        {"garage: Shift-Tab the previous",
         S::Garage,
         TerminalEvent::key(K::BackTab),
         kGarage,
         0,
         {pressOf("Canvas/ShopTab2")}},
        {"garage: Tab with no page shown",
         S::Garage,
         TerminalEvent::key(K::Tab),
         kGarage,
         -1,
         {pressOf("Canvas/ShopTab0")}},
        {"garage: Escape leaves",
         S::Garage,
         TerminalEvent::key(K::Escape),
         kGarage,
         0,
         {pressOf("Canvas/Button_Play")}},
        {"garage: Escape cancels the dialogue first",
         S::Garage,
         TerminalEvent::key(K::Escape),
         kDialogue,
         0,
         {pressOf("Canvas/PurchaseDialouge/PurchaseCancel")}},
        {"garage: y buys",
         S::Garage,
         TerminalEvent::character('y'),
         kDialogue,
         0,
         {pressOf("Canvas/PurchaseDialouge/ProcessPurchase")}},
        {"garage: n cancels",
         S::Garage,
         TerminalEvent::character('n'),
         kDialogue,
         0,
         {pressOf("Canvas/PurchaseDialouge/PurchaseCancel")}},
        {"garage: 1 leaves",
         S::Garage,
         TerminalEvent::character('1'),
         kGarage,
         0,
         {pressOf("Canvas/Button_Play")}},
        {"garage: arrows move, press nothing", S::Garage, TerminalEvent::key(K::Down), kGarage, 0, {}},
        {"open world: W holds the throttle",
         S::OpenWorld,
         TerminalEvent::character('w'),
         kOpenWorld,
         -1,
         {holdOf("key:W")}},
        {"open world: Up too", S::OpenWorld, TerminalEvent::key(K::Up), kOpenWorld, -1, {holdOf("key:W")}},
        {"open world: S / Down the brake",
         S::OpenWorld,
         TerminalEvent::key(K::Down),
         kOpenWorld,
         -1,
         {holdOf("key:S")}},
        {"open world: capital S",
         S::OpenWorld,
         TerminalEvent::character('S'),
         kOpenWorld,
         -1,
         {holdOf("key:S")}},
        {"open world: Left turns left",
         S::OpenWorld,
         TerminalEvent::key(K::Left),
         kOpenWorld,
         -1,
         {holdOf("wheel:-1")}},
        {"open world: D turns right",
         S::OpenWorld,
         TerminalEvent::character('d'),
         kOpenWorld,
         -1,
         {holdOf("wheel:+1")}},
        {"open world: H honks",
         S::OpenWorld,
         TerminalEvent::character('h'),
         kOpenWorld,
         -1,
         {pressOf("MainCNV/OpenWorldControls/hoot")}},
        {"open world: Space has no brake pad to hold",
         S::OpenWorld,
         TerminalEvent::character(' '),
         kOpenWorld,
         -1,
         {}},
        {"open world: Q quits", S::OpenWorld, TerminalEvent::character('q'), kOpenWorld, -1, {quit()}},
        {"range: Left holds AimL",
         S::Range,
         TerminalEvent::key(K::Left),
         kRange,
         -1,
         {holdOf("control:AimL")}},
        {"range: Right holds AimR",
         S::Range,
         TerminalEvent::key(K::Right),
         kRange,
         -1,
         {holdOf("control:AimR")}},
        {"range: Up holds AimUP", S::Range, TerminalEvent::key(K::Up), kRange, -1, {holdOf("control:AimUP")}},
        {"range: Down holds AimDOWN",
         S::Range,
         TerminalEvent::key(K::Down),
         kRange,
         -1,
         {holdOf("control:AimDOWN")}},
        {"range: Space fires",
         S::Range,
         TerminalEvent::character(' '),
         kRange,
         -1,
         {pressOf("MainCNV/ShootBullet")}},
        {"range: Space after the end fires nothing hidden",
         S::Range,
         TerminalEvent::character(' '),
         {"MainCNV/LoadShop"},
         -1,
         {}},
        {"range: 4 goes to the garage",
         S::Range,
         TerminalEvent::character('4'),
         kRange,
         -1,
         {pressOf("MainCNV/LoadShop")}},
        {"range: 2 goes home",
         S::Range,
         TerminalEvent::character('2'),
         kRange,
         -1,
         {pressOf("MainCNV/LoadMain")}},
    };
    // A new TerminalInput for each row keeps a highlight moved by one case, such as the garage's
    // Down arrow, from leaking into the next.
    for (auto& c : cases) {
        TerminalInput input;
        input.syncButtons(c.buttons);
        // The context carries the same button list that was just synced. The two must agree, since
        // map looks for its targets in what the context says is on screen: with LoadShop alone,
        // Space on the range finds no ShootBullet and gives nothing.
        TerminalSceneKeys::Context context{{c.buttons, false, false, false}, c.page};
        EXPECT_EQ(TerminalSceneKeys::map(c.scene, c.event, context, input), c.expected) << c.what;
    }
}

TEST(TerminalSceneKeys, GarageArrowsWalkTheEntriesAndStopAtTheEnds) {
    // Tabs and the exit are left out of the entries, so the arrows can't walk onto them.
    EXPECT_EQ(TerminalSceneKeys::garageEntries(kGarage),
              (std::vector<std::string>{"Canvas/Shop0/Car00", "Canvas/Shop0/Car01", "Canvas/Shop0/Car02"}));
    TerminalInput input;
    input.syncButtons(kGarage);
    // The default highlight for this list would be the exit. Following the car shown moves it to
    // the entry whose path ends in that car's name.
    TerminalSceneKeys::followHighlight(S::Garage, kGarage, "Car01", input);
    EXPECT_EQ(input.highlighted(kGarage), "Canvas/Shop0/Car01") << "the car shown, not the exit";
    TerminalSceneKeys::Context context{{kGarage, false, false, false}, 0};
    // The returned actions are dropped on purpose here: an arrow's effect is the highlight that
    // map changes inside input, which the checks read back.
    auto key = [&](K k) { TerminalSceneKeys::map(S::Garage, TerminalEvent::key(k), context, input); };
    key(K::Down);
    EXPECT_EQ(input.highlighted(kGarage), "Canvas/Shop0/Car02");
    key(K::Down);
    EXPECT_EQ(input.highlighted(kGarage), "Canvas/Shop0/Car02") << "the last stays";
    // Car00 is two steps up from Car02, so the three presses also cover the top end, where the
    // walk must stop instead of wrapping to the last car.
    key(K::Up), key(K::Left), key(K::Up);
    EXPECT_EQ(input.highlighted(kGarage), "Canvas/Shop0/Car00") << "the first stays";
    // Enter presses whatever the highlight rests on, so this check depends on the arrow presses
    // above having left it on Car00.
    EXPECT_EQ(TerminalSceneKeys::map(S::Garage, TerminalEvent::key(K::Enter), context, input),
              std::vector<TerminalAction>{pressOf("Canvas/Shop0/Car00")});

    // The dialogue keeps the highlight while it shows; the car unknown, the first entry.
    TerminalInput dialogue;
    dialogue.syncButtons(kDialogue);
    // Car01 is asked for but has no entry in this list, and the highlight has to remain on the
    // purchase button that the sync chose.
    TerminalSceneKeys::followHighlight(S::Garage, kDialogue, "Car01", dialogue);
    EXPECT_EQ(dialogue.highlighted(kDialogue), "Canvas/PurchaseDialouge/ProcessPurchase");
    TerminalInput fresh;
    fresh.syncButtons(kGarage);
    TerminalSceneKeys::followHighlight(S::Garage, kGarage, "", fresh);
    EXPECT_EQ(fresh.highlighted(kGarage), "Canvas/Button_Play") << "no car shown yet: wait for it";
    // The same input is used again after the call with an empty name: that call must not count as
    // having followed a car, or this one would leave the highlight on the exit.
    TerminalSceneKeys::followHighlight(S::Garage, kGarage, "Car77", fresh);
    EXPECT_EQ(fresh.highlighted(kGarage), "Canvas/Shop0/Car00") << "a car with no entry: the first";
    // Elsewhere the highlight is TerminalInput's alone.
    TerminalInput range;
    range.syncButtons(kRange);
    TerminalSceneKeys::followHighlight(S::Range, kRange, "Car01", range);
    EXPECT_EQ(range.highlighted(kRange), "MainCNV/LoadShop");
}

// Compare the range list in the test above: without setDriving the first sync highlights LoadShop,
// and with it the same list leaves the highlight empty.
TEST(TerminalSceneKeys, WhileDrivingEnterPressesNoMenuByChance) {
    // The range's exits and the open world's layout swap take no highlight by themselves.
    TerminalInput range;
    // Driving is switched on before the first sync, because the sync is what picks a highlight
    // when there is none.
    range.setDriving(true);
    range.syncButtons(kRange);
    EXPECT_EQ(range.highlighted(kRange), "");
    TerminalSceneKeys::Context context{{kRange, false, false, false}, -1};
    // With an empty highlight Enter gives no action at all, so a stray press can't leave the
    // scene.
    EXPECT_TRUE(TerminalSceneKeys::map(S::Range, TerminalEvent::key(K::Enter), context, range).empty());
    // The end screen's replay carries the game on, and a dialog's close holds it: they do.
    std::vector<std::string> end = kRange;
    // The replay button is added at the end of the list, so it is chosen for what it is and not
    // for being first.
    end.push_back("MainCNV/ReloadThis");
    range.syncButtons(end);
    EXPECT_EQ(range.highlighted(end), "MainCNV/ReloadThis");
    TerminalInput city;
    city.setDriving(true);
    city.syncButtons(kOpenWorld);
    EXPECT_EQ(city.highlighted(kOpenWorld), "");
    std::vector<std::string> dialog = kOpenWorld;
    dialog.push_back("MainCNV/NarritiveInterface/CloseInterface");
    city.syncButtons(dialog);
    EXPECT_EQ(city.highlighted(dialog), "MainCNV/NarritiveInterface/CloseInterface");
    // Tab still reaches every control.
    TerminalSceneKeys::Context cityContext{{kOpenWorld, false, false, false}, -1};
    // The dialog's button is gone from this list, so its highlight lapses and Tab starts from
    // none, landing on the first control.
    city.syncButtons(kOpenWorld);
    TerminalSceneKeys::map(S::OpenWorld, TerminalEvent::key(K::Tab), cityContext, city);
    EXPECT_EQ(city.highlighted(kOpenWorld), "MainCNV/OpenWorldControls/ToggleBrakeAndWheel");
}

// Times are passed in by the caller, so nothing here waits. A first press holds for 0.6 s, and
// once a key repeats each press extends it by 0.15 s. update reports changes between what it last
// told and what is held now.
TEST(TerminalHold, AKeyStaysHeldWhileItRepeatsAndGoesUpAfterTheTimeout) {
    using C = TerminalHold::Change;
    TerminalHold h;
    h.press("key:W", 0);
    EXPECT_EQ(h.update(0.01), (std::vector<C>{{"key:W", true}}));
    // The terminal's first repeat comes about half a second later, then some 30 a second.
    EXPECT_TRUE(h.update(0.5).empty());
    // The last of these presses falls at 0.55 + 43/30, about 1.983 s. Adding 0.15 gives a release
    // near 2.133 s, which is why the key is held at 2.1 and up at 2.15.
    for (double t = 0.55; t < 2; t += 1.0 / 30) h.press("key:W", t);
    h.press("wheel:-1", 1.0);
    // The throttle is still down but was already reported at 0.01, so the wheel's press is the one
    // change.
    EXPECT_EQ(h.update(1.5), (std::vector<C>{{"wheel:-1", true}}));
    EXPECT_TRUE(h.held("key:W", 2.1));
    EXPECT_FALSE(h.held("key:W", 2.15)) << "once it repeats, 0.15 s without a repeat is the release";
    EXPECT_TRUE(h.held("wheel:-1", 1.59)) << "a tap holds for 0.6 s";
    EXPECT_EQ(h.update(2.2), (std::vector<C>{{"key:W", false}, {"wheel:-1", false}}));
    EXPECT_TRUE(h.update(5).empty()) << "a control that went up is forgotten";
    h.press("key:W", 6);
    // The earlier repeats must not shorten this new press: with the 0.15 s limit it would have
    // ended at 6.15, while the first-press limit runs to 6.6.
    EXPECT_TRUE(h.held("key:W", 6.5)) << "pressed again: a new first event";

    // A press seen only after its timeout (a frame that stalled) still goes down before up.
    h.press("key:S", 10);
    // Neither key was seen by an update while held: W ran out at 6.6 and S at 10.6. All the downs
    // come before the ups, each group in the order of the presses.
    EXPECT_EQ(h.update(11),
              (std::vector<C>{{"key:W", true}, {"key:S", true}, {"key:W", false}, {"key:S", false}}));
    // A scene change lets go of what went down; what never went down has nothing to release.
    h.press("control:AimL", 20);
    // This update reports AimL as down, which makes it owe a release later. AimR is pressed
    // afterwards and never reported.
    h.update(20);
    h.press("control:AimR", 20.1);
    EXPECT_EQ(h.releaseAll(), (std::vector<C>{{"control:AimL", false}}));
    // At 20.2 both presses would still be within their 0.6 s, so silence here shows that
    // releaseAll forgot them too.
    EXPECT_TRUE(h.update(20.2).empty());
    EXPECT_FALSE(h.held("control:AimR", 20.2));
}

// The wheel turns out at 360 degrees a second and returns at 540. So 0.25 s from the centre gives
// 90, and 0.1 s of release takes 90 to 36. Steering against the current angle uses the faster rate
// but stops at the centre: -20 with +1 for 0.1 s gives 0, not 34.
TEST(TerminalHold, TheWheelTurnsTowardsFullLockAndCentresOnRelease) {
    struct Case {
        float angle;
        int direction;
        double seconds;
        float expected;
    } cases[] = {
        {0, +1, 0.25, 90}, {0, -1, 0.25, -90}, {170, +1, 0.1, 180}, {-170, -1, 1, -180}, {90, 0, 0.1, 36},
        {30, 0, 0.1, 0},   {-30, 0, 0.1, 0},   {90, -1, 0.1, 36},   {-20, +1, 0.1, 0},   {45, 0, 0, 45},
        {0, 0, 1, 0},      {0, 7, 0.25, 90},   {NAN, +1, 0.25, 90}, {100, +1, -1, 100},
    };
    // The odd rows fix the limits: angles clamp at 180 either way, a direction of 7 counts as +1,
    // a NaN angle starts from 0, and a negative time changes nothing.
    for (auto& c : cases)
        EXPECT_NEAR(TerminalHold::wheelToward(c.angle, c.direction, c.seconds), c.expected, 1e-3)
            << c.angle << " " << c.direction << " " << c.seconds;
    // Held from the centre, full lock within half a second of 30 fps frames; let go, centred
    // within a third.
    float a = 0;
    // Fifteen frames are 0.5 s, and 0.5 * 360 = 180. The ten frames of release are a third of a
    // second, and 540 / 3 = 180 brings it back.
    for (int i = 0; i < 15; ++i) a = TerminalHold::wheelToward(a, +1, 1.0 / 30);
    EXPECT_NEAR(a, 180, 1e-3);
    for (int i = 0; i < 10; ++i) a = TerminalHold::wheelToward(a, 0, 1.0 / 30);
    EXPECT_EQ(a, 0);
}

TEST(TerminalSceneKeys, HeldControlsReachTheEngine) {
    Engine engine;
    Object& aim = engine.createObject("AimL");
    aim.addComponent<PointerEvents>();
    engine.frame(1.0 / 30);

    // applyHold answers with an empty string on success and with a message to show otherwise. The
    // text before the colon picks the route: key: for a keyboard key, control: for a scene object
    // found by name.
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"key:W", true}), "");
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"control:AimL", true}), "");
    // A frame has to run between applying a hold and reading the input, for the release below as
    // well.
    engine.frame(1.0 / 30);
    EXPECT_TRUE(engine.input().getKey(Key::W));
    EXPECT_TRUE(engine.input().pointer().isHeld(aim));
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"key:W", false}), "");
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"control:AimL", false}), "");
    engine.frame(1.0 / 30);
    EXPECT_FALSE(engine.input().getKey(Key::W));
    EXPECT_FALSE(engine.input().pointer().isHeld(aim));

    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"control:AimUP", true}), "AimUP is not in this scene");
    // The same missing control is silent on the way up, so the player gets one message for a key
    // press and not two.
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"control:AimUP", false}), "")
        << "nothing to tell on a release";
    EXPECT_EQ(TerminalSceneKeys::applyHold(engine, {"key:Banana", true}), "no key Banana");

    TerminalHold hold;
    hold.press(TerminalSceneKeys::steerRight, 0);
    // No update is called on this hold: the direction comes from asking which sides are held at
    // the given time. Right lasts from 0 to 0.6 and left from 0.2 to 0.8, so 0.3 has both, 0.7 has
    // left alone and 0.9 has neither.
    EXPECT_EQ(TerminalSceneKeys::wheelDirection(hold, 0.1), 1);
    hold.press(TerminalSceneKeys::steerLeft, 0.2);
    EXPECT_EQ(TerminalSceneKeys::wheelDirection(hold, 0.3), 0) << "both held cancel out";
    EXPECT_EQ(TerminalSceneKeys::wheelDirection(hold, 0.7), -1);
    EXPECT_EQ(TerminalSceneKeys::wheelDirection(hold, 0.9), 0);
}

}  // namespace
