/*
 * Builds the garage screen from scratch on each call, reading the scene's state fields and its
 * active objects and keeping nothing in between. draw() works down the left half with a running
 * row that optional lines advance only when they appear, then fills the right half with the
 * scrolled entries and the remaining buttons. The purchase box comes after both because a later
 * write replaces what is already in a cell. The small lookups above it turn a car number into an
 * object name, find the shown page and read price tags.
 */
#include "app/TerminalGarageView.h"

#include <algorithm>
#include <cstdlib>

#include "app/TerminalCanvas.h"
#include "app/TerminalLabels.h"
#include "app/TerminalSceneKeys.h"
#include "app/TerminalView.h"
#include "garage/ShopUIManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace {

// Indexed by the page number from shownPage(), so the order must follow Shop0, Shop1 and Shop2.
const char* const kTabNames[] = {"Cars", "Looks", "Extras"};
// Each pair is the object name to look up and the words shown for it.
const char* const kPanels[][2] = {{"ColourPanel1", "Bottom paint"},
                                  {"ColourPanel2", "Top paint"},
                                  {"RimsPanel", "Rims"},
                                  {"StatsPanel", "Ability panel"}};

// An entry's price tag: its "<name>_PriceBG/<name>_Price" text while the tag shows, "owned"
// once the tag is hidden, "" for an entry without a tag (a panel toggle, an unlock overlay).
std::string priceOf(const Engine& engine, const std::string& path) {
    const std::string name = TerminalLabels::lastName(path);
    const Object* tag = engine.find(path + "/" + name + "_PriceBG", true);
    if (!tag) return "";
    // Must come before the text is read: terminalText() gives "" for a hidden label, which would
    // look like an entry without a tag.
    if (!tag->activeInHierarchy()) return "owned";
    return terminalText(engine, path + "/" + name + "_PriceBG/" + name + "_Price");
}

// Pads to two digits to match the object names under the page: 3 gives "Car03", 12 gives "Car12".
std::string carKey(int car) {
    std::string n = std::to_string(car);
    return "Car" + std::string(n.size() < 2 ? 1 : 0, '0') + n;
}

// Every shown button, whether it takes a press now or not, in scene order.
std::vector<std::string> shownButtons(const Engine& engine) {
    std::vector<std::string> out;
    for (auto& o : engine.objects()) {
        if (!o->alive() || !o->activeInHierarchy()) continue;
        const Button* b = o->getComponent<Button>();
        if (b && b->enabled()) out.push_back(o->path());
    }
    return out;
}

}  // namespace

std::string TerminalGarageView::shownCarEntry(const Engine& engine) {
    const auto state = TerminalView::stateOf(engine);
    const std::string car = terminalField(state, "shop.car");
    const int index = std::atoi(car.c_str());
    // The empty field is tested on its own because atoi turns it into 0, which would otherwise
    // show as "Car00". A negative number also means no car.
    return car.empty() || index < 0 ? "" : carKey(index);
}

int TerminalGarageView::shownPage(const Engine& engine) {
    for (int i = 0; i < 10; ++i) {
        const Object* page = engine.find("Canvas/Shop" + std::to_string(i), true);
        // Pages are numbered without gaps, so the first missing one ends the search.
        if (!page) break;
        if (page->activeInHierarchy()) return i;
    }
    return -1;
}

