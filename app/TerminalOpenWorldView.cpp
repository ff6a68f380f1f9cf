/*
 * Draws one frame of a driving scene as text: a top-down map centred on the car, a side panel of
 * readings and buttons, and at most one box over the map. draw() takes a snapshot of the state
 * fields once and combines it with the scene's objects, matching the two by object name. World
 * positions reach the screen through cellOf(), and the local Map helper clips each character to
 * the map area. Later writes replace earlier ones, so the order of the passes is the layering:
 * ground, zones and solids, small things, labels, car, then panel and box.
 */
#include "app/TerminalOpenWorldView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "app/TerminalCanvas.h"
#include "app/TerminalLabels.h"
#include "app/TerminalView.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Text.h"

namespace {

using State = std::map<std::string, std::string>;

// The map takes rows 1 .. height - 3; the legend and the keys are the last two.
int mapTop() { return 1; }
int mapBottom(int h) { return h - 3; }

// The walk starts at the object itself, so a canvas counts as being under the interface too.
bool underInterface(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

// An object counts as its own descendant here, so a test against the car also catches the car's
// root object.
bool descendsFrom(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The names of the objects that write `<kind>.<name>.<suffix>`.
std::vector<std::string> named(const State& state, const std::string& kind, const std::string& suffix) {
    // For kind "pickup" and suffix "consumed", the 17-character key "pickup.A.consumed" gives
    // substr(7, 1), which is "A". The length test demands at least one character between the two
    // dots, so "pickup.consumed" is not taken. A name that itself contains dots comes out whole.
    // The map is sorted, so names come out in key order and the panel's lines keep their places
    // from frame to frame.
    std::vector<std::string> out;
    for (auto& [k, v] : state)
        if (k.starts_with(kind + ".") && k.ends_with("." + suffix) &&
            k.size() > kind.size() + suffix.size() + 2)
            out.push_back(k.substr(kind.size() + 1, k.size() - kind.size() - suffix.size() - 2));
    return out;
}

float number(const std::string& s) {
    // Text with no leading number, an empty field, and infinite or NaN values all become 0, so the
    // rounding of yaw and wheel further down gets a finite value. Text after a number is ignored.
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? 0 : v;
}

// Carries the car's position and the screen size, so the passes can draw in world coordinates. It
// refers to the canvas without owning it and must not outlive it.
struct Map {
    TerminalCanvas& cv;
    float carX, carZ;
    int w, h, mapW;
    std::pair<int, int> cell(float x, float z) const {
        return TerminalOpenWorldView::cellOf(x, z, carX, carZ, w, h);
    }
    bool inside(int row, int col) const {
        return row >= mapTop() && row <= mapBottom(h) && col >= 0 && col < mapW;
    }
    void dot(float x, float z, const std::string& text, char style) {
        auto [row, col] = cell(x, z);
        // Centres the text on the cell: "GREEN" starts two columns to the left of it. Each
        // character is clipped separately, so a label at the map's edge loses its end and doesn't
        // run into the panel.
        col -= int(text.size()) / 2;
        for (int i = 0; i < int(text.size()); ++i)
            if (inside(row, col + i)) cv.put(row, col + i, text.substr(size_t(i), 1), style);
    }
    // Fills the ground footprint of world bounds (x and z), at least one cell.
    void fill(const Bounds& b, char ch, char style) {
        // North is up, so the largest z gives the top row. Both loops include their end cells,
        // which is why a footprint smaller than a cell still shows as one character.
        auto [r0, c0] = cell(b.min.x, b.max.z);
        auto [r1, c1] = cell(b.max.x, b.min.z);
        for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
            for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
                if (inside(r, c)) cv.put(r, c, std::string(1, ch), style);
    }
};

const Collider* colliderOf(const Object& o) {
    // A disabled collider counts as none, so its object gets neither a footprint nor a label.
    const Collider* c = o.getComponent<Collider>();
    return c && c->enabled() ? c : nullptr;
}

char lightStyle(bool red) { return red ? 'R' : 'G'; }

}  // namespace

int TerminalOpenWorldView::mapWidth(int screenWidth) {
    // The panel takes a third of the screen, held between 28 and 48 columns: 60 columns leave 32
    // for the map, 120 leave 80, and 200 leave 152.
    return screenWidth - std::clamp(screenWidth / 3, 28, 48);
}

std::pair<int, int> TerminalOpenWorldView::cellOf(float x, float z, float carX, float carZ, int screenWidth,
                                                  int screenHeight) {
    // On a 60 x 20 screen the car sits at row 9, column 16. A point 3 units east and 6 north of it
    // is two columns right and two rows up: row 7, column 18. Rows grow downwards, so z is
    // subtracted. The result may lie off the map; callers clip it.
    const int centreRow = (mapTop() + mapBottom(screenHeight)) / 2;
    const int centreCol = mapWidth(screenWidth) / 2;
    return {centreRow - int(std::lround((z - carZ) / unitsPerRow)),
            centreCol + int(std::lround((x - carX) / unitsPerColumn))};
}

char TerminalOpenWorldView::arrowOf(float yaw) {
    if (!std::isfinite(yaw)) return '^';
    const char arrows[] = {'^', '/', '>', '\\', 'v', '/', '<', '\\'};
    // Each arrow covers 45 degrees centred on its direction. A yaw of 350 rounds to sector 8,
    // which wraps to 0, '^'. A yaw of -90 gives -2, and since % keeps the sign, adding 8 before
    // the second % turns it into 6, '<'.
    const int sector = int(std::lround(yaw / 45.0f)) % 8;
    return arrows[(sector + 8) % 8];
}

TerminalScreen TerminalOpenWorldView::draw(const Engine& engine, const TerminalView::Frame& f) {
    TerminalCanvas cv(f.width, f.height);
    // Returns before any layout is worked out, so the code below can count on at least 60 columns
    // and 20 rows.
    if (f.width < minWidth || f.height < minHeight) {
        cv.tooSmall(minWidth, minHeight, f.paused);
        return cv.s;
    }
    const State state = TerminalView::stateOf(engine);
    auto field = [&](const std::string& k) { return terminalField(state, k); };
    const int w = f.width, h = f.height, mapW = mapWidth(w);
    const Object* car = engine.findWithTag("Player");
    // Without a player object the map centres on the world's origin, and no arrow is drawn.
    const Vec3 carPos = car ? car->transform().position() : Vec3{};
    Map map{cv, carPos.x, carPos.z, w, h, mapW};

    const std::string title = "taxi  open world (" + engine.scene().name() + ")";
    cv.put(0, 0, title, 'W');
    cv.put(0, int(title.size()) + 2, TerminalView::coverNote(engine), 'W');
    cv.put(0, w - 7, "Q quit", 'D');
    for (int r = mapTop(); r <= mapBottom(h); ++r) {
        cv.put(r, 0, std::string(size_t(mapW), '.'), 'D');
        cv.put(r, mapW, "|", 'D');
    }

    // The objects a state field names are drawn as what they are, not as plain colliders.
    std::set<std::string> zones;
    // Each kind is recognised by a field that its objects write. The comparisons build a
    // std::string because kind is a char pointer, and == on two pointers would compare addresses,
    // not text.
    for (auto* kind : {"pickup", "dropoff", "light", "coin", "birds"})
        for (auto& n : named(state, kind,
                             kind == std::string("coin")    ? "active"
                             : kind == std::string("birds") ? "resetting"
                             : kind == std::string("light") ? "red"
                                                            : "consumed"))
            zones.insert(n);

    // Ground first: the road's surface.
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy()) continue;
        const Renderer* rd = o.getComponent<Renderer>();
        if (!rd || rd->mesh != "Road") continue;
        Vec3 p = o.transform().position(), s = o.transform().lossyScale();
        // The surface is taken from position and scale alone, without rotation. A road at x = 0
        // with scale 12 spans -6 to 6, and its edge marks go half a unit outside, at -6.5 and 6.5.
        Bounds b{{p.x - s.x / 2, 0, p.z - s.z / 2}, {p.x + s.x / 2, 0, p.z + s.z / 2}};
        map.fill(b, ' ', ' ');
        // One step is one map row, so the edge marks form an unbroken line.
        for (float z = b.min.z; z <= b.max.z; z += unitsPerRow) {
            map.dot(b.min.x - 0.5f, z, "|", 'D');
            map.dot(b.max.x + 0.5f, z, "|", 'D');
        }
    }

