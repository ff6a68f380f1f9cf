/*
 * Turns one terminal event into actions according to the scene's kind, and hands whatever a scene
 * does not claim to TerminalInput::map. Garage arrows change the highlight inside the shared
 * TerminalInput and return no action, while the other keys come back as Press or Hold actions. A
 * Hold carries only a target string, whose prefix applyHold later reads to choose between a key
 * and an on-screen control. Wheel targets pass through applyHold untouched and are read by
 * wheelDirection instead.
 */
#include "app/TerminalSceneKeys.h"

#include <algorithm>

#include "app/TerminalLabels.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"

namespace {
// The key and the number are the same for each hold, so the target string alone tells one from
// another.
TerminalAction hold(std::string target) {
    return {TerminalAction::Kind::Hold, Key::Left, 0, std::move(target)};
}
TerminalAction press(std::string target) {
    return {TerminalAction::Kind::Press, Key::Left, 0, std::move(target)};
}
bool has(const std::vector<std::string>& buttons, const std::string& name) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const std::string& b) { return TerminalLabels::lastName(b) == name; });
}
// Gives the full path of the first button whose last name matches, or "" when there is none, which
// a caller has to check before pressing it.
std::string pathOf(const std::vector<std::string>& buttons, const std::string& name) {
    for (const std::string& b : buttons)
        if (TerminalLabels::lastName(b) == name) return b;
    return "";
}
bool isTab(const std::string& path) { return TerminalLabels::lastName(path).starts_with("ShopTab"); }

std::vector<TerminalAction> garage(const TerminalEvent& event, const TerminalSceneKeys::Context& context,
                                   TerminalInput& input) {
    using K = TerminalEvent::Kind;
    const auto& buttons = context.base.buttons;
    switch (event.kind) {
        case K::Up:
        case K::Down:
        case K::Left:
        case K::Right: {
            auto entries = TerminalSceneKeys::garageEntries(buttons);
            // Without entries the clamp below would get an upper bound of -1, under its lower
            // bound, and there would be nothing to index.
            if (entries.empty()) return {};
            // The entries count as one list, so Up and Left both step back, Down and Right both
            // step forward.
            const int step = event.kind == K::Up || event.kind == K::Left ? -1 : +1;
            auto it = std::find(entries.begin(), entries.end(), input.highlighted(buttons));
            const int n = int(entries.size());
            // With no entry highlighted, the start lies just outside the list: of 5 entries, Down
            // goes from -1 to 0 and Up from 5 to 4.
            const int from = it == entries.end() ? (step > 0 ? -1 : n) : int(it - entries.begin());
            // Clamping stops the highlight at the ends instead of wrapping: Down on entry 4 of 5
            // asks for 5 and stays on 4.
            input.highlight(entries[size_t(std::clamp(from + step, 0, n - 1))]);
            return {};
        }
        case K::Tab:
        case K::BackTab: {
            std::vector<std::string> tabs;
            for (const std::string& b : buttons)
                if (isTab(b)) tabs.push_back(b);
            if (tabs.empty()) return {};
            const int n = int(tabs.size());
            const int step = event.kind == K::Tab ? 1 : -1;
            // The page number serves as an index into the tabs just collected, so the buttons must
            // list them in page order. With no page shown, Tab takes the first tab and Shift-Tab
            // the last.
            const int from = context.page < 0 ? (step > 0 ? -1 : n) : context.page;
            // Adding n before the second % keeps the index from going negative: with 3 tabs,
            // Shift-Tab on page 0 gives -1, then 2; Tab on page 2 gives 3, then 0.
            return {press(tabs[size_t(((from + step) % n + n) % n)])};
        }
        case K::Escape:
            // Cancel is asked first, so that Escape closes an open purchase dialogue rather than
            // leaving the garage behind it.
            if (has(buttons, "PurchaseCancel")) return {press(pathOf(buttons, "PurchaseCancel"))};
            if (has(buttons, "Button_Play")) return {press(pathOf(buttons, "Button_Play"))};
            return {};
        default:
            return input.map(event, context.base);
    }
}

std::vector<TerminalAction> openWorld(const TerminalEvent& event, const TerminalSceneKeys::Context& context,
                                      TerminalInput& input) {
    using K = TerminalEvent::Kind;
    switch (event.kind) {
        case K::Up:
            return {hold(TerminalSceneKeys::throttle)};
        case K::Down:
            return {hold(TerminalSceneKeys::reverse)};
        case K::Left:
            return {hold(TerminalSceneKeys::steerLeft)};
        case K::Right:
            return {hold(TerminalSceneKeys::steerRight)};
        case K::Char:
            switch (event.ch) {
                case 'w':
                case 'W':
                    return {hold(TerminalSceneKeys::throttle)};
                case 's':
                case 'S':
                    return {hold(TerminalSceneKeys::reverse)};
                case 'a':
                case 'A':
                    return {hold(TerminalSceneKeys::steerLeft)};
                case 'd':
                case 'D':
                    return {hold(TerminalSceneKeys::steerRight)};
                case ' ':
                    return {};  // no brake pad here: S is the brake
                default:
                    // Leaves only the inner switch; letters not claimed here go on to input.map at
                    // the end.
                    break;
            }
            break;
        default:
            break;
    }
    return input.map(event, context.base);
}

