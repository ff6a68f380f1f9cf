/*
 * Builds the brake pads image on the canvas, the BreakSystem on the car and a brake and wheel
 * layout preview in the settings panel. A missing car or settings panel leaves its own pointer in
 * the result null without stopping the other parts.
 */
#include "scenes/GameSceneBrakes.h"

#include "highway/BrakeIconAnimation.h"
#include "highway/BreakSystem.h"
#include "highway/GameEndSystem.h"
#include "highway/SwapBreakAndSteerWheel.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"

namespace {

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

Panel& place(Object& o, Vec2 corner, Vec2 position) {
    auto& layout = o.addComponent<Panel>();
    // Using one corner for both anchors and the pivot makes the position an offset from the
    // parent's corner to the same corner of the object. At the bottom right, {-60, 420} means 60
    // in from the right edge and 420 up.
    layout.anchorMin = layout.anchorMax = layout.pivot = corner;
    layout.anchoredPosition = position;
    return layout;
}

Object& brakePadsImage(Engine& engine, Object* canvas) {
    Object& pads = engine.createObject("BrakePads", canvas);
    place(pads, kBottomRight, {-60, 420});
    pads.addComponent<Image>().sprite = "brake_pads";
    pads.addComponent<BrakeIconAnimation>();
    return pads;
}

// The layout preview in the settings panel: the brake pad starts on the right.
SwapBreakAndSteerWheel& layoutSwap(Engine& engine, Object* settings) {
    Object& pad = engine.createObject("BrakePad", settings);
    Panel& padLayout = place(pad, kBottomRight, {-150, 150});
    pad.addComponent<Image>().sprite = "brake_pad";
    Object& wheel = engine.createObject("SteeringWheel", settings);
    Panel& wheelLayout = place(wheel, kBottomLeft, {150, 150});
    wheel.addComponent<Image>().sprite = "steering_wheel";

    Object& toggle = engine.createObject("ToggleBrakeAndWheel", settings);
    // Anchored at the bottom centre, at the same height as the pad and the wheel on either side.
    place(toggle, {0.5f, 0}, {0, 150});
    toggle.addComponent<Image>();
    auto& swap = toggle.addComponent<SwapBreakAndSteerWheel>();
    // The swap receives the layouts, not the objects. They start as mirror images, each 150 in
    // from its own side and 150 up.
    swap.BrakePad = &padLayout;
    swap.SteeringWheel = &wheelLayout;
    toggle.addComponent<Button>().bind(swap, "ToggleBrakeAndWheel");
    return swap;
}

}  // namespace

GameSceneBrakes buildGameSceneBrakes(Engine& engine, const GameSceneRoad& road,
                                     const GameSceneRunEnd& runEnd) {
    GameSceneBrakes out;
    engine.building([&] {
        out.brakePads = &brakePadsImage(engine, road.canvas);
        if (require(engine, road.car, "buildGameSceneBrakes: the road's car")) {
            out.brakes = &road.car->addComponent<BreakSystem>();
            // The pads are created before the car check because this link needs them.
            out.brakes->brakePads = out.brakePads;
        }
        // Tests the run end's component before reading its panel, so a missing component and a
        // missing panel both arrive as null at the check below.
        Object* settings = runEnd.end ? runEnd.end->settigns_ui_dynamic.get() : nullptr;
        if (require(engine, settings, "buildGameSceneBrakes: the settings panel settigns_ui_dynamic"))
            out.swap = &layoutSwap(engine, settings);
    });
    return out;
}
