#pragma once

class Engine;
class Object;
class OpenWorldTutorial;
struct OpenWorldSceneCrash;
struct OpenWorldSceneEconomy;
struct SharedServices;

/// What the dialogs' builder made. Valid while the scene is being built.
struct OpenWorldSceneDialogs {
    OpenWorldTutorial* tutorial = nullptr;  // "OpenWorldTutorial"
    Object* panel = nullptr;                // "NarritiveInterface"
};

/// The open world's first-time dialogs: "OpenWorldTutorial" with its sentences in English,
/// Afrikaans and isiZulu (the order of the localization system's locales), the hidden panel
/// "NarritiveInterface" under the "MainCNV" canvas with "DialougeText", "PromptImage" (sprites
/// "C_TaxiBoss", "C_Police") and the close button "CloseInterface". Every pick-up's
/// OWEnterPassengerEvent opens the first pick-up dialog, every drop-off's OWEnterDropOffEvent the
/// first drop-off dialog, and the car's OWCrashEvent the first crash dialog.
OpenWorldSceneDialogs buildOpenWorldSceneDialogs(Engine& engine, const SharedServices& shared,
                                                 const OpenWorldSceneEconomy& economy,
                                                 const OpenWorldSceneCrash& crash);
