// The terminal picture, drawn from small scenes built here: where things land on the road,
// what the side panel says, and the message for a screen that is too small.
#include <gtest/gtest.h>

#include <cmath>

#include "app/TerminalView.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PointerEvents.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"

namespace {

// An 80x24 screen: six characters a lane, the road in columns 0-30 and rows 1-21, lane k's centre
// at 3 + 6k, the taxi's row 20 (its nose on 19), 64 units over the 19 rows ahead.
constexpr int kCarRow = 20;
constexpr int kRoadBottom = 21;
// This works for the default 24-row screen only. It takes the scale from the view but does its own
// rounding, to the nearest row: 64 units over 19 rows is about 3.37 a row, so 10 units ahead is
// 2.97 rows, rounded to 3, which gives row 17.
int rowAhead(float units) { return kCarRow - int(std::lround(units / TerminalView::unitsPerRow(24))); }
int laneCentre(int lane) { return 3 + 6 * lane; }

// Each fixture owns a fresh engine holding just the tagged car, so scenes never leak between tests
// or cases. The car stands at z 100 with larger z ahead of it, and the default x of -5 puts it in
// lane 0, since lane k is at (k - 2) * 2.5.
struct ViewFixture {
    // Must stay declared before `car`: members are initialised in declaration order, and `car` is
    // bound to an object that this engine creates.
    Engine engine;
    Object& car;
    ViewFixture(float carX = -5) : car(engine.createObject("PLAYER_VEHICLE")) {
        car.setTag("Player");
        car.transform().setPosition({carX, 0.5f, 100});
    }
    // The offset is from the car, not from the parent, and is read once, so an object stays put
    // when a test moves the car later. With the car in lane 0, an x offset of 2.5 * k lands in
    // lane k. An empty tag leaves the object's tag unset.
    Object& put(const std::string& name, const std::string& tag, Vec3 relative, Object* parent = nullptr) {
        Object& o = engine.createObject(name, parent);
        if (!tag.empty()) o.setTag(tag);
        o.transform().setPosition(car.transform().position() + relative);
        return o;
    }
    // A width of 0 becomes 80 here, so a test that wants a screen with no width has to call
    // TerminalView::draw itself. The frame is taken by value, so the caller's copy keeps its own
    // width.
    TerminalScreen draw(TerminalView::Frame f = {}) {
        if (f.width == 0) f.width = 80;
        return TerminalView::draw(engine, f);
    }
    // The three cells centred on lane `lane` in `row`.
    static std::string cell(const TerminalScreen& s, int row, int lane) {
        // Lane 0 reads columns 2-4 and lane 4 columns 26-28. The window leaves out the columns
        // between lanes, where the lane marks are. The row has to exist on the screen, as the
        // index is not checked.
        return s.lines[size_t(row)].substr(size_t(laneCentre(lane) - 1), 3);
    }
    // Searches the road, the side panel and the bottom lines alike, one line at a time. Text that
    // wraps is found only by a part that sits on one line, and a test about the road alone has to
    // cut the line to its first 31 columns.
    static bool anyLineHas(const TerminalScreen& s, const std::string& part) {
        for (auto& l : s.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(TerminalView, CarInLaneZeroWithAnObstacleAhead) {
    ViewFixture f;
    f.put("Obstacle0", "Obstruction", {0, 0, 10});
    TerminalScreen s = f.draw();

    // An assertion that stops the test, because the checks below index lines and styles by row.
    ASSERT_EQ(s.lines.size(), 24u);
    for (auto& l : s.lines) EXPECT_EQ(l.size(), 80u);
    EXPECT_EQ(ViewFixture::cell(s, kCarRow, 0), "[T]");
    EXPECT_EQ(ViewFixture::cell(s, kCarRow - 1, 0), "/^\\");
    // `styles` runs parallel to `lines`, one letter for each cell, so the same row and columns 2-4
    // give the colours of the taxi's three characters.
    EXPECT_EQ(s.styles[kCarRow].substr(2, 3), "YYY");
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(10), 0), "###");
    EXPECT_EQ(s.styles[size_t(rowAhead(10))].substr(2, 3), "RRR");
    // Nothing else on the road: only lane marks and edges beside the obstacle and the taxi.
    for (int lane = 1; lane < 5; ++lane) {
        EXPECT_EQ(ViewFixture::cell(s, rowAhead(10), lane), "   ") << "lane " << lane;
        EXPECT_EQ(ViewFixture::cell(s, kCarRow, lane), "   ") << "lane " << lane;
    }
    EXPECT_EQ(s.lines[kCarRow][0], '|');
    EXPECT_EQ(s.lines[kCarRow][30], '|');
}

TEST(TerminalView, LaneContentIsDrawnByItsTag) {
    // The object's name is the same in every case, so only the tag can decide the picture. The
    // last case shows the fallback: a tag without a picture of its own is drawn as its first three
    // letters.
    struct Case {
        const char* what;
        std::string tag;
        int lane;
        float ahead;
        std::string expected;  // the three cells centred on the lane
    } cases[] = {
        {"coin", "Coin", 2, 20, " $ "},
        {"ability pickup", "AbilityPickup", 3, 30, "<A>"},
        {"cooler box", "LunchBox", 4, 12, "[L]"},
        {"pothole", "Pothole", 1, 8, "(@)"},
        {"a tag nobody knows", "Banana", 1, 16, "Ban"},
    };
    for (auto& c : cases) {
        ViewFixture f;
        // The car is in lane 0 at x -5, so lane 2 is an offset of 5, which is x 0. The nearest
        // case, 8 units ahead, rounds to 2 rows and lands on row 18, just clear of the taxi's nose
        // on 19.
        f.put("Thing", c.tag, {c.lane * 2.5f, 0, c.ahead});
        TerminalScreen s = f.draw();
        EXPECT_EQ(ViewFixture::cell(s, rowAhead(c.ahead), c.lane), c.expected) << c.what;
    }
}

TEST(TerminalView, TrafficPoliceAndPassengers) {
    ViewFixture f(0);  // car in lane 2
    // A traffic car is an obstruction that drives (it has a body); a barrier has none.
    f.put("Obstacle1", "Obstruction", {-2.5f, 0, 20}).addComponent<Rigidbody>().isKinematic = true;
    // Same tag and same distance as the traffic car, so the missing body is the only thing that
    // can turn `{v}` into `###`.
    f.put("Obstacle3", "Obstruction", {2.5f, 0, 20});
    // The police car trails the taxi; far behind, it stays on the bottom row.
    Object& cops = f.put("Cops", "", {0, 0, -40});
    // A pick-up point: the zone trigger and its passenger figure under one parent.
    Object& point = f.put("PickUpPoint", "", {-5, 0, 30});
    // Offsets still count from the car at x 0, so -5 is lane 0 even though the zone has a parent.
    f.put("PickUpZone", "PickUpPoint", {-5, 0, 30}, &point);
    // At x -7 the figure stands outside lane 0, whose outer edge is at -6.25. It is not looked for
    // in a cell of its own; its being active is what fills the zone's brackets.
    Object& rider = f.put("Passenger", "", {-7, 0, 30}, &point);

    TerminalScreen s = f.draw();
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(20), 1), "{v}");
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(20), 3), "###");
    // 40 units behind is about 12 rows below the taxi, row 32 on a 24-row screen, so the picture
    // has to be held at the road's last row.
    EXPECT_EQ(ViewFixture::cell(s, kRoadBottom, 2), "COP");
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(30), 0), "(o)");

    rider.setActive(false);  // boarded
    cops.setActive(false);   // chase over
    s = f.draw();
    // The zone itself is still active, so its brackets stay and only the passenger inside them
    // goes.
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(30), 0), "( )");
    // The cut to 31 columns and the stop at row 21 keep the side panel and the legend out of the
    // search; the legend has the word COP in it all the time.
    for (int r = 1; r <= kRoadBottom; ++r)
        EXPECT_EQ(s.lines[size_t(r)].substr(0, 31).find("COP"), std::string::npos);
}

