/*
 * Builds the taxi work: the mission board, the wallet with its labels and effects, and the zones
 * along the avenue up to the end wall. Small helpers make the shared shapes, such as a trigger
 * across the road, a child at a local offset or a complete drop-off. The level panel is handed to
 * the board, the pick-up, the drop-offs and the light, so it must exist beforehand. The pick-up is
 * linked to the drop-off it serves, which makes the order of creation matter. The returned lists
 * and pointers let later builders attach dialogs and the barrier.
 */
#include "scenes/OpenWorldSceneEconomy.h"

#include <string>

#include "openworld/OpenWorldCoin.h"
#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "openworld/OpenWorldPassenger.h"
#include "openworld/OpenWorldRobot.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "scenes/GameSceneUi.h"
#include "scenes/OpenWorldSceneAvenue.h"
#include "scenes/SceneLocales.h"
#include "scenes/SharedServices.h"

namespace {

// Along the avenue's middle (x = 0). Zone lengths along z.
constexpr float kDropOff2Z = 40, kPickUpZ = 70, kDropOff1Z = 110, kLightZ = 150, kCoinZ = 180;
// Lengths are centred on the z values above: DropOff_2 covers 32 to 48, PickUp_1 62 to 78,
// DropOff_1 102 to 118 and Light_1 147 to 153. Keep the gaps when changing them, so that the car
// is in one zone at a time.
constexpr float kZoneLength = 16, kLightLength = 6;
// Ten units before the road ends, at z = 390.
constexpr float kWallZ = OpenWorldSceneAvenue::roadEndZ - 10;

// A trigger as wide as the road, reaching from the ground to y = 2. Its origin is at y = 1, so
// children placed by local offset end up 1 higher than their offset says.
Object& zone(Engine& engine, const std::string& name, float z, float length) {
    Object& o = engine.createObject(name);
    o.transform().setPosition({0, 1, z});
    o.addComponent<BoxCollider>(Vec3{OpenWorldSceneAvenue::roadWidth, 2, length}).isTrigger = true;
    return o;
}

// Unlike an avenue position, local is an offset from the parent, so moving a zone takes its bar,
// figure and icon along. Without a mesh the object gets no Renderer and serves as a holder.
Object& child(Engine& engine, const char* name, Object& parent, Vec3 local, const char* mesh = nullptr) {
    Object& o = engine.createObject(name, &parent);
    o.transform().setLocalPosition(local);
    if (mesh) o.addComponent<Renderer>().mesh = mesh;
    return o;
}

Text& label(Engine& engine, const char* name, Object& parent, Vec2 position) {
    return gameSceneUi::label(engine, name, &parent, position);
}

// Takes the anchor before the position, while gameSceneUi::place wants them the other way round;
// both are Vec2, so a mix-up would still compile.
Object& panel(Engine& engine, const char* name, Object* canvas, Vec2 anchor, Vec2 position) {
    Object& o = engine.createObject(name, canvas);
    gameSceneUi::place(o, position, anchor);
    return o;
}

// A single burst of 1 second at the parent's origin, not a loop.
ParticleEffect& effect(Engine& engine, const char* name, Object& parent) {
    auto& e = child(engine, name, parent, {}).addComponent<ParticleEffect>();
    e.looping = false;
    e.duration = 1;
    return e;
}

// Makes a drop-off complete with its bar, figure and icon, but not linked to a pick-up; that is
// left to the caller.
OpenWorldDropOff& dropOff(Engine& engine, const std::string& name, float z, int payout,
                          LevelUIManager& panel) {
    Object& o = zone(engine, name, z, kZoneLength);
    auto& point = o.addComponent<OpenWorldDropOff>();
    point.CoinsPayout = payout;
    point._LevelUIManager = &panel;
    Object& bar = child(engine, "LoadBar", o, {0, 3, 0}, "LoadBar");
    // Zero width makes the bar start out empty.
    bar.transform().setLocalScale({0, 1, 1});
    point.Dropoffloadbar = &bar;
    // Two levels: the outer object places the passenger at x = 4, inside the road's edge at 6, and
    // the inner one carries the mesh and Animator. The drop-off gets both, so it can show the
    // whole figure or work on the walker alone.
    Object& figure = child(engine, "Passenger", o, {4, 0, 0});
    Object& walker = child(engine, "PassengerLocal", figure, {}, "Passenger");
    point.PassengerLocal = &walker;
    point.PassengerDropOffAnim = &walker.addComponent<Animator>("Idle");
    // Switching off the outer object hides the walker too, so nobody stands here at the start.
    figure.setActive(false);
    point.passenger = &figure;
    Object& icon = child(engine, "DropoffIcon", o, {0, 4, 0}, "DropoffIcon");
    icon.setActive(false);  // unarmed until a pick-up arms it
    point.passengerDropoffIcon = &icon;
    return point;
}

}  // namespace

