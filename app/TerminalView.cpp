#include "app/TerminalView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "app/TerminalCanvas.h"
#include "app/TerminalLabels.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "scenes/SceneLocales.h"
#include "shell/LoadingScreen.h"

namespace {

constexpr float kLaneWidth = 2.5f;
// Objects farther than this from the road's centre line are roadside scenery, not lane content.
constexpr float kRoadHalfWidth = 7.5f;

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Characters per lane (its content and one divider) for a screen of that width.
int laneCells(int width) { return width >= 80 ? 6 : 4; }
int roadWidth(int width) { return 5 * laneCells(width) + 1; }
// The road takes the rows from 1 to this one; the legend and the keys are the two below it.
int roadBottom(int height) { return height - 3; }

// --- the canvas --------------------------------------------------------------------------

struct Canvas2D {
    TerminalScreen s;
    Canvas2D(int w, int h) {
        s.width = w;
        s.height = h;
        s.lines.assign(size_t(h), std::string(size_t(w), ' '));
        s.styles.assign(size_t(h), std::string(size_t(w), ' '));
    }
    // Writes `text` at (row, col), clipped to the screen and to `maxWidth` characters; characters
    // outside printable ASCII become '?', so the width never changes.
    void put(int row, int col, const std::string& text, char style = ' ', int maxWidth = 1 << 30) {
        if (row < 0 || row >= s.height) return;
        int n = int(text.size());
        for (int i = 0; i < n && i < maxWidth; ++i) {
            int c = col + i;
            if (c < 0) continue;
            if (c >= s.width) break;
            unsigned char ch = static_cast<unsigned char>(text[size_t(i)]);
            s.lines[size_t(row)][size_t(c)] = (ch >= 32 && ch < 127) ? char(ch) : '?';
            s.styles[size_t(row)][size_t(c)] = style;
        }
    }
};

// --- what the scene says -----------------------------------------------------------------

std::string field(const std::map<std::string, std::string>& state, const char* name) {
    auto it = state.find(name);
    return it == state.end() ? "" : it->second;
}

std::string oneDecimal(const std::string& number) {
    char* end = nullptr;
    double v = std::strtod(number.c_str(), &end);
    if (end == number.c_str()) return number;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

bool descendsFrom(const Object& o, const Object& ancestor) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

bool underInterface(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

const Object* playerCar(const Engine& engine) {
    if (Object* car = engine.find("PLAYER_VEHICLE"); car && car->activeInHierarchy()) return car;
    return engine.findWithTag("Player");
}

enum class Kind { Other, Coin, Passenger, LunchBox, Ability, Pothole, PickUp, Traffic, Obstruction, Police };

struct Glyph {
    const char* text;
    char style;
};

Glyph glyphOf(Kind k) {
    switch (k) {
        case Kind::Coin:
            return {"$", 'y'};
        case Kind::Passenger:
            return {"o", ' '};
        case Kind::LunchBox:
            return {"[L]", 'G'};
        case Kind::Ability:
            return {"<A>", 'M'};
        case Kind::Pothole:
            return {"(@)", 'D'};
        case Kind::PickUp:
            return {"(P)", 'W'};
        case Kind::Traffic:
            return {"{v}", 'C'};
        case Kind::Obstruction:
            return {"###", 'R'};
        case Kind::Police:
            return {"COP", 'B'};
        case Kind::Other:
            break;
    }
    return {"?", 'D'};
}

bool isPolice(const Object& o) {
    std::string t = lower(o.tag()), n = lower(o.name());
    return t == "police" || t == "cop" || t == "cops" || t == "policecar" || contains(n, "police") ||
           n.starts_with("cop");
}

// What an object is on the road, or nothing for objects that aren't lane content (the car, the
// camera, road triggers, interface, untagged parts).
std::optional<Kind> kindOf(const Object& o) {
    const std::string& tag = o.tag();
    if (isPolice(o)) return Kind::Police;
    static const char* const notContent[] = {"Untagged",         "Player",  "MainCamera",
                                             "Module Collision", "MainCNV", "EditorOnly",
                                             "Respawn",          "Finish",  "GameController"};
    for (const char* t : notContent)
        if (tag == t) return std::nullopt;
    std::string t = lower(tag), n = lower(o.name());
    // An obstruction that has a body of its own drives: a traffic car, not a barrier.
    if (t == "obstruction")
        return o.getComponent<Rigidbody>() || contains(n, "traffic") ? Kind::Traffic : Kind::Obstruction;
    if (t == "traffic" || t == "trafficcar" || t == "car" || t == "vehicle") return Kind::Traffic;
    if (t == "coinrow") return std::nullopt;  // its coins are drawn one by one
    if (t.starts_with("coin")) return Kind::Coin;
    if (t == "pickuppoint") return Kind::PickUp;
    if (t == "passenger") return Kind::Passenger;
    if (t == "abilitypickup") return Kind::Ability;
    if (t == "lunchbox") return Kind::LunchBox;
    if (t == "pothole") return Kind::Pothole;
    return Kind::Other;
}

// A pick-up point holds its passenger figure beside its trigger (or below it); the figure is
// shown while it waits and hidden once it has boarded.
bool passengerWaiting(const Object& point) {
    for (Transform* c : point.transform().children())
        if (c->object().activeInHierarchy()) return true;
    const Object* group = point.parent();
    if (!group || group->transform().childCount() > 3) return false;  // a segment, not a point
    for (Transform* c : group->transform().children()) {
        const Object& o = c->object();
        if (&o != &point && o.activeInHierarchy() && !kindOf(o)) return true;
    }
    return false;
}

// --- traffic lights ----------------------------------------------------------------------

struct Light {
    std::string colour;  // "red", "green", "amber" or "" (unknown)
    std::string text;
};

std::string colourWord(const Color& c) {
    if (c.a <= 0.05f) return "";
    if (c.r > 0.6f && c.g < 0.45f) return "red";
    if (c.g > 0.6f && c.r < 0.45f) return "green";
    if (c.r > 0.6f && c.g > 0.45f && c.b < 0.4f) return "amber";
    return "";
}

std::string colourFromWord(const std::string& value) {
    std::string v = lower(value);
    if (v == "red" || v == "stop") return "red";
    if (v == "green" || v == "go" || v == "go!") return "green";
    if (v == "amber" || v == "yellow" || v == "orange") return "amber";
    return "";
}

void lightFrom(const Object& o, Light& light) {
    if (!o.activeInHierarchy()) return;
    // The light's own run state says it best; then its label and lamp colours.
    StateWriter w;
    for (auto& c : o.components())
        if (c->alive()) c->writeState(w);
    for (auto& [k, v] : w.fields()) {
        if (!light.colour.empty()) break;
        std::string key = lower(k);
        if (std::string col = colourFromWord(v); !col.empty())
            light.colour = col;
        else if (v == "true" && contains(key, "red"))
            light.colour = "red";
        else if (v == "true" && contains(key, "green"))
            light.colour = "green";
    }
    if (const Text* t = o.getComponent<Text>(); t && t->enabled()) {
        if (light.text.empty()) light.text = t->text;
        if (light.colour.empty()) light.colour = colourFromWord(t->text);
        if (light.colour.empty()) light.colour = colourWord(t->color);
    }
    if (const Image* img = o.getComponent<Image>(); img && img->enabled() && light.colour.empty())
        light.colour = colourWord(img->color);
    for (Transform* c : o.transform().children()) lightFrom(c->object(), light);
}

// The lamps as a last resort: the light's shown child named after a colour ("RedLight").
void lampFrom(const Object& o, Light& light) {
    for (Transform* c : o.transform().children()) {
        const Object& lamp = c->object();
        if (!light.colour.empty()) return;
        if (!lamp.activeInHierarchy()) continue;
        std::string n = lower(lamp.name());
        if (contains(n, "red")) light.colour = "red";
        if (contains(n, "green")) light.colour = "green";
    }
}

Light lightOf(const Object& o) {
    Light light;
    lightFrom(o, light);
    if (light.colour.empty()) lampFrom(o, light);
    return light;
}

// --- the road ----------------------------------------------------------------------------

struct Item {
    Kind kind;
    float x, z;
    bool passenger = false;
    std::string tag;
};

char lightStyle(const std::string& colour) {
    return colour == "red" ? 'R' : colour == "green" ? 'G' : colour.empty() ? 'W' : 'y';
}

// "RED 3", "GREEN", "LIGHT" for a light whose colour can't be read.
std::string lightLabel(const Light& light) {
    std::string label = light.colour.empty() ? "LIGHT" : light.colour;
    for (char& c : label) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (!light.text.empty() && lower(light.text) != lower(label)) label += " " + light.text;
    return label;
}

// The nearest traffic light that the car has not passed.
struct LightAhead {
    bool lit = false;
    float distance = 0;
    Light light;
};

LightAhead drawRoad(Canvas2D& cv, const Engine& engine, const std::map<std::string, std::string>& state) {
    LightAhead ahead;
    const int w = cv.s.width, h = cv.s.height;
    const int cells = laneCells(w), roadW = roadWidth(w);
    const int top = 1, bottom = roadBottom(h);
    const int carRow = TerminalView::carRow(h);
    const float unitsPerRow = TerminalView::unitsPerRow(h);
    const Object* car = playerCar(engine);
    const float carZ = car ? car->transform().position().z : 0;
    const float carX = car ? car->transform().position().x : 0;
    auto rowOf = [&](float z) { return carRow - int(std::lround((z - carZ) / unitsPerRow)); };

    // Lane marks move down the screen as the car drives on: two rows of mark, two of gap.
    for (int r = top; r <= bottom; ++r) {
        double z = carZ + double(carRow - r) * unitsPerRow;
        bool dash = (long long)std::floor(z / (2.0 * unitsPerRow)) % 2 == 0;
        cv.put(r, 0, "|", 'D');
        cv.put(r, roadW - 1, "|", 'D');
        for (int lane = 1; lane < 5; ++lane) cv.put(r, lane * cells, dash ? ":" : " ", 'D');
    }

    std::vector<Item> items;
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy() || &o == car) continue;
        if (car && descendsFrom(o, *car)) continue;  // the car's own effects
        auto kind = kindOf(o);
        if (!kind || underInterface(o)) continue;
        if (const Object* p = o.parent(); p && p->tag() == o.tag()) continue;  // a look of one thing
        Vec3 p = o.transform().position();
        if (o.tag() == "Robot") {
            Light light = lightOf(o);
            if (p.z >= carZ - 1 && (!ahead.lit || p.z - carZ < ahead.distance))
                ahead = {true, p.z - carZ, light};
            int r = rowOf(p.z);
            if (r < top || r > bottom) continue;
            // A stop line across the road; what stands on it is drawn over it.
            char style = lightStyle(light.colour);
            cv.put(r, 1, std::string(size_t(roadW - 2), '='), style);
            // The label goes to the half of the road away from the taxi, so the taxi never hides it.
            std::string label = " " + lightLabel(light) + " ";
            if (int(label.size()) > roadW - 2) label.resize(size_t(roadW - 2));
            cv.put(r, carX < 0 ? roadW - 1 - int(label.size()) : 1, label, style);
            continue;
        }
        if (*kind == Kind::Other && std::fabs(p.x) > kRoadHalfWidth) continue;
        Item it{*kind, p.x, p.z, false, o.tag()};
        if (*kind == Kind::PickUp) it.passenger = passengerWaiting(o);
        items.push_back(it);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.kind < b.kind; });
    for (const Item& it : items) {
        int r = rowOf(it.z);
        // The police car stays on screen through the chase, at the bottom edge when it falls behind.
        if (it.kind == Kind::Police && r > bottom) r = bottom;
        if (r < top || r > bottom) continue;
        Glyph g = glyphOf(it.kind);
        std::string text = g.text;
        if (it.kind == Kind::PickUp) text = it.passenger ? "(o)" : "( )";
        if (it.kind == Kind::Other) text = it.tag.substr(0, 3);  // new content shows by its tag
        int centre = std::clamp(TerminalView::columnOf(it.x, w), 2, roadW - 3);
        cv.put(r, centre - int(text.size()) / 2, text, g.style);
    }

