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
        Pause,      ///< pause or resume the run (TerminalPause)
        Hold,       ///< a key event for the held control `target` (TerminalHold; the loop's)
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
/// key-up, so Space toggles), P pauses and resumes a run, Escape does too while a run goes on or
/// is paused and is the device's back key elsewhere, Tab / Shift-Tab move the highlight over the
/// visible buttons, Enter clicks the highlighted one, a button's own key (TerminalLabels: 1 Play,
/// 4 Garage, h Horn, ...) clicks it, Q quits. The mapping itself touches neither the terminal nor
/// the engine; apply() carries actions out.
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
        /// A run goes on (not the home screen, not ended): Escape pauses it.
        bool running = false;
        /// The run is paused: Escape resumes it.
        bool paused = false;
    };

    /// The actions one event asks for (none for keys that mean nothing). Moves the highlight
    /// and remembers where a mouse drag began.
    std::vector<TerminalAction> map(const TerminalEvent& event, const Context& context);

    /// Follows the list of visible buttons as screens change: when buttons appear that weren't
    /// there at the last call (a new screen, panel or dialog), the highlight moves to a dialog's
    /// close among them; else to the one that carries the game on (Play, Restart); else, unless
    /// it rests on such a control, to the first of them that is not a control of the run itself
    /// (Horn, Pause); else it stays. A choice of a panel over everything (the languages) comes
    /// before a dialog's close. When the highlighted button goes, a choice or a dialog's close
    /// still showing takes the highlight; else it goes back to where it was before the panel that
    /// held it opened.
    void syncButtons(const std::vector<std::string>& buttons);
    /// While driving (the open world, the range) a new screen's menu controls don't take the
    /// highlight, so Enter never leaves the scene or swaps the controls by chance; a dialog's
    /// close and what carries the game on still do, and Tab still moves it anywhere.
    void setDriving(bool driving) { driving_ = driving; }
    /// The highlighted button's path: the one last moved to while it is visible, else the first
    /// visible one that carries the game on; "" when there is none (in a run, so that Enter never
    /// honks by chance).
    std::string highlighted(const std::vector<std::string>& buttons) const;
    /// Moves the highlight to the button at `path` (the scene views' own lists).
    void highlight(const std::string& path) { highlight_ = path; }

    /// Carries one action out on the engine's input (fed for the next frame). Pause, Hold and Quit are
    /// the play loop's and do nothing here. Returns "" when it was fed, else a short sentence for the player
    /// saying why not
    /// ("breakButton is hidden").
    static std::string apply(Engine& engine, const TerminalAction& action);

private:
    // The language panel stays open after a choice: the highlight moves to its close, the
    // button beside the choices that is no choice.
    void afterChoice(const std::string& pressed, const std::vector<std::string>& buttons);

    std::string highlight_;
    // The highlight before a new panel's buttons took it, to go back to when the panel closes.
    std::string before_;
    std::vector<std::string> panel_;
    std::vector<std::string> lastButtons_;
    bool driving_ = false;
    std::optional<int> dragStartColumn_;
};
