// Interface controls as data, and the player's finger on them through Pointer.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ColorPicker.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Pointer.h"
#include "platform/PointerEvents.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace {

// Records what the controls under test did, in order.
struct Recorder : Component {
    // Holds operations and listener entries alike in one list, so a test can check how the two
    // interleave.
    std::vector<std::string> calls;
    void onCreate() override {
        // The lambda outlives the loop, but op points to a string literal, which lasts for the
        // whole program, so copying the pointer is enough.
        for (const char* op : {"A", "B"}) operation(op, [this, op] { calls.push_back(op); });
    }
};

// Member order matters here: the references below are initialised top to bottom, each from the one
// before it, starting with engine. The Recorder's object is given no control, so tests also use it
// as a target that must be refused or read as empty.
struct UiFixture : ::testing::Test {
    Engine engine;
    Pointer& pointer = engine.input().pointer();
    Recorder& rec = engine.createObject("Recorder").addComponent<Recorder>();
    std::vector<std::string>& calls = rec.calls;

    // Pointer calls only queue what the finger does; handlers run inside this step. A test that
    // checks calls without stepping a frame first sees nothing new.
    void frame() { engine.frame(1.0 / 30); }
    // A button whose down, up and click are recorded; started, so it takes presses at once.
    Button& button(const std::string& name, Object* parent = nullptr) {
        Button& b = engine.createObject(name, parent).addComponent<Button>();
        b.onDown.addListener([this] { calls.push_back("down"); });
        b.onUp.addListener([this] { calls.push_back("up"); });
        b.onClick.addListener([this] { calls.push_back("click"); });
        // Without this frame the button would not have started, and a press would be delivered one
        // frame later than the tests expect.
        frame();
        return b;
    }
};

TEST_F(UiFixture, AClickRunsTheBoundOperationsInOrderAtTheNextFrame) {
    Button& b = engine.createObject("Button_Play").addComponent<Button>();
    b.bind(rec, "A");
    // Binds a label together with its own callable, where the other form looks up a named
    // operation on a component. The label is what operations() reports.
    b.bind("B(2)", [this] { calls.push_back("B(2)"); });
    // A plain listener takes its turn among the bound operations by order of addition, yet is left
    // out of operations(), which lists three names while calls gets four entries.
    b.onClick.addListener([this] { calls.push_back("listener"); });
    b.bind(rec, "B");
    frame();
    ASSERT_TRUE(pointer.press(b.object()));
    EXPECT_TRUE(calls.empty()) << "delivered inside the next frame, not at once";
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B(2)", "listener", "B"}));
    EXPECT_EQ(b.operations(), (std::vector<std::string>{"A", "B(2)", "B"}));
}

TEST_F(UiFixture, AHiddenDisabledOrNonInteractableControlTakesNoPress) {
    // Each round starts from a working button and breaks one thing. The expected reasons carry the
    // path from the parent, as in Menu/Btn, so renaming either object means changing the strings
    // too.
    struct Case {
        const char* what;
        std::function<void(Button&, Object& parent)> spoil;
        const char* why;
    } cases[] = {
        {"hidden", [](Button& b, Object&) { b.object().setActive(false); }, "Menu/Btn is hidden"},
        {"parent hidden", [](Button&, Object& p) { p.setActive(false); }, "Menu/Btn is hidden"},
        {"not interactable", [](Button& b, Object&) { b.interactable = false; },
         "Menu/Btn is not interactable"},
        {"disabled", [](Button& b, Object&) { b.setEnabled(false); }, "Menu/Btn is disabled"},
        {"no control", [](Button& b, Object&) { b.engine().destroy(b); }, "is not a control"},
    };
    for (auto& c : cases) {
        Object& menu = engine.createObject("Menu");
        Button& b = button("Btn", &menu);
        // Taken before spoil runs, because the last case destroys the Button component while its
        // object stays. From here on the round uses o and not b.
        Object& o = b.object();
        c.spoil(b, menu);
        std::string why;
        EXPECT_FALSE(pointer.press(o, &why)) << c.what;
        // A substring match, so the message may hold more than the expected part.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_FALSE(pointer.pointerDown(o)) << c.what;
        frame();
        EXPECT_TRUE(calls.empty()) << c.what;
        engine.destroy(menu);
    }
}

