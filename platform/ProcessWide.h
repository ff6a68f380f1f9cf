#pragma once
// Everything that is shared by every engine of a process rather than owned by one, in one
// place. The game runs one engine per process, on one thread; tests make several, one after
// another or side by side, and share these:
//   processWide::transformChanges   the change stamps of every Transform. Transform::chainStamp
//                                   compares readings of one chain, so only their order matters.
//   processWide::liveInstance<T>    the live instance of each single-instance service
//                                   (SoundManager::Instance, PlayerLevelSystem::PLSinstance,
//                                   MissionsSystem::MSinstance, the range's per-scene
//                                   ArcadeCurrencyManager::ACMInstance), claimed with claimLiveInstance
//                                   (platform/SingleInstance.h). A handle: an instance that went
//                                   with its scene or its engine reads as absent.
//   processWide::registered<T>      lists of live handles: the mission boards
//                                   (progression/MissionBoards).
// The routine frame pool (platform/Routine.cpp) is process-wide too, but it is memory only and
// holds nothing of the game. Nothing else in the engine or the game is static state.
#include <cstdint>
#include <vector>

#include "platform/Handle.h"

namespace processWide {

inline uint64_t transformChanges = 0;

template <class T>
inline Handle<T> liveInstance;

template <class T>
inline std::vector<Handle<T>> registered;

}  // namespace processWide