TerminalScreen TerminalGarageView::draw(const Engine& engine, const TerminalView::Frame& f) {
    TerminalCanvas cv(f.width, f.height);
    // The layout below subtracts fixed margins from the width and height and relies on these
    // minimums.
    if (f.width < minWidth || f.height < minHeight) {
        cv.tooSmall(minWidth, minHeight, f.paused);
        return cv.s;
    }
    const auto state = TerminalView::stateOf(engine);
    auto field = [&](const char* k) { return terminalField(state, k); };
    const int w = f.width, h = f.height;
    // At width 60 the entries start at column 30 and the left side stops after 28 columns, which
    // leaves a gap of two.
    const int right = w / 2;  // the entries' column
    const int leftWidth = right - 2;

    const std::string title = "taxi  garage (" + engine.scene().name() + ")";
    cv.put(0, 0, title, 'W');
    cv.put(0, int(title.size()) + 2, TerminalView::coverNote(engine), 'W');
    cv.put(0, w - 7, "Q quit", 'D');

    // --- the car and the wallets ---------------------------------------------------------------
    int r = 1;
    // Used only to choose the currency word; when no car is shown the 0 from atoi is not read.
    const int car = std::atoi(field("shop.car").c_str());
    const std::string key = shownCarEntry(engine);
    if (key.empty()) {
        cv.put(r++, 0, "No car shown", 'D', leftWidth);
    } else {
        const std::string price = priceOf(engine, "Canvas/Shop0/" + key);
        // A car without a price tag counts as owned, since there is nothing to pay.
        const bool owned = price == "owned" || price.empty();
        std::string line = key + "  ";
        if (owned)
            line += "OWNED";
        else
            line += "price " + price + (car == ShopUIManager::passengerCar ? " passengers" : " coins");
        cv.put(r++, 0, line, owned ? 'G' : 'R', leftWidth);
    }
    if (std::string kind = field("ability.kind"); !kind.empty()) {
        std::string seconds = field("ability.seconds");
        // A duration that is empty or "none" is left out along with its "s".
        std::string line =
            "Ability " + kind + (seconds == "none" || seconds.empty() ? "" : " " + seconds + "s");
        if (field("ability.can_upgrade") == "true") line += "  +1s: " + field("ability.price");
        cv.put(r++, 0, line, 'M', leftWidth);
    }
    cv.put(r++, 0, "Coins " + field("shop.coins") + "   Passengers " + field("shop.passengers"), 'y',
           leftWidth);
    if (!field("level").empty())
        cv.put(r++, 0, "Level " + field("level") + "   XP " + field("xp") + "/" + field("xp_to_next"), ' ',
               leftWidth);
    ++r;

    // --- tabs, panels, values ------------------------------------------------------------------
    const int page = shownPage(engine);
    // Each name gets either brackets or spaces around it, so the tabs keep their columns when
    // another one is shown. With no page shown (-1) none is marked.
    int col = 0;
    cv.put(r, col, "Tab:", 'W');
    col += 5;
    for (int i = 0; i < 3; ++i) {
        std::string name = kTabNames[i];
        name.insert(name.begin(), i == page ? '[' : ' ');
        name.push_back(i == page ? ']' : ' ');
        cv.put(r, col, name, i == page ? 'H' : ' ');
        col += int(name.size()) + 1;
    }
    ++r;
    std::string open;
    for (auto& p : kPanels)
        if (terminalShown(engine, p[0])) open += (open.empty() ? "" : ", ") + std::string(p[1]);
    cv.put(r++, 0, "Open: " + (open.empty() ? std::string("no panel") : open), ' ', leftWidth);
    if (const Object* s = engine.find("StanceSlider", true); s && s->activeInHierarchy())
        if (const Slider* slider = s->getComponent<Slider>())
            cv.put(r++, 0, "Stance " + oneDecimalText(std::to_string(slider->value())), ' ', leftWidth);
    if (!field("shop.underglow").empty())
        cv.put(r++, 0, "Underglow " + field("shop.underglow"), ' ', leftWidth);
    // The field may hold the word "none" for no slogan, so that is skipped like an empty one.
    if (std::string slogan = field("shop.slogan"); !slogan.empty() && slogan != "none")
        cv.put(r++, 0, "Slogan \"" + slogan + "\"", ' ', leftWidth);
    if (terminalShown(engine, "LockIcon")) cv.put(r++, 0, "LOCKED: not yours yet", 'R', leftWidth);

    // --- entries and buttons -------------------------------------------------------------------
    const std::vector<std::string> buttons = TerminalView::visibleButtons(engine);
    // The dialogue blocks the entries but they stay on screen: listed dim while they take no press.
    const std::vector<std::string> entries = TerminalSceneKeys::garageEntries(shownButtons(engine));
    // At height 20 the heading is on row 1, the list has 13 rows (2 to 14), and the other buttons
    // get rows 15 to 17, above the two bottom rows.
    const int listTop = 1, listBottom = h - 6;  // room below for the other buttons
    cv.put(listTop, right, "Entries (arrows, Enter)", 'W');
    const int rows = std::max(1, listBottom - listTop);
    auto hl = std::find(entries.begin(), entries.end(), f.highlighted);
    // A highlight that is not an entry, such as another button, shows the list from its top.
    const int at = hl == entries.end() ? 0 : int(hl - entries.begin());
    // Keeps the highlight near the middle, except at the ends. With 30 entries and 13 rows, entry
    // 20 gives first = 14, and entry 28 gives 22, held to 17 so the last row is filled. The inner
    // max keeps the upper bound from going below 0 for a short list, which std::clamp does not
    // allow.
    const int first = std::clamp(at - rows / 2, 0, std::max(0, int(entries.size()) - rows));
    for (int i = first; i < int(entries.size()) && i < first + rows; ++i) {
        const std::string& e = entries[size_t(i)];
        const bool on = e == f.highlighted;
        char k = TerminalLabels::key(e);
        std::string line =
            std::string(on ? "> " : "  ") + (k ? std::string(1, k) + " " : "") + TerminalLabels::label(e);
        std::string price = priceOf(engine, e);
        if (!price.empty()) {
            // Prices line up at column 22 of the entry; a label that reaches that far pushes its
            // price along, with at least one space between.
            line.resize(std::max(line.size() + 1, size_t(22)), ' ');
            line += price;
        }
        const bool pressable = std::find(buttons.begin(), buttons.end(), e) != buttons.end();
        // The order sets the priority: the highlight wins over dim, and dim over the green of an
        // owned entry.
        const char style = on ? 'H' : !pressable ? 'D' : price == "owned" ? 'G' : ' ';
        cv.put(listTop + 1 + i - first, right, line, style, w - right);
    }
    // The arrows tell that entries are hidden above or below. They are written after the rows, so
    // the lower one stays visible over a long entry.
    if (first > 0) cv.put(listTop, w - 3, "^", 'D');
    if (first + rows < int(entries.size())) cv.put(listBottom, w - 3, "v", 'D');
    int br = listBottom + 1;
    for (const std::string& b : buttons) {
        // Leaves out what is shown elsewhere: entries in the list above, tabs on the tab line, and
        // the dialogue's controls in its box.
        if (std::find(entries.begin(), entries.end(), b) != entries.end()) continue;
        if (TerminalLabels::lastName(b).starts_with("ShopTab")) continue;
        if (TerminalLabels::role(b) == TerminalLabels::Role::Dialog) continue;
        const bool on = b == f.highlighted;
        char k = TerminalLabels::key(b);
        std::string line = std::string(on ? "> " : "  ") + (k ? std::string(1, k) : " ") + " " +
                           TerminalLabels::label(b) +
                           (TerminalLabels::lastName(b) == "Button_Play" ? " (Esc)" : "");
        cv.put(br++, right, line, on ? 'H' : ' ', w - right);
        // Stops before the status row; buttons beyond that are not listed.
        if (br >= h - 2) break;
    }

    // --- the purchase dialogue -----------------------------------------------------------------
    if (terminalShown(engine, "PurchaseDialouge")) {
        std::string pending = field("shop.pending");
        // Takes the part between the first and second comma: "a,b,100" becomes "b,100" and then
        // "b". Without a comma the whole text is kept.
        std::string what = pending.substr(pending.find(',') == std::string::npos ? 0 : pending.find(',') + 1);
        what = what.substr(0, what.find(','));
        std::string price = terminalText(engine, "P_Text_amount");
        // The comma before the car number keeps a longer number with the same last digits from
        // matching.
        const bool passengers = pending.ends_with("," + std::to_string(ShopUIManager::passengerCar) + ",100");
        std::vector<std::string> lines = {"BUY " + (pending == "none" ? std::string("?") : what),
                                          "Price " + price + (passengers ? " passengers" : " coins"), "",
                                          "y / Enter: Buy     n / Esc: Cancel"};
        // Four lines and two edges make six rows, so at 60x20 the box covers rows 7 to 12 from
        // column 8.
        const int bw = std::min(w - 4, 44);
        cv.box(h / 2 - 3, (w - bw) / 2, bw, lines);
    }

    // A status message takes the row from the game's notices, of which just the newest is shown.
    if (!f.status.empty())
        cv.put(h - 2, 0, f.status, 'R', w);
    else if (!f.notices.empty())
        cv.put(h - 2, 0, f.notices.back(), 'D', w);
    cv.put(h - 1, 0, "arrows entry  Enter press  Tab next tab  Esc leave  y/n buy  Q quit", 'D', w);
    return cv.s;
}
