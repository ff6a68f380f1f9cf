#include "progression/LevelUIManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Text.h"
#include "progression/MissionBoards.h"
#include "shell/PlayerLevelSystem.h"

LevelUIManager::LevelUIManager() {
    operation("UpdateProgressBar", [this] { UpdateProgressBar(); });
    operation("updateLevelProgressDisplay", [this] { updateLevelProgressDisplay(); });
    operation("toggleLevelUIDisplay", [this] { toggleLevelUIDisplay(); });
}

void LevelUIManager::onEnable() {
    if (Text* icon = IconLevel.get()) icon->text = std::to_string(engine().store().getInt("PlayerLevel"));
    UpdateProgressBar();
}

void LevelUIManager::grantXP(int xp, const Handle<LevelUIManager>& panel) {
    if (!PlayerLevelSystem::PLSinstance) return;
    PlayerLevelSystem::PLSinstance->AddXP(xp);
    if (panel) panel->UpdateProgressBar();
}

void LevelUIManager::UpdateProgressBar() {
    if (Text* icon = IconLevel.get()) icon->text = std::to_string(engine().store().getInt("PlayerLevel"));
    PlayerLevelSystem* service = PlayerLevelSystem::PLSinstance.get();
    if (!require(service, "LevelUIManager: the experience service")) return;
    if (Text* xp = XPProgression.get())
        xp->text = std::to_string(service->PlayerCurrentXP) + "/" + std::to_string(service->XPtoNextLevel);
    // Before the service has its values the threshold is 0, and the bar keeps what it shows.
    if (service->XPtoNextLevel == 0) return;
    float x = 1 - float(service->PlayerCurrentXP) / float(service->XPtoNextLevel);
    // The limits are wider than the bar, so a little excess (or shortfall) shows as a sliver
    // past its end; the comparison is of the float widened to double, as the limits are doubles.
    if (double(x) > 1.1) x = 1;
    if (double(x) < -0.1) x = 0;
    if (Object* bar = ProgressBar.get()) bar->transform().setLocalScale({x, 1, 1});
}

void LevelUIManager::updateLevelProgressDisplay() {
    MissionBoards::checkAll();
    showServiceLevel();
    UpdateProgressBar();
}

void LevelUIManager::toggleLevelUIDisplay() {
    Object* panel = LevelUIDisplay.get();
    if (!require(panel, "LevelUIManager: the LevelUIDisplay panel")) return;
    if (panel->activeInHierarchy()) {
        panel->setActive(false);
        return;
    }
    MissionBoards::checkAll();
    panel->setActive(true);
    showServiceLevel();
    UpdateProgressBar();
}

void LevelUIManager::showServiceLevel() {
    PlayerLevelSystem* service = PlayerLevelSystem::PLSinstance.get();
    if (!require(service, "LevelUIManager: the experience service")) return;
    if (Text* level = DisplayLevel.get()) level->text = std::to_string(service->PlayerLevel);
}