    if (car) {
        int c = std::clamp(TerminalView::columnOf(carX, w), 2, roadW - 3);
        cv.put(carRow - 1, c - 1, "/^\\", 'Y');
        cv.put(carRow, c - 1, field(state, "braking") == "true" ? "[B]" : "[T]", 'Y');
    } else {
        cv.put(carRow, 2, "no car in this scene", 'D', roadW - 3);
    }
    return ahead;
}

// A box over the middle of the road for the screens that stop the run.
void drawBanner(Canvas2D& cv, const std::vector<std::string>& lines) {
    const int roadW = roadWidth(cv.s.width);
    int inner = roadW - 4;
    int row = cv.s.height / 2 - int(lines.size()) / 2 - 1;
    cv.put(row, 1, "+" + std::string(size_t(inner), '-') + "+", 'W');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i];
        if (int(l.size()) > inner) l.resize(size_t(inner));
        int pad = (inner - int(l.size())) / 2;
        std::string full = std::string(size_t(pad), ' ') + l;
        full.resize(size_t(inner), ' ');
        cv.put(row + 1 + int(i), 1, "|" + full + "|", 'W');
    }
    cv.put(row + 1 + int(lines.size()), 1, "+" + std::string(size_t(inner), '-') + "+", 'W');
}

// A language's name as the player reads it (its button's label), by its locale code; "" for none.
std::string languageName(const std::string& code) {
    for (size_t i = 0; i < kSceneLocales.size(); ++i)
        if (code == kSceneLocales[i]) return TerminalLabels::label("ChangeLocale_" + std::to_string(i));
    return code;
}