OpenWorldSceneEconomy buildOpenWorldSceneEconomy(Engine& engine, const SharedServices& shared,
                                                 LevelUIManager& levelPanel) {
    OpenWorldSceneEconomy out;
    engine.building([&] {
        // The board, with its labels and its scene data.
        auto& board = engine.createObject("OpenWorldMissionSystem").addComponent<OpenWorldMissionSystem>();
        out.board = &board;
        board._LevelUIMAnager = &levelPanel;
        // Anchored to the top middle of the canvas, hence the negative y offset.
        Object& missions = panel(engine, "OWMissionsPanel", shared.mainCanvas, {0.5f, 1}, {0, -160});
        // Slots count from 0 and object names from 1: slot 2 is "MissionText3" at y = -120.
        for (int slot = 0; slot < 3; ++slot) {
            std::string name = "MissionText" + std::to_string(slot + 1);
            board.MissionText[size_t(slot)] =
                &label(engine, name.c_str(), missions, {0, -60.0f * float(slot)});
        }
        // Targets by set 0 to 9; coins are every credit, so they never ask for 0.
        board.PassengersCollected = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
        // The tables are read side by side by set number, so they must keep the same length of
        // ten. Set 4, for instance, asks for 2 pick-ups, 2 drop-offs, 2 green lights, 2 cones or
        // lamps and 20 coins.
        board.PassengersDroppedOff = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
        board.GreenRobotsDriven = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
        board.ConesAndLampsHit = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
        board.CoinsCollected = {5, 10, 10, 15, 20, 20, 25, 30, 30, 40};
        // By language index ("LocaleKey"), in the order of kSceneLocales; other indices read English.
        board.So_CollectPassengers =
            perLocale({"Collect passengers: ", "Laai passasiers op: ", "Thatha abagibeli: "});
        board.So_CollectCoins =
            perLocale({"Collect coins: ", "Versamel munte: ", "Qoqa izinhlamvu zemali: "});
        board.So_PassGreenRobots =
            perLocale({"Pass green robots: ", "Ry verby groen robotte: ", "Dlula amarobhothi aluhlaza: "});
        board.So_HitConesOrLamps =
            perLocale({"Hit cones or lamps: ", "Tref keëls of lampe: ", "Shaya amakhoni noma izibani: "});
        board.So_DeliverPassengers =
            perLocale({"Deliver passengers: ", "Laai passasiers af: ", "Yehlisa abagibeli: "});
        board.So_MissionComplet = perLocale({"Mission complete!", "Missie voltooi!", "Umsebenzi uphelile!"});

        // The wallet on its own object, its labels in the top corner.
        Object& walletObject = engine.createObject("OpenWorldCurrencyManager");
        auto& wallet = walletObject.addComponent<OpenWorldCurrencyManager>();
        out.wallet = &wallet;
        Object& coinsPanel = panel(engine, "OWCoinsPanel", shared.mainCanvas, {1, 1}, {-200, -60});
        // The shadow has its own label, 3 right of and 3 below the coin text, so the two need the
        // same content to line up.
        wallet.Coins_Shadow = &label(engine, "Coins_Shadow", coinsPanel, {3, -3});
        wallet.Coins_Text = &label(engine, "Coins_Text", coinsPanel, {0, 0});
        wallet.Passenger_Count = &label(engine, "Passenger_Count", coinsPanel, {0, -70});
        // The effects are children of the wallet object, not of the canvas panel that holds the
        // labels.
        wallet.CoinSpark = &effect(engine, "CoinSpark", walletObject);
        wallet.SingleCoinEffect = &effect(engine, "SingleCoinEffect", walletObject);
        wallet.MultipleCoinsEffect = &effect(engine, "MultipleCoinsEffect", walletObject);

        // The avenue, in driving order.
        out.dropOffs.push_back(&dropOff(engine, "DropOff_2", kDropOff2Z, 10, levelPanel));
        // This zone is wired by hand because a pick-up has other fields than a drop-off, though
        // the layout of bar, figure and icon is the same.
        Object& pickUpZone = zone(engine, "PickUp_1", kPickUpZ, kZoneLength);
        auto& pickUp = pickUpZone.addComponent<OpenWorldPassenger>();
        out.pickUps.push_back(&pickUp);
        pickUp.CoinsPayout = 3;
        pickUp._LevelUIManager = &levelPanel;
        Object& bar = child(engine, "LoadBar", pickUpZone, {0, 3, 0}, "LoadBar");
        // Empty at the start like the drop-off's bar, but with a height and depth of 5 instead of
        // 1.
        bar.transform().setLocalScale({0, 5, 5});
        pickUp.loadbar = &bar;
        // Left active, unlike the drop-off's figure: this passenger is already waiting when the
        // scene starts.
        Object& figure = child(engine, "Passenger", pickUpZone, {4, 0, 0});
        Object& animated = child(engine, "AnimatedPassenger", figure, {}, "Passenger");
        pickUp.AnimatedPassenger = &animated;
        pickUp.PickupAnimator = &animated.addComponent<Animator>("Waiting");
        pickUp.passenger = &figure;
        pickUp.passengerPickupIcon = &child(engine, "PickupIcon", pickUpZone, {0, 4, 0}, "PickupIcon");
        out.dropOffs.push_back(&dropOff(engine, "DropOff_1", kDropOff1Z, 10, levelPanel));
        // back() is DropOff_1 only because it was pushed just before. Adding another drop-off
        // between the two lines would link the pick-up to the wrong one. The list holds pointers,
        // so later growth does not disturb this link.
        pickUp.OWDO = out.dropOffs.back();

        Object& lightZone = zone(engine, "Light_1", kLightZ, kLightLength);
        auto& light = lightZone.addComponent<OpenWorldRobot>();
        out.lights.push_back(&light);
        // The light starts on red.
        light.RedLightON = true;
        light._LevelUIManager = &levelPanel;
        // Local x = 7 puts the lamps 1 unit beyond the road's edge, out of the car's lane. With
        // the zone's origin at y = 1, red hangs at 5 and green at 4.
        light.RedLight = &child(engine, "RedLight", lightZone, {7, 4, 0}, "RedLamp");
        light.GreenLight = &child(engine, "GreenLight", lightZone, {7, 3, 0}, "GreenLamp");
        Object& countdown = child(engine, "RobotText", lightZone, {7, 5, 0});
        countdown.addComponent<Text>();
        // The light is given the object that holds the Text, not the Text itself, and likewise for
        // the bar's Image below.
        light.RobotTextObject = &countdown;
        Object& barImage = child(engine, "ImageBAR", lightZone, {7, 2, 0});
        barImage.addComponent<Image>();
        light.ImageBAR = &barImage;

        // The trigger spans the road though the coin mesh is drawn in the middle, so a car in
        // either half reaches it.
        Object& coinZone = zone(engine, "Coin_1", kCoinZ, 2);
        auto& coin = coinZone.addComponent<OpenWorldCoin>();
        coin.Coin = &child(engine, "Coin", coinZone, {}, "Coin");
        out.coins.push_back(&coin);

        // Room for a cone and birds between the coin and the wall (later content).
        Object& wall = engine.createObject("Wall_End");
        wall.setTag("Obstruction");
        wall.transform().setPosition({0, 2, kWallZ});
        wall.addComponent<Renderer>().mesh = "Wall";
        // Two units wider than the road on each side, so a car cannot slip past at the edge; 4
        // high around y = 2, it stands on the ground.
        wall.addComponent<BoxCollider>(Vec3{OpenWorldSceneAvenue::roadWidth + 4, 4, 1});
        // The crash builder reads this wall's z to place its barrier, so the wall has to be made
        // first.
        out.wallEnd = &wall;
    });
    return out;
}
