#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class LevelUIManager;
class Text;

/// A traffic light (a robot) in the open world: red and green alternate every 5 seconds of game
/// time, a countdown shows while red, and leaving its trigger volume on green pays 5 coins and
/// 15 experience points and counts for the mission board, once per green phase. Its first frame
/// already changes the state given in the scene, so a light set red starts with a green phase.
class OpenWorldRobot : public Component {
public:
    /// The red and the green lamp.
    Handle<Object> RedLight, GreenLight;
    /// Carries the countdown label (shown while red).
    Handle<Object> RobotTextObject;
    /// The countdown label, taken from RobotTextObject when the light is enabled.
    Handle<Text> RobotText;
    /// True while red; the scene gives the start state.
    bool RedLightON = true;
    /// Seconds of each red and each green phase; set when enabled.
    float LightDuration = 5;
    /// Carries the image whose colour shows the state.
    Handle<Object> ImageBAR;
    /// This green phase has paid.
    bool RewardUsed = false;
    /// Coins for leaving on green.
    static constexpr int CoinsPayout = 5;
    /// Experience for leaving on green.
    static constexpr int XPPayout = 15;
    /// Seconds left in the phase, and the number shown (truncated, plus 1).
    float Countdown = 0;
    int CountdownInt = 0;
    /// The level panel refreshed after the experience grant.
    Handle<LevelUIManager> _LevelUIManager;

    static constexpr Color redBar{1, 0, 0, 132 / 255.0f};
    static constexpr Color greenBar{0, 1, 0, 67 / 255.0f};
    static constexpr Color greenBarAtEnable{0, 1, 0, 20 / 255.0f};

    /// `light.<name>.red`, `light.<name>.rewardUsed`, `light.<name>.countdown` (the number shown).
    void writeState(StateWriter& out) const override;

protected:
    void onEnable() override;  // the duration, the label, the state as it stands
    void onUpdate() override;  // the countdown and the phase change
    /// A collider tagged "Player" leaving on green, the phase not yet paid: the reward.
    void onTriggerExit(Collider& other) override;

private:
    void showState(Color green);
};
