/*
 * Shows story and tutorial dialogs and remembers in the store which have been seen. The event
 * methods pick a text and a portrait, most of them check a stored flag or counter, and
 * OpenInterface pauses the game and fills the dialog. CloseInterface hides it and lets time run
 * again. Crash and high-score dialogs advance through a series by counter, while some others open
 * at every call.
 */
#include "highway/NarritiveSystem.h"

#include <iterator>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/LocaleText.h"

void NarritiveSystem::onCreate() {
    operation("CloseInterface", [this] { CloseInterface(); });
    operation("ChangeWelcomeMessage", [this] { ChangeWelcomeMessage(); });
    operation("NI_PassengerTutFunction", [this] { NI_PassengerTutFunction(); });
    operation("NI_EnterRobotEvent", [this] { NI_EnterRobotEvent(); });
    operation("NI_SwitchedToInfinteHigway", [this] { NI_SwitchedToInfinteHigway(); });
    operation("NI_OpenSteeringwheel", [this] { NI_OpenSteeringwheel(); });
    operation("NI_Crashed", [this] { NI_Crashed(); });
    operation("AchivedNewHighScore", [this] { AchivedNewHighScore(); });
    operation("NI_CaughtAtRobot", [this] { NI_CaughtAtRobot(); });
    operation("NI_CrashWithCopChase", [this] { NI_CrashWithCopChase(); });
    operation("NI_selectgamemode", [this] { NI_selectgamemode(); });
}

void NarritiveSystem::onStart() {
    Store& store = engine().store();
    LocaleID = store.getInt("LocaleKey");
    if (store.getInt("NI_Welcome") != 0) return;
    // Stored before the dialog opens: a process killed with the welcome up never shows it again.
    store.setInt("NI_Welcome", 1);
    OpenInterface(localeEntry(NI_Welcome, LocaleID), C_TaxiBoss);
}

const std::string& NarritiveSystem::inLanguage(const std::vector<std::string>& texts) {
    // The language is read again at each call, so a change made after start shows in the next
    // dialog.
    LocaleID = engine().store().getInt("LocaleKey");
    return localeEntry(texts, LocaleID);
}

void NarritiveSystem::OpenInterface(const std::string& Text, const std::string& Character) {
    // Time stops before the handles are tested, so the game pauses even when no interface is set;
    // CloseInterface is what starts it again.
    engine().setTimeScale(0);
    if (NarritiveInterface) NarritiveInterface->setActive(true);
    if (DialougeText) DialougeText->text = Text;
    if (PromptImage) PromptImage->sprite = Character;
}

void NarritiveSystem::CloseInterface() {
    engine().setTimeScale(1);
    if (NarritiveInterface) NarritiveInterface->setActive(false);
}

// Ignores the "NI_Welcome" flag, so it rewrites the welcome text in the current language however
// often it is called.
void NarritiveSystem::ChangeWelcomeMessage() { OpenInterface(inLanguage(NI_Welcome), C_TaxiBoss); }

void NarritiveSystem::once(const char* key, const std::string& text, const std::string& character) {
    if (engine().store().getInt(key) != 0) return;
    OpenInterface(text, character);
    engine().store().setInt(key, 1);
}

void NarritiveSystem::NI_PassengerTutFunction() {
    // The text is looked up before the flag is tested, so LocaleID is refreshed even when no
    // dialog opens.
    once("NI_PassengerTut", inLanguage(NI_PassengerTut), C_TaxiBoss);
}

void NarritiveSystem::NI_EnterRobotEvent() { once("NI_EnterRobot", inLanguage(NI_RobotTut), C_Police); }

// This text is passed as it is, without a language lookup.
void NarritiveSystem::NI_SwitchedToInfinteHigway() { once("NI_InfiniteTut", NI_InfiniteTut, C_TaxiBoss); }

void NarritiveSystem::NI_OpenSteeringwheel() {
    once("NI_SteeringWheeltut", NI_SteerringWheelTut, C_TaxiBoss);
}

void NarritiveSystem::NI_Crashed() {
    struct Step {
        const std::vector<std::string>* texts;
        const std::string* portrait;
    };
    const Step steps[] = {{&NI_1stCrash, &C_ShopOwner},
                          {&NI_2ndCrash, &C_TaxiBoss},
                          {&NI_3ndCrash, &C_ShopOwner},
                          {&NI_4ndCrash, &C_ShopOwner},
                          {&NI_5ndCrash, &C_ShopOwner}};
    // The stored value counts the crash dialogs shown and is also the index of the next one. A
    // value of 2 opens NI_3ndCrash and stores 3; from 5 on nothing opens.
    const int shown = engine().store().getInt("NI_1stCrash");
    if (shown < 0 || shown >= int(std::size(steps))) return;
    const Step& step = steps[shown];
    OpenInterface(inLanguage(*step.texts), *step.portrait);
    engine().store().setInt("NI_1stCrash", shown + 1);
}

void NarritiveSystem::AchivedNewHighScore() {
    // The null entry keeps the index equal to the counter and is never dereferenced, since 0 takes
    // the NI_Crashed branch below. A counter of 1 opens NI_NewHighScore and becomes 2.
    const std::vector<std::string>* texts[] = {nullptr, &NI_NewHighScore, &NI_2ndNewHighScore,
                                               &NI_3rdNewHighScore, &NI_4thNewHighScore};
    const int handled = engine().store().getInt("NI_NewHigh");
    if (handled < 0 || handled >= int(std::size(texts))) return;
    // The first new best of an installation is also its first crash: it tells the crash story.
    if (handled == 0)
        NI_Crashed();
    else
        OpenInterface(inLanguage(*texts[handled]), C_TaxiBoss);
    engine().store().setInt("NI_NewHigh", handled + 1);
}

void NarritiveSystem::NI_CaughtAtRobot() { OpenInterface(inLanguage(NI_CaughtByCop), C_Police); }

void NarritiveSystem::NI_CrashWithCopChase() { OpenInterface(NI_CrashWithCop, C_Police); }

// Opens no dialog; it only records the flag.
void NarritiveSystem::NI_selectgamemode() { engine().store().setInt("NI_GameModePointer", 1); }

void NarritiveSystem::writeState(StateWriter& out) const {
    // A hidden parent also counts as closed, so text left over from an earlier dialog is not
    // reported.
    const bool open = NarritiveInterface && NarritiveInterface->activeInHierarchy() && DialougeText;
    out.field("dialog", open ? DialougeText->text : std::string("none"));
}
