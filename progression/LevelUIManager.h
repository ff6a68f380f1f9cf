#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class Text;

/// The level panel of the play scenes: the player's level on the level icon, the experience
/// towards the next level as "current/threshold" and as a bar (the horizontal scale of
/// `ProgressBar`, the share still missing), and a panel that opens and closes on the level
/// button. Opening it and the end of a highway run first evaluate every mission board present,
/// so missions completed at that moment are in the numbers shown. Keeps no state of its own;
/// reads the stored "PlayerLevel" and the experience service, and writes nothing.
class LevelUIManager : public Component {
public:
    /// The panel that opens and closes.
    Handle<Object> LevelUIDisplay;
    /// The level icon's label: the stored level.
    Handle<Text> IconLevel;
    /// The panel's label: the experience service's level.
    Handle<Text> DisplayLevel;
    /// "current/threshold" of the experience service; optional.
    Handle<Text> XPProgression;
    /// The object whose local x scale is the bar.
    Handle<Object> ProgressBar;

    LevelUIManager();

    /// Refreshes the level icon, the experience text and the bar. A threshold of 0 leaves the
    /// bar as it is. Called by the panel and by the open world after each experience grant.
    void UpdateProgressBar();
    /// An open-world grant: `xp` points through the experience service, then `panel` refreshed;
    /// nothing without a live service, no refresh without a panel.
    static void grantXP(int xp, const Handle<LevelUIManager>& panel);
    /// The end of a highway run: evaluates the mission boards, then shows level and bar (the
    /// panel stays open or closed as it is). Called once per run, before the end screen fills in.
    void updateLevelProgressDisplay();
    /// The level button: closes the panel when it shows; otherwise evaluates the mission boards,
    /// opens it and shows level and bar.
    void toggleLevelUIDisplay();

protected:
    /// Shows the stored level on the icon and refreshes the bar.
    void onEnable() override;

private:
    void showServiceLevel();
};
