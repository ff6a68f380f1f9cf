#pragma once

class Engine;

/// The highway mission board and its panel under the "MainCNV" canvas: three labels named
/// "Mission1Text", "Mission2Text" and "Mission3Text" (one per slot), plus the board's targets
/// by set and its texts by language (index 0 English, 1 Afrikaans; other indices read the
/// nearest). Call after the shared services, which make the canvas.
void buildMissionsPanel(Engine& engine);
