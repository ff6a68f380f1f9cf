#pragma once
#include <string>
#include <vector>

#include "app/TerminalHold.h"
#include "app/TerminalInput.h"

class Engine;

/// Which terminal picture and keys a scene gets, by the scene's name.
enum class TerminalSceneKind {
    Highway,    ///< "Game_Scene" and any scene without a view of its own (TerminalView)
    Garage,     ///< "Shop_Scene" (TerminalGarageView)
    OpenWorld,  ///< "OpenWorldTest" (TerminalOpenWorldView)
    Range,      ///< "ShootingRange" (TerminalRangeView)
};
TerminalSceneKind terminalSceneKind(const std::string& sceneName);

/// The keys of the garage, the open world and the range, on top of TerminalInput's (which the
/// highway uses alone, and which gives every scene Tab / Enter, a button's own key and Q):
///   garage      arrows move the highlight through the entries (everything but the tabs, the
///               exit and the purchase dialogue), Tab / Shift-Tab press the next / previous tab,
///               Escape cancels the purchase dialogue or else leaves by Button_Play
///   open world  W / Up and S / Down hold the pedals (the W and S keys), Left / Right (and A / D)
///               hold the wheel towards full lock; H honks (the hoot button's key)
///   range       the arrows hold the aims (AimL, AimR, AimUP, AimDOWN), Space fires
/// Held controls come out as Hold actions whose target names what the loop holds (TerminalHold):
/// "key:W", "wheel:-1", "control:AimL". Pure, like TerminalInput::map.
class TerminalSceneKeys {
public:
    static constexpr const char* throttle = "key:W";
    static constexpr const char* reverse = "key:S";
    static constexpr const char* steerLeft = "wheel:-1";
    static constexpr const char* steerRight = "wheel:+1";

    struct Context {
        TerminalInput::Context base;
        /// The garage page shown (0, 1, 2), -1 for none.
        int page = -1;
    };

    /// The actions one event asks for in a scene of that kind; moves `input`'s highlight.
    static std::vector<TerminalAction> map(TerminalSceneKind kind, const TerminalEvent& event,
                                           const Context& context, TerminalInput& input);

    /// The garage's entries, in scene order: the visible buttons that are no tab, no exit and
    /// not the purchase dialogue's.
    static std::vector<std::string> garageEntries(const std::vector<std::string>& buttons);

    /// Keeps the highlight where the scene's keys want it, after TerminalInput::syncButtons: in
    /// the garage on an entry or the dialogue (the entry `preferred`, the car shown, when it is
    /// one, else the first; nothing moves while `preferred` is "", before the garage's first
    /// frame), never on the exit, which Escape and its key press.
    static void followHighlight(TerminalSceneKind kind, const std::vector<std::string>& buttons,
                                const std::string& preferred, TerminalInput& input);

    /// Carries out one change of a held control on the engine's input ("key:W" down presses W,
    /// "control:AimL" up releases the pointer on AimL); wheel targets are the loop's (it turns
    /// the wheel with TerminalHold::wheelToward). "" when fed, else why not.
    static std::string applyHold(Engine& engine, const TerminalHold::Change& change);
    /// -1, 0 or +1: the way the held wheel keys turn at `now` (both held cancel out).
    static int wheelDirection(const TerminalHold& hold, double now);
};
