/*
 * Binds the shared board logic to the highway's fields, store keys and texts. Creation claims the
 * live place and registers the board, the start loads and evaluates it, and game events then feed
 * countMission, which finds the matching field through the overrides here.
 */
#include "progression/MissionsSystem.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "progression/MissionBoards.h"

namespace {

// The counter keys are indexed by type value, so their order must follow MissionTypes: Cops is 3
// and takes "MissionCops".
const MissionBoard::Keys highwayKeys{
    "MissionSet",
    {"Mission1", "Mission2", "Mission3"},
    {"MissionPassengers", "MissionCoins", "MissionRobots", "MissionCops", "MissionDistance"},
};

}  // namespace

// Slot types until the start applies the stored set.
MissionsSystem::MissionsSystem() { Missions = {Distance, Cops, Passengers}; }

void MissionsSystem::onCreate() {
    // The board lives with its scene: the next scene's board takes over.
    if (!claimLiveInstance(*this, /*keepAcrossLoads=*/false)) return;
    // Reached only after a successful claim, so a surplus copy never enters the list of boards.
    MissionBoards::add(*this);
}

void MissionsSystem::onStart() {
    if (isLiveBoard()) startBoard();
}

void MissionsSystem::AddPassenger() { countMission(Passengers, 1); }
void MissionsSystem::AddCoins(int coins) { countMission(Coins, coins); }
void MissionsSystem::AddRobotPassed() { countMission(Robots, 1); }
void MissionsSystem::AddCopsEscaped() { countMission(Cops, 1); }
void MissionsSystem::AddDistanceDriven(int distance) { countMission(Distance, distance); }

const MissionBoard::Keys& MissionsSystem::keys() const { return highwayKeys; }

// Returns the field itself, because the base class loads, raises and resets the counter through
// this reference. Distance takes the default branch, as in the two switches below; a new type
// needs its own case in all three.
int& MissionsSystem::counter(int type) {
    switch (type) {
        case Passengers:
            return CurrentPassengers;
        case Coins:
            return CurrentCoins;
        case Robots:
            return CurrentRobotsDrivenPast;
        case Cops:
            return CurrentCopsEscaped;
        default:
            return CurrentDistanceDriven;
    }
}

const std::vector<int>& MissionsSystem::targets(int type) const {
    switch (type) {
        case Passengers:
            return PassengersCollected;
        case Coins:
            return CoinsCollected;
        case Robots:
            return RobotsDrivenPast;
        case Cops:
            return CopsEscaped;
        default:
            return DistanceDriven;
    }
}

const std::vector<std::string>& MissionsSystem::label(int type) const {
    switch (type) {
        case Passengers:
            return S_CollectPassengers;
        case Coins:
            return S_CollectCoins;
        case Robots:
            return S_PassRobots;
        case Cops:
            return S_EscapeCops;
        default:
            return S_DistanceDriven;
    }
}

void MissionsSystem::writeState(StateWriter& out) const {
    if (isLiveBoard()) writeBoardState(out, "");
}
