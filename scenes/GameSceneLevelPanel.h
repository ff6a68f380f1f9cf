#pragma once

class Engine;
class LevelUIManager;
struct SharedServices;

/// The level panel under the shared services' "MainCNV" canvas: the level
/// button "toggleLevelUIDisplay" with its label "IconLevel" (the stored level), and the panel
/// "LevelUIDisplay", closed at start, with "DisplayLevel" (the service's level), "XPProgression"
/// ("current/threshold"), the bar "ProgressBar" over its back "ProgressBarBack", and the close
/// button "toggleLevelUIDisplay_Close". Returns the panel's LevelUIManager (on "LevelUIManager"),
/// for the highway's run end to call at the end of a run.
LevelUIManager& buildLevelPanel(Engine& engine, const SharedServices& shared);
