#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

class Engine;

/// One key press or mouse event from the terminal, in terms that don't depend on the terminal
/// library (TerminalPlay translates its key codes into these).
struct TerminalEvent {
    enum class Kind { Char, Left, Right, Up, Down, Enter, Tab, BackTab, Escape, MouseDown, MouseUp };
    Kind kind = Kind::Char;
    /// The character for Kind::Char (as typed: 'a' and 'A' are different characters).
    int ch = 0;
    /// The terminal column of a mouse event.
    int column = 0;

    static TerminalEvent key(Kind kind) { return {kind, 0, 0}; }
    static TerminalEvent character(int ch) { return {Kind::Char, ch, 0}; }
    static TerminalEvent mouse(Kind kind, int column) { return {kind, 0, column}; }
};

/// What a terminal event asks of the engine or of the play loop.
struct TerminalAction {
    enum class Kind {
        TapKey,     ///< Input::tapKey(key): down in the next frame, up in the one after
        Swipe,      ///< a 100-pixel horizontal drag of finger 0 over 3 frames; direction -1 or +1
        BrakeDown,  ///< pointer down on the brake control
        BrakeUp,    ///< pointer up on the brake control
        Press,      ///< a click on the button whose object path is `target`
        Quit,       ///< leave the play loop
    };
    Kind kind = Kind::Quit;
    Key key = Key::Left;
    int direction = 0;
    std::string target;
    bool operator==(const TerminalAction&) const = default;
};

/// Maps terminal events to engine input: Left/Right arrows tap the lane keys, A/D and a
/// horizontal mouse drag swipe, Space holds or releases the on-screen brake (a terminal has no
/// key-up, so Space toggles), Tab / Shift-Tab move the highlight over the visible buttons, Enter
/// clicks the highlighted one, 1-9 click a button by its number, Escape taps the back key, Q quits.
/// The mapping itself touches neither the terminal nor the engine; apply() carries actions out.
class TerminalInput {
public:
    /// The brake control's object name (a pointer-events pad held while braking).
    static constexpr const char* brakeControl = "breakButton";

    /// What the loop reads from the scene before each event.
    struct Context {
        /// Paths of the visible, interactable buttons, in scene order.
        std::vector<std::string> buttons;
        /// The brake control is held now.
        bool brakeHeld = false;
    };

    /// The actions one event asks for (none for keys that mean nothing). Moves the highlight
    /// and remembers where a mouse drag began.
    std::vector<TerminalAction> map(const TerminalEvent& event, const Context& context);

    /// Follows the list of visible buttons as screens change: when buttons appear that weren't
    /// there at the last call (a new screen), the highlight moves to the first of them that plays,
    /// restarts, continues or revives, else to the first of them.
    void syncButtons(const std::vector<std::string>& buttons);
    /// The highlighted button's path: the one last moved to while it is visible, else the first
    /// visible one; "" when there is none.
    std::string highlighted(const std::vector<std::string>& buttons) const;

    /// Carries one action out on the engine's input (fed for the next frame). Quit does nothing
    /// here. Returns "" when it was fed, else a short sentence for the player saying why not
    /// ("breakButton is hidden").
    static std::string apply(Engine& engine, const TerminalAction& action);

private:
    std::string highlight_;
    std::vector<std::string> lastButtons_;
    std::optional<int> dragStartColumn_;
};
