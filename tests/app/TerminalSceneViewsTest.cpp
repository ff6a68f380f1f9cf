// The garage's, the open world's and the range's terminal pictures, drawn from small scenes built
// here with the `state` fields the game's components write: what must be drawn where.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/TerminalGarageView.h"
#include "app/TerminalOpenWorldView.h"
#include "app/TerminalRangeView.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace {

// Stands in for the components of a scene: the `state` fields they would write.
struct Fields : Component {
    // Kept as a list of pairs, so fields are written in the order in which they were first set.
    std::vector<std::pair<std::string, std::string>> values;
    // The views are handed the engine and not the fixture, so a value set by a test reaches the
    // picture through this call.
    void writeState(StateWriter& w) const override {
        for (auto& [k, v] : values) w.field(k, v);
    }
};

// Common ground for the three scenes: an engine, one object holding the state fields, and helpers
// to build objects and read a drawn screen by row and column.
struct SceneFixture {
    // The engine must stay declared before fields: members are initialised in that order, and
    // fields refers to a component created inside the engine.
    Engine engine;
    Fields& fields;
    SceneFixture() : fields(engine.createObject("Fields").addComponent<Fields>()) {}
    void set(const std::string& k, const std::string& v) {
        // A key already present is overwritten where it stands and the function returns at once.
        // That lets a test change one of its fixture's defaults without leaving two values under
        // one name.
        for (auto& kv : fields.values)
            if (kv.first == k) return void(kv.second = v);
        fields.values.emplace_back(k, v);
    }
    Object& make(const std::string& name, Object* parent = nullptr, Vec3 at = {}) {
        Object& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }
    Object& button(const std::string& name, Object& parent) {
        Object& o = make(name, &parent);
        o.addComponent<Button>();
        return o;
    }
    // Returns the Text and not its Object, unlike the other builders.
    Text& text(const std::string& name, Object& parent, const std::string& value) {
        Text& t = make(name, &parent).addComponent<Text>();
        t.text = value;
        return t;
    }
    // Searches from the top and gives the first matching row, or -1 for none. Where a text can
    // occur twice, the upper one is the one found.
    static int rowWith(const TerminalScreen& s, const std::string& part) {
        for (size_t r = 0; r < s.lines.size(); ++r)
            if (s.lines[r].find(part) != std::string::npos) return int(r);
        return -1;
    }
    static bool has(const TerminalScreen& s, const std::string& part) { return rowWith(s, part) >= 0; }
    // Cells are (row, column), the order in which cellOf returns them. The cell must be on the
    // screen, as neither index is checked before the row is read.
    static std::string at(const TerminalScreen& s, std::pair<int, int> cell, size_t n = 1) {
        return s.lines[size_t(cell.first)].substr(size_t(cell.second), n);
    }
    // styles runs parallel to lines, with one style letter for each character cell.
    static char styleAt(const TerminalScreen& s, std::pair<int, int> cell) {
        return s.styles[size_t(cell.first)][size_t(cell.second)];
    }
};

// 80x24 is the size that most of the expected rows and columns are worked out for. The paused flag
// isn't a parameter; tests that need it set it on the returned frame.
TerminalView::Frame frameOf(int w = 80, int h = 24, std::string highlighted = "") {
    TerminalView::Frame f;
    f.width = w;
    f.height = h;
    f.highlighted = std::move(highlighted);
    return f;
}

// --- the garage --------------------------------------------------------------------------------

