#include "highway/TestCharacterController.h"

#include <cmath>

#include "highway/SpawnManager.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"

namespace {
constexpr float kCarY = 0.5f;
constexpr int kLastLane = 4;
}  // namespace

// Lane numbers stay within 0 to 4 by the change rules; other writers (restart, the scene) are
// held to the same range here so a bad value can't read outside the lanes.
float TestCharacterController::laneX(int lane) const {
    return LanesX[size_t(mathf::clamp(lane, 0, kLastLane))];
}

void TestCharacterController::onCreate() {
    operation("BreakPadDown", [this] { BreakPadDown(); });
    operation("BreakPadUp", [this] { BreakPadUp(); });
}

void TestCharacterController::onStart() {
    animator = getComponent<Animator>();
    if (require(breakButton, "TestCharacterController: breakButton")) breakButton->setActive(false);
}

void TestCharacterController::onUpdate() {
    MovementTest();
    SwipingUpdate();
    MovementUpdate();
    InterpolateLanes();
    IncrementSpeed();
}

void TestCharacterController::beginLaneChange(int lane, const Handle<ParticleEffect>& smoke,
                                              const char* what) {
    MoveToLane = lane;
    LerpSwipe = true;
    if (require(smoke, what)) smoke->play();
}

// Arrow keys (a development aid). Right is looked at first, so with both keys down in one
// frame the left one finds a change already running. The keys start the smoke of the side
// opposite to a swipe in the same direction, and fire no swerve.
void TestCharacterController::MovementTest() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::Right) && MoveFromLane <= kLastLane - 1 && !LerpSwipe)
        beginLaneChange(MoveFromLane + 1, DriftingSmokeL, "TestCharacterController: DriftingSmokeL");
    if (in.getKeyDown(Key::Left) && MoveFromLane >= 1 && !LerpSwipe)
        beginLaneChange(MoveFromLane - 1, DriftingSmokeR, "TestCharacterController: DriftingSmokeR");
}

// Only the first touch is read. The swipe fires in the first frame whose horizontal travel
// exceeds the threshold, while the finger is still down; a swipe that cannot move the car
// (edge lane, change already running) is spent all the same.
void TestCharacterController::SwipingUpdate() {
    const Input& in = engine().input();
    if (in.touchCount() < 1) return;
    Touch touch = in.getTouch(0);
    if (touch.phase == TouchPhase::Began) fingerDownPosition = touch.position;

    float dx = touch.position.x - fingerDownPosition.x;
    if (std::fabs(dx) > swipeThreshold && allowSwipe) {
        if (dx > 0 && !LerpSwipe) {
            if (MoveFromLane <= kLastLane - 1) {
                beginLaneChange(MoveFromLane + 1, DriftingSmokeR, "TestCharacterController: DriftingSmokeR");
                if (require(animator, "TestCharacterController: animator"))
                    animator->setTrigger("isSwervingRight 0");
            }
        } else if (MoveFromLane >= 1 && !LerpSwipe) {
            beginLaneChange(MoveFromLane - 1, DriftingSmokeL, "TestCharacterController: DriftingSmokeL");
            if (require(animator, "TestCharacterController: animator"))
                animator->setTrigger("isSwervingLeft 0");
        }
        allowSwipe = false;
    }
    // A cancelled touch does not re-arm: the next touch cannot swipe until one ends.
    if (touch.phase == TouchPhase::Ended) allowSwipe = true;
}

// Movement runs before the slide, so the x set here is the one the slide computed last frame.
void TestCharacterController::MovementUpdate() {
    if (game_over) return;
    Transform& t = transform();
    t.setPosition(t.position() + t.forward() * (movementSpeed * engine().time().deltaTime));
    t.setPosition({hPosition, kCarY, t.position().z});
}

// The slide runs also while game_over, so a change asked for while stopped is taken up by the
// next movement step.
void TestCharacterController::InterpolateLanes() {
    if (!LerpSwipe) return;
    LaneLep += LaneTransitionSpeed * engine().time().deltaTime;
    float from = laneX(MoveFromLane);
    hPosition = from + mathf::clamp01(LaneLep) * (laneX(MoveToLane) - from);
    if (LaneLep > 1) {
        LerpSwipe = false;
        LaneLep = 0;
        SwitchLanes();
    }
}

void TestCharacterController::SwitchLanes() {
    MoveFromLane = MoveToLane;
    hPosition = laneX(MoveToLane);
}

// No clamp: the last step may pass the maximum by up to one frame's increment.
void TestCharacterController::IncrementSpeed() {
    if (!game_over && movementSpeed < maxMovementSpeed && !isBraking)
        movementSpeed += engine().time().deltaTime / MovementIncrement;

    float half = 0.5f * maxMovementSpeed;
    if (movementSpeed == half) return;  // exactly half keeps the lines as they are
    if (!require(Speedlines, "TestCharacterController: Speedlines")) return;
    if (movementSpeed > half)
        Speedlines->play();
    else
        Speedlines->stop();
}

void TestCharacterController::BreakPadDown() {
    _movementSpeed = movementSpeed;
    movementSpeed = 0;
    isBraking = true;
}

void TestCharacterController::BreakPadUp() {
    if (require(breakButton, "TestCharacterController: breakButton")) breakButton->setActive(false);
    isBraking = false;
    movementSpeed = _movementSpeed;
}

void TestCharacterController::resumedriving() {
    isBraking = false;
    movementSpeed = _movementSpeed;
}

void TestCharacterController::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Module Collision")) return;
    if (!require(spawnManager, "TestCharacterController: spawnManager")) return;
    spawnManager->SpawnTriggerEnter();
}

void TestCharacterController::writeState(StateWriter& w) const {
    Vec3 p = transform().position();
    w.field("car.x", p.x);
    w.field("car.y", p.y);
    w.field("car.z", p.z);
    w.field("lane", MoveFromLane);
    w.field("target_lane", MoveToLane);
    w.field("speed", movementSpeed);
    w.field("max_speed", maxMovementSpeed);
    w.field("game_over", game_over);
    w.field("braking", isBraking);
    w.field("sliding", LerpSwipe);
    w.field("speedlines", Speedlines && Speedlines->isPlaying());
}
