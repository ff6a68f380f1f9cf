/*
 * Draws one frame of the range as text: a map seen from above on the left, a panel of figures and
 * buttons on the right, help rows at the bottom. draw only reads the scene and places the map's
 * marks through cellOf, relative to the tank's position. Marks go down in order of importance, aim
 * dots, targets, shells, then the tank, so a later one covers an earlier one in the same cell. The
 * pause or end box goes over the finished map.
 */
#include "app/TerminalRangeView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/TerminalCanvas.h"
#include "app/TerminalLabels.h"
#include "app/TerminalView.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace {

// Row 0 holds the title, so the map starts below it.
int mapTop() { return 1; }
// Three rows stay free under the tank: h - 3 for the status or notice, h - 2 and h - 1 for the
// help.
int tankRow(int h) { return h - 4; }

// Text that doesn't start with a number, such as an empty field, leaves end at the start and
// counts as 0, as do infinity and NaN. Whatever follows a number is ignored.
float number(const std::string& s) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? 0 : v;
}

std::string degreesText(float d) {
    char buf[32];
    // Rounded first, so that a hair below zero reads as 0.0, not -0.0.
    double v = std::round(double(d) * 10) / 10;
    // -0.04 rounds to -0.0, which compares equal to 0 and is replaced here, so it prints as +0.0.
    if (v == 0) v = 0;
    std::snprintf(buf, sizeof buf, "%+.1f", v);
    return buf;
}

}  // namespace

// The panel takes a third of the screen, kept within 28 to 48 columns: of 60 columns it gets 28
// and the map 32, of 120 it gets 40 and the map 80.
int TerminalRangeView::mapWidth(int screenWidth) { return screenWidth - std::clamp(screenWidth / 3, 28, 48); }

std::pair<int, int> TerminalRangeView::cellOf(float x, float z, int screenWidth, int screenHeight) {
    // At 90 by 29 the tank is on row 25 and a row spans 24 / 24 = 1 unit, a column 0.5. A point 3
    // to the right and 20 ahead lands on row 25 - 20 = 5, column 30 + 6 = 36. The max keeps the
    // divisor above zero on tiny screens; the result is not clipped, so callers must do that.
    const float unitsPerRow = targetUnits / float(std::max(1, tankRow(screenHeight) - mapTop()));
    const float unitsPerColumn = unitsPerRow / 2;  // a cell is about twice as tall as wide
    return {tankRow(screenHeight) - int(std::lround(z / unitsPerRow)),
            mapWidth(screenWidth) / 2 + int(std::lround(x / unitsPerColumn))};
}

