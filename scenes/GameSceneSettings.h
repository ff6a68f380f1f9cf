#pragma once

class Engine;
class LanguageController;
class NewsRandomiser;
class Object;
class ToggleShadows;
struct GameSceneDialogs;
struct GameSceneRoad;
struct GameSceneRunEnd;

/// What the settings builder made. Valid while the scene is being built.
struct GameSceneSettings {
    LanguageController* language = nullptr;  // on "LanguageController"
    Object* languagePanel = nullptr;         // "LanguageSelectPanel"
    ToggleShadows* quality = nullptr;        // on "ToggleShadows"
    NewsRandomiser* headline = nullptr;      // on "HomeScreen/HeadlineText"
};

/// The highway's settings items and home-screen effects. Build it after the dialogs (the first
/// language choice shows their welcome again) and after the cover, which the language panel is
/// drawn over.
///   LanguageSelectPanel   under the road's "Canvas", hidden; shown at the first launch and by
///                         the settings' Button_EnableObject_LanguageSelectPanel. Holds
///                         ChangeLocale_0 .. ChangeLocale_2 (kSceneLocales' order, each with its
///                         "LanguageName") and Button_DisableObject_LanguageSelectPanel, which
///                         closes it; a choice leaves it open.
///   ToggleShadows         the graphics mode, applied at the first frame to the sun "Sun", the
///                         volume "PPVolume" and the effect "HeatHaze".
///   settigns_ui_dynamic   the settings panel: "QualityText" and ToggleShadowsFunc,
///                         LinkToIG, LinkToTikTok, LinkToPlaystore, LinktoMerchStore,
///                         LinktoZibbetGame, the promotion button UsedZibbet (which also opens the
///                         other game's page), and Button_EnableObject_DeleteDataConfirm, which
///                         shows "DeleteDataConfirm" with "DeleteDataQuestion", DeleteData (wipes
///                         and closes) and Button_DisableObject_DeleteDataConfirm (keeps the data);
///                         ButtonReloadScene, back to the start of the build list with time running.
///   HomeScreen            the seeded headline "HeadlineText"; play_button pulses.
/// "LanguageController" calls the dialogs' ChangeWelcomeMessage after the first choice.
GameSceneSettings buildGameSceneSettings(Engine& engine, const GameSceneRoad& road,
                                         const GameSceneRunEnd& runEnd, const GameSceneDialogs& dialogs);
