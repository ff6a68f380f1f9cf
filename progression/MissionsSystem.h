#pragma once
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/ProcessWide.h"
#include "progression/MissionBoard.h"

/// The highway mission board of "Game_Scene": counts passengers, run coins, traffic lights
/// (robots) passed, police escapes and run distance towards the three missions of the stored
/// set. Stored keys: "MissionSet", "Mission1" to "Mission3" and one counter key per type.
class MissionsSystem : public MissionBoard {
public:
    enum MissionTypes { Passengers = 0, Coins = 1, Robots = 2, Cops = 3, Distance = 4 };

    /// The board of the current scene (process-wide: see platform/ProcessWide.h); set by the
    /// first board created while none is live (a board that went with an unloaded scene reads as
    /// absent). Never cleared.
    static inline Handle<MissionsSystem>& MSinstance = processWide::liveInstance<MissionsSystem>;

    int CurrentPassengers = 0;
    int CurrentCoins = 0;
    int CurrentRobotsDrivenPast = 0;
    int CurrentCopsEscaped = 0;
    int CurrentDistanceDriven = 0;

    /// Targets by set (ten entries each); set by the scene.
    std::vector<int> PassengersCollected;
    std::vector<int> CoinsCollected;
    std::vector<int> RobotsDrivenPast;
    std::vector<int> CopsEscaped;
    std::vector<int> DistanceDriven;

    /// Progress labels by language, shown followed by "<counter>/<target>"; set by the scene.
    std::vector<std::string> S_CollectPassengers;
    std::vector<std::string> S_CollectCoins;
    std::vector<std::string> S_PassRobots;
    std::vector<std::string> S_EscapeCops;
    std::vector<std::string> S_DistanceDriven;
    /// What a completed slot shows, by language; set by the scene.
    std::vector<std::string> S_MissionComplet;

    MissionsSystem();

    /// The car entered a pick-up point: +1 towards an unfinished Passengers mission.
    void AddPassenger();
    /// A run ended with `coins`: added towards an unfinished Coins mission.
    void AddCoins(int coins);
    /// The car left a traffic light: +1 towards an unfinished Robots mission.
    void AddRobotPassed();
    /// A police chase ended while the run goes on: +1 towards an unfinished Cops mission.
    void AddCopsEscaped();
    /// A run ended with a distance score of `distance`: added towards an unfinished Distance mission.
    void AddDistanceDriven(int distance);

    /// `mission_set` and `missions` (the registered board only).
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the board, or removes this copy's object where a live board exists.
    void onCreate() override;
    /// Loads the stored set and progress and evaluates the set at once.
    void onStart() override;

    const Keys& keys() const override;
    int& counter(int type) override;
    const std::vector<int>& targets(int type) const override;
    const std::vector<std::string>& label(int type) const override;
    const std::vector<std::string>& completeText() const override { return S_MissionComplet; }
    std::string allDoneText() const override { return "All Missions Complete!"; }

private:
    bool isLiveBoard() const { return MSinstance.get() == this; }
};
