#include "scenes/GameSceneScores.h"

#include "highway/OverallRankingSystem.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_RankUISystem.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"

namespace {

void buildDistanceScore(Engine& engine, Object& car) {
    Object& effectObject = engine.createObject("HighRunEffect", &car);
    effectObject.transform().setLocalPosition({0, 1.5f, 0});
    auto& effect = effectObject.addComponent<ParticleEffect>();
    // Looping: it plays from the record until the restart, so a record run pays its 50 points once.
    effect.looping = true;

    Object& label = engine.createObject("CurrentScore", engine.find("Canvas"));
    auto& layout = label.addComponent<Panel>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 1.0f};
    layout.anchoredPosition = {0, -60};
    auto& text = label.addComponent<Text>();  // filled in every frame from the first

    auto& score = car.addComponent<Test_HighScore>();
    score.CurrentScore = &text;
    score.HighRunEffect = &effect;
}

void buildRanking(Engine& engine, Object& car) {
    Object* manager = engine.find("GameManager", true);
    if (!manager) manager = &engine.createObject("GameManager");
    manager->addComponent<OverallRankingSystem>().player = &car;
}

void buildRankPanel(Engine& engine) {
    Object* canvas = Canvas::findMain(engine);
    Object& still = engine.createObject("Rank_ui_Static", canvas);
    still.addComponent<Panel>();
    auto& rank = still.addComponent<Test_RankUISystem>();
    rank.MyHighScore = &engine.createObject("MyHighScore", &still).addComponent<Text>();

    Object& moving = engine.createObject("Rank_ui_Dynamic", canvas);
    moving.addComponent<Panel>().anchoredPosition = {0, -200};
    engine.createObject("Button_ColoseRank", &moving).addComponent<Button>().bind(rank, "Button_ColoseRank");
    rank.Rank_ui_Static = &still;
    rank.Rank_ui_Dynamic = &moving;

    // The reverse of closing: the static part first, then the dynamic one.
    Handle<Object> stillPart(still), movingPart(moving);
    engine.createObject("Button_OpenRank", canvas).addComponent<Button>().bind("Button_OpenRank", [=] {
        if (require(stillPart, "Button_OpenRank: Rank_ui_Static")) stillPart->setActive(true);
        if (require(movingPart, "Button_OpenRank: Rank_ui_Dynamic")) movingPart->setActive(true);
    });
    still.setActive(false);
    moving.setActive(false);
}

}  // namespace

void buildScores(Engine& engine) {
    engine.building([&] {
        Object* car = engine.find("PLAYER_VEHICLE");
        if (!require(car, "buildScores: the car \"PLAYER_VEHICLE\"")) return;
        buildDistanceScore(engine, *car);
        buildRanking(engine, *car);
        buildRankPanel(engine);
    });
}
