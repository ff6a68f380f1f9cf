#pragma once
#include "platform/Component.h"

class Collider;
class GameEndSystem;
class Image;
class TestCharacterController;

/// The brake pads of the highway car, beside its lane driver. A pad brake (the B key, or
/// BreakPadDown/BreakPadUp) stops the car through the driver's `game_over` while the driver's
/// speed slides to 0 over 1 / BreakingSpeed seconds, and gives the speed back on release. Each
/// pad brake costs a pad, and so does every trigger tagged "Pothole" the car enters; without
/// pads nothing brakes. The pad count shows as the colour of the "BrakePads" image: green from 3
/// pads, yellow at 2, red at 1, black at 0. This brake is separate from the driver's own
/// on-screen brake, which costs no pad.
///
/// A release acts only while a pad brake runs, and drives the car on only when this brake
/// stopped it and the run has not ended since: a B press on the home or the end screen leaves
/// the car standing.
class BreakSystem : public Component {
public:
    /// Carries the brake-pad image (scene).
    Handle<Object> brakePads;
    /// The brake-pad image, taken from brakePads at the first frame.
    Handle<Image> brakeImage;
    /// True during a pad brake.
    bool isBraking = false;
    /// Rate of the speed slide, per second: the slide takes 1 / BreakingSpeed seconds.
    float BreakingSpeed = 3;

    static constexpr int startPads = 100;

    /// Begins a pad brake when a pad is left: saves the driver's speed, stops the car, starts the
    /// slide and takes a pad. With no pad left, nothing.
    void BreakPadDown();
    /// Ends a running pad brake: the slide stops where it is (the next one continues from there)
    /// and, while the car still stands, its speed comes back; the stop flag is cleared only when
    /// this brake set it and the run has not ended. Without a running pad brake, nothing.
    void BreakPadUp();

    /// Pads left, 0 to 100.
    int padsLeft() const { return brakesAmount; }
    /// Progress of the speed slide: grows by BreakingSpeed per second while sliding, back to 0
    /// once past 1; a release leaves it where it was.
    float slideProgress() const { return LerpOfBreak; }

    /// `pads`.
    void writeState(StateWriter& w) const override;

protected:
    void onCreate() override;  // registers BreakPadDown/BreakPadUp as operations
    /// Takes the image, the driver and the run end (optional) of this object; shows the colour.
    void onStart() override;
    /// The B key (down: brake when a pad is left; up: release), then the speed slide.
    void onUpdate() override;
    /// A "Pothole" costs a pad; at 0 pads it changes nothing.
    void onTriggerEnter(Collider& other) override;

private:
    void applyPadColour();
    void takePad();
    bool runEnded() const;

    int brakesAmount = startPads;
    float _movementSpeed = 0;
    float LerpOfBreak = 0;
    bool CanLerp = false;
    bool stoppedCar_ = false;  // the running pad brake set the driver's game_over
    Handle<TestCharacterController> controller;
    Handle<GameEndSystem> runEnd_;
};