// The garage's screen as the scene builds it: three pages and tabs, car entries with price tags,
// the exit, the stance slider, the purchase dialogue (hidden).
struct GarageFixture : SceneFixture {
    // canvas has to come before dialogue in the declarations, because the dialogue is created as
    // its child.
    Object& canvas;
    Object& dialogue;
    GarageFixture(int cars = 3) : canvas(make("Canvas")), dialogue(make("PurchaseDialouge", &canvas)) {
        canvas.addComponent<Canvas>();
        for (int i = 0; i < 3; ++i) button("ShopTab" + std::to_string(i), canvas);
        // One page at a time is active, and the view takes the active one as the page shown, here
        // page 0.
        for (int i = 0; i < 3; ++i) make("Shop" + std::to_string(i), &canvas).setActive(i == 0);
        Object& page = *engine.find("Canvas/Shop0", true);
        // Indexed by car number modulo 9, so Car01 costs 2000 and, with thirty cars, Car10 costs
        // 2000 again. Index 8 is the car priced in passengers, which needs a fixture of at least
        // nine cars.
        const int prices[] = {0, 2000, 4000, 6000, 8000, 10000, 25000, 12000, 50};
        for (int i = 0; i < cars; ++i) {
            // Pads the number to two digits: 7 gives Car07 and 25 gives Car25. The tests' paths
            // and expected texts use these names.
            std::string key = (i < 10 ? "Car0" : "Car") + std::to_string(i);
            Object& entry = button(key, page);
            Object& tag = make(key + "_PriceBG", &entry);
            text(key + "_Price", tag, std::to_string(prices[i % 9]));
            // Ownership has no state field here. The view reads it from the price tag being
            // hidden, so Car00 is drawn as owned.
            if (i == 0) tag.setActive(false);  // owned: the tag is hidden
        }
        button("Button_Play", canvas);
        make("StanceSlider", &canvas).addComponent<Slider>().setValue(0.5f);
        make("LockIcon", &canvas).setActive(false);
        text("P_Text_amount", dialogue, "2000");
        button("ProcessPurchase", dialogue);
        button("PurchaseCancel", dialogue);
        // Hidden once its children are built; tests that want the purchase box switch it on again.
        dialogue.setActive(false);
        set("shop.car", "1");
        set("shop.coins", "2500");
        set("shop.passengers", "3");
        set("shop.pending", "none");
        set("shop.underglow", "0099FF80");
        set("shop.slogan", "HELLO");
        set("ability.kind", "DoubleCoins");
        set("ability.seconds", "6");
        set("ability.price", "30000");
        set("ability.can_upgrade", "true");
    }
    TerminalScreen draw(std::string highlighted = "Canvas/Shop0/Car01", int w = 80, int h = 24) {
        return TerminalGarageView::draw(engine, frameOf(w, h, std::move(highlighted)));
    }
};

TEST(TerminalGarageView, TheCarTheWalletsAndTheValuesOnTheLeft) {
    GarageFixture g;
    // The second argument lets find return inactive objects; the icon starts hidden, so it is
    // needed here.
    g.engine.find("LockIcon", true)->setActive(true);
    TerminalScreen s = g.draw();
    ASSERT_EQ(s.lines.size(), 24u);
    // Every row is padded to the full width. The fixed-column reads below depend on that, and the
    // assertion stops the test before they run on a shorter row.
    for (auto& l : s.lines) ASSERT_EQ(l.size(), 80u);
    struct Row {
        int row;
        std::string text;
        char style;
    } rows[] = {
        {1, "Car01  price 2000 coins", 'R'},
        {2, "Ability DoubleCoins 6s  +1s: 30000", 'M'},
        {3, "Coins 2500   Passengers 3", 'y'},
        {5, "Tab: [Cars]  Looks   Extras ", 'W'},
        {6, "Open: no panel", ' '},
        {7, "Stance 0.5", ' '},
        {8, "Underglow 0099FF80", ' '},
        {9, "Slogan \"HELLO\"", ' '},
        {10, "LOCKED: not yours yet", 'R'},
    };
    // Compares the beginning of each row and the style of its first column; whatever follows to
    // the right belongs to the entries' list.
    for (auto& r : rows) {
        EXPECT_EQ(s.lines[size_t(r.row)].substr(0, r.text.size()), r.text) << "row " << r.row;
        EXPECT_EQ(s.styles[size_t(r.row)][0], r.style) << "row " << r.row;
    }
    // "Tab: " takes columns 0 to 4, so the six characters of "[Cars]" are columns 5 to 10.
    EXPECT_EQ(s.styles[5].substr(5, 6), "HHHHHH") << "the shown tab";

    // Car 0 owned; the passenger car's price is in passengers.
    g.set("shop.car", "0");
    EXPECT_EQ(g.draw().lines[1].substr(0, 12), "Car00  OWNED");
    GarageFixture nine(9);
    // Car08 is the ninth car, with price index 8, hence the 50 and the other currency.
    nine.set("shop.car", "8");
    EXPECT_EQ(nine.draw().lines[1].substr(0, 26), "Car08  price 50 passengers");
    // An ability without a duration shows none; an open panel by its name.
    g.set("ability.seconds", "none");
    // With no seconds and no upgrade allowed, the row must end after the ability's name, so the
    // check takes 20 characters: 8 for "Ability ", 11 for the name and one blank.
    g.set("ability.can_upgrade", "false");
    // The panel counts as open by being present and active under the canvas. Its row shows a
    // title, not the object's own name.
    g.make("StatsPanel", &g.canvas);
    s = g.draw();
    EXPECT_EQ(s.lines[2].substr(0, 20), "Ability DoubleCoins ");
    EXPECT_TRUE(GarageFixture::has(s, "Open: Ability panel"));
}

