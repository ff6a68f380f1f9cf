/*
 * Writes text into two grids of equal size, one of characters and one of style letters, so that
 * each screen cell has both. put() holds the clipping, and box() and tooSmall() only work out
 * strings and positions and draw through it. The free functions below don't touch the grids: some
 * format strings for the views, the others read the text or visibility of live engine objects.
 */
#include "app/TerminalCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Text.h"

// A negative size becomes 0 before the casts to size_t, which would otherwise turn -1 into a huge
// row or column count.
TerminalCanvas::TerminalCanvas(int width, int height) {
    s.width = std::max(width, 0);
    s.height = std::max(height, 0);
    s.lines.assign(size_t(s.height), std::string(size_t(s.width), ' '));
    s.styles.assign(size_t(s.height), std::string(size_t(s.width), ' '));
}

void TerminalCanvas::put(int row, int col, const std::string& text, char style, int maxWidth) {
    if (row < 0 || row >= s.height) return;
    const int n = int(text.size());
    for (int i = 0; i < n && i < maxWidth; ++i) {
        const int c = col + i;
        if (c < 0) continue;
        if (c >= s.width) break;
        const unsigned char ch = static_cast<unsigned char>(text[size_t(i)]);
        s.lines[size_t(row)][size_t(c)] = (ch >= 32 && ch < 127) ? char(ch) : '?';
        s.styles[size_t(row)][size_t(c)] = style;
    }
}

void TerminalCanvas::box(int row, int col, int width, const std::vector<std::string>& lines, char style) {
    // A width below 2 leaves no room inside, yet the frame still takes two columns.
    const int inner = std::max(0, width - 2);
    std::string edge(size_t(inner) + 2, '-');
    edge.front() = edge.back() = '+';
    put(row, col, edge, style);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i].substr(0, size_t(inner));
        // An odd space goes to the right: 5 characters in 10 columns get 2 spaces before them, and
        // the resize adds 3 after.
        std::string full = std::string(size_t((inner - int(l.size())) / 2), ' ') + l;
        full.resize(size_t(inner), ' ');
        full.insert(full.begin(), '|');
        full.push_back('|');
        put(row + 1 + int(i), col, full, style);
    }
    put(row + 1 + int(lines.size()), col, edge, style);
}

void TerminalCanvas::tooSmall(int minWidth, int minHeight, bool paused) {
    const std::string msg[] = {
        "Terminal too small: " + std::to_string(s.width) + "x" + std::to_string(s.height),
        "taxi play needs at least " + std::to_string(minWidth) + "x" + std::to_string(minHeight),
        paused ? "Paused. Enlarge it, then P resumes; Q quits" : "Enlarge it, or press Q to quit",
    };
    // Starts one row above the middle so that the three lines surround it: rows 4, 5 and 6 of 10.
    const int row = std::max(0, s.height / 2 - 1);
    for (int i = 0; i < 3; ++i) put(row + i, std::max(0, (s.width - int(msg[i].size())) / 2), msg[i], 'R');
}

std::string terminalField(const std::map<std::string, std::string>& state, const std::string& name) {
    auto it = state.find(name);
    return it == state.end() ? "" : it->second;
}

std::string oneDecimalText(const std::string& number) {
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    // strtod leaves `end` at the start when it reads no number. Trailing text is dropped, so
    // "12abc" gives "12.0".
    if (end == number.c_str() || !std::isfinite(v)) return number;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string fillBar(float fill, int cells) {
    // NaN would pass through std::clamp and give lround no usable value, so it is replaced first.
    if (!std::isfinite(fill)) fill = 0;
    // Rounds to the nearest cell, halves up: 0.5 of 5 cells is 2.5, which draws "###..".
    const int n = int(std::lround(std::clamp(fill, 0.0f, 1.0f) * float(cells)));
    return std::string(size_t(n), '#') + std::string(size_t(std::max(0, cells - n)), '.');
}

std::vector<std::string> wrapWords(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flush = [&] {
        if (word.empty()) return;
        // The 1 is the joining space: at width 10, "hello" and "world" need 11 and so go on two
        // lines.
        if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(line), line.clear();
        if (!line.empty()) line += ' ';
        line += word.substr(0, width);
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t')
            flush();
        else
            word += c;
    }
    // The last word has no separator after it to flush it.
    flush();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool terminalShown(const Engine& engine, const std::string& name) {
    const Object* o = engine.find(name, true);
    return o && o->activeInHierarchy();
}

std::string terminalText(const Engine& engine, const std::string& name) {
    const Object* o = engine.find(name, true);
    if (!o || !o->activeInHierarchy()) return "";
    const Text* t = o->getComponent<Text>();
    // A disabled label counts as having no text, like a hidden one.
    return t && t->enabled() ? t->text : "";
}
