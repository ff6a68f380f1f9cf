#include "app/TerminalPlay.h"

#include <curses.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/TerminalGarageView.h"
#include "app/TerminalHold.h"
#include "app/TerminalInput.h"
#include "app/TerminalOpenWorldView.h"
#include "app/TerminalPause.h"
#include "app/TerminalRangeView.h"
#include "app/TerminalRunSummary.h"
#include "app/TerminalSceneKeys.h"
#include "app/TerminalView.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Pointer.h"
#include "platform/RenderState.h"

namespace {

constexpr size_t kNoticeLines = 6;
// How long a refusal ("the brake is not on screen now") stays on screen.
constexpr double kStatusSeconds = 3;

// Signal handlers can only see globals. The screen is up while cursesUp is set.
volatile std::sig_atomic_t stopRequested = 0;  // the signal that asked to stop, or 0
volatile std::sig_atomic_t cursesUp = 0;

void restoreTerminal() {
    if (!cursesUp) return;
    cursesUp = 0;
    endwin();
}

void onStopSignal(int sig) { stopRequested = sig; }

// A crash leaves no chance to unwind: put the terminal back, then die of the same signal.
void onCrashSignal(int sig) {
    restoreTerminal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Installs the handlers for one run and puts the previous ones back afterwards.
class SignalGuard {
public:
    SignalGuard() {
        static bool atexitDone = false;
        if (!atexitDone) std::atexit(restoreTerminal);
        atexitDone = true;
        stopRequested = 0;
        install(SIGINT, onStopSignal, 0);
        install(SIGTERM, onStopSignal, 1);
        install(SIGSEGV, onCrashSignal, 2);
        install(SIGABRT, onCrashSignal, 3);
        install(SIGBUS, onCrashSignal, 4);
        install(SIGFPE, onCrashSignal, 5);
    }
    ~SignalGuard() {
        const int sigs[] = {SIGINT, SIGTERM, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
        for (int i = 0; i < 6; ++i) sigaction(sigs[i], &old_[i], nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    void install(int sig, void (*handler)(int), int slot) {
        struct sigaction sa {};
        sa.sa_handler = handler;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, &old_[slot]);
    }
    struct sigaction old_[6]{};
};

// The curses screen for one run: raw-ish keys, no echo, no cursor, non-blocking reads.
class CursesScreen {
public:
    explicit CursesScreen(SCREEN* s) : screen_(s) {
        cursesUp = 1;
        set_term(s);
        cbreak();  // Ctrl-C still raises SIGINT
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        set_escdelay(25);  // Escape alone must not wait a second for an arrow-key sequence
        curs_set(0);
        mouseinterval(0);
        mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED, nullptr);
        if (has_colors()) {
            start_color();
            use_default_colors();
            init_pair(1, COLOR_YELLOW, -1);
            init_pair(2, COLOR_RED, -1);
            init_pair(3, COLOR_GREEN, -1);
            init_pair(4, COLOR_CYAN, -1);
            init_pair(5, COLOR_BLUE, -1);
            init_pair(6, COLOR_MAGENTA, -1);
        }
    }
    ~CursesScreen() {
        restoreTerminal();
        delscreen(screen_);
    }
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

private:
    SCREEN* screen_;
};

attr_t attributeOf(char style) {
    switch (style) {
        case 'Y':
            return COLOR_PAIR(1) | A_BOLD;
        case 'y':
            return COLOR_PAIR(1);
        case 'R':
            return COLOR_PAIR(2) | A_BOLD;
        case 'G':
            return COLOR_PAIR(3) | A_BOLD;
        case 'C':
            return COLOR_PAIR(4);
        case 'B':
            return COLOR_PAIR(5) | A_BOLD;
        case 'M':
            return COLOR_PAIR(6) | A_BOLD;
        case 'W':
            return A_BOLD;
        case 'H':
            return A_REVERSE;
        case 'D':
            return A_DIM;
        default:
            return A_NORMAL;
    }
}

void show(const TerminalScreen& s) {
    erase();
    for (int r = 0; r < s.height; ++r) {
        const std::string& line = s.lines[size_t(r)];
        const std::string& style = s.styles[size_t(r)];
        for (int c = 0; c < s.width;) {
            int end = c;
            while (end < s.width && style[size_t(end)] == style[size_t(c)]) ++end;
            attrset(attributeOf(style[size_t(c)]));
            // The bottom-right cell reports an error (the cursor can't move past it) but is drawn.
            mvaddnstr(r, c, line.c_str() + c, end - c);
            c = end;
        }
    }
    attrset(A_NORMAL);
    refresh();
}

// One curses key code as a terminal event; false for codes that mean nothing here.
bool translate(int ch, TerminalEvent& out) {
    using K = TerminalEvent::Kind;
    switch (ch) {
        case KEY_LEFT:
            out = TerminalEvent::key(K::Left);
            return true;
        case KEY_RIGHT:
            out = TerminalEvent::key(K::Right);
            return true;
        case KEY_UP:
            out = TerminalEvent::key(K::Up);
            return true;
        case KEY_DOWN:
            out = TerminalEvent::key(K::Down);
            return true;
        case '\t':
            out = TerminalEvent::key(K::Tab);
            return true;
        case KEY_BTAB:
            out = TerminalEvent::key(K::BackTab);
            return true;
        case '\n':
        case '\r':
        case KEY_ENTER:
            out = TerminalEvent::key(K::Enter);
            return true;
        case 27:
            out = TerminalEvent::key(K::Escape);
            return true;
        case KEY_MOUSE: {
            MEVENT m;
            if (getmouse(&m) != OK) return false;
            if (m.bstate & BUTTON1_PRESSED) {
                out = TerminalEvent::mouse(K::MouseDown, m.x);
                return true;
            }
            if (m.bstate & BUTTON1_RELEASED) {
                out = TerminalEvent::mouse(K::MouseUp, m.x);
                return true;
            }
            return false;
        }
        default:
            if (ch >= 32 && ch < 127) {
                out = TerminalEvent::character(ch);
                return true;
            }
            return false;
    }
}

bool brakeHeld(Engine& engine) {
    Object* pad = engine.find(TerminalInput::brakeControl, true);
    return pad && engine.input().pointer().isHeld(*pad);
}

// A run goes on: the scene has a run end, and neither the home screen nor the end of a run is up.
bool running(const Engine& engine) {
    auto state = TerminalView::stateOf(engine);
    auto is = [&](const char* k, const char* v) {
        auto it = state.find(k);
        return it != state.end() && it->second == v;
    };
    return is("endgame", "false") && !is("home", "true");
}

// The game holds time still itself (a dialog, a game over): nothing for a pause to stop.
bool gameHeld(const Engine& engine) { return engine.time().timeScale == 0; }

// The visible buttons in the order Tab walks them: the highway's panel order, so the highlight
// moves down the list the player reads; scene order in the other scenes' views.
std::vector<std::string> tabOrder(TerminalSceneKind kind, const Engine& engine) {
    std::vector<std::string> buttons = TerminalView::visibleButtons(engine);
    return kind == TerminalSceneKind::Highway ? TerminalView::panelOrder(std::move(buttons)) : buttons;
}

// The picture of the scene: its own view, the highway's for any other.
TerminalScreen drawScene(TerminalSceneKind kind, const Engine& engine, const TerminalView::Frame& f) {
    switch (kind) {
        case TerminalSceneKind::Garage:
            return TerminalGarageView::draw(engine, f);
        case TerminalSceneKind::OpenWorld:
            return TerminalOpenWorldView::draw(engine, f);
        case TerminalSceneKind::Range:
            return TerminalRangeView::draw(engine, f);
        case TerminalSceneKind::Highway:
            break;
    }
    return TerminalView::draw(engine, f);
}

}  // namespace

void TerminalPlay::Sink::write(const Record& record) {
    auto first = [&] { return record.fields.empty() ? std::string() : record.fields[0]; };
    std::string line;
    if (record.kind == "quit")
        p_.quitRequested_ = true;
    else if (record.kind == "log")
        line = first();
    else if (record.kind == "error")
        line = "error: " + first();
    else if (record.kind == "open")
        line = "open " + first();
    else if (record.kind == "vibrate")
        line = "(the phone vibrates)";
    if (line.empty()) return;  // sounds and score reports would drown the log
    p_.notices_.push_back(std::move(line));
    while (p_.notices_.size() > kNoticeLines) p_.notices_.pop_front();
}

int TerminalPlay::run(Engine& engine, std::ostream& err) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        err << "taxi play: needs a terminal (standard input and output are redirected; run it in a terminal "
               "window)"
            << std::endl;
        return 2;
    }
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        const char* term = std::getenv("TERM");
        err << "taxi play: can't use this terminal (TERM=" << (term ? term : "")
            << "); try TERM=xterm-256color" << std::endl;
        return 2;
    }
    SignalGuard signals;
    CursesScreen curses(screen);
    engine.onSceneLoaded = [this](const Scene& s) {
        notices_.push_back("scene " + s.name());
        while (notices_.size() > kNoticeLines) notices_.pop_front();
    };

    using Clock = std::chrono::steady_clock;
    TerminalInput input;
    TerminalPause pause;
    TerminalRunSummary runEnd;
    std::string status;
    Clock::time_point statusUntil{};
    auto refuse = [&](const std::string& why) {
        if (why.empty()) return;
        status = why;
        statusUntil = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(kStatusSeconds));
    };
    // Held keys (the open world's pedals and wheel, the range's aims) on the wall clock.
    const Clock::time_point start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    TerminalHold hold;
    float wheel = 0;
    std::string sceneName = engine.scene().name();
    double lastFrame = seconds();
    Clock::time_point next = Clock::now();
    while (!stopRequested && !quitRequested_) {
        // A new scene lets go of what the last one held: its controls are gone.
        if (engine.scene().name() != sceneName) {
            sceneName = engine.scene().name();
            for (const TerminalHold::Change& c : hold.releaseAll()) TerminalSceneKeys::applyHold(engine, c);
            wheel = 0;
        }
        const TerminalSceneKind kind = terminalSceneKind(sceneName);
        int width = 0, height = 0;
        getmaxyx(stdscr, height, width);
        // A run doesn't go on unseen: too small a terminal pauses it until the player resumes.
        // The open world and the range run on too, so they pause the same way (P resumes).
        const bool driving = kind == TerminalSceneKind::OpenWorld || kind == TerminalSceneKind::Range;
        const int minWidth = driving ? TerminalOpenWorldView::minWidth : TerminalView::minWidth;
        const int minHeight = driving ? TerminalOpenWorldView::minHeight : TerminalView::minHeight;
        if ((width < minWidth || height < minHeight) && (running(engine) || (driving && !gameHeld(engine))))
            pause.hold(engine);

        // Keys first: what they feed is seen from the frame that follows.
        std::vector<std::string> buttons = tabOrder(kind, engine);
        input.setDriving(kind == TerminalSceneKind::OpenWorld || kind == TerminalSceneKind::Range);
        input.syncButtons(buttons);
        TerminalSceneKeys::followHighlight(kind, buttons, TerminalGarageView::shownCarEntry(engine), input);
        bool quit = false;
        for (int ch = getch(); ch != ERR && !quit; ch = getch()) {
            TerminalEvent event;
            if (!translate(ch, event)) continue;
            TerminalSceneKeys::Context context{
                {buttons, brakeHeld(engine), running(engine), pause.paused(engine)},
                kind == TerminalSceneKind::Garage ? TerminalGarageView::shownPage(engine) : -1};
            for (const TerminalAction& a : TerminalSceneKeys::map(kind, event, context, input)) {
                if (a.kind == TerminalAction::Kind::Quit) quit = true;
                if (a.kind == TerminalAction::Kind::Pause) refuse(pause.toggle(engine));
                if (a.kind == TerminalAction::Kind::Hold) hold.press(a.target, seconds());
                refuse(TerminalInput::apply(engine, a));
            }
        }
        if (quit) break;
        const double heldAt = seconds();
        for (const TerminalHold::Change& c : hold.update(heldAt))
            refuse(TerminalSceneKeys::applyHold(engine, c));
        if (kind == TerminalSceneKind::OpenWorld) {
            wheel = TerminalHold::wheelToward(wheel, TerminalSceneKeys::wheelDirection(hold, heldAt),
                                              heldAt - lastFrame);
            engine.input().setWheelAngle(wheel);
        }
        lastFrame = heldAt;

        int fps = engine.render().targetFrameRate() > 0 ? engine.render().targetFrameRate() : 30;
        engine.frame(1.0 / fps);
        pause.follow(engine);
        runEnd.follow(engine);

        TerminalView::Frame f;
        getmaxyx(stdscr, f.height, f.width);
        f.paused = pause.paused(engine) && !runEnd.ended;
        if (runEnd.ended) f.runEnd = runEnd;
        const TerminalSceneKind shownKind = terminalSceneKind(engine.scene().name());
        buttons = tabOrder(shownKind, engine);
        input.setDriving(shownKind == TerminalSceneKind::OpenWorld || shownKind == TerminalSceneKind::Range);
        input.syncButtons(buttons);
        TerminalSceneKeys::followHighlight(shownKind, buttons, TerminalGarageView::shownCarEntry(engine),
                                           input);
        f.highlighted = input.highlighted(buttons);
        f.brakeHeld = brakeHeld(engine);
        f.notices.assign(notices_.begin(), notices_.end());
        if (Clock::now() < statusUntil) f.status = status;
        f.locale = engine.localization().selectedLocale();
        show(drawScene(terminalSceneKind(engine.scene().name()), engine, f));

        // Real time: one frame per tick; a tick that ran late starts the count again rather
        // than rushing frames to catch up.
        auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        next += tick;
        auto now = Clock::now();
        if (now > next + tick)
            next = now;
        else
            std::this_thread::sleep_until(next);
    }
    engine.onSceneLoaded = nullptr;
    // Stopped by a signal: the shell's usual status for it (130 for Ctrl-C).
    return stopRequested ? 128 + int(stopRequested) : 0;
}
