#pragma once
#include <functional>

#include "platform/Component.h"

/// The language choice. At the very first launch ("Lang_FirstOpen" 0) it shows the language panel
/// and stores "Lang_FirstOpen" 1; every later start applies the stored "LocaleKey" again. A change
/// waits for the localization system's start-up, selects the locale at that position of its list,
/// stores the position as "LocaleKey" and, while "Lang_FirstOpen" is 1, asks the tutorial dialogs
/// to show their welcome message in the new language, then stores "Lang_FirstOpen" 2.
/// Language buttons bind "ChangeLocale" with their position in the list.
class LanguageController : public Component {
public:
    /// The language panel, shown at the first launch; set in the scene. It is only ever opened
    /// here: closing it is the panel's own business.
    Handle<Object> LanguageSelectPanel;
    /// The dialogs' welcome message in the language just stored ("LocaleKey"), wired by the scene
    /// builder; true when the message was shown. Empty, or false, in a scene without dialogs: the
    /// first-run state then stays at 1, so the next scene with dialogs shows the welcome.
    std::function<bool()> _NS;

    /// Starts the change to the language at `_Localid` unless a change is running (then the call
    /// is dropped, not queued). An index outside the localization system's list changes nothing.
    void ChangeLocale(int _Localid);

    /// True while a change of language runs.
    bool changing() const { return Active; }

protected:
    /// "Lang_FirstOpen" not 0: ChangeLocale("LocaleKey"). Otherwise: store 1 and show the panel.
    void onStart() override;

private:
    Routine SetLocale(int _localID);
    bool Active = false;
};
