#include "app/TerminalInput.h"

#include <algorithm>
#include <cctype>

#include "app/TerminalLabels.h"
#include "platform/Engine.h"
#include "platform/Pointer.h"

namespace {
// Columns a mouse drag must cover to count as a swipe; a shorter one is a click and does nothing.
constexpr int kDragColumns = 2;

TerminalAction tap(Key key) { return {TerminalAction::Kind::TapKey, key, 0, ""}; }
TerminalAction swipe(int direction) { return {TerminalAction::Kind::Swipe, Key::Left, direction, ""}; }
TerminalAction press(std::string target) {
    return {TerminalAction::Kind::Press, Key::Left, 0, std::move(target)};
}
TerminalAction simple(TerminalAction::Kind kind) { return {kind, Key::Left, 0, ""}; }
}  // namespace

namespace {
// The run's own controls are pressed by their keys; a new screen never highlights them.
bool runControl(const std::string& path) { return TerminalLabels::role(path) == TerminalLabels::Role::InRun; }
bool dialogControl(const std::string& path) {
    return TerminalLabels::role(path) == TerminalLabels::Role::Dialog;
}
bool choiceControl(const std::string& path) {
    return TerminalLabels::role(path) == TerminalLabels::Role::Choice;
}
}  // namespace

void TerminalInput::syncButtons(const std::vector<std::string>& buttons) {
    std::vector<std::string> fresh;
    for (auto& b : buttons)
        if (std::find(lastButtons_.begin(), lastButtons_.end(), b) == lastButtons_.end()) fresh.push_back(b);
    // What the game opens by itself over a screen (the daily reward) leaves Play or Restart
    // highlighted; a panel the player opened from another control takes the highlight.
    // A dialog holds the game still until it is closed, so its close comes first of all.
    // A panel of choices over everything (the languages) comes before even that. When the
    // highlighted control goes (a panel closed), a choice or a dialog's close still showing takes
    // the highlight back.
    const bool onGoesOn = TerminalLabels::goesOn(highlighted(buttons));
    const bool lost =
        !highlight_.empty() && std::find(buttons.begin(), buttons.end(), highlight_) == buttons.end();
    // Else it goes back to where it was before the panel took it (the control that opened it).
    const std::vector<std::string>& claim = lost ? buttons : fresh;
    auto shows = [&](const std::string& b) {
        return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
    };
    const std::string was = highlight_;
    if (auto choice = std::find_if(claim.begin(), claim.end(), choiceControl); choice != claim.end())
        highlight_ = *choice;
    else if (auto dialog = std::find_if(claim.begin(), claim.end(), dialogControl); dialog != claim.end())
        highlight_ = *dialog;
    else if (auto go = std::find_if(fresh.begin(), fresh.end(), TerminalLabels::goesOn); go != fresh.end())
        highlight_ = *go;
    else if (auto first = std::find_if_not(fresh.begin(), fresh.end(), runControl);
             first != fresh.end() && !onGoesOn && !driving_)
        highlight_ = *first;
    else if (lost && shows(before_) && std::find(panel_.begin(), panel_.end(), was) != panel_.end())
        highlight_ = before_;
    if (highlight_ != was && !lost && shows(was)) before_ = was, panel_ = fresh;
    lastButtons_ = buttons;
}

void TerminalInput::afterChoice(const std::string& pressed, const std::vector<std::string>& buttons) {
    if (!choiceControl(pressed)) return;
    const std::string panel = pressed.substr(0, pressed.rfind('/') + 1);
    for (const std::string& b : buttons)
        if (!choiceControl(b) && b.starts_with(panel) && b.find('/', panel.size()) == std::string::npos) {
            highlight_ = b;
            return;
        }
}

std::string TerminalInput::highlighted(const std::vector<std::string>& buttons) const {
    if (std::find(buttons.begin(), buttons.end(), highlight_) != buttons.end()) return highlight_;
    auto go = std::find_if(buttons.begin(), buttons.end(), TerminalLabels::goesOn);
    return go != buttons.end() ? *go : "";
}

