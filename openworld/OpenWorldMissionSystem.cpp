/*
 * Fits the open world's five mission types to the shared board model. Each Add method passes a
 * type and an amount to countMission, while keys, counter, targets and label give the base class
 * the data for a type. The board registers in onCreate and loads its progress in onStart, and a
 * copy that finds a live board does neither.
 */
#include "openworld/OpenWorldMissionSystem.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "progression/LevelUIManager.h"
#include "progression/MissionBoards.h"

namespace {

// The last list follows the order of MissionTypes, from PassengersCol at 0 to PassengersDrop at 4;
// keep the two in step when a type is added or moved.
const MissionBoard::Keys openWorldKeys{
    "OWMissionSet",
    {"OWMission1", "OWMission2", "OWMission3"},
    {"OWMPassengersCol", "OWMCoins", "OWMRobots", "OWMHitObj", "OWMPassengersDrop"},
};

}  // namespace

// Set in the body because Missions belongs to the base class and cannot stand in this initializer
// list. The slots begin as types 3, 4 and 0.
OpenWorldMissionSystem::OpenWorldMissionSystem() { Missions = {HitObj, PassengersDrop, PassengersCol}; }

void OpenWorldMissionSystem::onCreate() {
    // A copy returns before it is added to MissionBoards, so the level panel's list gets only the
    // board that won the claim.
    if (!claimLiveInstance(*this, /*keepAcrossLoads=*/false)) return;
    MissionBoards::add(*this);
}

void OpenWorldMissionSystem::onStart() {
    if (isLiveBoard()) startBoard();
}

void OpenWorldMissionSystem::AddPassenger() { countMission(PassengersCol, 1); }
void OpenWorldMissionSystem::AddPassengerDrop() { countMission(PassengersDrop, 1); }
// Passes the whole amount, where the other counters go up by 1: a payout of 50 counts as 50. The
// wallet calls this before it stores the new balance.
void OpenWorldMissionSystem::AddCoins(int coins) { countMission(Coins, coins); }
void OpenWorldMissionSystem::AddRobotPassed() { countMission(Robots, 1); }
void OpenWorldMissionSystem::AddObjHit() { countMission(HitObj, 1); }

// The slot number is not needed, since a completion in any slot refreshes the same bar.
void OpenWorldMissionSystem::missionCompleted(int) {
    if (require(_LevelUIMAnager, "OpenWorldMissionSystem._LevelUIMAnager (the level panel)"))
        _LevelUIMAnager->UpdateProgressBar();
}

const MissionBoard::Keys& OpenWorldMissionSystem::keys() const { return openWorldKeys; }

// Returns a reference, so the base class can change the counter in place. PassengersDrop has no
// case of its own here or in targets and label: it takes the default branch, as would a new type
// without a case, so extend all three together.
int& OpenWorldMissionSystem::counter(int type) {
    switch (type) {
        case PassengersCol:
            return CurrentPassengersCollected;
        case Coins:
            return CurrentCoinsCollected;
        case Robots:
            return CurrentGreenRobotsDrivenPast;
        case HitObj:
            return CurrentConesLampsHit;
        default:
            return CurrentPassengersDropped;
    }
}

const std::vector<int>& OpenWorldMissionSystem::targets(int type) const {
    switch (type) {
        case PassengersCol:
            return PassengersCollected;
        case Coins:
            return CoinsCollected;
        case Robots:
            return GreenRobotsDriven;
        case HitObj:
            return ConesAndLampsHit;
        default:
            return PassengersDroppedOff;
    }
}

const std::vector<std::string>& OpenWorldMissionSystem::label(int type) const {
    switch (type) {
        case PassengersCol:
            return So_CollectPassengers;
        case Coins:
            return So_CollectCoins;
        case Robots:
            return So_PassGreenRobots;
        case HitObj:
            return So_HitConesOrLamps;
        default:
            return So_DeliverPassengers;
    }
}

void OpenWorldMissionSystem::writeState(StateWriter& out) const {
    if (!isLiveBoard()) return;
    out.field("board.set", missionSet);
    std::string flags;
    // The comma goes before every slot but the first: slots 0 and 2 complete gives "1,0,1".
    for (int slot = 0; slot < 3; ++slot)
        flags += std::string(slot ? "," : "") + (MissionComplete[size_t(slot)] ? "1" : "0");
    out.field("board.missions", flags);
}