std::vector<TerminalAction> range(const TerminalEvent& event, const TerminalSceneKeys::Context& context,
                                  TerminalInput& input) {
    using K = TerminalEvent::Kind;
    switch (event.kind) {
        case K::Left:
            return {hold("control:AimL")};
        case K::Right:
            return {hold("control:AimR")};
        case K::Up:
            return {hold("control:AimUP")};
        case K::Down:
            return {hold("control:AimDOWN")};
        case K::Char:
            if (event.ch == ' ') {
                std::string fire = pathOf(context.base.buttons, "ShootBullet");
                // Space ends here even without a fire button, so it never reaches input.map in
                // this scene.
                return fire.empty() ? std::vector<TerminalAction>{}
                                    : std::vector<TerminalAction>{press(fire)};
            }
            break;
        default:
            break;
    }
    return input.map(event, context.base);
}
}  // namespace

// The match is exact and case-sensitive; any other name, an empty one included, gets the highway.
TerminalSceneKind terminalSceneKind(const std::string& sceneName) {
    if (sceneName == "Shop_Scene") return TerminalSceneKind::Garage;
    if (sceneName == "OpenWorldTest") return TerminalSceneKind::OpenWorld;
    if (sceneName == "ShootingRange") return TerminalSceneKind::Range;
    return TerminalSceneKind::Highway;
}

std::vector<TerminalAction> TerminalSceneKeys::map(TerminalSceneKind kind, const TerminalEvent& event,
                                                   const Context& context, TerminalInput& input) {
    switch (kind) {
        case TerminalSceneKind::Garage:
            return garage(event, context, input);
        case TerminalSceneKind::OpenWorld:
            return openWorld(event, context, input);
        case TerminalSceneKind::Range:
            return range(event, context, input);
        case TerminalSceneKind::Highway:
            break;
    }
    return input.map(event, context.base);
}

// Both the arrow keys and followHighlight use this list, so they agree on where the highlight may
// rest.
std::vector<std::string> TerminalSceneKeys::garageEntries(const std::vector<std::string>& buttons) {
    std::vector<std::string> out;
    for (const std::string& b : buttons) {
        const std::string name = TerminalLabels::lastName(b);
        if (isTab(b) || name == "Button_Play" || name == "ProcessPurchase" || name == "PurchaseCancel")
            continue;
        out.push_back(b);
    }
    return out;
}

void TerminalSceneKeys::followHighlight(TerminalSceneKind kind, const std::vector<std::string>& buttons,
                                        const std::string& preferred, TerminalInput& input) {
    if (kind != TerminalSceneKind::Garage) return;
    const std::string now = input.highlighted(buttons);
    // The purchase buttons are not entries, so without this return the steps below would pull the
    // highlight out of an open dialogue.
    if (TerminalLabels::role(now) == TerminalLabels::Role::Dialog) return;
    auto entries = garageEntries(buttons);
    // Before the garage's first frame no car is shown yet: wait for it rather than take the first.
    if (preferred.empty() || entries.empty() ||
        std::find(entries.begin(), entries.end(), now) != entries.end())
        return;
    for (const std::string& e : entries)
        if (TerminalLabels::lastName(e) == preferred) return input.highlight(e);
    input.highlight(entries.front());
}

std::string TerminalSceneKeys::applyHold(Engine& engine, const TerminalHold::Change& change) {
    const std::string& t = change.target;
    if (t.starts_with("key:")) {
        auto key = keyFromName(t.substr(4));
        // An unknown key name is reported on release as well as on press, unlike a missing control
        // below.
        if (!key) return "no key " + t.substr(4);
        // Refused only when it already is where it should go: nothing to tell the player.
        if (change.down)
            engine.input().pressKey(*key);
        else
            engine.input().releaseKey(*key);
        return "";
    }
    if (t.starts_with("control:")) {
        Object* o = engine.find(t.substr(8), true);
        // A control can vanish while it is held, so only a press on a missing one is reported.
        if (!o) return change.down ? t.substr(8) + " is not in this scene" : "";
        std::string error;
        Pointer& p = engine.input().pointer();
        if (change.down ? p.pointerDown(*o, &error) : p.pointerUp(*o, &error)) return "";
        // Letting go of a control that is gone or was never held is no news for the player.
        return change.down ? error : "";
    }
    // Wheel targets such as "wheel:-1" end here with no error, as does any other prefix.
    return "";
}

// Tests the same target strings that openWorld emits, both at one `now`, so the two sides are
// judged at the same instant.
int TerminalSceneKeys::wheelDirection(const TerminalHold& hold, double now) {
    return (hold.held(steerRight, now) ? 1 : 0) - (hold.held(steerLeft, now) ? 1 : 0);
}
