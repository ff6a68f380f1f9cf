/*
 * Takes a board from its stored progress to the all-done state. Starting loads the set, flags and
 * counters, then applies the set, which evaluates it at once. Between evaluations countMission
 * only raises counters. An evaluation turns met targets into completions and, when the set is
 * full, applies the next one, so SetMissions, CheckProgress and evaluate call each other in a loop
 * that the set number ends.
 */
#include "progression/MissionBoard.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/Text.h"
#include "shell/LocaleText.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SaturatingSum.h"

void MissionBoard::startBoard() {
    missionSet = std::clamp(engine().store().getInt(keys().set), 0, AllDoneSet);
    // Must come before SetMissions, which evaluates at once: with the flags still false, a
    // finished slot would show its reset counter and have to be earned again.
    loadSavedMissionProgress();
    SetMissions();
}

void MissionBoard::loadSavedMissionProgress() {
    Store& store = engine().store();
    readLocale();
    for (int slot = 0; slot < 3; ++slot) {
        if (store.getInt(keys().slots[size_t(slot)]) != 1) continue;
        MissionComplete[size_t(slot)] = true;
        showText(slot, localized(completeText()));
    }
    for (int type = 0; type < TypeCount; ++type) counter(type) = store.getInt(keys().counters[size_t(type)]);
}

void MissionBoard::SetMissions() {
    if (missionSet >= 0 && missionSet < SetCount) {
        Missions = Sets[size_t(missionSet)];
        // At set 10 this branch is not entered, so the loop of evaluations stops there.
        if (!AllMissionsComplete) CheckProgress();
        return;
    }
    showText(0, allDoneText());
    showText(1, "");
    showText(2, "");
    AllMissionsComplete = true;
}

void MissionBoard::CheckProgress() {
    if (AllMissionsComplete) return;
    // Completions, their grants, the slot flags and a set advance land together or not at all:
    // a process killed between the set number and the cleared flags would skip the next set.
    engine().store().batch([this] { evaluate(); });
}

void MissionBoard::evaluate() {
    Store& store = engine().store();
    const Keys& k = keys();
    readLocale();
    for (int slot = 0; slot < 3; ++slot) {
        int type = Missions[size_t(slot)];
        const std::vector<int>& goals = targets(type);
        // A skipped slot keeps its flag, so an unfinished one holds the whole set back.
        if (missionSet < 0 || size_t(missionSet) >= goals.size()) {
            engine().log(object().name() + ": no target for set " + std::to_string(missionSet) +
                         " of mission type " + std::to_string(type) + " (scene data); slot " +
                         std::to_string(slot + 1) + " skipped");
            continue;
        }
        // Targets go by set, not by slot: in set 1 slot 0 holds type 4, so its goal is
        // targets(4)[1].
        int goal = goals[size_t(missionSet)];
        int& count = counter(type);
        // Compared for every slot, complete or not: a target already met completes it again.
        if (count >= goal) {
            // Without the service the mission stays open, so its progress is not lost.
            if (!require(PlayerLevelSystem::PLSinstance, "the experience service for a completed mission"))
                continue;
            // Any surplus is dropped: 7 counted towards a goal of 5 leaves 0, not 2.
            count = 0;
            MissionComplete[size_t(slot)] = true;
            showText(slot, localized(completeText()));
            store.setInt(k.counters[size_t(type)], 0);
            PlayerLevelSystem::PLSinstance->AddXP(XPPerMission);
            missionCompleted(slot);
        } else if (!MissionComplete[size_t(slot)]) {
            showText(slot, localized(label(type)) + std::to_string(count) + "/" + std::to_string(goal));
        }
    }
    for (int slot = 0; slot < 3; ++slot)
        if (MissionComplete[size_t(slot)]) store.setInt(k.slots[size_t(slot)], 1);

    if (!(MissionComplete[0] && MissionComplete[1] && MissionComplete[2])) return;
    missionSet += 1;
    store.setInt(k.set, missionSet);
    for (int slot = 0; slot < 3; ++slot) {
        store.setInt(k.slots[size_t(slot)], 0);
        MissionComplete[size_t(slot)] = false;
    }
    // Re-enters evaluate through CheckProgress, inside the running batch. The flags have to be
    // false by now, or the new set would count as complete too.
    SetMissions();
}

// No set lists a type twice, so at most one slot matches. The label keeps its old number until the
// next evaluation.
void MissionBoard::countMission(int type, int amount) {
    for (int slot = 0; slot < 3; ++slot) {
        if (Missions[size_t(slot)] != type || MissionComplete[size_t(slot)]) continue;
        int& count = counter(type);
        count = saturatingSum(count, amount);
        engine().store().setInt(keys().counters[size_t(type)], count);
        return;
    }
}

std::string MissionBoard::localized(const std::vector<std::string>& texts) const {
    return localeEntry(texts, LocaleID);
}

// Read again at each evaluation, so a changed language reaches the labels then.
void MissionBoard::readLocale() { LocaleID = engine().store().getInt("LocaleKey"); }

void MissionBoard::showText(int slot, const std::string& text) {
    if (Text* label = MissionText[size_t(slot)].get()) label->text = text;
}

void MissionBoard::writeBoardState(StateWriter& out, const std::string& prefix) const {
    out.field(prefix + "mission_set", missionSet);
    std::string flags;
    for (int slot = 0; slot < 3; ++slot)
        flags += std::string(slot ? "," : "") + (MissionComplete[size_t(slot)] ? "1" : "0");
    out.field(prefix + "missions", flags);
}
