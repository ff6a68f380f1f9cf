/*
 * Shows each first-time dialog once by testing an int flag in the store before opening it.
 * onStart() handles the first visit and once() the three event dialogs; both go through
 * OpenInterface(), which sets the time scale along with the panel, and CloseInterface() returns to
 * normal speed and hides it.
 */
#include "openworld/OpenWorldTutorial.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/LocaleText.h"

OpenWorldTutorial::OpenWorldTutorial() {
    operation("CloseInterface", [this] { CloseInterface(); });
    operation("OWFirstPickUpEvent", [this] { OWFirstPickUpEvent(); });
    operation("OWFirstDropOffEvent", [this] { OWFirstDropOffEvent(); });
    operation("OWFirstCrashEvent", [this] { OWFirstCrashEvent(); });
}

void OpenWorldTutorial::onStart() {
    Store& store = engine().store();
    // Read ahead of the return below, since the event dialogs need the language on later visits
    // too.
    LocaleID = store.getInt("LocaleKey");
    if (store.getInt("NI_OWFirstOpen") != 0) return;
    // Stored before the dialog opens: leaving with the dialog up never shows it again.
    store.setInt("NI_OWFirstOpen", 1);
    OpenInterface(localeEntry(OWFirstOpen, LocaleID), C_TaxiBoss, 1);
}

void OpenWorldTutorial::once(const char* key, const std::vector<std::string>& texts,
                             const std::string& character, float timescale) {
    // A repeat event returns before touching the time scale, so later pick-ups don't freeze the
    // game.
    if (engine().store().getInt(key) != 0) return;
    OpenInterface(localeEntry(texts, LocaleID), character, timescale);
    engine().store().setInt(key, 1);
}

void OpenWorldTutorial::OWFirstPickUpEvent() { once("NI_OWFirstPickUp", OWFirstPickup, C_TaxiBoss, 0); }

void OpenWorldTutorial::OWFirstDropOffEvent() { once("NI_OWFirstDropOff", OWFirstDropOff, C_TaxiBoss, 0); }

void OpenWorldTutorial::OWFirstCrashEvent() { once("NI_OWFirstCrash", OWFirstCrash, C_Police, 1); }

void OpenWorldTutorial::OpenInterface(const std::string& Text, const std::string& Character,
                                      float timescale) {
    // The latest dialog's scale wins: a pick-up dialog replacing the first-visit one takes it from
    // 1 to 0.
    engine().setTimeScale(timescale);
    if (NarritiveInterface) NarritiveInterface->setActive(true);
    if (DialougeText) DialougeText->text = Text;
    if (PromptImage) PromptImage->sprite = Character;
}

void OpenWorldTutorial::CloseInterface() {
    engine().setTimeScale(1);
    if (NarritiveInterface) NarritiveInterface->setActive(false);
}

void OpenWorldTutorial::writeState(StateWriter& out) const {
    // A missing label counts as closed, which also keeps the next line from dereferencing null.
    const bool open = NarritiveInterface && NarritiveInterface->activeInHierarchy() && DialougeText;
    out.field("dialog", open ? DialougeText->text : std::string("none"));
}