TEST(TerminalView, WhatIsNotOnTheRoadIsNotDrawn) {
    ViewFixture f;
    Object& canvas = f.engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // Its tag and place would draw a coin in lane 0, so being under a canvas is the one thing that
    // keeps it off the road.
    f.put("CoinIcon", "Coin", {0, 0, 10}, &canvas);  // interface, not road
    f.put("Hidden", "Obstruction", {0, 0, 12}).setActive(false);
    // It would fall on row 29. Unlike the police car it must not be pulled up to the bottom row,
    // and row 21 is among the rows checked below.
    f.put("Behind", "Obstruction", {2.5f, 0, -30});  // far behind the car
    // This comes to x 25, while the road's lanes end at 6.25.
    f.put("Scenery", "Tree", {30, 0, 14});           // roadside
    // In lane 0 and in range, so the fallback for unknown tags would draw it by its first letters;
    // this tag has to be left out by the view itself.
    f.put("Trigger", "Module Collision", {0, 0, 16});
    TerminalScreen s = f.draw();
    // The only characters allowed are a blank, a lane mark and an edge, so a stray drawing of any
    // shape fails. The taxi's two rows are skipped because its own picture is there; the objects
    // ahead would land on rows 15 to 17, which are checked.
    for (int r = 1; r <= kRoadBottom; ++r) {
        std::string road = s.lines[size_t(r)].substr(0, 31);
        if (r == kCarRow || r == kCarRow - 1) continue;
        for (char ch : road) EXPECT_TRUE(ch == ' ' || ch == ':' || ch == '|') << "row " << r << ": " << road;
    }
}