std::vector<const Object*> childrenOf(const Object& o) {
    std::vector<const Object*> out;
    for (Transform* c : o.transform().children()) out.push_back(&c->object());
    return out;
}

// The visible buttons right under `panel` as the box over the road lists them ("> ! English"),
// padded to one width so that they line up.
std::vector<std::string> panelLines(const Engine& engine, const Object& panel, const TerminalView::Frame& f) {
    std::vector<std::string> lines;
    size_t longest = 0;
    for (const std::string& b : TerminalView::panelOrder(TerminalView::visibleButtons(engine))) {
        const Object* o = engine.find(b);
        if (!o || o->parent() != &panel) continue;
        const char key = TerminalLabels::key(b);
        lines.push_back(std::string(b == f.highlighted ? "> " : "  ") + (key ? key : ' ') + " " +
                        TerminalLabels::label(b));
        longest = std::max(longest, lines.back().size());
    }
    for (auto& l : lines) l.resize(longest, ' ');
    return lines;
}

// The loading cover: the road blanked, and how much of its time is left (it waits while the
// game holds time still, as under the first launch's dialog).
void drawCover(Canvas2D& cv, const Engine& engine) {
    const int roadW = roadWidth(cv.s.width);
    for (int r = 1; r <= roadBottom(cv.s.height); ++r) cv.put(r, 0, std::string(size_t(roadW), ' '));
    const std::string text = TerminalView::coverNote(engine);
    cv.put(2, std::max(0, (roadW - int(text.size())) / 2), text, 'W');
}

