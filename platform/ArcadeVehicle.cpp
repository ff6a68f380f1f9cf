/*
 * Drives a car from a signed speed and a yaw: each physics step takes input, updates both, and
 * hands the body a velocity along the heading. Position is left to the physics, apart from the
 * height, which is pinned to its value at start. The velocity last commanded is kept, so that a
 * difference found later in the body reveals a collision.
 */
#include "platform/ArcadeVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Rigidbody.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360.0f, which would break the range [0,
    // 360); it becomes 0.
    return d >= 360.0f ? 0.0f : d;
}

// Stops at 0 instead of crossing it: 0.05 with a step of 0.1 gives 0, not -0.05.
float towardsZero(float v, float step) { return v > 0 ? std::max(0.0f, v - step) : std::min(0.0f, v + step); }

}  // namespace

Vec3 ArcadeVehicle::velocity() const {
    float r = yaw_ * kDegToRad;
    return Vec3{std::sin(r), 0, std::cos(r)} * speed_;
}

void ArcadeVehicle::onCreate() {
    // The handle travels with the raw interface pointer because only the handle can tell whether
    // the component still exists.
    for (auto& c : object().components())
        if (auto* source = dynamic_cast<VehicleInputSource*>(c.get())) sources_.emplace_back(c.get(), source);
    body_ = getComponent<Rigidbody>();
    if (body_) {
        body_->isKinematic = false;
        body_->useGravity = false;
    } else {
        engine().record("error",
                        {"ArcadeVehicle on " + object().path() + " has no Rigidbody; it cannot move"});
    }
}

void ArcadeVehicle::onStart() {
    height_ = transform().position().y;
    yaw_ = wrapDegrees(transform().eulerAngles().y);
}

void ArcadeVehicle::noticeBlock() {
    if (!body_) return;
    // The physics takes away the part of the velocity that runs into a solid; anything else
    // leaves it exactly as set.
    if (!(body_->velocity == commanded_)) {
        // All three are cleared together; otherwise the next comparison would see a mismatch
        // again.
        speed_ = 0;
        body_->velocity = {};
        commanded_ = {};
    }
}

void ArcadeVehicle::onFixedUpdate() {
    if (!body_) return;
    // Must run before speed_ is used, or the step would accelerate from a speed the collision has
    // already taken away.
    noticeBlock();
    // Each living source overwrites the record, so the last one wins; with none alive the previous
    // record stays.
    for (auto& [owner, source] : sources_)
        if (owner) input_ = source->GenerateInput();
    const float dt = engine().time().deltaTime;
    float turn = std::isfinite(input_.turn) ? mathf::clamp(input_.turn, -1.0f, 1.0f) : 0.0f;

    if (input_.brake) {
        if (speed_ > 0)
            speed_ = std::max(0.0f, speed_ - brakeDeceleration * dt);
        else
            speed_ = std::max(-maxReverseSpeed, speed_ - reverseAcceleration * dt);
    } else if (input_.accelerate) {
        speed_ = std::min(topSpeed, speed_ + acceleration * dt);
    } else {
        speed_ = towardsZero(speed_, coastDeceleration * dt);
    }

    if (turn != 0 && speed_ != 0) {
        // At speed 2.5 with the default settings grip is 0.5, so full lock turns 90 × 0.5 × 0.02 =
        // 0.9 degrees in a 0.02 s step. In reverse the sign flips, as with a real car.
        float grip = fullSteerSpeed > 0 ? std::min(1.0f, std::fabs(speed_) / fullSteerSpeed) : 1.0f;
        float direction = speed_ > 0 ? 1.0f : -1.0f;
        yaw_ = wrapDegrees(yaw_ + turn * steerDegreesPerSecond * grip * direction * dt);
    }
    Vec3 p = transform().position();
    if (p.y != height_) transform().setPosition({p.x, height_, p.z});
    Quat heading = Quat::euler(0, yaw_, 0);
    if (!(transform().rotation() == heading)) transform().setRotation(heading);
    commanded_ = velocity();
    body_->velocity = commanded_;
}

void ArcadeVehicle::onUpdate() { noticeBlock(); }

void ArcadeVehicle::writeState(StateWriter& out) const {
    Vec3 p = transform().position();
    out.field("car.pos", formatFloat(p.x) + "," + formatFloat(p.y) + "," + formatFloat(p.z));
    out.field("car.yaw", yaw_);
    out.field("car.speed", speed_);
}
