#pragma once

class Engine;

/// The highway's scores. On "PLAYER_VEHICLE" (build the road first): the distance score
/// Test_HighScore with its label "CurrentScore" under the "Canvas" and its looping record effect
/// "HighRunEffect" on the car. On "GameManager" (made here unless it exists): the bests and the
/// overall score, OverallRankingSystem, reading the car's coin and pick-up components. Under the
/// "MainCNV" canvas, the rank panel, hidden at start: "Rank_ui_Static" (with Test_RankUISystem and
/// the best label "MyHighScore") and "Rank_ui_Dynamic" (with the close button
/// "Button_ColoseRank"), and the button "Button_OpenRank" that shows both parts.
void buildScores(Engine& engine);
