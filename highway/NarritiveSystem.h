#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Image;
class Text;

/// The highway's tutorial and story dialogs: one panel with a text and a speaker's portrait.
/// Opening a dialog freezes game time (time scale 0) until its close control sets it back to 1.
/// Most dialogs show once per store, remembered by int flags whose keys begin with "NI_"; the
/// crash and new-best dialogs are two sequences of five steps remembered by counters
/// ("NI_1stCrash", "NI_NewHigh": steps shown so far, 0 to 5). Per-language texts are arrays
/// indexed by the stored "LocaleKey", read when a handler runs; an index outside an array reads
/// its entry 0. The handlers are connected by the scene builder to the gameplay events.
class NarritiveSystem : public Component {
public:
    // --- set by the scene ---------------------------------------------------------------------
    Handle<Image> PromptImage;  ///< shows the speaker's portrait (its sprite name)
    std::string C_TaxiBoss = "TaxiBoss";
    std::string C_ShopOwner = "ShopOwner";
    std::string C_Police = "Police";
    Handle<Text> DialougeText;          ///< shows the dialog's text
    Handle<Object> NarritiveInterface;  ///< the dialog panel
    /// One entry per language of the localization system's list, in its order.
    std::vector<std::string> NI_Welcome, NI_PassengerTut, NI_RobotTut;
    std::vector<std::string> NI_1stCrash, NI_2ndCrash, NI_3ndCrash, NI_4ndCrash, NI_5ndCrash;
    std::vector<std::string> NI_NewHighScore, NI_2ndNewHighScore, NI_3rdNewHighScore, NI_4thNewHighScore;
    std::vector<std::string> NI_CaughtByCop;
    /// Texts in one language only.
    std::string NI_SteerringWheelTut, NI_CrashWithCop, NI_InfiniteTut;

    /// Opens the dialog: time scale 0, the panel shown, `Text` and the portrait `Character`
    /// (a sprite name). A dialog already open is replaced, not stacked.
    void OpenInterface(const std::string& Text, const std::string& Character);
    /// The dialog's close control: time scale 1 (also when something else had paused), the
    /// panel hidden.
    void CloseInterface();
    /// Shows the welcome dialog again in the language just chosen. Contract for the language
    /// choice: call it after the new "LocaleKey" is stored; it reads that key, opens
    /// NI_Welcome at it with the taxi boss (time frozen until closed) and neither reads nor
    /// writes "NI_Welcome" or any other flag, so it may be called at any time, also twice.
    void ChangeWelcomeMessage();

    /// Event handlers; each reads its key and shows its dialog at most as the key allows.
    void NI_PassengerTutFunction();     ///< EnterPassengerCollect: once ("NI_PassengerTut")
    void NI_EnterRobotEvent();          ///< EnterRobot: once ("NI_EnterRobot"), police
    void NI_SwitchedToInfinteHigway();  ///< SelectInfintyRun: once ("NI_InfiniteTut")
    void NI_OpenSteeringwheel();        ///< the steering-wheel control: once ("NI_SteeringWheeltut")
    /// CrashEvent: step "NI_1stCrash" (0 to 4) of the crash sequence, then the counter + 1; from
    /// 5 on nothing. Portraits: shop owner, taxi boss, shop owner, shop owner, shop owner.
    void NI_Crashed();
    /// NewHighScoreEvent: at "NI_NewHigh" 0 the crash sequence's next step (as NI_Crashed);
    /// at 1 to 4 the first to fourth new-best text (taxi boss); then the counter + 1; from 5 on
    /// nothing.
    void AchivedNewHighScore();
    void NI_CaughtAtRobot();      ///< CaughtAtRobot: every time, police
    void NI_CrashWithCopChase();  ///< CopCrashEvent: every time, police
    /// A mode control: stores "NI_GameModePointer" = 1 and shows nothing.
    void NI_selectgamemode();

    /// `dialog`: the text shown while the panel is up, else "none".
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the operations
    /// Reads "LocaleKey"; when "NI_Welcome" is 0 it stores 1, then opens the welcome dialog.
    void onStart() override;

private:
    /// "LocaleKey" read into LocaleID; the entry of `texts` for it.
    const std::string& inLanguage(const std::vector<std::string>& texts);
    /// Opens the dialog when `key` reads 0 and stores 1 afterwards.
    void once(const char* key, const std::string& text, const std::string& character);

    int LocaleID = 0;
};