TEST(TerminalView, TrafficLightShowsItsColourAndCountdown) {
    ViewFixture f(0);
    Object& light = f.put("Robot", "Robot", {0, 0, 16});
    // The light's state is spread over two children: the image's colour gives the word, and the
    // text gives the countdown.
    Object& bar = f.put("RobotBar", "", {0, 0, 16}, &light);
    Image& image = bar.addComponent<Image>();
    // The colour is partly transparent and has to read as red all the same. The green further down
    // has another alpha, so the word must not depend on it.
    image.color = Color(1, 0, 0, 132 / 255.0f);
    Object& label = f.put("RobotText", "", {0, 0, 16}, &light);
    label.addComponent<Text>().text = "3";

    TerminalScreen s = f.draw();
    const std::string& row = s.lines[size_t(rowAhead(16))];
    EXPECT_NE(row.find("RED 3"), std::string::npos) << row;
    EXPECT_NE(row.find("==="), std::string::npos) << row;
    // Column 20 lies inside what the light draws while the taxi is in the middle lane, so its
    // style letter follows the light's colour: R here, G after the change.
    EXPECT_EQ(s.styles[size_t(rowAhead(16))][20], 'R');
    // The side panel repeats the light with its distance in units, 16, not in rows.
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Light RED 3 in 16"));

    image.color = Color(0, 1, 0, 67 / 255.0f);
    label.setActive(false);  // the countdown hides on green
    s = f.draw();
    EXPECT_NE(s.lines[size_t(rowAhead(16))].find("GREEN"), std::string::npos);
    EXPECT_EQ(s.styles[size_t(rowAhead(16))][20], 'G');

    image.color = Color::white();  // nothing to read: drawn neutral
    s = f.draw();
    EXPECT_NE(s.lines[size_t(rowAhead(16))].find("LIGHT"), std::string::npos);

    // The label keeps to the half of the road away from the taxi, so the taxi never covers it.
    for (float carX : {-5.0f, 5.0f}) {
        // The light was put 16 ahead of z 100, so a car at z 116 is level with it and the label
        // falls on the taxi's own row, the one place where the two could collide.
        f.car.transform().setPosition({carX, 0.5f, 116});
        s = f.draw();
        size_t at = s.lines[kCarRow].find("LIGHT");
        ASSERT_NE(at, std::string::npos) << "car at x " << carX;
        // Compares two booleans: the label starts right of column 15, the middle of the road,
        // exactly when the taxi is on the left.
        EXPECT_EQ(carX<0, at> 15) << "car at x " << carX;
    }
}

