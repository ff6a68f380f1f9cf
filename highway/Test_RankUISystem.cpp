/*
 * Fills the rank panel with the stored best whenever it is enabled, and hides the panel's two
 * parts on request.
 */
#include "highway/Test_RankUISystem.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Text.h"

void Test_RankUISystem::onCreate() {
    operation("Button_ColoseRank", [this] { Button_ColoseRank(); });
}

void Test_RankUISystem::onEnable() {
    if (MyHighScore) MyHighScore->text = std::to_string(engine().store().getInt("HighScore"));
}

void Test_RankUISystem::Button_ColoseRank() {
    if (require(Rank_ui_Dynamic, "Test_RankUISystem: Rank_ui_Dynamic")) Rank_ui_Dynamic->setActive(false);
    // Tested separately from the first part, so one missing part doesn't keep the other on screen.
    if (require(Rank_ui_Static, "Test_RankUISystem: Rank_ui_Static")) Rank_ui_Static->setActive(false);
}
