/*
 * Builds the highway's score display and ranking in three steps inside one engine.building block.
 * The distance score goes on the car, the ranking goes on an object of its own that points back to
 * the car, and the rank panel goes under the shared canvas. The first two are returned for later
 * builders, while the rank panel is reached only through its own buttons. A missing car stops all
 * three steps, even the rank panel, which does not use the car.
 */
#include "scenes/GameSceneScores.h"

#include "highway/OverallRankingSystem.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_RankUISystem.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/SharedServices.h"

namespace {

Test_HighScore& buildDistanceScore(Engine& engine, Object& car, Object* canvas) {
    Object& effectObject = engine.createObject("HighRunEffect", &car);
    effectObject.transform().setLocalPosition({0, 1.5f, 0});
    auto& effect = effectObject.addComponent<ParticleEffect>();
    // Looping: it plays from the record until the restart, so a record run pays its 50 points once.
    effect.looping = true;

    Object& label = engine.createObject("CurrentScore", canvas);
    auto& layout = label.addComponent<Panel>();
    // Anchor and pivot are both top centre, so the offset of -60 leaves a gap of 60 between the
    // canvas's top edge and the label's own top edge, whatever the label's height.
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 1.0f};
    layout.anchoredPosition = {0, -60};
    auto& text = label.addComponent<Text>();  // filled in every frame from the first

    auto& score = car.addComponent<Test_HighScore>();
    score.CurrentScore = &text;
    score.HighRunEffect = &effect;
    return score;
}

void buildRanking(Engine& engine, Object& car, GameSceneScores& out) {
    out.gameManager = &engine.createObject("GameManager");
    out.ranking = &out.gameManager->addComponent<OverallRankingSystem>();
    // The ranking lives on another object than the car, so it needs this pointer to reach the
    // car's components.
    out.ranking->player = &car;
}

void buildRankPanel(Engine& engine, Object* canvas) {
    Object& still = engine.createObject("Rank_ui_Static", canvas);
    still.addComponent<Panel>();
    // The component sits on the static part but controls both, so it is given the two objects
    // below, and the close button in the dynamic part binds to it.
    auto& rank = still.addComponent<Test_RankUISystem>();
    rank.MyHighScore = &engine.createObject("MyHighScore", &still).addComponent<Text>();

    Object& moving = engine.createObject("Rank_ui_Dynamic", canvas);
    moving.addComponent<Panel>().anchoredPosition = {0, -200};
    engine.createObject("Button_ColoseRank", &moving).addComponent<Button>().bind(rank, "Button_ColoseRank");
    rank.Rank_ui_Static = &still;
    rank.Rank_ui_Dynamic = &moving;

    // The reverse of closing: the static part first, then the dynamic one.
    Handle<Object> stillPart(still), movingPart(moving);
    // Placed under the canvas and in neither part: both parts start hidden, and a button inside
    // one of them could not be pressed to open them.
    engine.createObject("Button_OpenRank", canvas)
        .addComponent<Button>()
        .bind("Button_OpenRank", [=, e = &engine] {
            // Each part is checked on its own, so losing one does not stop the other from being
            // shown.
            if (require(*e, stillPart, "Button_OpenRank: Rank_ui_Static")) stillPart->setActive(true);
            if (require(*e, movingPart, "Button_OpenRank: Rank_ui_Dynamic")) movingPart->setActive(true);
        });
    still.setActive(false);
    moving.setActive(false);
}

}  // namespace

GameSceneScores buildScores(Engine& engine, const GameSceneRoad& road, const SharedServices& shared) {
    GameSceneScores out;
    engine.building([&] {
        Object* car = road.car;
        if (!require(engine, car, "buildScores: the car \"PLAYER_VEHICLE\"")) return;
        out.score = &buildDistanceScore(engine, *car, road.canvas);
        buildRanking(engine, *car, out);
        buildRankPanel(engine, shared.mainCanvas);
    });
    return out;
}