TEST(TerminalGarageView, TheEntriesListWithPricesAndScrollsToTheHighlight) {
    GarageFixture g;
    TerminalScreen s = g.draw();
    // The entries' column starts halfway across, after its heading.
    EXPECT_EQ(s.lines[1].substr(40, 23), "Entries (arrows, Enter)");
    // Within the column that starts at 40, the marker takes two places, the name follows at 42 and
    // the price or "owned" starts at 62. The blank after "owned" is part of the expected text.
    EXPECT_EQ(s.lines[2].substr(40, 28), "  Car00               owned ");
    EXPECT_EQ(s.lines[3].substr(40, 26), "> Car01               2000");
    // The highlighted row is styled from its marker on, so column 40 is read. For the other rows
    // the name's first letter at 42 tells an owned car from one for sale.
    EXPECT_EQ(s.styles[3][40], 'H');
    EXPECT_EQ(s.styles[2][42], 'G');
    EXPECT_EQ(s.lines[4].substr(40, 26), "  Car02               4000");
    EXPECT_TRUE(GarageFixture::has(s, "  1 Play (Esc)")) << "the exit below the entries, with its key";
    EXPECT_FALSE(GarageFixture::has(s, "ShopTab")) << "tabs are in the tab row, not the list";

    // Thirty entries in 24 rows: the list shows the highlighted one and marks what lies beyond.
    GarageFixture many(30);
    s = many.draw("Canvas/Shop0/Car25");
    const int row = GarageFixture::rowWith(s, "> Car25");
    ASSERT_GT(row, 1);
    EXPECT_EQ(s.styles[size_t(row)][40], 'H');
    // The heading's row carries the mark for entries above the visible part, at column 77. It is
    // blank again once the list is back at its top.
    EXPECT_EQ(s.lines[1][77], '^');
    EXPECT_FALSE(GarageFixture::has(s, "Car00 "));
    s = many.draw("Canvas/Shop0/Car00");
    EXPECT_EQ(s.lines[2].substr(40, 7), "> Car00");
    EXPECT_EQ(s.lines[1][77], ' ');

    // A larger terminal lists more of them.
    s = many.draw("Canvas/Shop0/Car00", 120, 40);
    // Forty rows are enough for the list to reach the fixture's last car, Car29, while the
    // highlight is still on the first.
    EXPECT_TRUE(GarageFixture::has(s, "Car30") || GarageFixture::has(s, "Car29"));
}

