/*
 * Sorts what enters the car's trigger by tag, passing a crash to the game over and the event's
 * listeners, and a small object to the experience service, the mission board and the level panel.
 */
#include "openworld/OpenWorldCrashDetection.h"

#include "openworld/OpenWorldGameOver.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "progression/LevelUIManager.h"
#include "shell/PlayerLevelSystem.h"

void OpenWorldCrashDetection::onTriggerEnter(Collider& other) {
    if (other.compareTag("Obstruction")) {
        if (require(OpenWorldGameOver::OWGOInstance, "the open-world game over for a crash"))
            OpenWorldGameOver::OWGOInstance->GameOver();
        // Raised even when no game-over controller exists, since the check above guards the
        // GameOver call alone.
        OWCrashEvent.invoke();
    }
    if (!other.compareTag("XPcollider")) return;
    // Retagged first: whatever the grants below do, this object never pays again.
    other.object().setTag("Pothole");
    // Each receiver is checked on its own, so a missing one does not hold back the calls to the
    // others.
    if (require(PlayerLevelSystem::PLSinstance, "the experience service for a small object"))
        PlayerLevelSystem::PLSinstance->AddXP(XPPayout);
    if (require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for a small object"))
        OpenWorldMissionSystem::OWMSinstance->AddObjHit();
    if (require(_LevelUIManager, "the level panel for a small object")) _LevelUIManager->UpdateProgressBar();
}
