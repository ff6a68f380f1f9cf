#include "shell/PlayerLevelSystem.h"

#include <climits>
#include <cstdint>

#include "platform/Canvas.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/SingleInstance.h"
#include "shell/SaturatingSum.h"
#include "shell/XPNotice.h"

namespace {

// The threshold of the first level, stored at a first launch.
constexpr int kFirstThreshold = 20;

}  // namespace

void PlayerLevelSystem::onCreate() {
    if (!claimLiveInstance(*this, /*keepAcrossLoads=*/true)) return;

    Store& store = engine().store();
    PlayerCurrentXP = store.getInt("CurrentXP");
    PlayerLevel = store.getInt("PlayerLevel");
    if (!store.hasKey("XPtoNextLevel")) {
        XPtoNextLevel = kFirstThreshold;
        store.setInt("XPtoNextLevel", XPtoNextLevel);
    } else {
        // Read as 0, a threshold stored as another type would level the player up at every
        // grant; it reads as the first threshold instead, and the stored entry is left as it is.
        XPtoNextLevel = store.getInt("XPtoNextLevel", kFirstThreshold);
    }
}

void PlayerLevelSystem::onStart() {
    if (isLiveService()) reportLevel();
}

void PlayerLevelSystem::onUpdate() {
    if (!isLiveService()) return;
    Input& input = engine().input();
    if (input.getKeyDown(Key::L)) AddXP(10);
    if (input.getKeyDown(Key::P)) {
        Store& store = engine().store();
        store.setInt("XPtoNextLevel", 0);
        store.setInt("CurrentXP", 0);
        store.setInt("PlayerLevel", 0);
    }
}

void PlayerLevelSystem::AddXP(int XP) {
    if (::XPNotice* notice = replaceNotice()) notice->SetXPValue(XP);
    Store& store = engine().store();
    bool levelUp = false;
    store.batch([&] {
        PlayerCurrentXP = saturatingSum(PlayerCurrentXP, XP);
        store.setInt("CurrentXP", PlayerCurrentXP);
        // Tested once: a grant raises the level by one at most, however large the excess.
        levelUp = PlayerCurrentXP >= XPtoNextLevel && PlayerLevel < INT_MAX;
        if (levelUp) setNewLevel(PlayerLevel + 1);
    });
    if (levelUp) reportLevel();
}

void PlayerLevelSystem::setNewLevel(int newLevel) {
    if (::XPNotice* notice = replaceNotice()) notice->SetLevelUPValue();
    // Level, remaining points and threshold change together: a process killed between them
    // would otherwise come back with a level gained and the old points still counted.
    Store& store = engine().store();
    store.batch([&] {
        PlayerLevel = newLevel;
        store.setInt("PlayerLevel", PlayerLevel);
        PlayerCurrentXP = saturatingDifference(PlayerCurrentXP, XPtoNextLevel);
        store.setInt("CurrentXP", PlayerCurrentXP);
        XPtoNextLevel = thresholdAfterLevel(PlayerLevel);
        store.setInt("XPtoNextLevel", XPtoNextLevel);
    });
}

int PlayerLevelSystem::thresholdAfterLevel(int level) {
    int64_t L = int64_t(level) + 1;
    // 5L is formed as an integer and then converted; L*L is a product of floats.
    float fL = float(L);
    float value = (fL * fL - float(5 * L) + 8.0f) * 50.0f;
    return value >= 2147483648.0f ? INT_MAX : int(value);  // the curve is never below 100
}

::XPNotice* PlayerLevelSystem::replaceNotice() {
    if (Object* last = XPNotice.get()) engine().destroy(*last);
    XPNotice.reset();
    if (!require(Canvas::findMain(engine()), "the \"MainCNV\" canvas for the experience notice"))
        return nullptr;
    if (!requirePresent(bool(UIXPNotification), "the experience notice template")) return nullptr;
    Object& notice = engine().instantiate(UIXPNotification, "XPNotice");
    XPNotice = Handle<Object>(notice);
    ::XPNotice* component = notice.getComponent<::XPNotice>();
    require(component, "the XPNotice component of the experience notice template");
    return component;
}

void PlayerLevelSystem::reportLevel() {
    // The report's outcome is never looked at, signed in or not.
    engine().gameServices().reportScore(leaderboard_player_level, PlayerLevel);
}

void PlayerLevelSystem::writeState(StateWriter& out) const {
    if (PLSinstance.get() != this) return;
    out.field("level", PlayerLevel);
    out.field("xp", PlayerCurrentXP);
    out.field("xp_to_next", XPtoNextLevel);
}
