#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/TerminalRunSummary.h"

class Engine;
class Object;

/// A drawn terminal screen: `height` lines of exactly `width` characters (ASCII only), and for
/// every character a style letter in the same place:
///   ' ' plain   'Y' the taxi   'y' coins   'R' red (obstacles, red lights, the chase, errors)
///   'G' green (green lights, cooler boxes)   'C' traffic   'B' the police   'M' ability pickups
///   'W' headings   'H' highlighted (the selected button, the held brake)   'D' dim (road marks)
struct TerminalScreen {
    int width = 0;
    int height = 0;
    std::vector<std::string> lines;
    std::vector<std::string> styles;
};

/// The terminal's picture of the highway: a pure function from the scene's readable state (the
/// objects by tag with their world positions, the interface texts, the visible buttons, the
/// components' `state` fields) to text. Left: a top-down view of the road ahead, five lanes,
/// forward up, the taxi one row above the road's last, the rows scaled to the terminal's height
/// so that the road shows aheadUnits in front of the taxi. Below the road a one-line legend of
/// its symbols, then the keys. Right: the run's figures, the brake prompt, the buttons by their
/// player-facing labels with their keys (TerminalLabels), the interface texts and the game's
/// recent log lines; a wide terminal puts the texts and the log in a second column, a narrow one
/// lists the buttons in two columns when one doesn't hold them. Boxes over the road for the home
/// screen, the end of a run (its figures: TerminalRunSummary), a pause, a dialog and the language
/// panel; the loading cover blanks the road and says how long it has left.
/// What the scene holds is drawn by its tag, so new content shows without changes here.
class TerminalView {
public:
    static constexpr int minWidth = 40;
    static constexpr int minHeight = 20;
    /// World units of road shown ahead of the taxi at any height: 1.6 s at 40 units a second,
    /// so three lane changes fit in what a player sees coming at top speed.
    static constexpr float aheadUnits = 64;
    /// Side panels at least this wide split into two columns.
    static constexpr int twoColumnPanel = 80;

    /// What the play loop knows that the scene doesn't.
    struct Frame {
        int width = 80;
        int height = 24;
        /// Path of the highlighted button ("" for none).
        std::string highlighted;
        /// The player holds the brake (Space toggled it down).
        bool brakeHeld = false;
        /// The run is paused (TerminalPause).
        bool paused = false;
        /// The figures of the run that ended, as the loop took them at the frame it ended; when
        /// absent they are read from the scene as it is now.
        std::optional<TerminalRunSummary> runEnd;
        /// The game's latest log lines, oldest first.
        std::vector<std::string> notices;
        /// Why the player's last input was refused ("" when it wasn't).
        std::string status;
        /// The selected language's code ("en"; Localization, engine-wide), "" when not known.
        std::string locale;
    };

    /// Draws the engine's current scene into a screen of frame.width x frame.height. A screen
    /// smaller than minWidth x minHeight gets a message asking for a larger one instead (the play
    /// loop pauses the run meanwhile).
    static TerminalScreen draw(const Engine& engine, const Frame& frame);

    /// Paths of the buttons a player can press now (active, enabled, interactable), in scene
    /// order: the buttons the panel lists.
    static std::vector<std::string> visibleButtons(const Engine& engine);

    /// The buttons in the order the panel lists them, which Tab follows on the highway: a
    /// panel's choices and a dialog's close first, then by key (digits, letters, signs), those
    /// without a key last; scene order among equals.
    static std::vector<std::string> panelOrder(std::vector<std::string> buttons);

    /// "LOADING 1.4 s" while the scene's loading cover shows (with " (held)" while the game holds
    /// time still, which the cover waits out), else "". The other scenes' views put it in their
    /// title row.
    static std::string coverNote(const Engine& engine);

    /// The `state` fields of every live component of the scene (the first writer of a field
    /// wins), as the driver's `state` command reads them.
    static std::map<std::string, std::string> stateOf(const Engine& engine);

    /// Screen row of the taxi (its nose is the row above) on a screen of that height.
    static int carRow(int screenHeight);
    /// World units along the road that one screen row covers on a screen of that height.
    static float unitsPerRow(int screenHeight);
    /// Screen column of the centre of world x (lane x = -5, -2.5, 0, 2.5, 5) for a screen of
    /// that width.
    static int columnOf(float worldX, int screenWidth);
};
