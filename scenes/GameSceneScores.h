#pragma once

class Engine;
class Object;
class OverallRankingSystem;
class Test_HighScore;
struct GameSceneRoad;
struct SharedServices;

/// What the scores builder made. Valid while the scene is being built.
struct GameSceneScores {
    Test_HighScore* score = nullptr;          // on the car
    Object* gameManager = nullptr;            // "GameManager"
    OverallRankingSystem* ranking = nullptr;  // on "GameManager"
};

/// The highway's scores. On the road's car "PLAYER_VEHICLE": the distance score Test_HighScore
/// with its label "CurrentScore" under the road's "Canvas" and its looping record effect
/// "HighRunEffect" on the car. On "GameManager": the bests and the overall score,
/// OverallRankingSystem, reading the car's coin and pick-up components. Under the shared
/// services' "MainCNV" canvas, the rank panel, hidden at start: "Rank_ui_Static" (with
/// Test_RankUISystem and the best label "MyHighScore") and "Rank_ui_Dynamic" (with the close
/// button "Button_ColoseRank"), and the button "Button_OpenRank" that shows both parts.
GameSceneScores buildScores(Engine& engine, const GameSceneRoad& road, const SharedServices& shared);
