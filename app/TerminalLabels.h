#pragma once
#include <span>
#include <string>

/// What the terminal calls the game's controls and labels: one table from a button's object name
/// to the label a player reads ("Play", "Garage", "Horn") and the key that presses it, and one
/// from a text label's object name to what it shows ("run_curreny_text" is "Run coins"). The
/// game's own texts, the labels' values, are not in it; they show as the game writes them.
///
/// A control keeps its key on every screen, so opening a panel never moves another control to
/// a different key. Controls that are never on screen together may share one (Play and Restart
/// are both 1); a new control takes a key no other control has. A control the table doesn't
/// know shows by its object name, without a key.
class TerminalLabels {
public:
    /// What a control is to the highlight (TerminalInput) and to the screen (TerminalView).
    enum class Role {
        Menu,    ///< a screen's or panel's control
        GoesOn,  ///< carries the game on (Play, Restart): the default on a new screen
        Dialog,  ///< closes a dialog that holds the game still: takes the highlight when it shows
        Choice,  ///< one of the choices of a panel over everything (the languages): takes the
                 ///< highlight before a dialog's close, and its panel goes over the road
        InRun,   ///< the run's own (Horn, Pause): pressed by its key, never highlighted by itself
    };
    struct Control {
        const char* name;   ///< the button object's name, as the scene names it
        const char* label;  ///< what the player reads
        char key;  ///< the key that presses it: a digit, a lower-case letter or a sign ('!', '['); 0 for none
        Role role;
    };

    /// Every row of the table, in its order (for checks that keys stay apart).
    static std::span<const Control> controls();
    /// The row for a button by its object path (its last name is looked up); nullptr when the
    /// table has none.
    static const Control* find(const std::string& path);
    /// The control's label, or its object name when the table doesn't know it.
    static std::string label(const std::string& path);
    /// The control's key, or 0 when it has none.
    static char key(const std::string& path);
    /// What a text label shows, by its object path ("Run coins"), or its object name when the table
    /// doesn't know it; "" for a text the panel leaves out (a button's caption its label says).
    static std::string text(const std::string& path);
    /// The control's role; Menu for a control the table doesn't know.
    static Role role(const std::string& path);
    /// Whether the control carries the game on (Play, Restart).
    static bool goesOn(const std::string& path) { return role(path) == Role::GoesOn; }
    /// The last name of an object path ("Canvas/HomeScreen/play_button" -> "play_button").
    static std::string lastName(const std::string& path);
};