// The texts of a dialog whose close control shows: what its panel (the control's parent) holds.
std::vector<std::string> dialogTexts(const Object& close) {
    std::vector<std::string> texts;
    const Object* panel = close.parent();
    if (!panel) return texts;
    std::vector<const Object*> todo{panel};
    while (!todo.empty()) {
        const Object* o = todo.back();
        todo.pop_back();
        if (o == &close || !o->activeInHierarchy()) continue;
        if (const Text* t = o->getComponent<Text>(); t && t->enabled() && !t->text.empty())
            texts.push_back(t->text);
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) todo.push_back(&(*it)->object());
    }
    return texts;
}

// The road's symbols, most needed first; as many as the width holds.
void drawLegend(Canvas2D& cv, int row) {
    const Kind order[] = {Kind::Obstruction, Kind::Traffic, Kind::Coin,    Kind::PickUp,
                          Kind::Pothole,     Kind::Police,  Kind::Ability, Kind::LunchBox};
    int col = 0;
    for (Kind k : order) {
        Glyph g = glyphOf(k);
        std::string symbol = k == Kind::PickUp ? "(o)" : g.text;
        std::string word = k == Kind::Obstruction ? "barrier"
                           : k == Kind::Traffic   ? "car"
                           : k == Kind::Coin      ? "coin"
                           : k == Kind::PickUp    ? "fare"
                           : k == Kind::Pothole   ? "pothole"
                           : k == Kind::Police    ? "police"
                           : k == Kind::Ability   ? "ability"
                                                  : "box";
        int size = int(symbol.size() + 1 + word.size());
        if (col + size > cv.s.width) break;
        cv.put(row, col, symbol, g.style);
        cv.put(row, col + int(symbol.size()) + 1, word, 'D');
        col += size + 2;
    }
}

// --- the side panel ----------------------------------------------------------------------

struct Line {
    std::string text;
    char style = ' ';
};