TEST_F(UiFixture, AHoldReleasesWithUpAndClickButAControlHiddenWhileHeldGetsNoUp) {
    Button& b = button("Brake");
    ASSERT_TRUE(pointer.pointerDown(b.object()));
    std::string why;
    EXPECT_FALSE(pointer.pointerDown(b.object(), &why)) << "held already";
    // A full press needs its own down, so it is refused while the finger is already on the
    // control. Neither refused attempt leaves an entry in calls below.
    EXPECT_FALSE(pointer.press(b.object()));
    frame();
    EXPECT_TRUE(pointer.isHeld(b.object()));
    ASSERT_TRUE(pointer.pointerUp(b.object()));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));

    // Hidden by the game while the finger is on it, shown again before the finger lifts.
    calls.clear();
    pointer.pointerDown(b.object());
    frame();
    b.object().setActive(false);
    // The hold is dropped during this frame, while the button is hidden. Showing it again
    // afterwards does not bring the hold back.
    frame();
    b.object().setActive(true);
    EXPECT_FALSE(pointer.isHeld(b.object()));
    // The finger is tracked apart from the hold: isHeld is already false, yet this first lift
    // still succeeds and uses the finger up, so the second lift below fails with a reason.
    EXPECT_TRUE(pointer.pointerUp(b.object())) << "lifting the finger is no error";
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down"}));
    EXPECT_FALSE(pointer.pointerUp(b.object(), &why)) << "nothing held now";
    EXPECT_NE(why.find("Brake is not held"), std::string::npos) << why;

    // Hidden by its own down handler (a pad that hides as it is pressed).
    calls.clear();
    // Added after the recording listener, so "down" is logged before the button hides. The up and
    // click of the same press are then dropped.
    b.onDown.addListener([&b] { b.object().setActive(false); });
    ASSERT_TRUE(pointer.press(b.object()));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down"}));
}

TEST_F(UiFixture, AControlMadeNonInteractableWhileHeldIsReleasedButNotClicked) {
    auto& pad = engine.createObject("Pad").addComponent<PointerEvents>();
    pad.onDown.addListener([this] { calls.push_back("pad down"); });
    pad.onUp.addListener([this] { calls.push_back("pad up"); });
    pad.onClick.addListener([this] { calls.push_back("pad click"); });
    frame();
    pointer.pointerDown(pad.object());
    frame();
    // Set after the down was delivered and before the lift. Unlike a hidden control, which gets
    // neither, this one still gets its up, so a pad that acts while held can stop; only the click
    // is withheld.
    pad.interactable = false;
    pointer.pointerUp(pad.object());
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"pad down", "pad up"}));
}

TEST_F(UiFixture, AControlOfAJustLoadedSceneTakesPressesAfterItsFirstFrame) {
    // The click must not reach game code before the onStart it relies on.
    struct Started : Component {
        // A local struct cannot reach the fixture's members, so it is handed the list. The pointer
        // is set right after the component is added and must be in place before onStart uses it.
        std::vector<std::string>* calls;
        void onStart() override { calls->push_back("start"); }
    };
    Button* b = nullptr;
    engine.building([&] {
        Object& o = engine.createObject("Go");
        o.addComponent<Started>().calls = &calls;
        b = &o.addComponent<Button>();
        b->onClick.addListener([this] { calls.push_back("click"); });
    });
    // Accepted although the button has not started. The press waits in the queue: the first frame
    // runs onStart alone, the second delivers the click.
    ASSERT_TRUE(pointer.press(b->object()));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "click"}));
}