TEST(TerminalView, PanelShowsBrakePromptButtonsAndTexts) {
    ViewFixture f;
    Object& canvas = f.engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // It has pointer events but no Button, so it feeds the brake prompt, with its child's text
    // added, and is absent from the list of visible buttons.
    Object& pad = f.engine.createObject("breakButton", &canvas);
    pad.addComponent<PointerEvents>();
    f.engine.createObject("BreakInstruction", &pad).addComponent<Text>().text = "HOLD!";
    f.engine.createObject("restart_button", &canvas).addComponent<Button>();
    f.engine.createObject("shop_button", &canvas).addComponent<Button>();
    // One button on an inactive object and one that is not interactable: either condition alone
    // has to keep a button out of both the list and the panel.
    f.engine.createObject("hidden_button", &canvas).addComponent<Button>().object().setActive(false);
    f.engine.createObject("locked_button", &canvas).addComponent<Button>().interactable = false;
    f.engine.createObject("DistanceText", &canvas).addComponent<Text>().text = "Distance: 120";
    f.engine.createObject("CoinBalanceShadow", &canvas).addComponent<Text>().text = "55";
    // The view finds its wording by the object's name, so this spelling has to match the one it
    // knows; a name without wording is shown as it is, like DistanceText.
    f.engine.createObject("run_curreny_text", &canvas).addComponent<Text>().text = "45";

    // Buttons are given by their full path, the same form `highlighted` takes, and the comparison
    // is sensitive to order.
    EXPECT_EQ(TerminalView::visibleButtons(f.engine),
              (std::vector<std::string>{"Canvas/restart_button", "Canvas/shop_button"}));

    TerminalView::Frame frame;
    frame.highlighted = "Canvas/shop_button";
    frame.notices = {"Passenger Picked Up"};
    TerminalScreen s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "BRAKE: Space  HOLD!"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "  1 Restart"));
    // The first two columns hold the highlight marker or blanks. The key belongs to the button,
    // not to its place in the list: this is the second button and its key is 4.
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "> 4 Garage"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "hidden_button"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "locked_button"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "DistanceText: Distance: 120"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Run coins: 45")) << "the player's word, not the object's name";
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "Shadow"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Passenger Picked Up"));
    // The row depends on the panel's layout, so the label is searched for first and the style is
    // read at the marker's column. A missing label would pass here, but the check above has
    // already required it.
    for (size_t r = 0; r < s.lines.size(); ++r) {
        auto at = s.lines[r].find("> 4 Garage");
        if (at != std::string::npos) {
            EXPECT_EQ(s.styles[r][at], 'H');
        }
    }

    frame.brakeHeld = true;
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "BRAKE HELD (Space releases) HOLD!"));
}

// The run's end and home flags as the game's components give them in `state`.
struct RunFlags : Component {
    bool endgame = false, home = false;
    // The view gets only the engine, so it learns of the end and home screens from these field
    // names. Renaming one here would cut the test off from what the view looks up.
    void writeState(StateWriter& w) const override {
        w.field("endgame", endgame);
        w.field("home", home);
    }
};

TEST(TerminalView, TheEndAndHomeScreensPointAtTheirButton) {
    struct Case {
        bool endgame, home;
        const char* banner;  // nullptr: none
    } cases[] = {{true, false, "RUN OVER"}, {false, true, "TAXI"}, {false, false, nullptr}};
    for (auto c : cases) {
        ViewFixture f;
        auto& flags = f.engine.createObject("GameEnd").addComponent<RunFlags>();
        flags.endgame = c.endgame;
        flags.home = c.home;
        TerminalView::Frame frame;
        // No such object is in this scene: the wording of the Enter line comes from the path
        // alone.
        frame.highlighted = "EndScreen/restart_button";
        TerminalScreen s = f.draw(frame);
        // Checks both ways. The third case has the same highlight but neither flag, and then the
        // Enter line must be absent.
        EXPECT_EQ(ViewFixture::anyLineHas(s, "Enter: Restart"), c.banner != nullptr) << c.endgame << c.home;
        if (c.banner) {
            EXPECT_TRUE(ViewFixture::anyLineHas(s, std::string(c.banner) + " ")) << c.banner;
        }
    }
}

// The figures a highway run writes to `state`, as the game's components give them.
struct RunFigures : Component {
    int score = 0, best = 0, coins = 0, passengers = 0;
    std::string endedBy = "none";
    // The field names are what the view reads, and two differ from the members: `coins` goes out
    // as run_coins and `endedBy` as ended_by.
    void writeState(StateWriter& w) const override {
        w.field("score", score);
        w.field("best", best);
        w.field("run_coins", coins);
        w.field("passengers", passengers);
        w.field("ended_by", endedBy);
    }
};

