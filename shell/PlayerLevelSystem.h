#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/ProcessWide.h"

class XPNotice;

/// The process-wide experience-and-level service: every experience grant goes through AddXP.
/// A grant stores the new total at once, shows a floating notice under the "MainCNV" canvas and,
/// when the total reaches the threshold, raises the level by one and keeps the excess.
/// Stored keys (integers): "CurrentXP", "PlayerLevel", "XPtoNextLevel". A key missing or stored
/// as another type reads as 0, except the threshold "XPtoNextLevel": missing, it is stored as 20
/// (a first launch); stored as another type, it reads as 20 and is left as it is.
class PlayerLevelSystem : public Component {
public:
    /// The live service (process-wide: see platform/ProcessWide.h). Set by the first instance
    /// when it is created and never cleared; a service that went with its engine reads as absent.
    static inline Handle<PlayerLevelSystem>& PLSinstance = processWide::liveInstance<PlayerLevelSystem>;

    /// Current player level; 0 on a first launch.
    int PlayerLevel = 0;
    /// Points gathered towards the next level, the excess of earlier levels included.
    int PlayerCurrentXP = 0;
    /// Points that PlayerCurrentXP must reach for the next level.
    int XPtoNextLevel = 0;
    /// Builds the notice; its root carries an XPNotice. Set by the scene.
    Template UIXPNotification;

    /// Leaderboard that receives the player level (configuration).
    static constexpr const char* leaderboard_player_level = "leaderboard_player_level";

    /// Grants `XP` points: replaces the current notice with "+ XP XP", stores the new total
    /// and raises the level by at most one (a level-up shows "LEVEL UP!" instead). The grant
    /// and its level-up are one store batch. Without a "MainCNV" canvas the notice is skipped
    /// with a log line; the points are granted all the same.
    void AddXP(int XP);

    /// `level`, `xp`, `xp_to_next`: the live values (the live service only).
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the service and keeps it across scene loads, or, where a live service exists,
    /// removes this copy's object. The live service loads its stored values here, so no grant
    /// can come before the load.
    void onCreate() override;
    /// Reports the stored level to the player-level leaderboard.
    void onStart() override;
    /// Development keys: L grants 10 points; P stores 0 under the three keys (the running
    /// values stay and are stored again by the next grant).
    void onUpdate() override;

private:
    void setNewLevel(int newLevel);
    /// Threshold for the step to the next level once `level` has been reached:
    /// 50 x (L*L - 5L + 8) with L = level + 1, computed as the game's 32-bit float and truncated.
    static int thresholdAfterLevel(int level);
    bool isLiveService() const { return PLSinstance.get() == this; }
    /// Replaces the current notice with a new one from the template; nullptr (with a log
    /// line) when the scene has no "MainCNV" canvas or the template is unusable.
    ::XPNotice* replaceNotice();
    void reportLevel();

    /// The notice object created last; empty until the first grant.
    Handle<Object> XPNotice;
};
