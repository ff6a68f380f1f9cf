// The open-world car's input and cosmetics: turn input, key and pad flags, drift smoke, the rim
// figure, the layout swap with its stored value, and what stands still at time scale 0.
#include <gtest/gtest.h>

#include <string>

#include "openworld/KeyboardInput.h"
#include "openworld/OpenWorldCarController.h"
#include "openworld/OpenWorldSwapSteeringAndBreak.h"
#include "platform/Animator.h"
#include "platform/ArcadeVehicle.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "platform/SteeringWheel.h"

namespace {

// The car with its input source and cosmetics, both layouts of wheel and pads, and the swap.
// Frames of 0.02 s: one physics step each.
struct CarRig {
    Engine engine;
    Rigidbody* body = nullptr;
    ArcadeVehicle* vehicle = nullptr;
    KeyboardInput* input = nullptr;
    OpenWorldCarController* cosmetics = nullptr;
    OpenWorldSwapSteeringAndBreak* swap = nullptr;
    Object *wheelL = nullptr, *wheelR = nullptr;
    Object *padsL = nullptr, *padsR = nullptr, *steerL = nullptr, *steerR = nullptr;
    ParticleEffect *smokeR = nullptr, *smokeL = nullptr;
    Animator* rims = nullptr;

    explicit CarRig(int storedPadLocation = -1) {
        if (storedPadLocation >= 0) engine.store().setInt("PadLocation", storedPadLocation);
        engine.building([&] {
            Object& car = engine.createObject("PlayerCar");
            body = &car.addComponent<Rigidbody>();
            car.addComponent<BoxCollider>(Vec3{2, 1, 4});
            input = &car.addComponent<KeyboardInput>();
            vehicle = &car.addComponent<ArcadeVehicle>();
            cosmetics = &car.addComponent<OpenWorldCarController>();
            wheelL = &engine.createObject("WheelFL", &car);
            wheelR = &engine.createObject("WheelFR", &car);
            smokeR = &engine.createObject("DriftingSmokeR", &car).addComponent<ParticleEffect>();
            smokeL = &engine.createObject("DriftingSmokeL", &car).addComponent<ParticleEffect>();
            rims = &car.addComponent<Animator>();

            Object& ui = engine.createObject("UI");
            padsR = &engine.createObject("RightPads", &ui);
            padsL = &engine.createObject("LeftPads", &ui);
            steerR = &engine.createObject("R_SteeringWheel", &ui);
            steerL = &engine.createObject("L_SteeringWheel", &ui);
            auto& wheelRight = steerR->addComponent<SteeringWheel>();
            auto& wheelLeft = steerL->addComponent<SteeringWheel>();
            wheelRight.maximumAngle = wheelLeft.maximumAngle = 270;
            padsL->setActive(false);
            steerL->setActive(false);
            swap = &ui.addComponent<OpenWorldSwapSteeringAndBreak>();
            swap->LeftPads = padsL;
            swap->RightPads = padsR;
            swap->LeftSteeringWheel = steerL;
            swap->RightSteeringWheel = steerR;
            swap->L_SWOW = &wheelLeft;
            swap->R_SWOW = &wheelRight;
            swap->_keyboardinput = input;
            swap->_carController = cosmetics;

            input->SWOW = &wheelRight;
            input->ThisRB = body;
            cosmetics->SWOW = &wheelRight;
            cosmetics->WheelL = wheelL;
            cosmetics->WheelR = wheelR;
            cosmetics->DriftingSmokeR = smokeR;
            cosmetics->DriftingSmokeL = smokeL;
            cosmetics->RimAnimator = rims;
        });
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    void wheel(float degrees) {
        engine.input().setWheelAngle(degrees);
        frames(1);
    }
    int missing() { return int(engine.recordLog().count("error")); }
};

}  // namespace

TEST(KeyboardInput, TurnInputFromTheWheelAngleGatedByTheBodysSpeed) {
    struct Case {
        float angle, speed, turn;
    } cases[] = {
        {90, 3, 0.5f}, {200, 3, 1}, {-190, 3, -1}, {90, 0.5f, 0}, {90, 0, 0}, {0, 10, 0}, {-45, 3, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " speed " + std::to_string(c.speed));
        CarRig rig;
        rig.wheel(c.angle);
        rig.body->velocity = {0, 0, c.speed};
        DriveInput in = rig.input->GenerateInput();
        EXPECT_FLOAT_EQ(in.turn, c.turn);
        EXPECT_FLOAT_EQ(rig.input->Steering, c.turn);
    }
    CarRig rig;
    rig.input->ButtonForward();
    rig.input->ButtonBackwards();
    DriveInput both = rig.input->GenerateInput();
    EXPECT_TRUE(both.accelerate);
    EXPECT_TRUE(both.brake);
}

TEST(KeyboardInput, KeyAndPadShareEachFlagAndTheLatestEventWins) {
    CarRig rig;
    Input& in = rig.engine.input();
    // W held, the forward pad pressed and released: the flag is clear although W is still held.
    in.pressKey(Key::W);
    rig.frames(1);
    EXPECT_TRUE(rig.input->Forward);
    EXPECT_TRUE(rig.cosmetics->isMovingforward);
    for (Component* c : {(Component*)rig.input, (Component*)rig.cosmetics}) {
        c->call("ButtonForward");
        c->call("ButtonForwardUp");
    }
    rig.frames(1);
    EXPECT_FALSE(rig.input->Forward);
    EXPECT_FALSE(rig.cosmetics->isMovingforward);
    // The backward pad held, S pressed and released: clear although the pad is still held.
    rig.input->ButtonBackwards();
    rig.cosmetics->ButtonBackwards();
    in.pressKey(Key::S);
    rig.frames(1);
    in.releaseKey(Key::S);
    rig.frames(1);
    EXPECT_FALSE(rig.input->Reverse);
    EXPECT_FALSE(rig.cosmetics->isMovingbackward);
    EXPECT_EQ(rig.missing(), 0);
}

TEST(OpenWorldCarController, DriftSmokeStartsPastAHundredAndStopsInside) {
    CarRig rig;
    struct Step {
        float angle;
        bool forward;
        bool right, left;  // playing after the frame
    } steps[] = {
        {150, false, false, false},                                // moving forward is needed to start one
        {150, true, true, false},      {150, false, true, false},  // goes on after forward is released
        {100, false, true, false},                                 // exactly 100: no change
        {99, false, false, false},     {-150, true, false, true},
        {-100, false, false, true},    {200, true, true, false},  // straight from left to right
        {-99.5f, false, false, false},
    };
    for (const Step& s : steps) {
        rig.cosmetics->isMovingforward = s.forward;
        rig.wheel(s.angle);
        SCOPED_TRACE("angle " + std::to_string(s.angle));
        EXPECT_EQ(rig.smokeR->isPlaying(), s.right);
        EXPECT_EQ(rig.smokeL->isPlaying(), s.left);
        EXPECT_EQ(rig.cosmetics->SmokeR, s.right);
        EXPECT_EQ(rig.cosmetics->SmokeL, s.left);
    }
}

TEST(OpenWorldCarController, FrontWheelsTakeATenthOfTheWheelAngleAndKeepTheirRoll) {
    CarRig rig;
    rig.wheelL->transform().setLocalEulerAngles({0, 0, 30});
    rig.wheel(200);
    EXPECT_NEAR(rig.wheelR->transform().localEulerAngles().y, 20, 1e-3f);
    EXPECT_NEAR(rig.wheelL->transform().localEulerAngles().y, 200, 1e-3f);
    EXPECT_NEAR(rig.wheelL->transform().localEulerAngles().z, 30, 1e-3f);
}

TEST(OpenWorldCarController, RimFigureStepsAndTheMovingFlag) {
    CarRig rig;
    rig.cosmetics->ButtonForward();
    rig.frames(1);
    EXPECT_TRUE(rig.rims->getBool("IsMoving"));
    EXPECT_NEAR(rig.cosmetics->moveSpeed, 0.52f, 1e-5f);
    rig.frames(40);
    EXPECT_EQ(rig.cosmetics->moveSpeed, 15);  // passes 15 by one increment, then set to it
    rig.cosmetics->ButtonForwardUp();
    rig.frames(27);
    EXPECT_NEAR(rig.cosmetics->moveSpeed, 0.96f, 1e-4f);
    EXPECT_TRUE(rig.rims->getBool("IsMoving"));
    rig.frames(1);
    EXPECT_EQ(rig.cosmetics->moveSpeed, 0);
    EXPECT_FALSE(rig.rims->getBool("IsMoving"));
    // Backward: down by step + 0.2, held at -3; forward wins when both are held.
    rig.cosmetics->ButtonBackwards();
    rig.frames(1);
    EXPECT_NEAR(rig.cosmetics->moveSpeed, -0.22f, 1e-5f);
    EXPECT_TRUE(rig.rims->getBool("IsMoving"));
    rig.frames(30);
    EXPECT_EQ(rig.cosmetics->moveSpeed, -3);
    rig.cosmetics->ButtonForward();
    rig.frames(1);
    EXPECT_NEAR(rig.cosmetics->moveSpeed, -2.48f, 1e-5f);
}

TEST(OpenWorldSwapSteeringAndBreak, TwoTogglesComeBackAndTheStoredLayoutOpensTheScene) {
    CarRig rig;
    EXPECT_FALSE(rig.engine.store().hasKey("PadLocation"));  // the first frame writes nothing
    rig.swap->call("ToggleBrakeAndWheel");
    EXPECT_FALSE(rig.swap->PadOnRight);
    EXPECT_EQ(rig.engine.store().getInt("PadLocation"), 1);
    EXPECT_TRUE(rig.padsL->activeSelf() && rig.steerL->activeSelf());
    EXPECT_FALSE(rig.padsR->activeSelf() || rig.steerR->activeSelf());
    EXPECT_EQ(rig.input->SWOW.get(), rig.steerL->getComponent<SteeringWheel>());
    rig.swap->ToggleBrakeAndWheel();
    EXPECT_TRUE(rig.swap->PadOnRight);
    EXPECT_EQ(rig.engine.store().getInt("PadLocation"), 0);
    EXPECT_TRUE(rig.padsR->activeSelf() && rig.steerR->activeSelf());
    EXPECT_EQ(rig.input->SWOW.get(), rig.steerR->getComponent<SteeringWheel>());

    for (int stored : {1, 0, 2}) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        CarRig again(stored);
        bool left = stored == 1;
        EXPECT_EQ(again.swap->PadOnRight, !left);
        EXPECT_EQ(again.padsL->activeSelf(), left);
        EXPECT_EQ(again.steerR->activeSelf(), !left);
        SteeringWheel* shown = (left ? again.steerL : again.steerR)->getComponent<SteeringWheel>();
        EXPECT_EQ(again.input->SWOW.get(), shown);
        EXPECT_EQ(again.engine.store().getInt("PadLocation"), stored);  // read, not rewritten
        // The cosmetics follow the wheel shown, so the front wheels turn in either layout.
        EXPECT_EQ(again.cosmetics->SWOW.get(), shown);
        again.wheel(150);
        EXPECT_NEAR(again.wheelR->transform().localEulerAngles().y, 15, 1e-3f);
    }
}

