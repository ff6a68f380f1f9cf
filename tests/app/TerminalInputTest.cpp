// Terminal keys in, engine input out: the mapping as a table, then the actions fed to an engine
// and seen by the components in the frames that follow.
#include <gtest/gtest.h>

#include "app/TerminalInput.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/PointerEvents.h"
#include "support/RunTaxi.h"

namespace {

using K = TerminalEvent::Kind;
using A = TerminalAction::Kind;

TerminalAction tapOf(Key k) { return {A::TapKey, k, 0, ""}; }
TerminalAction swipeOf(int dir) { return {A::Swipe, Key::Left, dir, ""}; }
TerminalAction pressOf(std::string t) { return {A::Press, Key::Left, 0, std::move(t)}; }
TerminalAction only(A kind) { return {kind, Key::Left, 0, ""}; }

TEST(TerminalInput, EachKeyMapsToItsAction) {
    TerminalInput::Context none{{}, false};
    TerminalInput::Context held{{}, true};
    TerminalInput::Context two{{"Canvas/restart_button", "Canvas/shop_button"}, false};
    struct Case {
        const char* what;
        TerminalEvent event;
        TerminalInput::Context context;
        std::vector<TerminalAction> expected;
    } cases[] = {
        {"left arrow", TerminalEvent::key(K::Left), none, {tapOf(Key::Left)}},
        {"right arrow", TerminalEvent::key(K::Right), none, {tapOf(Key::Right)}},
        {"escape is the back key", TerminalEvent::key(K::Escape), none, {tapOf(Key::Escape)}},
        {"a swipes left", TerminalEvent::character('a'), none, {swipeOf(-1)}},
        {"D swipes right", TerminalEvent::character('D'), none, {swipeOf(+1)}},
        {"space holds the brake", TerminalEvent::character(' '), none, {only(A::BrakeDown)}},
        {"space again releases it", TerminalEvent::character(' '), held, {only(A::BrakeUp)}},
        {"q quits", TerminalEvent::character('q'), none, {only(A::Quit)}},
        {"Q quits", TerminalEvent::character('Q'), none, {only(A::Quit)}},
        {"enter presses the first button",
         TerminalEvent::key(K::Enter),
         two,
         {pressOf("Canvas/restart_button")}},
        {"a digit presses its button", TerminalEvent::character('2'), two, {pressOf("Canvas/shop_button")}},
        {"a digit past the list does nothing", TerminalEvent::character('3'), two, {}},
        {"enter without buttons does nothing", TerminalEvent::key(K::Enter), none, {}},
        {"an unused letter does nothing", TerminalEvent::character('x'), none, {}},
        {"up arrow does nothing", TerminalEvent::key(K::Up), none, {}},
    };
    for (auto& c : cases) {
        TerminalInput input;
        EXPECT_EQ(input.map(c.event, c.context), c.expected) << c.what;
    }
}

TEST(TerminalInput, TabMovesTheHighlightAndEnterPressesIt) {
    std::vector<std::string> buttons{"a", "b", "c"};
    TerminalInput input;
    input.syncButtons(buttons);
    TerminalInput::Context ctx{buttons, false};
    EXPECT_EQ(input.highlighted(buttons), "a");
    input.map(TerminalEvent::key(K::Tab), ctx);
    input.map(TerminalEvent::key(K::Tab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "c");
    input.map(TerminalEvent::key(K::Tab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "a") << "wraps round";
    input.map(TerminalEvent::key(K::BackTab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "c");
    EXPECT_EQ(input.map(TerminalEvent::key(K::Enter), ctx), std::vector<TerminalAction>{pressOf("c")});

    // A new screen: its buttons take the highlight, the one that carries the game on first;
    // a highlighted button that goes falls back to the first.
    std::vector<std::string> end{"a", "End/shop_button", "End/restart_button"};
    input.syncButtons(end);
    EXPECT_EQ(input.highlighted(end), "End/restart_button");
    std::vector<std::string> settings{"a", "End/shop_button", "End/restart_button", "Set/close", "Set/mute"};
    input.syncButtons(settings);
    EXPECT_EQ(input.highlighted(settings), "Set/close");
    EXPECT_EQ(input.highlighted({"x"}), "x");
    EXPECT_EQ(input.highlighted({}), "");
}

TEST(TerminalInput, AMouseDragSwipesAndAClickDoesNot) {
    TerminalInput input;
    TerminalInput::Context ctx;
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx).empty());
    EXPECT_EQ(input.map(TerminalEvent::mouse(K::MouseUp, 30), ctx), std::vector<TerminalAction>{swipeOf(-1)});
    input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx);
    EXPECT_EQ(input.map(TerminalEvent::mouse(K::MouseUp, 45), ctx), std::vector<TerminalAction>{swipeOf(+1)});
    input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx);
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseUp, 41), ctx).empty()) << "a click";
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseUp, 10), ctx).empty()) << "an up without a down";
}

