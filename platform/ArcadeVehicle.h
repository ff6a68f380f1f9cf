#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Rigidbody;

/// What an input source hands the vehicle once per physics step.
struct DriveInput {
    /// Throttle held.
    bool accelerate = false;
    /// Brake held: slows the car, then drives it backwards once it has stopped. Wins over the throttle.
    bool brake = false;
    /// -1 full left to 1 full right; 0 straight ahead.
    float turn = 0;
};

/// A component on the vehicle's object that the vehicle asks for input (mixed into a Component).
class VehicleInputSource {
public:
    virtual ~VehicleInputSource() = default;
    /// Called by the vehicle once per physics step, before it moves.
    virtual DriveInput GenerateInput() = 0;
};

/// A small arcade car model on the ground plane: a yaw and a signed forward speed, driven once per
/// physics step by the last record of the input sources on its object.
///
/// It needs a Rigidbody on the same object, which it makes dynamic without gravity when it is
/// created (a missing one is an error record, and the car stands): each step it sets
/// the body's velocity to forward × speed and the physics moves it, so a solid collider in the way
/// pushes the car back out to its face (the move into it undone) and the vehicle then stands at
/// speed 0. Resting against the solid keeps the contact: one collision enter per new contact.
/// The height of the object at its first frame is kept. At time scale 0 no step runs: it stands.
class ArcadeVehicle : public Component {
public:
    /// Speed gained per second with the throttle, units/s².
    float acceleration = 10;
    /// Highest forward speed, units/s.
    float topSpeed = 20;
    /// Speed lost per second under the brake while moving forward, units/s².
    float brakeDeceleration = 20;
    /// Backward speed gained per second under the brake once stopped, units/s².
    float reverseAcceleration = 5;
    /// Highest backward speed, units/s.
    float maxReverseSpeed = 5;
    /// Speed lost per second with no pedal (either direction), units/s².
    float coastDeceleration = 5;
    /// Yaw rate at full lock, degrees per second, reached from `fullSteerSpeed` on.
    float steerDegreesPerSecond = 90;
    /// Speed from which steering has its full rate; below it the rate scales with the speed, units/s.
    float fullSteerSpeed = 5;

    /// Signed forward speed, units/s (negative when reversing).
    float speed() const { return speed_; }
    /// Heading about y, degrees in [0, 360); 0 is +z, 90 is +x.
    float yaw() const { return yaw_; }
    /// World velocity, units/s (forward × speed).
    Vec3 velocity() const;
    /// The record the last step drove with.
    const DriveInput& lastInput() const { return input_; }
    /// Number of input sources collected at creation.
    size_t inputSourceCount() const { return sources_.size(); }

    /// `car.pos` (x,y,z), `car.yaw`, `car.speed`.
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;       // collects the input sources and the body on its object
    void onStart() override;        // takes the height and heading it stands at
    void onFixedUpdate() override;  // one step of the model
    void onUpdate() override;       // a block in the frame's last step shows as speed 0 at once

private:
    void noticeBlock();
    std::vector<std::pair<Handle<Component>, VehicleInputSource*>> sources_;
    Handle<Rigidbody> body_;
    DriveInput input_;
    float speed_ = 0;
    float yaw_ = 0;
    float height_ = 0;
    Vec3 commanded_;  // the velocity set at the last step; the physics changes it only when blocked
};
