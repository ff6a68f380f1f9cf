#pragma once

class Engine;
class MissionsSystem;
struct SharedServices;

/// The highway mission board and its panel under the shared services' "MainCNV" canvas: three
/// labels named "Mission1Text", "Mission2Text" and "Mission3Text" (one per slot), plus the
/// board's targets by set and its texts by language (index 0 English, 1 Afrikaans; other indices
/// read the nearest). Returns the board (on "MissionsSystem").
MissionsSystem& buildMissionsPanel(Engine& engine, const SharedServices& shared);