void drawPanel(Canvas2D& cv, const Engine& engine, const TerminalView::Frame& f,
               const std::map<std::string, std::string>& state, const LightAhead& ahead) {
    const int left = roadWidth(cv.s.width) + 1;
    const int width = cv.s.width - left;
    const int top = 1, bottom = roadBottom(cv.s.height);
    std::vector<Line> head, buttons, texts, notices;

    auto has = [&](const char* k) { return state.count(k) > 0; };
    if (has("speed")) {
        std::string l = "Speed " + oneDecimal(field(state, "speed"));
        if (has("max_speed")) l += " / " + oneDecimal(field(state, "max_speed"));
        if (has("lane")) l += "   Lane " + field(state, "lane");
        head.push_back({l});
    }
    if (has("score")) {
        std::string l = "Score " + field(state, "score");
        if (has("best")) l += "   Best " + field(state, "best");
        head.push_back({l});
    }
    if (has("run_coins") || has("balance")) {
        std::string l = "Coins " + field(state, "run_coins");
        if (has("balance")) l += "   Balance " + field(state, "balance");
        head.push_back({l});
    }
    if (has("level")) {
        std::string l = "Level " + field(state, "level");
        if (has("xp")) l += "   XP " + field(state, "xp") + "/" + field(state, "xp_to_next");
        head.push_back({l});
    }
    if (has("passengers")) head.push_back({"Passengers " + field(state, "passengers")});
    if (ahead.lit) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " in %.0f", std::max(0.0f, ahead.distance));
        head.push_back({"Light " + lightLabel(ahead.light) + buf, lightStyle(ahead.light.colour)});
    }
    if (field(state, "chase") == "true") head.push_back({"POLICE CHASE! keep going", 'R'});
    if (std::string a = field(state, "ability"); !a.empty() && a != "none") {
        std::string l = "Ability " + a;
        if (field(state, "ability_active") == "true")
            l += " ON " + oneDecimal(field(state, "ability_left")) + "s";
        head.push_back({l, 'M'});
    }

    // The brake: its prompt while the control shows, and whether Space holds it.
    const Object* pad = engine.find("breakButton", true);
    const Object* prompt = engine.find("BreakInstruction", true);
    std::string promptText;
    if (prompt && prompt->activeInHierarchy())
        if (const Text* t = prompt->getComponent<Text>(); t && t->enabled()) promptText = t->text;
    if (f.brakeHeld)
        head.push_back({"BRAKE HELD (Space releases) " + promptText, 'H'});
    else if (pad && pad->activeInHierarchy())
        head.push_back({"BRAKE: Space  " + promptText, 'W'});

    // Listed in the order of their keys (digits, then letters, then signs, then those without
    // one), so a control keeps its place as well as its key when a panel opens; a dialog's close
    // and a panel's choices first. Tab follows the same order.
    std::vector<std::string> shown = TerminalView::panelOrder(TerminalView::visibleButtons(engine));
    if (!shown.empty()) buttons.push_back({"Buttons (Tab, Enter or the key)", 'W'});
    for (const std::string& b : shown) {
        bool hl = b == f.highlighted;
        char key = TerminalLabels::key(b);
        std::string line = std::string(hl ? "> " : "  ") + (key ? key : ' ') + " " + TerminalLabels::label(b);
        buttons.push_back({line, hl ? 'H' : ' '});
    }

    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy() || o.name() == "BreakInstruction") continue;
        if (o.name().ends_with("Shadow")) continue;  // the same text again, behind it
        const Text* t = o.getComponent<Text>();
        if (!t || !t->enabled() || t->text.empty()) continue;
        std::string value = t->text;
        std::replace(value.begin(), value.end(), '\n', ' ');
        if (std::string label = TerminalLabels::text(o.name()); !label.empty())
            texts.push_back({label + ": " + value});
    }
    if (!texts.empty()) texts.insert(texts.begin(), {"Texts", 'W'});

    if (!f.notices.empty()) notices.push_back({"Log", 'W'});
    for (auto& n : f.notices) notices.push_back({n, 'D'});

    // Fit the sections from the top, a blank row between them; the log keeps a few rows and the
    // texts take the rest, so the figures and the buttons always show. A wide panel gives the
    // texts and the log a column of their own.
    const int rows = bottom - top + 1 - (f.status.empty() ? 0 : 1);
    const bool twoColumns = width >= TerminalView::twoColumnPanel;
    const int columnWidth = twoColumns ? width / 2 - 1 : width;
    // A crowded panel (the settings over the home screen) pairs the figures up, two to a row.
    if (!twoColumns && int(head.size() + buttons.size()) + 1 > rows) {
        std::vector<Line> paired;
        for (const Line& l : head) {
            Line* last = paired.empty() ? nullptr : &paired.back();
            if (last && !last->text.ends_with("  ") && last->style == ' ' && l.style == ' ' &&
                int(last->text.size() + 2 + l.text.size()) <= width)
                last->text += "  " + l.text + "  ";
            else
                paired.push_back(l);
        }
        for (Line& l : paired)
            while (l.text.ends_with(' ')) l.text.pop_back();
        head = std::move(paired);
    }
    int room = rows;
    auto fit = [&](std::vector<Line>& v, int most) {
        if (v.empty()) return;
        v.resize(size_t(std::clamp(most, 0, int(v.size()))));
        room -= int(v.size()) + 1;
    };
    fit(head, room);
    // Buttons that don't fit one column go in two, side by side, the highlighted one among them;
    // the log keeps its latest line below them (what a link opened, say).
    std::vector<Line> secondColumn;
    const int logLine = notices.empty() ? 0 : 2;
    // A column under this many characters would cut the labels to nothing.
    constexpr int kNarrowestButtonColumn = 16;
    if (const int perColumn = room - 1 - logLine; !twoColumns && int(buttons.size()) > room &&
                                                  perColumn > 0 && width / 2 - 1 >= kNarrowestButtonColumn) {
        if (logLine) notices = {{"Log: " + notices.back().text, 'D'}};
        texts.clear();
        std::vector<Line> all = std::move(buttons);
        buttons.assign(all.begin(), all.begin() + perColumn + 1);
        for (size_t i = size_t(perColumn) + 1; i < all.size() && int(secondColumn.size()) < perColumn; ++i)
            secondColumn.push_back(all[i]);
        auto hl = std::find_if(all.begin() + 1, all.end(), [](const Line& l) { return l.style == 'H'; });
        if (hl != all.end() && hl - all.begin() > 2 * perColumn) secondColumn.back() = *hl;
    }
    // A list cut short keeps the highlighted button on its last row.
    const auto highlightedLine =
        std::find_if(buttons.begin(), buttons.end(), [](const Line& l) { return l.style == 'H'; });
    const Line kept = highlightedLine == buttons.end() ? Line{} : *highlightedLine;
    const size_t keptAt = size_t(highlightedLine - buttons.begin());
    fit(buttons, room);
    if (kept.style == 'H' && keptAt >= buttons.size() && buttons.size() > 1) buttons.back() = kept;
    if (twoColumns) room = rows;
    int logRows = std::min(int(notices.size()), std::max(0, twoColumns ? room / 2 : room / 3));
    fit(texts, room - (logRows > 0 ? logRows + 1 : 0));
    fit(notices, room);

    int r = top, col = left;
    for (auto* section : {&head, &buttons, &texts, &notices}) {
        if (twoColumns && section == &texts) r = top, col = left + width / 2;
        // The second column of buttons starts two past the first's longest, when both fit.
        const int from = r;
        int split = width / 2;
        if (section == &buttons && !secondColumn.empty()) {
            size_t left = 0, right = 0;
            for (size_t i = 1; i < buttons.size(); ++i) left = std::max(left, buttons[i].text.size());
            for (auto& l : secondColumn) right = std::max(right, l.text.size());
            if (int(left + 2 + right) <= width) split = int(left) + 2;
        }
        const int most = section == &buttons && !secondColumn.empty() ? split - 1 : columnWidth;
        for (auto& l : *section)
            cv.put(r++, col, l.text, l.style, &l == &section->front() ? columnWidth : most);
        if (section == &buttons)
            for (size_t i = 0; i < secondColumn.size(); ++i)
                cv.put(from + 1 + int(i), col + split, secondColumn[i].text, secondColumn[i].style,
                       width - split);
        if (!section->empty()) ++r;
    }
    if (!f.status.empty()) cv.put(bottom, left, f.status, 'R', width);
}

}  // namespace

