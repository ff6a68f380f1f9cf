#pragma once
#include <cstdint>

#include "platform/Component.h"

class Text;

/// A traffic light (a "robot"), on the object of the light's trigger tagged "Robot". Each time
/// it is shown it draws a red time of 3 to 9 whole seconds and, by `ChanceOfRed`, whether it
/// starts red; a red light counts down on scaled time and turns green below 0, and stays green
/// until it is shown again. The car's PickUpSystem reads `RedLightON`.
class Test_Robot : public Component {
public:
    /// An 8-bit colour, each channel 0 to 255.
    struct Rgba8 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    /// The bar's green when a light starts green / when it turns green after its countdown.
    static constexpr Rgba8 startGreen{0, 255, 0, 20};
    static constexpr Rgba8 turnedGreen{0, 255, 0, 67};

    /// The red and the green lamp (scene).
    Handle<Object> RedLight;
    Handle<Object> GreenLight;
    /// The countdown label's object (scene): shown only while red.
    Handle<Object> RobotTextObject;
    /// The light is red.
    bool RedLightON = false;
    /// The Text on RobotTextObject, looked up each time the light is shown.
    Handle<Text> RobotText;
    /// The light starts red when a random value in [0, 1] is greater than this.
    float ChanceOfRed = 0.5f;
    /// Seconds of the red phase, a whole number from 3 to 9, drawn each time the light is shown.
    float LightDuration = 0;
    /// A bar with an Image whose colour follows the light (scene).
    Handle<Object> ImageBAR;
    /// Red time left, seconds.
    float Countdown = 0;
    /// The number shown: the whole part of Countdown (toward zero) plus 1, so 3 s shows 3, 2, 1.
    int CountdownInt = 0;
    /// The countdown is not running (the light is green).
    bool Donecounting = false;

    /// Shows the current state: red lamp, red bar (1, 0, 0, 132/255), label shown, countdown
    /// restarted from LightDuration; or green lamp, bar `ColorG`, label hidden, not counting.
    void SetLightVisuals(Rgba8 ColorG);
    /// Turns the light green with the bar `turnedGreen`. Nothing in the game calls it.
    void CountToGreenComplete();

protected:
    /// Draws LightDuration, then red or green (in this order, from the engine's random source),
    /// and shows it with the bar `startGreen`.
    void onEnable() override;
    /// Counts the red time down by the frame's scaled time and shows the number; below 0 the
    /// light turns green.
    void onUpdate() override;
};