float TerminalRangeView::signedDegrees(float d) {
    if (!std::isfinite(d)) return 0;
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -190 becomes 170, and -180 becomes 180.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TerminalScreen TerminalRangeView::draw(const Engine& engine, const TerminalView::Frame& f) {
    TerminalCanvas cv(f.width, f.height);
    if (f.width < minWidth || f.height < minHeight) {
        cv.tooSmall(minWidth, minHeight, f.paused);
        return cv.s;
    }
    const auto state = TerminalView::stateOf(engine);
    auto field = [&](const std::string& k) { return terminalField(state, k); };
    const int w = f.width, h = f.height, mapW = mapWidth(w);
    const Object* tank = engine.find("Tank", true);
    const Vec3 origin = tank ? tank->transform().position() : Vec3{};
    auto put = [&](float x, float z, const std::string& text, char style) {
        auto [row, col] = cellOf(x - origin.x, z - origin.z, w, h);
        col -= int(text.size()) / 2;
        // Rows off the map drop the whole mark, while columns are checked one character at a time,
        // so a mark at the edge is cut instead of spilling into the panel.
        if (row < mapTop() || row > tankRow(h)) return;
        for (int i = 0; i < int(text.size()); ++i)
            if (col + i >= 0 && col + i < mapW) cv.put(row, col + i, text.substr(size_t(i), 1), style);
    };

    const std::string title = "taxi  shooting range (" + engine.scene().name() + ")";
    cv.put(0, 0, title, 'W');
    cv.put(0, int(title.size()) + 2, TerminalView::coverNote(engine), 'W');
    cv.put(0, w - 7, "Q quit", 'D');
    for (int r = mapTop(); r <= tankRow(h) + 1; ++r) cv.put(r, mapW, "|", 'D');

    const float yaw = signedDegrees(number(field("tank.yaw")));
    // Where a shell fired now goes (on the ground plan): a dotted line along the heading.
    const float rad = yaw * 3.14159265f / 180.0f;
    // Sine goes to x and cosine to z, so heading 0 runs straight up the map and 90 to the right.
    for (float d = 2; d <= targetUnits; d += 1.0f)
        put(origin.x + d * std::sin(rad), origin.z + d * std::cos(rad), ".", 'D');

    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (!o.alive() || !o.activeInHierarchy()) continue;
        const Vec3 p = o.transform().position();
        const std::string& n = o.name();
        // Takes Target_3 but not a name with a further underscore such as Target_3_Wreck; the
        // search starts at 7, just past the prefix.
        if (n.starts_with("Target_") && n.find('_', 7) == std::string::npos) {
            const bool wrecked = terminalShown(engine, n + "/" + n + "_Wreck");
            put(p.x, p.z, wrecked ? "xXx" : "[==]", wrecked ? 'R' : 'C');
        }
    }
    for (auto& up : engine.objects()) {
        const Object& o = *up;
        if (o.alive() && o.activeInHierarchy() && o.tag() == "Stop") {
            const Vec3 p = o.transform().position();
            put(p.x, p.z, "*", 'y');
        }
    }
    put(origin.x, origin.z, "[T]", 'Y');

    // --- the panel -------------------------------------------------------------------------------
    const int left = mapW + 2, pw = w - left;
    int r = 1;
    auto line = [&](const std::string& text, char style = ' ') {
        // Lines that don't fit are dropped, and the last row, h - 3, is shared with the status or
        // notice written further down.
        if (r <= h - 3) cv.put(r++, left, text, style, pw);
    };
    line(terminalText(engine, "Countdown_Text").empty() ? "TIME: -" : terminalText(engine, "Countdown_Text"),
         'W');
    line("Score " + field("range.score") + "   Best " + field("range.best"));
    line("Coins " + terminalText(engine, "Coins_Text"), 'y');
    line("Heading " + degreesText(yaw) + " (right +)");
    // The barrel turns about its sideways axis: a world x angle below 0 points it up.
    line("Barrel " + degreesText(-signedDegrees(number(field("turret.pitch")))) + " (up +)");
    ++r;
    for (const std::string& b : TerminalView::visibleButtons(engine)) {
        const bool on = b == f.highlighted;
        const char k = TerminalLabels::key(b);
        std::string extra = TerminalLabels::lastName(b) == "ShootBullet" ? " (Space)" : "";
        line(std::string(on ? "> " : "  ") + (k ? k : ' ') + " " + TerminalLabels::label(b) + extra,
             on ? 'H' : ' ');
    }

    // A pause hides the end box when both apply.
    if (f.paused) {
        const int bw = std::min(mapW - 2, 40);
        cv.box(h / 2 - 2, std::max(0, (mapW - bw) / 2), bw, {"PAUSED", "P or Esc resumes"});
    } else if (terminalShown(engine, "GameEndScreen")) {
        const int bw = std::min(mapW - 2, 40);
        cv.box(h / 2 - 4, std::max(0, (mapW - bw) / 2), bw,
               {"TIME UP", "Score " + terminalText(engine, "End_RecentScore"),
                "Best " + terminalText(engine, "End_HighScore"), "", "1 Play again  4 Garage  2 Home"},
               'W');
    }

    // A refusal takes the row before the newest notice.
    if (!f.status.empty())
        cv.put(h - 3, left, f.status, 'R', pw);
    else if (!f.notices.empty())
        cv.put(h - 3, left, f.notices.back(), 'D', pw);
    cv.put(h - 2, 0, "[T] tank  [==] target  xXx wreck  * shell  . aim", 'D', w);
    cv.put(h - 1, 0, "arrows aim (hold)  Space fire  Tab/Enter/key button  Q quit", 'D', w);
    return cv.s;
}