std::map<std::string, std::string> TerminalView::stateOf(const Engine& engine) {
    StateWriter w;
    for (auto& o : engine.objects()) {
        if (!o->alive()) continue;
        for (auto& c : o->components())
            if (c->alive()) c->writeState(w);
    }
    std::map<std::string, std::string> out;
    for (auto& [k, v] : w.fields()) out.emplace(k, v);  // the first writer of a field wins
    return out;
}

int TerminalView::columnOf(float worldX, int screenWidth) {
    const int cells = laneCells(screenWidth);
    // Lane k's centre is at k * cells + cells / 2; x = -5 is lane 0.
    return int(std::lround(cells / 2.0 + (double(worldX) + 2 * kLaneWidth) / kLaneWidth * cells));
}

std::vector<std::string> TerminalView::visibleButtons(const Engine& engine) {
    std::vector<std::string> out;
    for (auto& o : engine.objects()) {
        if (!o->alive() || !o->activeInHierarchy()) continue;
        const Button* b = o->getComponent<Button>();
        if (b && b->enabled() && b->interactable) out.push_back(o->path());
    }
    return out;
}

std::string TerminalView::coverNote(const Engine& engine) {
    const Object* cover = engine.find("LoadingScreen");
    if (!cover || !cover->activeInHierarchy()) return "";
    const double left = std::max(0.0, LoadingScreen::CoverSeconds - engine.time().sceneTime);
    char buf[48];
    std::snprintf(buf, sizeof buf, engine.time().timeScale == 0 ? "LOADING %.1f s (held)" : "LOADING %.1f s",
                  left);
    return buf;
}

