/*
 * Runs one traffic light from the moment it is shown: a random start state, a red countdown, then
 * green. RedLightON selects the branch in SetLightVisuals, so it has to be set before that call.
 * Donecounting gates the countdown, so the change to green happens once per red phase.
 */
#include "highway/Test_Robot.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace {

void show(Engine& engine, const Handle<Object>& o, bool shown, const char* what) {
    if (require(engine, o, what)) o->setActive(shown);
}

}  // namespace

void Test_Robot::onEnable() {
    Random& random = engine().random();
    // The upper bound is exclusive, so the longest red time is 9.
    LightDuration = float(random.range(3, 10));
    RobotText = RobotTextObject ? RobotTextObject->getComponent<Text>() : nullptr;
    RedLightON = random.value() > ChanceOfRed;
    SetLightVisuals(startGreen);
}

void Test_Robot::SetLightVisuals(Rgba8 ColorG) {
    Image* bar = ImageBAR ? ImageBAR->getComponent<Image>() : nullptr;
    if (RedLightON) {
        show(engine(), RedLight, true, "Test_Robot: RedLight");
        show(engine(), GreenLight, false, "Test_Robot: GreenLight");
        if (require(bar, "Test_Robot: the Image of ImageBAR")) bar->color = Color(1, 0, 0, 132.0f / 255);
        show(engine(), RobotTextObject, true, "Test_Robot: RobotTextObject");
        Donecounting = false;
        // Each call in the red state starts the full red time again.
        Countdown = LightDuration;
    } else {
        Donecounting = true;
        show(engine(), RedLight, false, "Test_Robot: RedLight");
        show(engine(), GreenLight, true, "Test_Robot: GreenLight");
        if (require(bar, "Test_Robot: the Image of ImageBAR"))
            bar->color = Color(ColorG.r / 255.0f, ColorG.g / 255.0f, ColorG.b / 255.0f, ColorG.a / 255.0f);
        show(engine(), RobotTextObject, false, "Test_Robot: RobotTextObject");
    }
}

void Test_Robot::CountToGreenComplete() {
    RedLightON = false;
    SetLightVisuals(turnedGreen);
}

void Test_Robot::onUpdate() {
    if (!Donecounting) Countdown -= engine().time().deltaTime;
    // The time is subtracted first: with LightDuration 3 and a 0.02 s frame, 2.98 gives 2 + 1 = 3,
    // and 0.4 gives 1.
    CountdownInt = int(Countdown) + 1;
    // A light without a label still counts; only the number goes unseen.
    if (RobotText) RobotText->text = std::to_string(CountdownInt);
    if (Countdown < 0 && !Donecounting) {
        // Still true here, the flag would send SetLightVisuals down the red branch and restart the
        // countdown.
        RedLightON = false;
        SetLightVisuals(turnedGreen);
        Donecounting = true;
        Countdown = LightDuration;
    }
}
