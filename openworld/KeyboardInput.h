#pragma once
#include "platform/ArcadeVehicle.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class Rigidbody;
class SteeringWheel;

/// The open-world car's input source: the on-screen wheel, the two pedal pads and the W and S
/// keys, handed to the car's ArcadeVehicle once per physics step. Key and pad share each flag and
/// the latest event wins (releasing the pad clears the flag while W is still held).
class KeyboardInput : public Component, public VehicleInputSource {
public:
    /// The wheel it reads; the layout swap points it at the wheel of the layout shown.
    Handle<SteeringWheel> SWOW;
    /// Turn input of the latest physics step, -1 to 1.
    float Steering = 0;
    /// Forward pad or W held.
    bool Forward = false;
    /// Backward pad or S held.
    bool Reverse = false;
    /// The car's body: steering works only above 0.5 units/s, so the car can't turn on the spot.
    Handle<Rigidbody> ThisRB;

    KeyboardInput();

    /// Turn input from the wheel's angle (angle / 180, capped at ±1 beyond ±180; 0 at 0.5 units/s
    /// or less), then {Forward, Reverse, Steering}. Called by the vehicle once per physics step.
    DriveInput GenerateInput() override;
    /// Pad events: set or clear Forward and Reverse.
    void ButtonForward() { Forward = true; }
    void ButtonForwardUp() { Forward = false; }
    void ButtonBackwards() { Reverse = true; }
    void ButtonBackwardsUp() { Reverse = false; }

    /// `input.accelerate`, `input.brake`, `input.turn`, `input.wheel` (the wheel's angle now).
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;   // the wheel and the body must be set
    void onUpdate() override;  // W pressed / released, then S pressed / released

private:
    bool ready_ = false;
};