std::vector<std::string> TerminalView::panelOrder(std::vector<std::string> buttons) {
    auto rank = [](const std::string& b) {
        const TerminalLabels::Role role = TerminalLabels::role(b);
        if (role == TerminalLabels::Role::Choice || role == TerminalLabels::Role::Dialog) return 0;
        const char k = TerminalLabels::key(b);
        if (k == 0) return 400;
        if (k == '0') return 10;
        if (k >= '1' && k <= '9') return k - '0';
        if (k >= 'a' && k <= 'z') return 20 + (k - 'a');
        return 100 + int(static_cast<unsigned char>(k));
    };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return buttons;
}

int TerminalView::carRow(int screenHeight) { return roadBottom(screenHeight) - 1; }

float TerminalView::unitsPerRow(int screenHeight) {
    // The rows from the taxi's nose up to the road's first row.
    int ahead = std::max(1, carRow(screenHeight) - 1);
    return aheadUnits / float(ahead);
}

TerminalScreen TerminalView::draw(const Engine& engine, const Frame& f) {
    Canvas2D cv(std::max(f.width, 0), std::max(f.height, 0));
    if (f.width < minWidth || f.height < minHeight) {
        std::vector<std::string> msg = {
            "Terminal too small: " + std::to_string(f.width) + "x" + std::to_string(f.height),
            "taxi play needs at least " + std::to_string(minWidth) + "x" + std::to_string(minHeight),
            f.paused ? "The run is paused. Enlarge it, or Q quits" : "Enlarge it, or press Q to quit",
        };
        int row = std::max(0, f.height / 2 - 1);
        for (size_t i = 0; i < msg.size(); ++i)
            cv.put(row + int(i), std::max(0, (f.width - int(msg[i].size())) / 2), msg[i], 'R');
        return cv.s;
    }
    auto state = stateOf(engine);
    std::string title = "taxi  " + engine.scene().name();
    cv.put(0, 0, title, 'W');
    cv.put(0, f.width - 7, "Q quit", 'D');
    drawLegend(cv, f.height - 2);
    cv.put(f.height - 1, 0, "<-/-> lane  A/D swipe  Space brake  P/Esc pause  Tab/Enter/key button  Q quit",
           'D');

    LightAhead ahead = drawRoad(cv, engine, state);
    drawPanel(cv, engine, f, state, ahead);

    std::string hint = f.highlighted.empty() ? "" : "Enter: " + TerminalLabels::label(f.highlighted);
    // The home screen holds the car too, so it is asked first; without a run end in the scene,
    // the car's stop flag is what ends the run.
    TerminalRunSummary run = f.runEnd ? *f.runEnd : TerminalRunSummary::read(engine);
    const Object* dialog = nullptr;
    const Object* choice = nullptr;
    const Object* confirm = nullptr;
    bool settings = false;
    for (const std::string& b : visibleButtons(engine)) {
        const TerminalLabels::Role role = TerminalLabels::role(b);
        if (role == TerminalLabels::Role::Dialog && !dialog) dialog = engine.find(b);
        if (role == TerminalLabels::Role::Choice && !choice) choice = engine.find(b);
        if (TerminalLabels::lastName(b) == "DeleteData" && !confirm) confirm = engine.find(b);
        if (TerminalLabels::lastName(b) == "CloseSettings") settings = true;
    }
    // The loading cover is black over everything but a dialog and the language panel.
    const bool covered = !coverNote(engine).empty();
    if (covered) drawCover(cv, engine);
    // The language panel and a dialog may show together (the first launch): the one that has the
    // highlight goes over the road, else the panel, which the dialog then follows.
    if (choice && (!dialog || f.highlighted != dialog->path())) {
        std::vector<std::string> lines{"Choose a language"};
        if (std::string now = languageName(f.locale); !now.empty()) lines.push_back("(now " + now + ")");
        for (auto& l : panelLines(engine, *choice->parent(), f)) lines.push_back(l);
        lines.push_back(hint);
        drawBanner(cv, lines);
    } else if (dialog) {
        // A dialog holds the game still until it is closed: its words go over the road.
        const size_t inner = size_t(roadWidth(f.width) - 4);
        std::vector<std::string> lines;
        for (const std::string& t : dialogTexts(*dialog))
            for (auto& l : wrapWords(t, inner)) lines.push_back(l);
        const size_t most = size_t(std::max(1, f.height / 2 - 2));
        if (lines.size() > most) lines.resize(most);
        const std::string close = TerminalLabels::label(dialog->path());
        lines.push_back(f.highlighted == dialog->path()
                            ? "Enter: " + close
                            : std::string(1, TerminalLabels::key(dialog->path())) + ": " + close);
        drawBanner(cv, lines);
    } else if (confirm && confirm->parent()) {
        // Wiping the saved data asks first; the way out has the highlight when it opens.
        std::vector<std::string> lines;
        for (const Object* o : childrenOf(*confirm->parent()))
            if (const Text* t = o->getComponent<Text>(); t && t->enabled() && o->activeInHierarchy())
                for (auto& l : wrapWords(t->text, size_t(roadWidth(f.width) - 4))) lines.push_back(l);
        for (auto& l : panelLines(engine, *confirm->parent(), f)) lines.push_back(l);
        lines.push_back(hint);
        drawBanner(cv, lines);
    } else if (f.paused) {
        drawBanner(cv, {"PAUSED", "P or Esc resumes"});
    } else if (covered) {
        // The home screen and the end of a run are under the cover.
    } else if (settings) {
        std::vector<std::string> lines{"SETTINGS"};
        if (std::string now = languageName(f.locale); !now.empty()) lines.push_back("Language " + now);
        if (const Object* q = engine.find("QualityText"); q && q->activeInHierarchy())
            if (const Text* t = q->getComponent<Text>(); t && !t->text.empty())
                lines.push_back("Graphics " + t->text);
        if (state.count("music") || state.count("effects"))
            lines.push_back("Music " + field(state, "music") + "   Sounds " + field(state, "effects"));
        lines.push_back(hint);
        drawBanner(cv, lines);
    } else if (field(state, "home") == "true") {
        std::vector<std::string> lines{"TAXI"};
        if (const Object* news = engine.find("HeadlineText"); news && news->activeInHierarchy())
            if (const Text* t = news->getComponent<Text>(); t && t->enabled() && !t->text.empty())
                for (auto& l : wrapWords(t->text, size_t(roadWidth(f.width) - 4))) lines.push_back(l);
        // The day's reward waits on its panel beside the home screen; say so where the eye is.
        for (const std::string& b : visibleButtons(engine))
            if (TerminalLabels::lastName(b).starts_with("GrantDailyCoinsReward")) {
                lines.push_back(TerminalLabels::label(b) + ": " + std::string(1, TerminalLabels::key(b)));
                break;
            }
        lines.push_back(hint);
        drawBanner(cv, lines);
    } else if (run.ended) {
        std::vector<std::string> lines = {"RUN OVER"};
        for (auto& l : run.boxLines()) lines.push_back(l);
        lines.push_back(hint);
        drawBanner(cv, lines);
    }
    return cv.s;
}
