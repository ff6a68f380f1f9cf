#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

class Collider;
class SpawnManager;
class SteeringWheel;

/// The lane model every lane car of the highway shares (the lane driver, its steering-wheel
/// variant, the menu car): five lane positions, the current and target lane, the car's x in lane
/// mode, a forward speed and stop flag, the road-segment hand-off, the steering wheel's edge
/// stops and the swipe judged at release. Each car adds its own per-frame order on top.
class LaneCar : public Component {
public:
    /// Receives the road-segment trigger (scene).
    Handle<SpawnManager> spawnManager;
    /// Stop flag: while true the car does not move forward.
    bool game_over = false;
    /// Forward speed, units per second.
    float movementSpeed = 0;
    /// World x of each lane, lane 0 to 4 (scene; lane 2, the start lane, lies at x = 0).
    std::array<float, 5> LanesX{};
    /// The lane the running lane change goes to.
    int MoveToLane = 1;
    /// The current lane.
    int MoveFromLane = 2;
    /// The car's x position in lane mode; the movement step puts the car there.
    float hPosition = 0;
    /// Horizontal travel in screen pixels that makes a swipe (strictly more than this).
    float swipeThreshold = 20;
    /// Where the current touch began, screen pixels.
    Vec2 fingerDownPosition;

    /// Beyond this |x| a wheel steering further outward moves the car no further sideways.
    static constexpr float wheelEdgeX = 4.2f;
    static constexpr int lastLane = 4;
    static constexpr float carY = 0.5f;

protected:
    /// A "Module Collision" trigger (a road segment's) advances the road; others are ignored.
    void onTriggerEnter(Collider& other) override;

    /// x of `lane`, with the lane held to 0..4 so a bad value written from outside can't read
    /// past the lanes.
    float laneX(int lane) const;
    /// Moves the car along its own forward axis by movementSpeed x frame time and, unless
    /// `free`, puts it on x = hPosition, y = 0.5 (z kept). `sideways` (units per second, along the
    /// car's own x) is added first; a free car keeps where that puts it. Ignores game_over: the
    /// caller decides whether the car moves this frame.
    void drive(float sideways, bool free);
    /// The swipe of the first touch, judged once when it ends: its horizontal travel from where
    /// it began when that is more than swipeThreshold, else 0. Stores the begin position in
    /// fingerDownPosition and the end in `fingerUp`. Call once per frame.
    float swipeAtRelease(Vec2& fingerUp);
    /// The wheel's angle in degrees; 0 when there is no wheel control.
    static float wheelAngle(const Handle<SteeringWheel>& wheel);
    /// Sideways speed from the wheel: 0 when the car is past +-wheelEdgeX and the wheel steers
    /// further out, else angle x movementSpeed / `divisor`.
    float wheelSideways(float angle, float divisor) const;
};