TEST(TerminalView, TheEndOfARunShowsItsBox) {
    ViewFixture f;
    auto& flags = f.engine.createObject("GameEnd").addComponent<RunFlags>();
    auto& run = f.engine.createObject("Figures").addComponent<RunFigures>();
    // `ended_by` names an object of the scene, and the view looks at that object to tell the
    // cause: with a body it is a traffic car, without one a barrier. Both therefore have to exist
    // before drawing. The word police stands for no object here.
    Object& truck = f.put("Obstacle2", "Obstruction", {0, 0, 3});
    truck.addComponent<Rigidbody>().isKinematic = true;
    f.put("Obstacle3", "Obstruction", {2.5f, 0, 3});
    run.score = 39, run.best = 39, run.coins = 45, run.passengers = 2;

    struct Case {
        const char* endedBy;
        const char* cause;
    } cases[] = {{"Obstacle2", "Hit a traffic car"},
                 {"Obstacle3", "Hit a barrier"},
                 {"police", "Caught by the police"}};
    for (auto c : cases) {
        flags.endgame = true;
        run.endedBy = c.endedBy;
        TerminalView::Frame frame;
        frame.highlighted = "EndScreen/restart_button";
        // This frame carries no summary, so the box takes its figures from the live state.
        TerminalScreen s = f.draw(frame);
        EXPECT_TRUE(ViewFixture::anyLineHas(s, "RUN OVER")) << c.endedBy;
        EXPECT_TRUE(ViewFixture::anyLineHas(s, c.cause)) << c.endedBy;
        EXPECT_TRUE(ViewFixture::anyLineHas(s, "Score 39   Best 39"));
        EXPECT_TRUE(ViewFixture::anyLineHas(s, "Coins 45   Passengers 2"));
    }

    // The end screen settles the run and zeroes its counters; the box keeps what the loop took
    // at the frame the run ended, with the best as it stands now.
    flags.endgame = false;
    run.endedBy = "none";
    // Keeps what it took from one `follow` to the next, so it has to see the run going, then
    // ended, and go on being called for each frame after that.
    TerminalRunSummary taken;
    taken.follow(f.engine);
    EXPECT_FALSE(taken.ended);
    flags.endgame = true;
    run.endedBy = "Obstacle3";
    taken.follow(f.engine);
    // Imitates the end screen after the first `follow` has taken the figures. The second one has
    // to keep 45 coins and 2 passengers but pick up the new best of 40.
    run.passengers = 0, run.coins = 0, run.best = 40;
    taken.follow(f.engine);
    TerminalView::Frame frame;
    // With a summary in the frame the box shows it instead of the live state, where coins and
    // passengers are now 0.
    frame.runEnd = taken;
    TerminalScreen s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Coins 45   Passengers 2"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Score 39   Best 40"));

    // A pause box goes over the road in a run; a restart clears what was taken.
    flags.endgame = false;
    taken.follow(f.engine);
    EXPECT_FALSE(taken.ended);
    // Drops the summary and the highlight of the ended run, which would otherwise still be in the
    // frame.
    frame = {};
    frame.paused = true;
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "PAUSED"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "RUN OVER"));
}

TEST(TerminalView, ADialogShowsItsWordsOverTheRoad) {
    ViewFixture f;
    // The home flag is set so that two boxes compete for the road: the dialog has to win while it
    // is open, and the home box has to come back once it closes.
    f.engine.createObject("GameEnd").addComponent<RunFlags>().home = true;
    Object& canvas = f.engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& panel = f.engine.createObject("NarritiveInterface", &canvas);
    f.engine.createObject("DialougeText", &panel).addComponent<Text>().text =
        "Welcome to the rank! Swipe to change lanes, brake at the waiting passengers.";
    f.engine.createObject("CloseInterface", &panel).addComponent<Button>();
    TerminalView::Frame frame;
    frame.highlighted = "Canvas/NarritiveInterface/CloseInterface";
    TerminalScreen s = f.draw(frame);
    // Wrapped into the box over the road (27 characters inside), before the home screen's box.
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "||Welcome to the rank! Swipe |"));
    // The key and the label come from the button's name, as the button has no text of its own.
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Enter: Close dialog"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "TAXI "));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "> x Close dialog"));

    panel.setActive(false);
    s = f.draw();
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "Welcome"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "TAXI "));
}

