#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/TerminalView.h"

class Engine;

/// A blank TerminalScreen being drawn on, with the few writes the scene views share. Text is
/// clipped to the screen and characters outside printable ASCII become '?', so a line never
/// changes width.
struct TerminalCanvas {
    TerminalScreen s;
    TerminalCanvas(int width, int height);

    /// Writes `text` at (row, col), at most `maxWidth` characters of it, in `style`.
    void put(int row, int col, const std::string& text, char style = ' ', int maxWidth = 1 << 30);
    /// A framed box of `width` columns at (row, col): the lines centred inside, each cut to fit.
    void box(int row, int col, int width, const std::vector<std::string>& lines, char style = 'W');
    /// The message for a screen below minWidth x minHeight, centred; says so when it paused.
    void tooSmall(int minWidth, int minHeight, bool paused);
};

/// Whether the object of that name or path is shown (active in the hierarchy).
bool terminalShown(const Engine& engine, const std::string& name);
/// The text that the label of that name or path shows, "" while it is hidden or has none.
std::string terminalText(const Engine& engine, const std::string& name);
/// A `state` field of the scene, "" when no component writes it.
std::string terminalField(const std::map<std::string, std::string>& state, const std::string& name);
/// A number for the panel with one decimal ("12.5"); text that is no number is given back as it is.
std::string oneDecimalText(const std::string& number);
/// The words of `text` in lines of at most `width` characters; a longer word is cut.
std::vector<std::string> wrapWords(const std::string& text, size_t width);
/// A bar of `cells` characters, '#' for the filled part of `fill` (0..1, clamped) and '.' after.
std::string fillBar(float fill, int cells);