std::vector<TerminalAction> TerminalInput::map(const TerminalEvent& event, const Context& context) {
    using K = TerminalEvent::Kind;
    const auto& buttons = context.buttons;
    auto moveHighlight = [&](int step) {
        if (buttons.empty()) return;
        auto it = std::find(buttons.begin(), buttons.end(), highlighted(buttons));
        int n = int(buttons.size());
        // From no highlight, Tab goes to the first button and Shift-Tab to the last.
        int from = it == buttons.end() ? (step > 0 ? -1 : n) : int(it - buttons.begin());
        int i = (from + step + n) % n;
        highlight_ = buttons[size_t(i)];
    };
    switch (event.kind) {
        case K::Left:
            return {tap(Key::Left)};
        case K::Right:
            return {tap(Key::Right)};
        case K::Up:
        case K::Down:
            return {};
        case K::Escape:
            // In a run the back key would leave the game (it quits on a phone): Escape pauses.
            if (context.running || context.paused) return {simple(TerminalAction::Kind::Pause)};
            return {tap(Key::Escape)};
        case K::Tab:
            moveHighlight(+1);
            return {};
        case K::BackTab:
            moveHighlight(-1);
            return {};
        case K::Enter: {
            std::string target = highlighted(buttons);
            if (target.empty()) return {};
            afterChoice(target, buttons);
            return {press(target)};
        }
        case K::MouseDown:
            dragStartColumn_ = event.column;
            return {};
        case K::MouseUp: {
            if (!dragStartColumn_) return {};
            int dx = event.column - *dragStartColumn_;
            dragStartColumn_.reset();
            if (dx <= -kDragColumns) return {swipe(-1)};
            if (dx >= kDragColumns) return {swipe(+1)};
            return {};
        }
        case K::Char:
            break;
    }
    switch (event.ch) {
        case 'a':
        case 'A':
            return {swipe(-1)};
        case 'd':
        case 'D':
            return {swipe(+1)};
        case ' ':
            return {
                simple(context.brakeHeld ? TerminalAction::Kind::BrakeUp : TerminalAction::Kind::BrakeDown)};
        case 'q':
        case 'Q':
            return {simple(TerminalAction::Kind::Quit)};
        case 'p':
        case 'P':
            if (context.running || context.paused) return {simple(TerminalAction::Kind::Pause)};
            return {};
        case '\t':
            moveHighlight(+1);
            return {};
        case '\n':
        case '\r': {
            std::string target = highlighted(buttons);
            if (target.empty()) return {};
            return {press(target)};
        }
        default:
            break;
    }
    // A button's own key: the first visible button that has it.
    if (event.ch > 0 && event.ch < 128) {
        char key = char(std::tolower(event.ch));
        for (const std::string& b : buttons)
            if (TerminalLabels::key(b) == key) {
                highlight_ = b;
                afterChoice(b, buttons);
                return {press(b)};
            }
    }
    return {};
}

std::string TerminalInput::apply(Engine& engine, const TerminalAction& action) {
    Input& input = engine.input();
    std::string error;
    switch (action.kind) {
        case TerminalAction::Kind::TapKey:
            // Refused only while the key is held, which a tap never leaves it.
            input.tapKey(action.key);
            return "";
        case TerminalAction::Kind::Swipe: {
            Vec2 centre{Input::screenWidthPx / 2, Input::screenHeightPx / 2};
            float dir = action.direction < 0 ? -1.0f : 1.0f;
            // Each phase lands in a frame of its own, so the three are seen over three frames.
            if (!input.touch(0, TouchPhase::Began, centre, &error) ||
                !input.touch(0, TouchPhase::Moved, centre + Vec2{dir * 50, 0}, &error) ||
                !input.touch(0, TouchPhase::Ended, centre + Vec2{dir * 100, 0}, &error))
                return "swipe: " + error;
            return "";
        }
        case TerminalAction::Kind::BrakeDown:
        case TerminalAction::Kind::BrakeUp: {
            Object* pad = engine.find(brakeControl, true);
            if (!pad) return "no brake control in this scene";
            Pointer& p = input.pointer();
            bool ok = action.kind == TerminalAction::Kind::BrakeDown ? p.pointerDown(*pad, &error)
                                                                     : p.pointerUp(*pad, &error);
            if (ok) return "";
            return !pad->activeInHierarchy() ? "the brake is not on screen now" : error;
        }
        case TerminalAction::Kind::Press: {
            Object* o = engine.find(action.target, true);
            if (!o) return action.target + " is gone";
            if (!input.pointer().press(*o, &error)) return error;
            return "";
        }
        case TerminalAction::Kind::Pause:
        case TerminalAction::Kind::Hold:
        case TerminalAction::Kind::Quit:
            return "";
    }
    return "";
}