TEST(TerminalGarageView, ThePurchaseDialogueAndATooSmallScreen) {
    GarageFixture g;
    g.dialogue.setActive(true);
    // The pending purchase starts with the price, the entry's name and the car's number. The
    // dialogue's own amount text holds the same price, and the nine-car fixture below changes both
    // together.
    g.set("shop.pending", "2000,Car01,1,100");
    TerminalScreen s = g.draw("Canvas/PurchaseDialouge/ProcessPurchase");
    // The box is found by its title and the rest is checked relative to that row: border one
    // above, price one below, keys three below. Moving the box keeps the test valid, while
    // changing its layout doesn't.
    const int row = GarageFixture::rowWith(s, "BUY Car01");
    ASSERT_GT(row, 0);
    EXPECT_NE(s.lines[size_t(row + 1)].find("Price 2000 coins"), std::string::npos);
    EXPECT_NE(s.lines[size_t(row + 3)].find("y / Enter: Buy     n / Esc: Cancel"), std::string::npos);
    EXPECT_NE(s.lines[size_t(row - 1)].find("+-----"), std::string::npos);
    // The entries it blocks stay listed, dim.
    g.engine.find("Canvas/Shop0/Car00", true)->getComponent<Button>()->interactable = false;
    s = g.draw("Canvas/PurchaseDialouge/ProcessPurchase");
    EXPECT_EQ(s.lines[2].substr(40, 7), "  Car00");
    EXPECT_EQ(s.styles[2][42], 'D');

    GarageFixture nine(9);
    nine.dialogue.setActive(true);
    nine.set("shop.pending", "50,Car08,8,100");
    // The amount text still held the default 2000 of the fixture and has to match the new pending
    // price.
    nine.engine.find("P_Text_amount", true)->getComponent<Text>()->text = "50";
    EXPECT_TRUE(GarageFixture::has(nine.draw(""), "Price 50 passengers"));

    // One column below the minimum of 60 is enough to replace the whole picture with the message,
    // even with 24 rows.
    s = g.draw("", 59, 24);
    EXPECT_TRUE(GarageFixture::has(s, "Terminal too small: 59x24"));
    EXPECT_TRUE(GarageFixture::has(s, "taxi play needs at least 60x20"));
    EXPECT_EQ(TerminalGarageView::shownPage(g.engine), 0);
    // Gives the entry's name for shop.car 1, in the form that TerminalSceneKeys::followHighlight
    // takes for the car shown. It works while the dialogue is open, too.
    EXPECT_EQ(TerminalGarageView::shownCarEntry(g.engine), "Car01");
}

// --- the open world ----------------------------------------------------------------------------

struct CityFixture : SceneFixture {
    Object& car;
    CityFixture() : car(make("Car", nullptr, {0, 0, 100})) {
        // The name isn't enough for the car: it carries the Player tag as well, and the map is
        // centred on its position.
        car.setTag("Player");
        set("car.yaw", "90");
        set("car.speed", "12.5");
        set("wallet.coins", "7");
        set("wallet.passengers", "1");
        set("input.wheel", "-90");
        set("input.accelerate", "true");
        set("input.brake", "false");
        set("gameover", "false");
        set("dialog", "none");
    }
    // A zone is a box collider plus state fields that carry the object's name, such as
    // pickup.PickUp_1.consumed. The two must use the same name to be drawn together. With trigger
    // false it is a solid obstacle.
    Object& zone(const std::string& name, Vec3 at, Vec3 size, bool trigger = true) {
        Object& o = make(name, nullptr, at);
        o.addComponent<BoxCollider>(size).isTrigger = trigger;
        return o;
    }
    // The figure drawn follows the mesh and not the object's name: the object Walker is drawn as a
    // walker for its Pedestrian mesh.
    Object& mesh(const std::string& name, const std::string& m, Vec3 at) {
        Object& o = make(name, nullptr, at);
        o.addComponent<Renderer>().mesh = m;
        return o;
    }
    // Reads the car's position at the moment of the call. After the car moves, the same world
    // point gives another cell, so a cell needed for comparison must be saved first.
    std::pair<int, int> cell(float x, float z, int w = 80, int h = 24) const {
        Vec3 p = car.transform().position();
        return TerminalOpenWorldView::cellOf(x, z, p.x, p.z, w, h);
    }
    // Where a label centred on (x, z) starts.
    std::pair<int, int> label(float x, float z, const std::string& text) const {
        auto c = cell(x, z);
        // Half the length is rounded down: "RED 3" starts two columns before its centre and
        // "GARAGE" three.
        return {c.first, c.second - int(text.size()) / 2};
    }
    TerminalScreen draw(int w = 80, int h = 24) { return TerminalOpenWorldView::draw(engine, frameOf(w, h)); }
};

