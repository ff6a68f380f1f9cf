/*
 * Runs timed lane changes, the speed rise and the brake for a lane car. A request sets MoveToLane
 * and LerpSwipe; InterpolateLanes then moves hPosition a little per call until SwitchLanes makes
 * the target the current lane. The brake shares movementSpeed with the speed rise, which isBraking
 * holds off meanwhile.
 */
#include "highway/LaneDriver.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"

void LaneDriver::onCreate() {
    operation("BreakPadDown", [this] { BreakPadDown(); });
    operation("BreakPadUp", [this] { BreakPadUp(); });
}

void LaneDriver::onStart() {
    animator = getComponent<Animator>();
    if (require(breakButton, "the lane driver on " + name() + ": breakButton")) breakButton->setActive(false);
}

void LaneDriver::MovementTest() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::Right) && MoveFromLane <= lastLane - 1 && !LerpSwipe) {
        requestLane(MoveFromLane + 1);
        laneKeyTaken(+1);
    }
    // LerpSwipe is tested again because the right key may have started a slide just above.
    if (in.getKeyDown(Key::Left) && MoveFromLane >= 1 && !LerpSwipe) {
        requestLane(MoveFromLane - 1);
        laneKeyTaken(-1);
    }
}

void LaneDriver::requestLane(int lane) {
    MoveToLane = lane;
    LerpSwipe = true;
}

void LaneDriver::swerve(const char* trigger) {
    if (animator) animator->setTrigger(trigger);
}

void LaneDriver::InterpolateLanes() {
    if (!LerpSwipe) return;
    // At speed 4 and 0.02 s frames each call adds 0.08, so the 13th call reaches 1.04 and ends the
    // slide. MoveFromLane must keep the old lane until then, as it is the slide's fixed starting
    // point.
    LaneLep += LaneTransitionSpeed * engine().time().deltaTime;
    float from = laneX(MoveFromLane);
    hPosition = from + mathf::clamp01(LaneLep) * (laneX(MoveToLane) - from);
    if (LaneLep > 1) {
        LerpSwipe = false;
        LaneLep = 0;
        SwitchLanes();
    }
}

void LaneDriver::SwitchLanes() {
    MoveFromLane = MoveToLane;
    hPosition = laneX(MoveToLane);
}

void LaneDriver::stopInLane(int lane) {
    lane = mathf::clamp(lane, 0, lastLane);
    MoveFromLane = lane;
    MoveToLane = lane;
    hPosition = laneX(lane);
    LerpSwipe = false;
    // Progress left at 0.6 would make the next slide begin 60% of the way across.
    LaneLep = 0;
}

int LaneDriver::laneAtCar() const {
    const float x = transform().position().x;
    int nearest = 0;
    for (int lane = 1; lane <= lastLane; ++lane)
        if (std::fabs(laneX(lane) - x) < std::fabs(laneX(nearest) - x)) nearest = lane;
    return nearest;
}

void LaneDriver::riseSpeed() {
    if (!game_over && movementSpeed < maxMovementSpeed && !isBraking)
        movementSpeed += engine().time().deltaTime / MovementIncrement;
}

void LaneDriver::BreakPadDown() {
    _movementSpeed = movementSpeed;
    movementSpeed = 0;
    isBraking = true;
}

void LaneDriver::BreakPadUp() {
    if (breakButton) breakButton->setActive(false);
    isBraking = false;
    movementSpeed = _movementSpeed;
}

void LaneDriver::resumedriving() {
    isBraking = false;
    movementSpeed = _movementSpeed;
}