TEST_F(UiFixture, AClickMayDestroyItsOwnButtonOrLoadAScene) {
    engine.addScene("Next", [](Engine& e) { e.createObject("InNext"); });
    Button& quit = button("Close");
    quit.onClick.addListener([&quit] { quit.engine().destroy(quit.object()); });
    Button& load = button("Button_Play");
    load.onClick.addListener([&load] { load.engine().loadScene("Next"); });
    // Both presses go into one frame, so the second must still be delivered after the first one's
    // handler has destroyed its own button.
    pointer.press(quit.object());
    pointer.press(load.object());
    frame();
    EXPECT_EQ(engine.find("Close"), nullptr);
    EXPECT_NE(engine.find("InNext"), nullptr);
    EXPECT_EQ(engine.scene().name(), "Next");
}

TEST_F(UiFixture, ASliderClampsAndReportsEveryChangeAlsoFromCode) {
    Slider& s = engine.createObject("Volume").addComponent<Slider>();
    std::vector<float> changes;
    s.onValueChanged.addListener([&](float v) { changes.push_back(v); });
    struct Case {
        float set;
        float value;
        bool event;
    } cases[] = {{0.5f, 0.5f, true}, {0.5f, 0.5f, false}, {1.4f, 1, true},     {2, 1, false},
                 {-0.2f, 0, true},   {NAN, 0, false},     {0.25f, 0.25f, true}};
    // The cases build on each other, each starting from the value the last one left. Setting 2
    // after 1.4 clamps to 1 again and so reports nothing, and NaN keeps the 0 left by -0.2.
    for (auto& c : cases) {
        changes.clear();
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.value) << "set " << c.set;
        EXPECT_EQ(changes.size(), c.event ? 1u : 0u) << "set " << c.set;
        if (c.event && !changes.empty()) {
            EXPECT_EQ(changes[0], c.value);
        }
    }
    changes.clear();
    // The value was 0.25, below the new minimum, so it rises to 0.5 and reports that.
    s.setRange(0.5f, 2);  // moves the value into the new range
    EXPECT_EQ(changes, (std::vector<float>{0.5f}));
    s.setMaxValue(0.1f);  // below the minimum: the range closes on it
    EXPECT_EQ(s.minValue(), 0.1f);
    EXPECT_EQ(s.value(), 0.1f);
    // Clamped like setValue: 2 becomes 0.1 in the closed range. The two changes counted below are
    // 0.5 from setRange and 0.1 from setMaxValue.
    s.setValueWithoutNotify(2);
    EXPECT_EQ(s.value(), 0.1f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiFixture, TheDriversSliderIsADragThatChangesThenReleases) {
    Slider& s = engine.createObject("Stance").addComponent<Slider>();
    s.onValueChanged.addListener([this](float v) { calls.push_back("value " + formatFloat(v)); });
    s.onRelease.addListener([this] { calls.push_back("release"); });
    frame();
    // One call stands for the whole drag, so the value change and the release both arrive in the
    // next frame, in that order.
    ASSERT_TRUE(pointer.slide(s.object(), 0.4f));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"value 0.4", "release"}));
    EXPECT_EQ(controls::textOf(s.object()), "0.4");
    std::string why;
    EXPECT_FALSE(pointer.slide(s.object(), NAN, &why));
    s.interactable = false;
    EXPECT_FALSE(pointer.slide(s.object(), 0.1f, &why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    EXPECT_FALSE(pointer.slide(rec.object(), 0.1f, &why));
    EXPECT_NE(why.find("has no slider"), std::string::npos) << why;
}

TEST_F(UiFixture, TypingIntoAnInputFieldCutsToItsLimitThenEndsTheEdit) {
    InputField& f = engine.createObject("SloganInput").addComponent<InputField>();
    f.setCharacterLimit(4);
    f.onValueChanged.addListener([this](const std::string& t) { calls.push_back("change " + t); });
    f.onEndEdit.addListener([this](const std::string& t) { calls.push_back("end " + t); });
    frame();
    ASSERT_TRUE(pointer.type(f.object(), "h\xC3\xA9llo"));  // "héllo": 5 characters, 6 bytes
    frame();
    // Four characters but five bytes, as é takes two. The escapes end correctly only because l is
    // not a hex digit; a letter from a to f right after \xA9 would be read as part of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"change h\xC3\xA9ll", "end h\xC3\xA9ll"}));
    calls.clear();
    // The cut comes before the comparison: the typed text shortens to the "héll" already held, so
    // it counts as unchanged.
    pointer.type(f.object(), "h\xC3\xA9llo");  // same text: no change, the edit still ends
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"end h\xC3\xA9ll"}));
    // Lowering the limit cuts the text already in the field at once, without waiting for the next
    // edit.
    f.setCharacterLimit(1);
    EXPECT_EQ(f.text(), "h");
    EXPECT_EQ(InputField::truncate("\xC3\xA9\xC3\xA9", 1), "\xC3\xA9") << "never splits a character";
    f.interactable = false;
    EXPECT_FALSE(pointer.type(f.object(), "x"));
}