TEST(CarInput, TimeScaleZeroFreezesPhysicsStepsButNotKeysOrSmoke) {
    CarRig rig;
    rig.engine.input().pressKey(Key::W);
    rig.wheel(150);
    rig.frames(20);
    float turn = rig.input->Steering, figure = rig.cosmetics->moveSpeed;
    float wheelYaw = rig.wheelR->transform().localEulerAngles().y;
    Vec3 at = rig.body->transform().position();
    ASSERT_GT(turn, 0);
    rig.engine.setTimeScale(0);
    rig.engine.input().releaseKey(Key::W);
    rig.engine.input().setWheelAngle(-150);
    rig.frames(10);
    EXPECT_EQ(rig.input->Steering, turn);
    EXPECT_EQ(rig.cosmetics->moveSpeed, figure);
    EXPECT_EQ(rig.wheelR->transform().localEulerAngles().y, wheelYaw);
    EXPECT_EQ(rig.body->transform().position(), at);
    EXPECT_FALSE(rig.input->Forward);  // keys still read once per frame
    // The smoke is handled before the keys in a frame: W's release counts only from the next
    // frame on, so the turn to -150 in the same frame still starts the left smoke.
    EXPECT_FALSE(rig.smokeR->isPlaying());
    EXPECT_TRUE(rig.smokeL->isPlaying());
}
