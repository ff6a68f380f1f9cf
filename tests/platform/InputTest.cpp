// Keys, touches and the steering wheel: what the driver feeds between frames, as components
// read it frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SteeringWheel.h"

namespace {

// GoogleTest builds a new fixture for each test, so no finger, key or wheel angle carries over
// from one test to another. `engine` must stay declared before `input`, which is bound to a part
// of it during construction.
struct InputFixture : ::testing::Test {
    Engine engine;
    Input& input = engine.input();
    // What a test feeds shows in the reads only after a frame has run, so the tests feed, call
    // this, then read.
    void frame() { engine.frame(1.0 / 30); }
    // Keeps the order of the input's own list, so the expected strings check order as well as
    // content. The loop takes references because the first element, which gets no leading space,
    // is found by its address.
    std::string touches() {  // "id:Phase@x,y+dx,dy ..." for this frame
        std::ostringstream s;
        for (const Touch& t : input.touches())
            s << (&t == input.touches().data() ? "" : " ") << t.fingerId << ":" << touchPhaseName(t.phase)
              << "@" << formatFloat(t.position.x) << "," << formatFloat(t.position.y) << "+"
              << formatFloat(t.deltaPosition.x) << "," << formatFloat(t.deltaPosition.y);
        return s.str();
    }
    // Each position is fixed: "DH-" is a key that went down this frame and is held, "--U" one that
    // was let go this frame.
    std::string keys(Key k) {
        return std::string(input.getKeyDown(k) ? "D" : "-") + (input.getKey(k) ? "H" : "-") +
               (input.getKeyUp(k) ? "U" : "-");
    }
};

TEST_F(InputFixture, ATouchGoesThroughItsPhasesOneFrameEach) {
    ASSERT_TRUE(input.touch(0, TouchPhase::Began, {100, 200}));
    frame();
    EXPECT_EQ(touches(), "0:Began@100,200+0,0");
    frame();  // nothing fed: the finger is held where it was
    EXPECT_EQ(touches(), "0:Stationary@100,200+0,0");
    ASSERT_TRUE(input.touch(0, TouchPhase::Moved, {130, 190}));
    frame();
    // The delta is measured from the last frame's position: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(touches(), "0:Moved@130,190+30,-10");
    frame();
    EXPECT_EQ(touches(), "0:Stationary@130,190+0,0");
    // The end may carry a last movement of its own: from 130 to 140 gives the +10 below.
    ASSERT_TRUE(input.touch(0, TouchPhase::Ended, {140, 190}));
    frame();
    EXPECT_EQ(touches(), "0:Ended@140,190+10,0");  // listed in the frame it ended
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFixture, ACancelledTouchIsListedInItsFrameThenGoneAndTheOthersKeepTheirOrder) {
    input.touch(3, TouchPhase::Began, {10, 10});
    // Finger 3 is fed before finger 1, so the list below follows the order of feeding and not the
    // ids.
    input.touch(1, TouchPhase::Began, {20, 20});
    frame();
    EXPECT_EQ(touches(), "3:Began@10,10+0,0 1:Began@20,20+0,0");
    input.touch(3, TouchPhase::Canceled, {10, 10});
    input.touch(1, TouchPhase::Moved, {25, 20});
    frame();
    EXPECT_EQ(touches(), "3:Canceled@10,10+0,0 1:Moved@25,20+5,0");
    frame();
    EXPECT_EQ(touches(), "1:Stationary@25,20+0,0");
    // getTouch takes a place in the list, not a finger id: with finger 3 gone, finger 1 has moved
    // up to place 0.
    EXPECT_EQ(input.getTouch(0).fingerId, 1);
    EXPECT_EQ(input.getTouch(1).fingerId, -1) << "out of range reads as no finger";
    EXPECT_EQ(input.getTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(InputFixture, PhasesFedTogetherForOneFingerRunInFramesOfTheirOwn) {
    // A whole tap fed at once, then the same finger again: every phase is seen once, in order.
    input.touch(0, TouchPhase::Began, {0, 0});
    input.touch(0, TouchPhase::Ended, {0, 0});
    input.touch(0, TouchPhase::Began, {50, 50});
    input.touch(2, TouchPhase::Began, {9, 9});
    // Finger 0 has three phases waiting and needs three frames, but finger 2 doesn't wait behind
    // them and begins in the first. In the third frame finger 0 comes after finger 2, because it
    // left the list when it ended and joined again at the back.
    const char* expected[] = {"0:Began@0,0+0,0 2:Began@9,9+0,0", "0:Ended@0,0+0,0 2:Stationary@9,9+0,0",
                              "2:Stationary@9,9+0,0 0:Began@50,50+0,0"};
    for (const char* e : expected) {
        frame();
        EXPECT_EQ(touches(), e);
    }
}

TEST_F(InputFixture, FeedingOutOfOrderIsRefusedWithAReasonAndFeedsNothing) {
    // No frame runs before the cases below, so finger 5 counts as down from the feeding alone.
    input.touch(5, TouchPhase::Began, {0, 0});
    struct Case {
        int id;
        TouchPhase phase;
        Vec2 at;
        const char* why;
    } cases[] = {
        {0, TouchPhase::Moved, {1, 1}, "finger 0 is not down"},
        {0, TouchPhase::Ended, {1, 1}, "finger 0 is not down"},
        {0, TouchPhase::Canceled, {1, 1}, "cancelled"},
        {5, TouchPhase::Began, {1, 1}, "finger 5 is already down"},
        {-1, TouchPhase::Began, {1, 1}, "negative"},
        {5, TouchPhase::Moved, {NAN, 1}, "not a finite"},
        {5, TouchPhase::Moved, {1, INFINITY}, "not a finite"},
    };
    for (auto& c : cases) {
        // A new string for each case, so a reason left by an earlier one can't satisfy the search.
        std::string why;
        EXPECT_FALSE(input.touch(c.id, c.phase, c.at, &why)) << c.why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    frame();
    EXPECT_EQ(touches(), "5:Began@0,0+0,0");
    // The order is checked against what is fed, not only what has run.
    input.touch(5, TouchPhase::Ended, {0, 0});
    // The end is fed but hasn't run, and already finger 5 can't move but can begin again.
    EXPECT_FALSE(input.touch(5, TouchPhase::Moved, {0, 0}));
    EXPECT_TRUE(input.touch(5, TouchPhase::Began, {0, 0}));
}

TEST_F(InputFixture, KeysAreDownHeldAndUpInTheirFrames) {
    // Each row: what is fed before the frame, then the Left key's down/held/up in it.
    struct Step {
        const char* feed;
        const char* expected;
    } steps[] = {
        {"press", "DH-"},   {"", "-H-"}, {"", "-H-"},
        {"release", "--U"}, {"", "---"}, {"tap", "DH-"},
        {"", "--U"},        {"", "---"}, {"press release press", "DH-"},
        {"", "--U"},        {"", "DH-"}, {"", "-H-"},
    };
    // The rows share one key state and depend on their order: the last row leaves Left held, which
    // the checks after the loop need.
    for (auto& s : steps) {
        std::string feed = s.feed;
        // An empty feed skips this loop, so its row only runs a frame. After the last word `at` is
        // set to the size, which ends the loop.
        for (size_t at = 0; at < feed.size();) {
            size_t end = feed.find(' ', at);
            std::string word = feed.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (word == "press") input.pressKey(Key::Left);
            if (word == "release") input.releaseKey(Key::Left);
            if (word == "tap") input.tapKey(Key::Left);
            at = end == std::string::npos ? feed.size() : end + 1;
        }
        frame();
        EXPECT_EQ(keys(Key::Left), s.expected) << "after feeding \"" << s.feed << "\"";
        EXPECT_EQ(keys(Key::Right), "---") << "other keys stay up";
    }
    EXPECT_FALSE(input.pressKey(Key::Left)) << "already held";
    EXPECT_FALSE(input.tapKey(Key::Left)) << "a held key cannot be tapped";
    EXPECT_FALSE(input.releaseKey(Key::Space)) << "not held";
}

TEST_F(InputFixture, InputIsReadAtTimeScaleZero) {
    struct Reader : Component {
        std::vector<std::string> seen;
        void onUpdate() override {
            Input& in = engine().input();
            seen.push_back(std::to_string(in.getKeyDown(Key::Escape)) + std::to_string(in.touchCount()) +
                           " " + formatFloat(in.wheelAngle()) + " dt " +
                           formatFloat(engine().time().deltaTime));
        }
    };
    auto& reader = engine.createObject("R").addComponent<Reader>();
    // Updates still run at scale 0, with a delta time of 0, so a component can read input while
    // time stands still.
    engine.setTimeScale(0);
    frame();
    input.pressKey(Key::Escape);
    input.touch(0, TouchPhase::Began, {1, 1});
    input.setWheelAngle(45);
    frame();
    // Stops the test here if an update is missing, since the next line reads the second entry: key
    // down 1, one touch, angle 45, delta 0.
    ASSERT_EQ(reader.seen.size(), 2u);
    EXPECT_EQ(reader.seen[1], "11 45 dt 0");
}

TEST_F(InputFixture, TheWheelAngleAppliesNextFrameWithinTheControlsRangeAndResetsWithTheScene) {
    auto& wheel = engine.createObject("SW").addComponent<SteeringWheel>();
    wheel.maximumAngle = 200;
    input.setWheelAngle(250);
    EXPECT_EQ(input.wheelAngle(), 0) << "fed, not yet run";
    frame();
    // The input keeps the angle as fed, and the wheel component limits it to its own maximum, here
    // 250 to 200.
    EXPECT_EQ(input.wheelAngle(), 250);
    EXPECT_EQ(wheel.angle(), 200);
    input.setWheelAngle(-90);
    input.setWheelAngle(NAN);  // ignored
    frame();
    EXPECT_EQ(wheel.angle(), -90);
    wheel.object().setActive(false);
    EXPECT_EQ(wheel.angle(), 0) << "a hidden wheel is not being turned";

    engine.addScene("Next", [](Engine&) {});
    engine.loadScene("Next");
    frame();
    EXPECT_EQ(input.wheelAngle(), 0);
}

TEST(InputNames, KeyNamesAndPhaseWordsRoundTrip) {
    for (Key k : allKeys()) EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    // Ties the list to the key count, as the loop above can't notice a key that the list leaves
    // out.
    EXPECT_EQ(allKeys().size(), size_t(keyCount));
    EXPECT_EQ(keyName(Key::Escape), "Escape");
    // Key names must match exactly, including case.
    for (const char* bad : {"left", "ESCAPE", "", "Enter"}) EXPECT_FALSE(keyFromName(bad)) << bad;
    struct {
        const char* word;
        TouchPhase phase;
    } words[] = {{"begin", TouchPhase::Began},     {"move", TouchPhase::Moved},
                 {"stay", TouchPhase::Stationary}, {"end", TouchPhase::Ended},
                 {"cancel", TouchPhase::Canceled}, {"Canceled", TouchPhase::Canceled}};
    for (auto& w : words) EXPECT_EQ(touchPhaseFromWord(w.word), w.phase) << w.word;
    EXPECT_FALSE(touchPhaseFromWord("began"));
}

}  // namespace
