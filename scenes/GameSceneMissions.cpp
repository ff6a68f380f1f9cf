/*
 * Creates the mission board and three text rows, links the rows to the board by slot, then fills
 * the board's target and text tables. Targets are indexed by mission set and texts by language, so
 * the position of an entry in its list is its meaning.
 */
#include "scenes/GameSceneMissions.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Panel.h"
#include "platform/Text.h"
#include "progression/MissionsSystem.h"
#include "scenes/SceneLocales.h"
#include "scenes/SharedServices.h"

MissionsSystem& buildMissionsPanel(Engine& engine, const SharedServices& shared) {
    Object& panel = engine.createObject("MissionsPanel", shared.mainCanvas);
    auto& layout = panel.addComponent<Panel>();
    // Anchored and pivoted at the top centre, so the panel hangs 160 units below the canvas's top
    // edge.
    layout.anchorMin = layout.anchorMax = {0.5f, 1.0f};
    layout.pivot = {0.5f, 1.0f};
    layout.anchoredPosition = {0, -160};

    auto& board = engine.createObject("MissionsSystem").addComponent<MissionsSystem>();
    for (int slot = 0; slot < 3; ++slot) {
        // Names count from 1 while slots count from 0: slot 2 is "Mission3Text", at y = -120.
        Object& row = engine.createObject("Mission" + std::to_string(slot + 1) + "Text", &panel);
        auto& rowLayout = row.addComponent<Panel>();
        rowLayout.anchoredPosition = {0, -60.0f * float(slot)};
        board.MissionText[size_t(slot)] = &row.addComponent<Text>();
    }

    // Targets by set 0 to 9. Coins and distance arrive once per finished run, summed over runs.
    board.PassengersCollected = {3, 5, 6, 8, 10, 12, 14, 16, 18, 20};
    // Entry i of each of the five tables belongs to set i, so keep them at ten entries: set 3 asks
    // for 200 coins or a distance of 800.
    board.CoinsCollected = {50, 100, 150, 200, 300, 400, 500, 650, 800, 1000};
    board.RobotsDrivenPast = {3, 5, 6, 8, 10, 12, 14, 16, 18, 20};
    board.CopsEscaped = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    board.DistanceDriven = {200, 400, 600, 800, 1000, 1250, 1500, 1750, 2000, 2500};

    // By language index ("LocaleKey"), in the order of kSceneLocales. Each label is followed by "3/10".
    board.S_CollectPassengers =
        perLocale({"Pick up passengers: ", "Laai passasiers op: ", "Thatha abagibeli: "});
    board.S_CollectCoins = perLocale({"Collect coins: ", "Versamel munte: ", "Qoqa izinhlamvu zemali: "});
    board.S_PassRobots = perLocale({"Drive past robots: ", "Ry verby robotte: ", "Dlula amarobhothi: "});
    board.S_EscapeCops = perLocale({"Escape the cops: ", "Ontsnap die polisie: ", "Baleka emaphoyiseni: "});
    board.S_DistanceDriven = perLocale({"Drive a distance: ", "Ry 'n afstand: ", "Shayela ibanga: "});
    // Has no trailing colon and space, unlike the labels above, which run straight into their
    // count.
    board.S_MissionComplet = perLocale({"Mission Complete!", "Missie Voltooi!", "Umsebenzi Uphelile!"});
    return board;
}
