#include "shell/LanguageController.h"

#include "platform/Engine.h"
#include "platform/Localization.h"

void LanguageController::onStart() {
    Store& store = engine().store();
    if (store.getInt("Lang_FirstOpen") != 0) {
        ChangeLocale(store.getInt("LocaleKey"));
        return;
    }
    store.setInt("Lang_FirstOpen", 1);
    if (require(LanguageSelectPanel, "LanguageController: LanguageSelectPanel"))
        LanguageSelectPanel->setActive(true);
}

void LanguageController::ChangeLocale(int _Localid) {
    if (Active) return;
    startRoutine(SetLocale(_Localid));
}

Routine LanguageController::SetLocale(int _localID) {
    Active = true;
    Localization& localization = engine().localization();
    co_await Wait::done(localization.initialize());
    if (_localID < 0 || size_t(_localID) >= localization.locales().size()) {
        // Buttons and the stored key only give positions in the list; anything else (a damaged
        // store) keeps the language and the first-run state as they are.
        Active = false;
        co_return;
    }
    localization.setSelectedLocale(_localID);
    Store& store = engine().store();
    store.setInt("LocaleKey", _localID);
    if (store.getInt("Lang_FirstOpen") == 1 && _NS && _NS()) store.setInt("Lang_FirstOpen", 2);
    Active = false;
}
