#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

class Collider;
class CurrencySystem;
class ParticleEffect;
class TestCharacterController;
class Test_Robot;
class Text;

/// The car's reaction to the roadside: pick-up points, traffic lights, the lunchbox, and the
/// police chase that follows a red light run. On the player's car beside the driver controller
/// and the coin component, both of which it relies on. The run's counters are public: the scores
/// read them at the end of a run and the run end sets them back to 0.
///
/// Tags on the collider that meets the car: "PickUpPoint" (a child of the pick-up point object,
/// whose child 1 is the passenger figure), "Robot" (a light's trigger, carrying Test_Robot),
/// "LunchBox" (the cooler box).
class PickUpSystem : public Component {
public:
    /// Passengers boarded in the current run.
    int passengerCount = 0;
    /// Lights left on green in the current run.
    int greenLightPassed = 0;
    /// Police chases escaped in the current run.
    int copsEscaped = 0;
    /// Lifetime passenger count: "TotalPassengerCount" (int) read at the first frame, raised and
    /// stored at once at each boarding. A passenger boards only while the run is on (`endgame`).
    int TotalPassengerCount = 0;
    /// Shows TotalPassengerCount in decimal (scene; optional).
    Handle<Text> PassengerCountText;
    /// Found on the car at the first frame.
    Handle<TestCharacterController> controller;
    Handle<CurrencySystem> currencySystem;
    /// The pick-up point entered last: the parent of the trigger the car entered.
    Handle<Object> pickUpPoint;
    /// Length of a police chase, seconds of scaled time.
    float CopChaseDuration = 8;
    /// A police chase is running.
    bool CopIsChasing = false;
    /// The police car (it carries LockRotation): shown for a chase, hidden at its end or cancel.
    Handle<Object> Cops;
    /// The current pick-up point has boarded its passenger.
    bool used = false;
    /// Caught at a light in this run; the restart and the revive set it back to false.
    bool stoppedAtRed = false;
    /// Raised when the car enters a pick-up point.
    Event<> EnterPassengerCollect;
    /// Raised when the car enters a red light while not chased.
    Event<> EnterRobot;
    /// Raised when the player is caught at a light.
    Event<> CaughtAtRobot;
    /// Play when the car enters a pick-up point / a passenger boards / the lunchbox is taken.
    Handle<ParticleEffect> CoinEffect;
    Handle<ParticleEffect> CoinsEffect;
    Handle<ParticleEffect> LunchboxEffect;
    /// Played through the sound manager on entering a pick-up point / on boarding (scene).
    std::string _coinCollectClip;
    std::string _passengerCollectClip;

    /// Links to the car's ability component, wired by the scene builder; an unwired link reads
    /// as "no ability": nothing to cancel, no escape charge.
    std::function<void()> CancelSpeedAbility;
    std::function<bool()> CanEscapeCop;
    std::function<void()> UseEscapeCopsAbility;
    /// Links to the run end, wired by the scene builder. `endgame` unwired reads as "run goes on";
    /// `Collision_CopCatch` unwired only logs the catch and the run goes on.
    std::function<bool()> endgame;
    std::function<void()> Collision_CopCatch;
    /// Links to the daily reward (on the object tagged "RewardCheck"), wired by the scene builder.
    /// A lunchbox is claimed (ButtonClaimReward, the effect, 45 experience) only while
    /// `lunchboxClaimDue` says a claim is due; unwired reads as "not due". Any other box touched
    /// is only hidden, so several boxes in one day pay once.
    std::function<bool()> lunchboxClaimDue;
    std::function<void()> ButtonClaimReward;

    /// Leaderboard that receives TotalPassengerCount at the first frame (configuration).
    static constexpr const char* leaderboard_passengers_collected = "leaderboard_passengers_collected";

    /// Ends a chase at once without reward: cancels the pending "CopChase" and "Escaped",
    /// CopIsChasing = false, hides Cops. Leaves the car's speed alone (callers set it).
    void CancelCopChase();
    /// Boards a passenger: run count + 1, lifetime count + 1 and stored, the boarding sound,
    /// 7 run coins and 7 stored coins, "Passenger Picked Up" in the log, CoinsEffect, 10
    /// experience, and the figure (child 1 of pickUpPoint) hidden.
    void AddPassenger();
    /// Delayed "CopChase", the chase's end: CopIsChasing = false, speed - 10, Cops hidden; while
    /// the run goes on, 20 experience and the escapes mission counter.
    void CopChase();
    /// Delayed "Escaped": copsEscaped + 1 while the run goes on.
    void Escaped();
    /// Delayed "DeactivatePickUpPoint": hides each pick-up point left at least 0.5 s ago and not
    /// yet hidden, also one the car has come back into since (a different point entered since
    /// is never hidden by it). Coming back into a point before its hide is the same visit: no
    /// second entry payment, and no second passenger once it has boarded one.
    void DeactivatePickUpPoint();

    /// `passengers`, `chase`, `escapes`, `green_lights`, `prompt` (the brake prompt while the
    /// brake button shows, else "none"), `light` (red, green or none: the light the car is in,
    /// else the nearest one ahead).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // the counters 0; registers the delayed operations
    void onStart() override;   // lifetime count, counters, collaborators, leaderboard report
    void onTriggerEnter(Collider& other) override;
    /// Once per physics step per collider inside: boarding while braked; the light's prompt
    /// and the catch.
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool runOver() const { return endgame && endgame(); }
    void showBrakeButton(bool shown);
    void setPrompt(const char* text);
    void enterLunchBox(Collider& other);
    /// True when `point` was left and waits for its hide: takes it as the current point again.
    bool reenter(Object* point);
    /// `point` was left and its hide is pending.
    bool leftPending(const Object* point) const;
    void exitRobot(Test_Robot& light);
    const char* lightAhead() const;

    struct LeftPoint {
        Handle<Object> point;
        double due;  // scaled engine time of its hide
    };
    // Pick-up points left whose delayed hide is pending, oldest first (a handful at most; kept
    // in reserved room so steady driving allocates nothing).
    std::vector<LeftPoint> leftPoints_;
};
