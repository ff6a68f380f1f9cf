#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class Image;
class Text;

/// The open world's four first-time dialogs (first visit, first pick-up, first drop-off, first
/// crash), each shown once per store, remembered by int flags "NI_OWFirstOpen",
/// "NI_OWFirstPickUp", "NI_OWFirstDropOff", "NI_OWFirstCrash" (0 or missing: not yet shown).
/// The first visit and the first crash leave time running (time scale 1); the pick-up and the
/// drop-off dialogs freeze it (0) until the close control sets it back to 1. The language index
/// is read once, at the first frame: a language change reaches these dialogs at the next load.
class OpenWorldTutorial : public Component {
public:
    // --- set by the scene ---------------------------------------------------------------------
    Handle<Object> NarritiveInterface;  ///< the dialog panel
    Handle<Text> DialougeText;          ///< the dialog's sentence
    Handle<Image> PromptImage;          ///< the speaker's portrait (its sprite name)
    std::string C_TaxiBoss = "C_TaxiBoss";
    std::string C_Police = "C_Police";
    /// Each dialog's sentence, one entry per language of the localization system's list; an index
    /// outside an array reads its entry 0.
    std::vector<std::string> OWFirstOpen, OWFirstPickup, OWFirstDropOff, OWFirstCrash;

    /// The language index ("LocaleKey"), read at the first frame.
    int LocaleID = 0;

    OpenWorldTutorial();

    /// OWEnterPassengerEvent: the first pick-up dialog (taxi boss, time frozen) when
    /// "NI_OWFirstPickUp" is 0, then the flag is stored.
    void OWFirstPickUpEvent();
    /// OWEnterDropOffEvent: the same with "NI_OWFirstDropOff".
    void OWFirstDropOffEvent();
    /// OWCrashEvent: the first crash dialog (police, time running) when "NI_OWFirstCrash" is 0,
    /// then the flag is stored.
    void OWFirstCrashEvent();
    /// Opens the dialog: the time scale set to `timescale`, the panel shown with `Text` and the
    /// portrait `Character` (a sprite name). A dialog already open is replaced.
    void OpenInterface(const std::string& Text, const std::string& Character, float timescale);
    /// The close control: time scale 1 (also while the game-over panel shows), the panel hidden.
    void CloseInterface();

    /// `dialog`: the sentence shown while the panel is up, else "none".
    void writeState(StateWriter& out) const override;

protected:
    /// Reads "LocaleKey"; when "NI_OWFirstOpen" is 0 stores 1, then opens the first-visit dialog.
    void onStart() override;

private:
    /// Opens the dialog when `key` reads 0 and stores 1 right after.
    void once(const char* key, const std::vector<std::string>& texts, const std::string& character,
              float timescale);
};
