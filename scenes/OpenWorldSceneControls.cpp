/*
 * Builds the on-screen driving controls twice, once for each hand, and shows the right-hand set.
 * Pad presses travel by method name to the car's input source and its cosmetics, while the
 * steering wheel is shared with both by pointer. The layout component receives both sets along
 * with those two car components, so that it can swap them. The car has to be built first, since
 * its input and cosmetics are used here without a null check.
 */
#include "scenes/OpenWorldSceneControls.h"

#include <string>

#include "openworld/KeyboardInput.h"
#include "openworld/OpenWorldCarController.h"
#include "openworld/OpenWorldHooter.h"
#include "openworld/OpenWorldSwapSteeringAndBreak.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/PointerEvents.h"
#include "platform/SteeringWheel.h"
#include "scenes/OpenWorldSceneCar.h"
#include "scenes/SharedServices.h"

namespace {

// Both anchors are set to the same point, so position is an offset from that point of the parent.
// A null sprite adds no Image, which suits the root and the pad groups, as they only hold other
// objects.
Object& placed(Engine& engine, const std::string& name, Object* parent, Vec2 anchor, Vec2 position,
               const char* sprite) {
    Object& o = engine.createObject(name, parent);
    auto& layout = o.addComponent<Panel>();
    layout.anchorMin = layout.anchorMax = anchor;
    layout.anchoredPosition = position;
    if (sprite) o.addComponent<Image>().sprite = sprite;
    return o;
}

// A pedal pad: held, not clicked. Its press and release reach the input source and the cosmetics.
void pad(Engine& engine, const std::string& name, Object& group, Vec2 position, const OpenWorldSceneCar& car,
         bool forward) {
    Object& o = placed(engine, name, &group, {0.5f, 0.5f}, position, forward ? "ForwardPad" : "BackwardPad");
    auto& events = o.addComponent<PointerEvents>();
    // The listeners stay on the pad after this function returns, so they capture handles by value
    // and test them at each press or release. A component that has gone is skipped, and the other
    // still gets its call.
    Handle<KeyboardInput> input = car.input;
    Handle<OpenWorldCarController> cosmetics = car.cosmetics;
    // Both components are called with the same names, so a handler renamed in one must be renamed
    // in the other and here. The captured pointers stay valid because they point to string
    // literals.
    const char* down = forward ? "ButtonForward" : "ButtonBackwards";
    const char* up = forward ? "ButtonForwardUp" : "ButtonBackwardsUp";
    events.onDown.addListener([input, cosmetics, down] {
        if (input) input->call(down);
        if (cosmetics) cosmetics->call(down);
    });
    events.onUp.addListener([input, cosmetics, up] {
        if (input) input->call(up);
        if (cosmetics) cosmetics->call(up);
    });
}

}  // namespace

OpenWorldSceneControls buildOpenWorldSceneControls(Engine& engine, const SharedServices& shared,
                                                   const OpenWorldSceneCar& car) {
    OpenWorldSceneControls out;
    engine.building([&] {
        Object& root = placed(engine, "OpenWorldControls", shared.mainCanvas, {0.5f, 0}, {0, 0}, nullptr);
        out.root = &root;

        // Right layout: pads on the right, wheel on the left; the left layout mirrors it.
        Object& rightPads = placed(engine, "RightPads", &root, {1, 0}, {-220, 260}, nullptr);
        // Forward takes the outer side in both layouts: +80 in the right group, -80 in the left
        // one.
        pad(engine, "ForwardPad_R", rightPads, {80, 0}, car, true);
        pad(engine, "BackwardPad_R", rightPads, {-80, 0}, car, false);
        Object& leftPads = placed(engine, "LeftPads", &root, {0, 0}, {220, 260}, nullptr);
        pad(engine, "ForwardPad_L", leftPads, {-80, 0}, car, true);
        pad(engine, "BackwardPad_L", leftPads, {80, 0}, car, false);

        Object& rightWheel = placed(engine, "R_SteeringWheel", &root, {0, 0}, {300, 300}, "SteeringWheel");
        Object& leftWheel = placed(engine, "L_SteeringWheel", &root, {1, 0}, {-300, 300}, "SteeringWheel");
        out.rightWheel = &rightWheel.addComponent<SteeringWheel>();
        out.leftWheel = &leftWheel.addComponent<SteeringWheel>();
        // One range for both wheels, so a swap does not change how far the player can turn.
        out.rightWheel->maximumAngle = out.leftWheel->maximumAngle = OpenWorldSceneControls::wheelRange;
        // The hidden set has to be the one whose wheel is not given to the car below; otherwise
        // the car would read a wheel the player cannot see.
        leftPads.setActive(false);
        leftWheel.setActive(false);

        auto& layout = root.addComponent<OpenWorldSwapSteeringAndBreak>();
        layout.RightPads = &rightPads;
        layout.LeftPads = &leftPads;
        layout.RightSteeringWheel = &rightWheel;
        layout.LeftSteeringWheel = &leftWheel;
        layout.R_SWOW = out.rightWheel;
        layout.L_SWOW = out.leftWheel;
        // The swap needs these two to pass the wheel on to the car, as the assignments below do
        // for the starting layout.
        layout._keyboardinput = car.input;
        layout._carController = car.cosmetics;
        out.layout = &layout;
        car.input->SWOW = out.rightWheel;
        car.cosmetics->SWOW = out.rightWheel;

        Object& toggle =
            placed(engine, "ToggleBrakeAndWheel", &root, {0.5f, 0}, {0, 120}, "ToggleBrakeAndWheel");
        // Bound to the layout's method by name; the same text also names the object and its
        // sprite, but those can change independently.
        toggle.addComponent<Button>().bind(layout, "ToggleBrakeAndWheel");

        Object& horn = placed(engine, "hoot", &root, {0.5f, 0}, {0, 300}, "Horn");
        out.hooter = &horn.addComponent<OpenWorldHooter>();
        horn.addComponent<Button>().bind(*out.hooter, "hoot");
    });
    return out;
}
