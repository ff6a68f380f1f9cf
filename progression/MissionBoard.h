#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class Text;

/// The mission board shared by the highway and the open-world boards: three slots drawn from a
/// table of ten sets, one stored counter per mission type (type values 0 to 4), missions that
/// complete only when the board evaluates, 100 experience points per completed mission, and a
/// stored set number that advances to the all-done state 10. A board names its keys, counters,
/// targets and texts by overriding the hooks below; everything else is the same for both.
class MissionBoard : public Component {
public:
    static constexpr int SetCount = 10;
    static constexpr int AllDoneSet = 10;
    static constexpr int TypeCount = 5;
    static constexpr int XPPerMission = 100;
    /// Mission type values of the three slots, by set; the same numbers for both boards.
    static constexpr std::array<std::array<int, 3>, SetCount> Sets = {{
        {0, 1, 2},
        {4, 3, 2},
        {0, 2, 3},
        {4, 1, 0},
        {3, 1, 2},
        {0, 4, 1},
        {1, 3, 2},
        {0, 1, 4},
        {4, 3, 2},
        {0, 3, 1},
    }};

    /// Where a board keeps its progress in the store (integers, missing = 0).
    struct Keys {
        std::string set;                              // current set, 0 to 10
        std::array<std::string, 3> slots;             // 1 = the slot is complete in the current set
        std::array<std::string, TypeCount> counters;  // by type value
    };

    /// Current set, 0 to 9 in play, 10 once every set is done; loaded at the first frame (a
    /// stored value outside 0 to 10 reads as the nearest of them).
    int missionSet = 0;
    /// Type value of each slot; filled from Sets when a set is applied.
    std::array<int, 3> Missions{};
    /// True once the slot's mission is complete in the current set.
    std::array<bool, 3> MissionComplete{false, false, false};
    /// What each slot shows; set by the scene.
    std::array<Handle<::Text>, 3> MissionText;
    /// Language index, the stored "LocaleKey" as read; out of range of a text array, entry 0.
    int LocaleID = 0;
    /// True from set 10 on: nothing is evaluated any more.
    bool AllMissionsComplete = false;

    /// Evaluates the set: every slot whose counter reaches its target completes (counter back to
    /// 0, completion text, 100 points through the experience service), even one already complete;
    /// the others show "<label><counter>/<target>"; with all three complete the set advances and
    /// the next set is evaluated at once. The whole evaluation is one store batch, so a process
    /// killed midway keeps none of it. Does nothing once all sets are done.
    void CheckProgress();

protected:
    /// The board's keys; must outlive the board.
    virtual const Keys& keys() const = 0;
    /// The running counter of a type value (0 to 4).
    virtual int& counter(int type) = 0;
    /// Targets of a type, by set (scene data, ten entries).
    virtual const std::vector<int>& targets(int type) const = 0;
    /// The progress label of a type, by language (scene data).
    virtual const std::vector<std::string>& label(int type) const = 0;
    /// What a completed slot shows, by language (scene data).
    virtual const std::vector<std::string>& completeText() const = 0;
    /// What slot 1 shows once every set is done.
    virtual std::string allDoneText() const = 0;
    /// Called after each completion's grant (the open world refreshes its level bar here).
    virtual void missionCompleted(int slot) { (void)slot; }

    /// The start: the stored set, the saved progress, then the set applied (and evaluated).
    void startBoard();
    /// Reads "LocaleKey", the slot flags (a complete slot shows its completion text) and the counters.
    void loadSavedMissionProgress();
    /// Takes the slot types of the current set and evaluates it, or shows the all-done texts.
    void SetMissions();
    /// The counting rule: the first unfinished slot of `type` gets `amount` and the new counter is
    /// stored; with no such slot nothing changes. Never completes a mission.
    void countMission(int type, int amount);
    /// The entry `LocaleID` of a text array, entry 0 when out of range ("" when empty).
    std::string localized(const std::vector<std::string>& texts) const;

    /// Writes `<prefix>mission_set` and `<prefix>missions` (the three flags, e.g. "0,1,0").
    void writeBoardState(StateWriter& out, const std::string& prefix) const;

private:
    void evaluate();
    void readLocale();
    void showText(int slot, const std::string& text);
};