TEST(TerminalOpenWorldView, TheMapAroundTheCar) {
    CityFixture c;
    c.zone("PickUp_1", {0, 1, 112}, {12, 2, 6});
    c.set("pickup.PickUp_1.consumed", "false");
    c.set("pickup.PickUp_1.t", "0.5");
    // Marked as consumed, so the map must show plain ground at its place; the next test sets it to
    // false and expects the letter D.
    c.zone("DropOff_1", {0, 1, 130}, {12, 2, 6});
    c.set("dropoff.DropOff_1.consumed", "true");
    c.zone("Light_1", {0, 1, 88}, {12, 2, 2});
    c.set("light.Light_1.red", "true");
    c.set("light.Light_1.countdown", "3");
    // Not a trigger, which is what makes it a wall; the zones around it differ from it in that
    // flag.
    c.zone("Wall", {9, 2, 100}, {1, 4, 1}, false);
    c.zone("LoadShop", {-15, 1, 100}, {6, 3, 4});
    c.mesh("Coin", "Coin", {3, 0, 106});
    c.mesh("Walker", "Pedestrian", {-4.5f, 0, 94});
    c.mesh("Cone_1", "Cone", {3, 0, 94});
    TerminalScreen s = c.draw();

    struct Case {
        const char* what;
        std::pair<int, int> cell;
        std::string text;
        char style;
    } cases[] = {
        {"the car heading east", c.cell(0, 100), ">", 'Y'},
        {"a waiting pick-up", c.cell(0, 112), "P", 'G'},
        {"its zone", c.cell(-4.5f, 112), ":", 'G'},
        {"a red light's countdown", c.label(0, 88, "RED 3"), "RED 3", 'R'},
        {"across the road", c.cell(-6, 88), "=", 'R'},
        {"a wall", c.cell(9, 100), "#", 'R'},
        {"the garage's door", c.label(-15, 100, "GARAGE"), "GARAGE", 'M'},
        {"a coin", c.cell(3, 106), "$", 'y'},
        {"a walker", c.cell(-4.5f, 94), "i", ' '},
        {"a cone", c.cell(3, 94), "A", 'y'},
        {"an unarmed drop-off is ground", c.cell(0, 130), ".", 'D'},
    };
    for (auto& k : cases) {
        EXPECT_EQ(CityFixture::at(s, k.cell, k.text.size()), k.text) << k.what;
        EXPECT_EQ(CityFixture::styleAt(s, k.cell), k.style) << k.what;
    }
    // The map scrolls with the car: 6 units east moves everything 4 columns west.
    const auto coinBefore = c.cell(3, 106);
    c.car.transform().setPosition({6, 0, 100});
    s = c.draw();
    // One column is 1.5 units wide, so the 6 units come to four columns.
    EXPECT_EQ(CityFixture::at(s, {coinBefore.first, coinBefore.second - 4}), "$");
    // The saved coin was 3 units east of the car, two columns right of centre. The point x = 0 is
    // now 6 units west, four columns left of centre, which makes six columns between them.
    EXPECT_EQ(c.cell(0, 100).second, coinBefore.second - 6);

    // A larger terminal shows more of the city at the same scale: a coin off an 80x24 map.
    c.car.transform().setPosition({0, 0, 100});
    c.mesh("FarCoin", "Coin", {0, 0, 145});
    // Row 0 isn't part of the map, so a row below 1 counts as off it.
    EXPECT_LT(c.cell(0, 145).first, 1) << "off the small map";
    s = c.draw(140, 50);
    EXPECT_EQ(CityFixture::at(s, c.cell(0, 145, 140, 50)), "$");
}