// The first launch as the highway scene builds it: the home screen under the loading cover, the
// welcome dialog and the language panel over it, time held still by the dialog.
struct LaunchFixture : ViewFixture {
    Object& canvas;
    Object& cover;
    Object& dialog;
    Object& languages;
    // The base is built first, so the engine is there for the references. The cover, the dialog
    // and the language panel become children of the canvas in that order.
    LaunchFixture()
        : canvas(engine.createObject("Canvas")),
          cover(engine.createObject("LoadingScreen", &canvas)),
          dialog(engine.createObject("NarritiveInterface", &canvas)),
          languages(engine.createObject("LanguageSelectPanel", &canvas)) {
        engine.createObject("GameEnd").addComponent<RunFlags>().home = true;
        canvas.addComponent<Canvas>();
        engine.createObject("play_button", &canvas).addComponent<Button>();
        engine.createObject("DialougeText", &dialog).addComponent<Text>().text = "Welcome to the rank!";
        engine.createObject("CloseInterface", &dialog).addComponent<Button>();
        for (int i = 0; i < 3; ++i) {
            // The index in the name picks the language and its key. The caption below is
            // deliberately unlike the real language names, so a label taken from the text would
            // show.
            Object& choice = engine.createObject("ChangeLocale_" + std::to_string(i), &languages);
            choice.addComponent<Button>();
            engine.createObject("LanguageName", &choice).addComponent<Text>().text =
                "name " + std::to_string(i);
        }
        engine.createObject("Button_DisableObject_LanguageSelectPanel", &languages).addComponent<Button>();
        // Holds the cover's countdown at 2.0 s until a test sets the scale back to 1.
        engine.setTimeScale(0);
    }
};

TEST(TerminalView, TheFirstLaunchShowsTheLanguagesThenTheWelcomeOverTheCover) {
    LaunchFixture f;
    TerminalView::Frame frame;
    // The highlight also decides which of the two open boxes is drawn: here the language panel,
    // and with the dialog's close button highlighted, the welcome.
    frame.highlighted = "Canvas/LanguageSelectPanel/ChangeLocale_0";
    frame.locale = "af";
    TerminalScreen s = f.draw(frame);
    // The cover blanks the road (no lane marks or edges) and waits while time is held.
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "LOADING 2.0 s (held)"));
    EXPECT_EQ(s.lines[kCarRow].substr(0, 31), std::string(31, ' '));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "TAXI ")) << "the home screen is under the cover";
    for (const char* line : {"Choose a language", "(now Afrikaans)", "> ! English  ", "  @ Afrikaans",
                             "  # isiZulu", "  ) Close language list", "Enter: English"})
        EXPECT_TRUE(ViewFixture::anyLineHas(s, line)) << line;
    // Cut to the road's 31 columns, because the dialog is still open and its text may be listed in
    // the side panel.
    for (auto& l : s.lines)
        EXPECT_EQ(l.substr(0, 31).find("Welcome"), std::string::npos) << "under the panel: " << l;
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "name 1")) << "a language button's caption is its label";

    // With the highlight on the dialog's close, or the panel closed, the welcome shows.
    frame.highlighted = "Canvas/NarritiveInterface/CloseInterface";
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Welcome to the rank!"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "Choose a language"));
    // The other way to the welcome: with the panel gone the dialog shows even though nothing is
    // highlighted.
    f.languages.setActive(false);
    frame.highlighted = "";
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Welcome to the rank!"));

    // The dialog closed and time running: the cover counts down, then the road and home show.
    f.dialog.setActive(false);
    f.engine.setTimeScale(1);
    // Three frames of 0.2 s take 0.6 s off the 2.0 s, leaving the 1.4 s expected below.
    for (int i = 0; i < 3; ++i) f.engine.frame(0.2);
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "LOADING 1.4 s"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "(held)"));
    f.cover.setActive(false);
    // The headline has 25 characters, which with a space on either side just fills the 27 inside
    // the box, so it stays on one line.
    f.engine.createObject("HeadlineText", &f.canvas).addComponent<Text>().text = "Rank fares up by two rand";
    f.engine.createObject("GrantDailyCoinsReward_0", &f.canvas).addComponent<Button>();
    s = f.draw(frame);
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "LOADING"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "TAXI "));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "| Rank fares up by two rand |"));
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "Claim daily coins: c"));
    EXPECT_EQ(s.lines[kCarRow][0], '|');
}

