#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// Makes the colliders on its object and its descendants a moving body (see Physics.h).
///
/// Kinematic: moved only by code setting the transform; the physics never moves it, and its
/// contacts are reported without any push-back. Dynamic (not kinematic): once per physics step,
/// before contacts are found, its velocity takes gravity (when `useGravity`) and the forces added
/// since the last step, and its object moves by velocity × step; touching a solid collider pushes
/// it out and stops its velocity into that collider. There are no rotation dynamics.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    /// Adds Physics::gravity to the velocity each step (dynamic bodies only). Off unless set.
    bool useGravity = false;
    /// Kilograms; must be above 0 for forces to act.
    float mass = 1;
    /// World units per second; integrated for dynamic bodies, ignored for kinematic ones.
    Vec3 velocity;

    /// Adds a force in newtons along world axes, acting for the next physics step only
    /// (velocity gains force / mass × 0.02 s). A mass of 0 or less ignores it with an error record.
    void addForce(Vec3 force);
    /// The same with the force given in the object's own axes as they stand at the call: a
    /// continuous force for one step, not an impulse, so (0, 0, F) on a body of mass m leaves it
    /// moving F × 0.02 / m along its forward. A body made this frame keeps the force until its
    /// first step.
    void addRelativeForce(Vec3 force);
    /// The force gathered for the next step (world axes).
    Vec3 pendingForce() const { return force_; }

protected:
    void onEnable() override;   // joins engine().physics()
    void onDisable() override;  // leaves it; its colliders turn static until it is back
    void onDestroy() override;

private:
    friend class Physics;
    Vec3 force_;
    bool registered_ = false;
};