TEST(TerminalOpenWorldView, ThePanelTheDialogAndTheGameOver) {
    CityFixture c;
    c.zone("PickUp_1", {0, 1, 112}, {12, 2, 6});
    c.set("pickup.PickUp_1.consumed", "false");
    c.set("pickup.PickUp_1.t", "0.5");
    c.zone("DropOff_1", {0, 1, 130}, {12, 2, 6});
    c.set("dropoff.DropOff_1.consumed", "false");
    c.set("dropoff.DropOff_1.t", "0");
    c.zone("Light_1", {0, 1, 88}, {12, 2, 2});
    c.set("light.Light_1.red", "false");
    c.set("light.Light_1.countdown", "0");
    Object& canvas = c.make("MainCNV");
    canvas.addComponent<Canvas>();
    c.button("hoot", canvas);
    c.text("MissionText1", canvas, "Collect passengers: 0/1");
    TerminalScreen s = c.draw();
    // The map takes 52 of 80 columns and the panel's text begins two further on, at column 54.
    const int left = TerminalOpenWorldView::mapWidth(80) + 2;
    const char* lines[] = {
        "Coins 7   Passengers 1", "Speed 12.5  Heading 90 >", "Wheel -90  W",  "Collect passengers: 0/1",
        "P PickUp_1 [####....]",  "D DropOff_1 [........]",   "Light_1 GREEN", "  h Horn"};
    // Each text must start exactly at the panel's left edge. The bars have eight places, so a t of
    // 0.5 fills four of them and 0 fills none.
    for (const char* l : lines) {
        const int row = CityFixture::rowWith(s, l);
        EXPECT_GT(row, 0) << l;
        // A missing text gives row -1, which must not be used as an index. The guard lets the loop
        // go on and report the remaining lines too.
        if (row > 0) {
            EXPECT_EQ(s.lines[size_t(row)].find(l), size_t(left)) << l;
        }
    }
    // This is the same position that was ground in the previous test; the consumed field is the
    // one thing that turns it into a letter.
    EXPECT_EQ(CityFixture::at(s, c.cell(0, 130)), "D") << "an armed drop-off";
    EXPECT_EQ(CityFixture::styleAt(s, c.cell(0, 130)), 'B');
    EXPECT_EQ(CityFixture::at(s, c.label(0, 88, "GREEN"), 5), "GREEN");

    c.set("dialog", "Welcome to the city!");
    s = c.draw();
    // The box has 42 places between its sides and the text has 20 letters, which leaves 11 blanks
    // on either side.
    EXPECT_TRUE(CityFixture::has(s, "|           Welcome to the city!           |"));
    EXPECT_TRUE(CityFixture::has(s, "x: Close dialog"));
    // A long text wraps inside the box, whole words on each line.
    c.set("dialog", "Stop inside the green zone and wait for the bar to fill before you drive on again.");
    s = c.draw();
    const int first = CityFixture::rowWith(s, "Stop inside");
    ASSERT_GT(first, 0);
    // The blanks around the last word show that it was wrapped whole and not cut at the border.
    EXPECT_TRUE(CityFixture::has(s, " again. "));
    // The box is 44 wide, centred on the 52-column map: its sides at 4 and 47.
    for (int r = first; r < first + 3; ++r) {
        const std::string& l = s.lines[size_t(r)];
        EXPECT_EQ(l[4], '|') << l;
        EXPECT_EQ(l[47], '|') << l;
    }
    // The dialog's text is still set at this point, so the check below is about which box wins:
    // the game over hides the dialog.
    c.set("gameover", "true");
    s = c.draw();
    EXPECT_TRUE(CityFixture::has(s, "GAME OVER"));
    EXPECT_TRUE(CityFixture::has(s, "1: Restart"));
    EXPECT_FALSE(CityFixture::has(s, "Welcome")) << "the game over is what holds the game";
    EXPECT_TRUE(CityFixture::has(c.draw(59, 30), "Terminal too small: 59x30"));
    TerminalView::Frame paused = frameOf();
    // Pause ranks above both: the game over field is still true in this draw and must not show.
    paused.paused = true;
    s = TerminalOpenWorldView::draw(c.engine, paused);
    EXPECT_TRUE(CityFixture::has(s, "PAUSED"));
    EXPECT_FALSE(CityFixture::has(s, "GAME OVER")) << "one box at a time";
}

