#pragma once

class Engine;
class LevelUIManager;

/// The level panel under the "MainCNV" canvas (call after the shared services): the level
/// button "toggleLevelUIDisplay" with its label "IconLevel" (the stored level), and the panel
/// "LevelUIDisplay", closed at start, with "DisplayLevel" (the service's level), "XPProgression"
/// ("current/threshold"), the bar "ProgressBar" over its back "ProgressBarBack", and the close
/// button "toggleLevelUIDisplay_Close". Returns the panel's LevelUIManager (on "LevelUIManager"),
/// for the highway's run end to call at the end of a run.
LevelUIManager& buildLevelPanel(Engine& engine);
