#pragma once
#include "highway/LaneCar.h"

class SteeringWheel;

/// Drives a car through a menu laid out as an endless road; in no built scene. The car always
/// drives, at a constant speed; lane changes are immediate. The arrow keys move between lanes 0
/// and 2, swipes (judged when the touch ends, in both modes) between 0 and 4; in steering-wheel
/// mode the wheel moves the car sideways freely. Driving through a gate lights a lamp: "Play"
/// green (and loads "Game_Scene", the time scale unchanged), "Customisation" yellow, "Quit" red,
/// the last two with a log line of the gate's name.
class MenuController : public LaneCar {
public:
    MenuController() { movementSpeed = 10; }

    /// Steering-wheel mode (scene).
    bool SteeringWheel = false;
    /// The on-screen wheel (scene); absent, it reads 0.
    Handle<::SteeringWheel> SW;
    /// Sideways speed in steering-wheel mode, units per second: wheel angle x speed / 100.
    float hMovement = 0;
    /// The wheel's interface (scene): hidden at the first frame unless in steering-wheel mode.
    Handle<Object> SteeringwheelUI;
    /// The gates' lamps (scene): hidden at the first frame; a gate shows its own, hides the rest.
    Handle<Object> greenLight;
    Handle<Object> yellowLight;
    Handle<Object> redLight;
    /// Where the last touch ended, screen pixels.
    Vec2 fingerUpPosition;

protected:
    /// Clears game_over, hides the wheel's interface unless in steering-wheel mode, hides the lamps.
    void onStart() override;
    /// Keys, steering wheel, swipe, movement.
    void onUpdate() override;
    /// "Module Collision" advances the road; "Play", "Customisation" and "Quit" are the gates.
    void onTriggerEnter(Collider& other) override;

private:
    void MovementTest();
    void SteeringUpdate();
    void SwipingUpdate();
    void MovementUpdate();
    void moveToLane(int lane, const char* logLine);
    void showLamp(const Handle<Object>& lamp);
    /// Loads "Game_Scene", then waits 20 s of game time. Started once: a second "Play" entry
    /// while it runs (two gates in one frame) loads nothing more.
    Routine SceneSwitch();

    bool switching_ = false;
};