// The eight directions are 45 degrees wide, centred on their angle, so north reaches to 22.5 on
// both sides: -22 is '^' and -23 is already '\\'. Angles wrap, so 270 equals -90. Opposite
// diagonals share a character, and NaN is drawn as north.
TEST(TerminalOpenWorldView, TheHeadingArrow) {
    struct Case {
        float yaw;
        char arrow;
    } cases[] = {{0, '^'},   {44, '/'},  {90, '>'},  {135, '\\'}, {180, 'v'}, {-180, 'v'},
                 {-90, '<'}, {270, '<'}, {-22, '^'}, {-23, '\\'}, {359, '^'}, {NAN, '^'}};
    for (auto& c : cases) EXPECT_EQ(TerminalOpenWorldView::arrowOf(c.yaw), c.arrow) << c.yaw;
}

// --- the range ---------------------------------------------------------------------------------

struct RangeFixture : SceneFixture {
    // The range's scene: a tank at the origin, one whole target, one wreck, a shell in flight and
    // a hidden end screen with its own score texts.
    Object& canvas;
    RangeFixture() : canvas(make("MainCNV")) {
        canvas.addComponent<Canvas>();
        make("Tank");
        target(1, {0, 0, 20}, false);
        target(2, {10, 0, 17}, true);
        // The shell is set up with both the name of a spawned copy and the Stop tag.
        make("Shell(Clone)", nullptr, {0, 1, 10}).setTag("Stop");
        text("Countdown_Text", canvas, "TIME: 12");
        text("Coins_Text", canvas, "540");
        button("LoadShop", canvas);
        button("ShootBullet", canvas);
        // Its recent score is 3 while range.score is 2, so a test can tell which of the two
        // sources a line was drawn from.
        Object& end = make("GameEndScreen", &canvas);
        text("End_RecentScore", end, "3");
        text("End_HighScore", end, "5");
        end.setActive(false);
        set("tank.yaw", "340");
        set("turret.pitch", "350");
        set("range.score", "2");
        set("range.best", "5");
    }
    // Body and wreck are both created and exactly one is active. Which one decides between "[==]"
    // and "xXx".
    void target(int n, Vec3 at, bool wrecked) {
        const std::string name = "Target_" + std::to_string(n);
        Object& t = make(name, nullptr, at);
        make(name + "_Body", &t, at).setActive(!wrecked);
        make(name + "_Wreck", &t, at).setActive(wrecked);
    }
    TerminalScreen draw(int w = 80, int h = 24) { return TerminalRangeView::draw(engine, frameOf(w, h)); }
};

TEST(TerminalRangeView, TheTankTargetsShellsAndFigures) {
    RangeFixture r;
    TerminalScreen s = r.draw();
    // Fixed to 80x24, so it fits the default draw and no other size.
    auto cell = [](float x, float z) { return TerminalRangeView::cellOf(x, z, 80, 24); };
    struct Case {
        const char* what;
        std::pair<int, int> cell;
        std::string text;
        char style;
    } cases[] = {
        {"a whole target", {cell(0, 20).first, cell(0, 20).second - 2}, "[==]", 'C'},
        {"a wreck", {cell(10, 17).first, cell(10, 17).second - 1}, "xXx", 'R'},
        {"a shell", cell(0, 10), "*", 'y'},
        {"the tank", {cell(0, 0).first, cell(0, 0).second - 1}, "[T]", 'Y'},
    };
    // The cells in the table are already moved left by half the text's length: two for "[==]", one
    // for "xXx" and "[T]".
    for (auto& c : cases) {
        EXPECT_EQ(RangeFixture::at(s, c.cell, c.text.size()), c.text) << c.what;
        EXPECT_EQ(RangeFixture::styleAt(s, c.cell), c.style) << c.what;
    }
    EXPECT_EQ(cell(0, 0).first, 20) << "the tank near the bottom";
    // Greater z is further ahead and drawn higher, on a smaller row; greater x is further right.
    EXPECT_LT(cell(0, 20).first, cell(10, 17).first);
    EXPECT_LT(cell(0, 20).second, cell(10, 17).second);
    // The aim line runs 20 degrees left of straight ahead.
    const float rad = -20 * 3.14159265f / 180;
    // A yaw of 340 is -20 degrees. Five units along it is x = -1.71 and z = 4.70, a point between
    // the tank and the first target where nothing else is drawn.
    EXPECT_EQ(RangeFixture::at(s, cell(5 * std::sin(rad), 5 * std::cos(rad))), ".");

    const int left = TerminalRangeView::mapWidth(80) + 2;
    // The panel turns the raw angles into signed ones. 340 becomes -20.0, while the pitch of 350
    // is -10 and is shown with its sign reversed, since a negative pitch points the barrel up.
    for (const char* l : {"TIME: 12", "Score 2   Best 5", "Coins 540", "Heading -20.0 (right +)",
                          "Barrel +10.0 (up +)", "  4 Garage", "  f Fire (Space)"}) {
        const int row = RangeFixture::rowWith(s, l);
        EXPECT_GT(row, 0) << l;
        if (row > 0) {
            EXPECT_EQ(s.lines[size_t(row)].find(l), size_t(left)) << l;
        }
    }
    // A small positive pitch needs no wrap but is still reversed, giving -2.5. The yaw of 0.01
    // rounds to one decimal and keeps its plus sign.
    r.set("turret.pitch", "2.5");
    r.set("tank.yaw", "0.01");
    s = r.draw();
    EXPECT_TRUE(RangeFixture::has(s, "Barrel -2.5 (up +)"));
    EXPECT_TRUE(RangeFixture::has(s, "Heading +0.0 (right +)"));
}

