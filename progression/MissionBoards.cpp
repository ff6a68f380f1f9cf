/*
 * Keeps one process-wide list of board handles in registration order and evaluates the boards
 * through it. Handles whose board is gone test false; they are pruned when a board is added or the
 * list is read.
 */
#include "progression/MissionBoards.h"

#include <algorithm>

#include "platform/ProcessWide.h"
#include "progression/MissionBoard.h"

namespace {

// Process-wide: see platform/ProcessWide.h.
std::vector<Handle<MissionBoard>>& registry() { return processWide::registered<MissionBoard>; }

void dropAbsent() {
    auto& boards = registry();
    std::erase_if(boards, [](const Handle<MissionBoard>& b) { return !b; });
}

}  // namespace

void MissionBoards::add(MissionBoard& board) {
    dropAbsent();
    auto& boards = registry();
    if (std::none_of(boards.begin(), boards.end(),
                     [&](const Handle<MissionBoard>& b) { return b.get() == &board; }))
        boards.emplace_back(&board);
}

std::vector<MissionBoard*> MissionBoards::live() {
    dropAbsent();
    std::vector<MissionBoard*> out;
    for (auto& b : registry()) out.push_back(b.get());
    return out;
}

void MissionBoards::checkAll() {
    // A copy: an evaluation that grants experience must not disturb the walk.
    std::vector<Handle<MissionBoard>> boards = registry();
    // Each handle is resolved only at its turn, so a board destroyed during an earlier evaluation
    // is skipped.
    for (auto& b : boards)
        if (MissionBoard* board = b.get()) board->CheckProgress();
}