TEST(TerminalView, TheSettingsAndTheWipesConfirmationGoOverTheRoad) {
    ViewFixture f;
    f.engine.createObject("GameEnd").addComponent<RunFlags>().home = true;
    Object& canvas = f.engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // These 8 home buttons stay active under the settings, and with the 14 controls below they
    // make the 22 that the panel has to fit.
    for (const char* home : {"play_button", "play_OpenWorld", "shop_button", "settings_button", "rank_button",
                             "ConnectToGameServices", "SelectOpenWorld", "SelectInfiniteHighway"})
        f.engine.createObject(home, &canvas).addComponent<Button>();
    Object& settings = f.engine.createObject("Settings", &canvas);
    // The view knows each control by its exact name, mixed capitals included, and gives it a fixed
    // key and wording.
    for (const char* control : {"CloseSettings", "ToggleMusic", "ToggleEffects", "ToggleBrakeAndWheel",
                                "Button_EnableObject_LanguageSelectPanel", "ToggleShadowsFunc", "LinkToIG",
                                "LinkToTikTok", "LinkToPlaystore", "LinktoMerchStore", "LinktoZibbetGame",
                                "UsedZibbet", "Button_EnableObject_DeleteDataConfirm", "ButtonReloadScene"})
        f.engine.createObject(control, &settings).addComponent<Button>();
    f.engine.createObject("QualityText", &settings).addComponent<Text>().text = "SD";
    TerminalView::Frame frame;
    frame.locale = "zu";
    frame.highlighted = "Canvas/Settings/ButtonReloadScene";
    frame.notices = {"open https://store.example/apps/taxirank"};
    TerminalScreen s = f.draw(frame);
    for (const char* line : {"SETTINGS", "Language isiZulu", "Graphics SD", "Enter: Restart the game"})
        EXPECT_TRUE(ViewFixture::anyLineHas(s, line)) << line;
    // At 80x24 the 22 controls go in two columns, every one with its key and the highlight shown,
    // and the latest log line (what a link opened) stays below them.
    for (const char* line : {"  0 Close settings", "  z Language", "  - Graphics: HD/SD", "  [ Photo page",
                             "  ] Video page", "  , Rate the game", "  . Merch shop", "  / Zibbet game",
                             "  ; Try Zibbet (once)", "  $ Delete saved data", "> = Restart the game",
                             "  k Swap brake and wheel", "Log: open https://store.example/apps/taxirank"})
        EXPECT_TRUE(ViewFixture::anyLineHas(s, line)) << line;

    // Too narrow for two columns (40x20): the list is cut short but keeps the highlighted one.
    frame.width = 40;
    // 40x20 is the smallest size that is drawn at all, so this is the tightest the list can get.
    // The label is cut at the screen's edge, hence the partial text below.
    frame.height = 20;
    s = f.draw(frame);
    EXPECT_TRUE(ViewFixture::anyLineHas(s, "> = Restart the g"));
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "  [ Photo page"));
    frame.width = 80;
    frame.height = 24;

    // A child of the settings, which stay active, so both boxes are open and the question has to
    // come out on top.
    Object& confirm = f.engine.createObject("DeleteDataConfirm", &settings);
    f.engine.createObject("DeleteDataQuestion", &confirm).addComponent<Text>().text =
        "Delete all progress and settings?";
    f.engine.createObject("DeleteData", &confirm).addComponent<Button>();
    f.engine.createObject("Button_DisableObject_DeleteDataConfirm", &confirm).addComponent<Button>();
    frame.highlighted = "Canvas/Settings/DeleteDataConfirm/Button_DisableObject_DeleteDataConfirm";
    s = f.draw(frame);
    // The question has 33 characters and the box holds 27, so it breaks before its last word and
    // only the first line is looked for.
    for (const char* line :
         {"Delete all progress and", "  % Confirm delete ", "> & Keep saved data", "Enter: Keep saved data"})
        EXPECT_TRUE(ViewFixture::anyLineHas(s, line)) << line;
    // The capitals matter: they match the title of the settings box and not the words in the list
    // of controls.
    EXPECT_FALSE(ViewFixture::anyLineHas(s, "SETTINGS")) << "the question goes over the settings";
}

TEST(TerminalView, TheRoadShowsEnoughAheadAndItsLegend) {
    // 1.5 s ahead at 40 units a second, at every height, with the taxi one row above the road's
    // last row.
    for (int h : {20, 24, 40, 60}) {
        EXPECT_EQ(TerminalView::carRow(h), h - 4) << h;
        // The rows ahead run from the one above the taxi up to row 1, which is `carRow - 1` of
        // them: 19 at height 24, covering 64 units where 60 are needed.
        EXPECT_GE(TerminalView::unitsPerRow(h) * float(TerminalView::carRow(h) - 1), 1.5f * 40) << h;
    }
    ViewFixture f;
    f.put("Obstacle0", "Obstruction", {0, 0, 60});
    TerminalScreen s = f.draw();
    // 60 units is 17.8 rows, rounded to 18, which gives row 2. Should the scale shrink, this stops
    // the test before a negative row is used as an index.
    ASSERT_GE(rowAhead(60), 1);
    EXPECT_EQ(ViewFixture::cell(s, rowAhead(60), 0), "###");
    const std::string& legend = s.lines[22];
    for (const char* entry : {"### barrier", "{v} car", "$ coin", "(o) fare", "(@) pothole", "COP police"})
        EXPECT_NE(legend.find(entry), std::string::npos) << entry << " in: " << legend;
    EXPECT_NE(s.lines[23].find("P/Esc pause"), std::string::npos);
}