TEST(TerminalRangeView, TheEndScreenAndTheScale) {
    RangeFixture r;
    r.engine.find("GameEndScreen", true)->setActive(true);
    TerminalScreen s = r.draw();
    // The score and best lines are read from rows relative to the title. The expected 3 comes from
    // the end screen's text, not from the running score of 2 in the state fields.
    const int row = RangeFixture::rowWith(s, "TIME UP");
    ASSERT_GT(row, 0);
    EXPECT_NE(s.lines[size_t(row + 1)].find("Score 3"), std::string::npos);
    EXPECT_NE(s.lines[size_t(row + 2)].find("Best 5"), std::string::npos);
    EXPECT_NE(s.lines[size_t(row + 4)].find("1 Play again  4 Garage  2 Home"), std::string::npos);

    // The targets stay on the map at every height; a taller one spreads them over more rows.
    for (int h : {20, 24, 40, 60}) {
        auto tank = TerminalRangeView::cellOf(0, 0, 100, h);
        auto target = TerminalRangeView::cellOf(0, 20, 100, h);
        EXPECT_GE(target.first, 1) << h;
        EXPECT_EQ(tank.first, h - 4) << h;
    }
    // Rows count downwards, so tank minus target is the distance between them on screen, and it
    // has to be larger at 40 rows than at 24.
    EXPECT_GT(
        TerminalRangeView::cellOf(0, 0, 100, 40).first - TerminalRangeView::cellOf(0, 20, 100, 40).first,
        TerminalRangeView::cellOf(0, 0, 100, 24).first - TerminalRangeView::cellOf(0, 20, 100, 24).first);
    // Nineteen rows is one under the minimum of 20, with a width that would be enough.
    EXPECT_TRUE(RangeFixture::has(r.draw(80, 19), "Terminal too small: 80x19"));
    TerminalView::Frame paused = frameOf();
    paused.paused = true;
    EXPECT_TRUE(RangeFixture::has(TerminalRangeView::draw(r.engine, paused), "P or Esc resumes"));
    // When the screen is both paused and too small, the size message must still tell how to
    // resume, as the pause box can't be drawn.
    paused.height = 15;
    EXPECT_TRUE(
        RangeFixture::has(TerminalRangeView::draw(r.engine, paused), "Paused. Enlarge it, then P resumes"));
    // Results lie above -180 and up to 180 inclusive: 340 - 360 = -20, and 540 - 360 = 180 stays
    // positive. NaN gives 0, so a bad angle still yields a number to draw.
    struct Case {
        float in, out;
    } angles[] = {{0, 0}, {340, -20}, {20, 20}, {180, 180}, {540, 180}, {-90, -90}, {NAN, 0}};
    for (auto& a : angles) EXPECT_FLOAT_EQ(TerminalRangeView::signedDegrees(a.in), a.out) << a.in;
}

}  // namespace
