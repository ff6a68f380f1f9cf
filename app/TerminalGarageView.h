#pragma once
#include <string>

#include "app/TerminalView.h"

class Engine;

/// The terminal's picture of the garage ("Shop_Scene"), a pure function of the scene's `state`
/// fields and readable objects. Left: the car shown (its entry name, owned or its price in coins,
/// or in passengers for the passenger car), its ability and duration, the balance and the
/// passengers, the tabs with the one shown, the open panels, the stance, the underglow and the
/// slogan as values. Right: the entries of the shown page and open panels as a list (each with
/// its price, "owned" once bought; dim while the dialogue blocks it), scrolled to keep the
/// highlight in view, then the other buttons with their keys (TerminalLabels). The purchase dialogue is a box
/// over the middle with its confirm and cancel. The last rows: the game's latest log line or a refusal, and
/// the keys.
class TerminalGarageView {
public:
    static constexpr int minWidth = 60;
    static constexpr int minHeight = 20;

    /// Draws the engine's current scene into a screen of frame.width x frame.height (a message
    /// asking for more room below minWidth x minHeight). Uses the frame's size, highlight,
    /// notices and status.
    static TerminalScreen draw(const Engine& engine, const TerminalView::Frame& frame);

    /// The catalogue entry name of the car shown ("Car03"), "" when none is.
    static std::string shownCarEntry(const Engine& engine);
    /// The page shown: the index of the first active "Shop<N>" page, -1 for none.
    static int shownPage(const Engine& engine);
};
