/*
 * Alternates red and green phases from a per-frame countdown and pays the player once for leaving
 * the trigger on green. onUpdate() flips RedLightON and calls showState(), which derives the
 * lamps, the label and the bar colour from that flag; onTriggerExit() reads the same flag together
 * with RewardUsed.
 */
#include "openworld/OpenWorldRobot.h"

#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"

void OpenWorldRobot::onEnable() {
    // Overwrites any duration set in the scene.
    LightDuration = 5;
    RobotText = RobotTextObject ? RobotTextObject->getComponent<Text>() : nullptr;
    showState(greenBarAtEnable);
}

void OpenWorldRobot::showState(Color green) {
    auto show = [](const Handle<Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    show(RedLight, RedLightON);
    show(GreenLight, !RedLightON);
    show(RobotTextObject, RedLightON);
    if (Image* bar = ImageBAR ? ImageBAR->getComponent<Image>() : nullptr)
        bar->color = RedLightON ? redBar : green;
}

void OpenWorldRobot::onUpdate() {
    Countdown -= engine().time().deltaTime;
    // Truncation plus 1 makes 4.2 show as 5 and 0.3 as 1. The number is taken before the reset
    // below, so a phase change at -0.01 still shows 1.
    CountdownInt = int(Countdown) + 1;
    if (RobotText) RobotText->text = std::to_string(CountdownInt);
    if (Countdown < 0) {
        Countdown = LightDuration;
        if (RedLightON) {
            // Rearmed as green begins, so repeated exits within one phase pay once.
            RewardUsed = false;
            RedLightON = false;
            showState(greenBar);
        } else {
            RedLightON = true;
            showState(greenBar);
        }
    }
}

void OpenWorldRobot::onTriggerExit(Collider& other) {
    if (!other.compareTag("Player") || RewardUsed || RedLightON) return;
    RewardUsed = true;
    OpenWorldCurrencyManager::payOut(*this, CoinsPayout, "the open-world wallet for a green light");
    if (require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for a green light"))
        OpenWorldMissionSystem::OWMSinstance->AddRobotPassed();
    LevelUIManager::grantXP(XPPayout, _LevelUIManager);
}

void OpenWorldRobot::writeState(StateWriter& out) const {
    std::string prefix = "light." + name() + ".";
    out.field(prefix + "red", RedLightON);
    out.field(prefix + "rewardUsed", RewardUsed);
    out.field(prefix + "countdown", CountdownInt);
}