    // Zones and solids.
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy() || underInterface(o)) continue;
        // The car's own colliders would otherwise fill the cells around its arrow with '#'.
        if (car && descendsFrom(o, *car)) continue;
        const Collider* c = colliderOf(o);
        const std::string& name = o.name();
        const Renderer* rd = o.getComponent<Renderer>();
        const std::string mesh = rd ? rd->mesh : "";
        if (!c) continue;
        // This test comes before the solid case and ends in continue, so a used-up zone, a coin or
        // a bird flock leaves no footprint even if its collider is solid.
        if (zones.count(name)) {
            if (field("pickup." + name + ".consumed") == "false")
                map.fill(c->bounds(), ':', 'G');
            else if (field("dropoff." + name + ".consumed") == "false")
                map.fill(c->bounds(), ':', 'B');
            else if (!field("light." + name + ".red").empty()) {
                const bool red = field("light." + name + ".red") == "true";
                map.fill(c->bounds(), '=', lightStyle(red));
            }
            continue;
        }
        if (name == "LoadShop") {
            map.fill(c->bounds(), ':', 'M');
            continue;
        }
        if (mesh == "RangeEntry") {
            map.fill(c->bounds(), '=', 'M');
            continue;
        }
        if (mesh == "Ditch") {
            map.fill(c->bounds(), '~', 'R');
            continue;
        }
        // Triggers don't block the car, so they are left off the map unless a case above claimed
        // them.
        if (!c->isTrigger) map.fill(c->bounds(), '#', 'R');
    }

    // Things on the ground, then the labels, then the car over everything.
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy() || underInterface(o)) continue;
        if (car && descendsFrom(o, *car)) continue;
        const Renderer* rd = o.getComponent<Renderer>();
        if (!rd) continue;
        const Vec3 p = o.transform().position();
        if (rd->mesh == "Coin") map.dot(p.x, p.z, "$", 'y');
        if (rd->mesh == "Cone") map.dot(p.x, p.z, "A", 'y');
        if (rd->mesh == "Pedestrian") map.dot(p.x, p.z, "i", ' ');
        if (rd->mesh == "Passenger") map.dot(p.x, p.z, "o", 'W');
        if (rd->mesh == "Birds") map.dot(p.x, p.z, "mm", 'D');
    }
    // Labels get a pass of their own, after the small things, so that no coin or walker from a
    // later object overwrites part of one.
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy()) continue;
        const Collider* c = colliderOf(o);
        if (!c) continue;
        // The label goes to the middle of the collider, which is where the footprint was drawn;
        // the object's own position may be elsewhere.
        const Vec3 p = c->bounds().center();
        const std::string& name = o.name();
        if (field("pickup." + name + ".consumed") == "false") map.dot(p.x, p.z, "P", 'G');
        if (field("dropoff." + name + ".consumed") == "false") map.dot(p.x, p.z, "D", 'B');
        if (std::string red = field("light." + name + ".red"); !red.empty())
            map.dot(p.x, p.z, red == "true" ? "RED " + field("light." + name + ".countdown") : "GREEN",
                    lightStyle(red == "true"));
        if (name == "LoadShop") map.dot(p.x, p.z, "GARAGE", 'M');
        if (const Renderer* rd = o.getComponent<Renderer>(); rd && rd->mesh == "RangeEntry")
            map.dot(p.x, p.z, "RANGE", 'M');
    }
    if (car) map.dot(carPos.x, carPos.z, std::string(1, arrowOf(number(field("car.yaw")))), 'Y');

    // --- the panel -------------------------------------------------------------------------------
    const int left = mapW + 2, pw = w - left;
    int r = 1;
    auto line = [&](const std::string& text, char style = ' ') {
        // Lines past the panel's last row are dropped, so on a short screen the buttons at the end
        // go first. The row advances only when a line is written.
        if (r <= h - 3) cv.put(r++, left, text, style, pw);
    };
    line("Coins " + field("wallet.coins") + "   Passengers " + field("wallet.passengers"), 'y');
    const float yaw = number(field("car.yaw"));
    line("Speed " + oneDecimalText(field("car.speed")) + "  Heading " +
         std::to_string(int(std::lround(yaw))) + " " + arrowOf(yaw));
    std::string pedals = field("input.accelerate") == "true" ? " W" : "";
    if (field("input.brake") == "true") pedals += " S";
    line("Wheel " + std::to_string(int(std::lround(number(field("input.wheel"))))) +
             (pedals.empty() ? "" : " " + pedals),
         'W');
    for (const char* m : {"MissionText1", "MissionText2", "MissionText3"})
        if (const Object* o = engine.find(m, true); o && o->activeInHierarchy())
            if (const Text* t = o->getComponent<Text>(); t && t->enabled() && !t->text.empty())
                line(t->text, 'D');
    for (auto& n : named(state, "pickup", "consumed")) {
        // A missing field reads as empty, not "false", so waiting needs the field to say so
        // outright.
        const bool waiting = field("pickup." + n + ".consumed") == "false";
        line("P " + n + (waiting ? " [" + fillBar(number(field("pickup." + n + ".t")), 8) + "]" : " empty"),
             waiting ? 'G' : 'D');
    }
    for (auto& n : named(state, "dropoff", "consumed")) {
        const bool armed = field("dropoff." + n + ".consumed") == "false";
        line("D " + n + (armed ? " [" + fillBar(number(field("dropoff." + n + ".t")), 8) + "]" : " -"),
             armed ? 'B' : 'D');
    }
    for (auto& n : named(state, "light", "red")) {
        const bool red = field("light." + n + ".red") == "true";
        line(n + (red ? " RED " + field("light." + n + ".countdown") : " GREEN"), lightStyle(red));
    }
    ++r;
    const std::vector<std::string> buttons = TerminalView::visibleButtons(engine);
    for (const std::string& b : buttons) {
        // Compares whole object paths, so two buttons with the same last name are not both marked.
        const bool on = b == f.highlighted;
        // A key of 0 means the button has none; a space takes its place so that the labels stay
        // aligned and no null character gets into the line.
        const char k = TerminalLabels::key(b);
        line(std::string(on ? "> " : "  ") + (k ? k : ' ') + " " + TerminalLabels::label(b), on ? 'H' : ' ');
    }

    // --- what holds the game up ------------------------------------------------------------------
    const int bw = std::min(mapW - 2, 44), bx = std::max(0, (mapW - bw) / 2);
    // One box at most is shown, with a pause before the game over and the game over before a
    // dialog.
    if (f.paused) {
        cv.box(h / 2 - 2, bx, bw, {"PAUSED", "P or Esc resumes"});
    } else if (field("gameover") == "true") {
        cv.box(h / 2 - 3, bx, bw, {"GAME OVER", "Coins " + field("wallet.coins"), "", "1: Restart"}, 'R');
    } else if (std::string d = field("dialog"); !d.empty() && d != "none") {
        std::vector<std::string> lines = wrapWords(d, size_t(std::max(1, bw - 4)));
        // The text is cut before the closing hint is added, so a long dialog can't push the hint
        // out. At 20 rows it keeps 6 lines of text.
        if (lines.size() > size_t(std::max(1, h / 2 - 4))) lines.resize(size_t(std::max(1, h / 2 - 4)));
        lines.push_back("");
        lines.push_back("x: Close dialog");
        cv.box(h / 2 - 3, bx, bw, lines);
    }

    // A status takes precedence over the latest notice. Both use the panel's last row and are
    // written after it, so they replace a button line that reached that far.
    if (!f.status.empty())
        cv.put(h - 3, left, f.status, 'R', pw);
    else if (!f.notices.empty())
        cv.put(h - 3, left, f.notices.back(), 'D', pw);
    cv.put(h - 2, 0, "^ car  P pick-up  D drop-off  = light  $ coin  A cone  i walker  # wall  ~ ditch", 'D',
           w);
    cv.put(h - 1, 0, "W/S Up/Down pedals  Left/Right wheel (hold)  H horn  Tab/Enter/key  Q quit", 'D', w);
    return cv.s;
}
