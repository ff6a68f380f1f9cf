#pragma once
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/ProcessWide.h"
#include "progression/MissionBoard.h"

class LevelUIManager;

/// The open-world mission board of "OpenWorldTest": counts passengers collected and delivered,
/// coins credited by the wallet, green lights passed and cones or lamps hit towards the three
/// missions of the stored set, on the shared board model. Stored keys: "OWMissionSet",
/// "OWMission1" to "OWMission3", "OWMPassengersCol", "OWMCoins", "OWMRobots", "OWMHitObj",
/// "OWMPassengersDrop". A "LocaleKey" outside a text array reads its entry 0.
class OpenWorldMissionSystem : public MissionBoard {
public:
    enum MissionTypes { PassengersCol = 0, Coins = 1, Robots = 2, HitObj = 3, PassengersDrop = 4 };

    /// The board of the current scene; set by the first board created while none is live (a
    /// board that went with an unloaded scene reads as absent; process-wide: see
    /// platform/ProcessWide.h). Never cleared.
    static inline Handle<OpenWorldMissionSystem>& OWMSinstance =
        processWide::liveInstance<OpenWorldMissionSystem>;

    int CurrentPassengersCollected = 0;
    int CurrentCoinsCollected = 0;
    int CurrentGreenRobotsDrivenPast = 0;
    int CurrentConesLampsHit = 0;
    int CurrentPassengersDropped = 0;

    /// Targets by set (ten entries each); set by the scene.
    std::vector<int> PassengersCollected;
    std::vector<int> CoinsCollected;
    std::vector<int> GreenRobotsDriven;
    std::vector<int> ConesAndLampsHit;
    std::vector<int> PassengersDroppedOff;

    /// Progress labels by language, shown followed by "<counter>/<target>"; set by the scene.
    std::vector<std::string> So_CollectPassengers;
    std::vector<std::string> So_CollectCoins;
    std::vector<std::string> So_PassGreenRobots;
    std::vector<std::string> So_HitConesOrLamps;
    std::vector<std::string> So_DeliverPassengers;
    /// A completed slot's text, and slot 1's once every set is done, by language; set by the scene.
    std::vector<std::string> So_MissionComplet;

    /// The scene's level panel: its bar is refreshed after each completion's grant.
    Handle<LevelUIManager> _LevelUIMAnager;

    OpenWorldMissionSystem();

    /// A passenger boarded: +1 towards an unfinished PassengersCol mission.
    void AddPassenger();
    /// A passenger was delivered: +1 towards an unfinished PassengersDrop mission.
    void AddPassengerDrop();
    /// The wallet credits `coins`: added towards an unfinished Coins mission.
    void AddCoins(int coins);
    /// The car left a green light (once per green phase): +1 towards an unfinished Robots mission.
    void AddRobotPassed();
    /// The car hit a cone or a lamp: +1 towards an unfinished HitObj mission.
    void AddObjHit();

    /// `board.set` and `board.missions` (the three slot flags, "0,1,0"); the registered board only.
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the board (also with the level panel's boards), or removes this copy's object
    /// where a live board exists.
    void onCreate() override;
    /// Loads the stored set and progress and evaluates the set at once.
    void onStart() override;

    const Keys& keys() const override;
    int& counter(int type) override;
    const std::vector<int>& targets(int type) const override;
    const std::vector<std::string>& label(int type) const override;
    const std::vector<std::string>& completeText() const override { return So_MissionComplet; }
    std::string allDoneText() const override { return localized(So_MissionComplet); }
    void missionCompleted(int slot) override;

private:
    bool isLiveBoard() const { return OWMSinstance.get() == this; }
};