// An engine with the brake pad and a button, counting what reaches them.
struct InputFixture {
    Engine engine;
    Object& pad;
    int downs = 0, ups = 0, clicks = 0;
    TerminalInput input;
    InputFixture() : pad(engine.createObject("breakButton")) {
        auto& events = pad.addComponent<PointerEvents>();
        events.onDown.addListener([this] { ++downs; });
        events.onUp.addListener([this] { ++ups; });
        auto& b = engine.createObject("restart_button").addComponent<Button>();
        b.onClick.addListener([this] { ++clicks; });
        frame();
    }
    void frame() { engine.frame(1.0 / 30); }
    // What the play loop does with one key: read the scene, map, apply.
    std::string key(TerminalEvent e) {
        Object* p = engine.find(TerminalInput::brakeControl, true);
        TerminalInput::Context ctx{{"restart_button"}, p && engine.input().pointer().isHeld(*p)};
        std::string why;
        for (auto& a : input.map(e, ctx))
            if (std::string w = TerminalInput::apply(engine, a); !w.empty()) why = w;
        return why;
    }
};

TEST(TerminalInput, SpaceTwiceIsPointerDownThenUpOnTheBrake) {
    InputFixture f;
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "");
    EXPECT_TRUE(f.engine.input().pointer().isHeld(f.pad));
    f.frame();
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 0);
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "");
    EXPECT_FALSE(f.engine.input().pointer().isHeld(f.pad));
    f.frame();
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 1);

    // The game hides the pad while it is held (the brake released by the game): the hold is
    // dropped, so the next Space is a new press, refused while the pad is hidden.
    f.key(TerminalEvent::character(' '));
    f.frame();
    f.pad.setActive(false);
    f.frame();
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "the brake is not on screen now");
    f.frame();
    EXPECT_EQ(f.downs, 2);
    EXPECT_EQ(f.ups, 1);
}

TEST(TerminalInput, ArrowsTapKeysAndLettersSwipe) {
    InputFixture f;
    f.key(TerminalEvent::key(K::Left));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyDown(Key::Left));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyUp(Key::Left));
    EXPECT_FALSE(f.engine.input().getKey(Key::Left));

    f.key(TerminalEvent::key(K::Escape));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyDown(Key::Escape));
    f.frame();

    // A swipe is one finger over three frames: began, moved, ended, 100 pixels in all.
    f.key(TerminalEvent::character('d'));
    std::vector<TouchPhase> phases;
    float x0 = 0, x1 = 0;
    for (int i = 0; i < 3; ++i) {
        f.frame();
        ASSERT_EQ(f.engine.input().touchCount(), 1) << "frame " << i;
        Touch t = f.engine.input().getTouch(0);
        phases.push_back(t.phase);
        if (i == 0) x0 = t.position.x;
        x1 = t.position.x;
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_FLOAT_EQ(x1 - x0, 100);
    f.frame();
    EXPECT_EQ(f.engine.input().touchCount(), 0);

    EXPECT_EQ(f.key(TerminalEvent::key(K::Enter)), "");
    f.frame();
    EXPECT_EQ(f.clicks, 1);
}

TEST(TerminalInput, PlayWithoutATerminalIsAClearError) {
    TempDir dir;
    TaxiRun run = runTaxi({"play", "--store", dir.file("p.db"), "--seed", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("taxi play: needs a terminal"), std::string::npos) << run.err;
    TaxiRun script = runTaxi({"play", "--script", "-"});
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_NE(script.err.find("--script"), std::string::npos) << script.err;
}

}  // namespace