TEST_F(UiFixture, AColourPickerIsReadAndSetAndReportsChanges) {
    ColorPicker& p = engine.createObject("UnderglowPicker").addComponent<ColorPicker>();
    std::vector<Color> seen;
    p.onColorChanged.addListener([&](Color c) { seen.push_back(c); });
    frame();
    ASSERT_TRUE(pointer.pick(p.object(), Color(1, 0, 0, 0.5f)));
    frame();
    p.setColor(Color(1, 0, 0, 0.5f));  // unchanged: no event
    // Out-of-range parts are brought into 0 to 1 before comparing: 2 becomes 1, -1 becomes 0 and
    // the NaN blue ends as 0. That equals the current colour, so seen keeps its single entry.
    p.setColor(Color(2, -1, NAN, 0.5f));
    EXPECT_EQ(seen, (std::vector<Color>{Color(1, 0, 0, 0.5f)}));
    // Alpha 0.5 is 127.5 of 255, rounded up to 128, which is 80 in hex.
    EXPECT_EQ(colorToHexRGBA(*controls::colourOf(p.object())), "FF000080");
}

TEST_F(UiFixture, ReadingTextAndColourFromAnyControl) {
    Object& label = engine.createObject("Coins");
    auto& text = label.addComponent<Text>();
    text.text = "120";
    text.color = Color(0, 0, 1, 0.25f);
    Object& bar = engine.createObject("Bar");
    auto& image = bar.addComponent<Image>();
    image.color = Color::green();
    image.setFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-1);
    EXPECT_EQ(image.fillAmount(), 0);
    EXPECT_EQ(controls::textOf(label), "120");
    // Alpha 0.25 is 63.75 of 255, rounded to 64, or 40 in hex.
    EXPECT_EQ(colorToHexRGBA(*controls::colourOf(label)), "0000FF40");
    EXPECT_EQ(colorToHexRGBA(*controls::colourOf(bar)), "00FF00FF");
    // Both readers return an empty result, not a default, when the object has nothing of that
    // kind: an image has no text, and the recorder has no colour.
    EXPECT_FALSE(controls::textOf(bar));
    EXPECT_FALSE(controls::colourOf(rec.object()));
}

TEST_F(UiFixture, TheMainCanvasIsFoundByItsTag) {
    EXPECT_EQ(Canvas::findMain(engine), nullptr);
    Object& c = engine.createObject("Canvas");
    c.addComponent<Canvas>();
    // The tag is set after the object and its Canvas exist, and the lookup still finds it. What
    // comes back is the object, not the Canvas component.
    c.setTag("MainCNV");
    EXPECT_EQ(Canvas::findMain(engine), &c);
}

}  // namespace
