/*
 * Each frame turns keys, wheel and swipes into a lane or a sideways speed, and only then moves the
 * car, so input counts in the same frame. Lane changes write hPosition at once, with no slide.
 * Gates are handled apart from this, through triggers that switch the lamps and, for one gate,
 * start the scene-loading routine.
 */
#include "highway/MenuController.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace {
constexpr float kWheelDivisor = 100;
constexpr int kLastKeyLane = 2;  // the keys reach lanes 0..2 only
constexpr double kAfterLoadSeconds = 20;

void hide(Engine& engine, const Handle<Object>& o, const char* what) {
    if (require(engine, o, what)) o->setActive(false);
}
}  // namespace

void MenuController::onStart() {
    game_over = false;
    if (!SteeringWheel) hide(engine(), SteeringwheelUI, "MenuController: SteeringwheelUI");
    hide(engine(), greenLight, "MenuController: greenLight");
    hide(engine(), yellowLight, "MenuController: yellowLight");
    hide(engine(), redLight, "MenuController: redLight");
}

void MenuController::onUpdate() {
    MovementTest();
    SteeringUpdate();
    SwipingUpdate();
    MovementUpdate();
}

void MenuController::moveToLane(int lane, const char* logLine) {
    if (logLine) engine().log(logLine);
    // Both lanes are set together because no slide runs here: the next key or swipe counts from
    // the new lane at once.
    MoveToLane = MoveFromLane = lane;
    hPosition = laneX(lane);
}

void MenuController::MovementTest() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::Right) && MoveFromLane <= kLastKeyLane - 1)
        moveToLane(MoveFromLane + 1, "Swiped Right");
    // Tested after the right key's move has taken effect. From lane 1, both keys in one frame go
    // to 2 and back to 1; from lane 2 the right key is refused and the car ends in lane 1.
    if (in.getKeyDown(Key::Left) && MoveFromLane >= 1) moveToLane(MoveFromLane - 1, "Swiped Left");
}

void MenuController::SteeringUpdate() {
    if (SteeringWheel) hMovement = wheelSideways(wheelAngle(SW), kWheelDivisor);
}

// A right swipe is logged even where there is no lane to go to; a left one only when it moves.
void MenuController::SwipingUpdate() {
    float dx = swipeAtRelease(fingerUpPosition);
    if (dx > 0) {
        engine().log("Swiped Right");
        if (MoveFromLane <= lastLane - 1) moveToLane(MoveFromLane + 1, nullptr);
    } else if (dx < 0 && MoveFromLane >= 1) {
        moveToLane(MoveFromLane - 1, "Swiped Left");
    }
}

void MenuController::MovementUpdate() {
    // In steering-wheel mode the car is free, so swipes and keys still change the lane fields but
    // do not place the car.
    if (!game_over) drive(hMovement, /*free=*/SteeringWheel);
}

void MenuController::showLamp(const Handle<Object>& lamp) {
    // Lamps are told apart by address, so the caller must pass the member itself; a copy of the
    // handle would match none and turn all three off.
    for (const Handle<Object>* l : {&greenLight, &yellowLight, &redLight})
        if (*l) (*l)->setActive(l == &lamp);
}

void MenuController::onTriggerEnter(Collider& other) {
    if (other.compareTag("Module Collision")) {
        LaneCar::onTriggerEnter(other);
    } else if (other.compareTag("Play")) {
        if (!switching_) startRoutine(SceneSwitch());
        showLamp(greenLight);
    } else if (other.compareTag("Customisation")) {
        showLamp(yellowLight);
        engine().log("Customisation");
    } else if (other.compareTag("Quit")) {
        showLamp(redLight);
        engine().log("Quit");
    }
}

Routine MenuController::SceneSwitch() {
    switching_ = true;
    engine().loadScene("Game_Scene");
    co_await Wait::seconds(kAfterLoadSeconds);
    // Until this is cleared, further "Play" entries only light the green lamp.
    switching_ = false;
}