TEST(TerminalView, AWideTerminalGivesTheTextsAColumnOfTheirOwn) {
    ViewFixture f;
    Object& canvas = f.engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    f.engine.createObject("shop_button", &canvas).addComponent<Button>();
    f.engine.createObject("DistanceText", &canvas).addComponent<Text>().text = "Distance: 120";
    for (auto [width, secondColumn] : {std::pair{80, false}, std::pair{160, true}}) {
        TerminalView::Frame frame;
        frame.width = width;
        TerminalScreen s = f.draw(frame);
        // -1 means not found; the assertions after the loop catch it before the rows are compared.
        int textRow = -1, buttonRow = -1;
        size_t textCol = 0;
        for (size_t r = 0; r < s.lines.size(); ++r) {
            if (auto at = s.lines[r].find("DistanceText"); at != std::string::npos)
                textRow = int(r), textCol = at;
            if (s.lines[r].find("4 Garage") != std::string::npos) buttonRow = int(r);
        }
        ASSERT_GE(textRow, 0) << width;
        ASSERT_GE(buttonRow, 0) << width;
        // The panel begins after the road's 31 columns, and the test is whether the text starts
        // past its middle: column 31 + 24 = 55 at width 80, and 31 + 64 = 95 at width 160.
        EXPECT_EQ(textCol > 31 + size_t(width - 31) / 2, secondColumn) << width;
        EXPECT_EQ(textRow > buttonRow, !secondColumn)
            << "texts below the buttons in one column, beside them in two";
    }
}

TEST(TerminalView, ATooSmallScreenGetsAMessage) {
    ViewFixture f;
    f.put("Obstacle0", "Obstruction", {0, 0, 10});
    // The limits are 40 columns and 20 rows, and each is tried alone: 39x30 fails by width, 100x19
    // by height, and 40x20 just passes.
    struct Case {
        int w, h;
        bool small;
    } cases[] = {{39, 30, true}, {100, 19, true}, {10, 3, true},
                 {0, 0, true},   {40, 20, false}, {100, 40, false}};
    for (auto c : cases) {
        TerminalView::Frame frame;
        frame.width = c.w;
        frame.height = c.h;
        // Called directly, since the fixture's `draw` would turn the zero width into 80.
        TerminalScreen s = TerminalView::draw(f.engine, frame);
        // The picture has exactly the size asked for even when it is too small, down to no lines
        // at all for 0x0.
        ASSERT_EQ(int(s.lines.size()), c.h);
        for (auto& l : s.lines) ASSERT_EQ(int(l.size()), c.w);
        // The message needs room to be seen whole, so for 10x3 and 0x0 only the size of the
        // picture is checked.
        if (c.w >= 28 && c.h >= 3) {
            EXPECT_EQ(ViewFixture::anyLineHas(s, "Terminal too small"), c.small) << c.w << "x" << c.h;
        }
        if (!c.small) {
            EXPECT_TRUE(ViewFixture::anyLineHas(s, "[T]")) << c.w << "x" << c.h;
        }
    }
}

TEST(TerminalView, LaneCentresOnBothLaneWidths) {
    for (int lane = 0; lane < 5; ++lane) {
        float x = (lane - 2) * 2.5f;
        // Lane positions run from x -5 to 5. The centres are 3, 9, 15, 21 and 27 at width 80, and
        // 2, 6, 10, 14 and 18 at width 40, where a lane is four characters wide. The first set is
        // also what `laneCentre` assumes.
        EXPECT_EQ(TerminalView::columnOf(x, 80), 3 + 6 * lane);
        EXPECT_EQ(TerminalView::columnOf(x, 40), 2 + 4 * lane);
    }
}

}  // namespace
