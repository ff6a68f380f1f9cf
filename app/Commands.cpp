/*
 * Defines the script language as a table with one row for each command, and checks split lines
 * against it. validate() finds the row by name, bounds the argument count with it and then tests
 * the arguments' form; parse() and check() both go through validate(), so what they return has
 * passed those tests. The tables are constant and no call leaves state behind. A line checker
 * returns nullopt for a good line and a message for a bad one, while the number parsers return
 * nullopt for a failure.
 */
#include "app/Commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Commands {
namespace {

// Usage lines double as the help text, so they are written for a reader of `--help`.
constexpr Row rows[] = {
    {Op::Frames, "frames", 1, 1, "frames N", -1, "run N frames"},
    {Op::Wait, "wait", 1, 1, "wait S", -1, "run frames for S unscaled seconds"},
    {Op::Until, "until", 3, 5, "until CMD ARGS... VALUE [MAX]", -1,
     "run frames until the check's last field equals VALUE"},
    {Op::Press, "press", 1, 1, "press NAME", -1, "click a button by object name"},
    {Op::Down, "down", 1, 1, "down NAME", -1, "hold a control"},
    {Op::Up, "up", 1, 1, "up NAME", -1, "release a control"},
    {Op::Key, "key", 1, 1, "key K", -1, "press and release a key"},
    {Op::KeyDown, "keydown", 1, 1, "keydown K", -1, "hold a key"},
    {Op::KeyUp, "keyup", 1, 1, "keyup K", -1, "release a key"},
    {Op::Touch, "touch", 3, 4, "touch [ID] begin|move|stay|end|cancel X Y", -1,
     "touch phase of finger ID (default 0) at pixel X Y"},
    {Op::Swipe, "swipe", 1, 1, "swipe left|right", -1,
     "a 100-pixel drag over 3 frames from the screen centre"},
    {Op::Wheel, "wheel", 1, 1, "wheel DEG", -1, "set the on-screen steering wheel angle"},
    {Op::Pedal, "pedal", 2, 2, "pedal NAME down|up", -1, "hold or release a pedal"},
    {Op::Picker, "picker", 2, 2, "picker NAME RRGGBBAA", -1, "set a colour picker"},
    {Op::Text, "text", 2, 2, "text NAME VALUE", -1, "type into an input field"},
    {Op::Slider, "slider", 2, 2, "slider NAME VALUE", -1, "set a slider"},
    {Op::Clock, "clock", 1, 1, "clock ISO8601|+SECONDS", -1, "set or advance the device's local clock"},
    {Op::SetPref, "setpref", 3, 3, "setpref KEY int|float|text VALUE", -1, "set a stored value"},
    {Op::Load, "load", 1, 1, "load SCENE", -1, "load a scene by name"},
    {Op::Seed, "seed", 1, 1, "seed N", -1, "reseed the random generator"},
    {Op::Print, "print", 1, 1, "print NAME", 1, "prints text<TAB>NAME<TAB>value"},
    {Op::Active, "active", 1, 1, "active NAME", 1, "prints active<TAB>NAME<TAB>true|false|absent"},
    {Op::Pose, "pose", 1, 1, "pose NAME", 1,
     "prints pose<TAB>NAME<TAB>x,y,z<TAB>yaw,pitch,roll<TAB>sx,sy,sz (world)"},
    {Op::Colour, "colour", 1, 1, "colour NAME", 1,
     "prints colour<TAB>NAME<TAB>RRGGBBAA (image, text or picker)"},
    {Op::Material, "material", 2, 2, "material NAME PROP", 2, "prints material<TAB>NAME<TAB>PROP<TAB>value"},
    {Op::Texts, "texts", 0, 0, "texts", -1, "prints text<TAB>PATH<TAB>value for every active text label"},
    {Op::Buttons, "buttons", 0, 0, "buttons", -1,
     "prints button<TAB>PATH<TAB>OPERATION for every active, interactable button"},
    {Op::Tagged, "tagged", 1, 1, "tagged TAG", -1,
     "prints tagged<TAB>TAG<TAB>PATH<TAB>x,y,z for every active object with that tag"},
    {Op::Prefs, "prefs", 0, 0, "prefs", -1,
     "prints pref<TAB>KEY<TAB>int|float|text<TAB>VALUE for every key, sorted"},
    {Op::Pref, "pref", 1, 1, "pref KEY", 1, "prints the same for one key, or pref<TAB>KEY<TAB>absent"},
    {Op::State, "state", 0, 1, "state [FIELD]", 1,
     "prints state<TAB>FIELD<TAB>VALUE: scene, timescale, frame, time, run state (or one FIELD)"},
    {Op::Expect, "expect", 3, 4, "expect CMD ARGS... VALUE", -1,
     "fail the run unless the check's last field equals VALUE"},
};

// Matched exactly, case included. The same names are written out by hand in validate()'s key
// message and in the help text, so a new key has to be added in those places too.
constexpr std::string_view keys[] = {"Left", "Right", "Up", "Down", "Space", "B",
                                     "M",    "L",     "P",  "W",    "S",     "Escape"};

// Has to name the same commands as the rows whose `checkArgs` isn't -1; it is kept in step by
// hand.
constexpr std::string_view checkable = "print, active, pose, colour, material, pref or state";

// A script word as it can appear in a one-line message: quoted, control bytes shown as \xNN,
// long words cut short.
std::string quoted(std::string_view word) {
    // Counts bytes of the input, not of the result: 40 control bytes become 160 characters, and a
    // 50-byte word shows its first 40 followed by three dots.
    constexpr std::size_t limit = 40;
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < word.size() && i < limit; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the `< 0x20` test,
        // so UTF-8 text would come out as escapes.
        auto u = static_cast<unsigned char>(word[i]);
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            // High four bits first, then the low four: 0x1b gives the digits 1 and b.
            out += digits[u >> 4];
            out += digits[u & 15];
        } else {
            out += word[i];
        }
    }
    if (word.size() > limit) out += "...";
    return out + "\"";
}

// The usage of a printing command as it is written inside `expect`/`until`.
std::string_view checkUsage(const Row& row) {
    // `state` alone may go without a field, but a check on it needs one (its `checkArgs` is 1), so
    // the optional form in the table would mislead here.
    return row.name == "state" ? std::string_view("state FIELD") : row.usage;
}

// The wording follows the row's range: `press` needs 1 argument, `pedal` needs 2 arguments,
// `until` needs 3 to 5 arguments. `got` leaves out the command's own name.
std::string countMessage(const Row& row, std::size_t got) {
    std::string need;
    if (row.maxArgs == 0)
        need = "takes no arguments";
    else if (row.minArgs == row.maxArgs)
        need = "needs " + std::to_string(row.minArgs) + (row.minArgs == 1 ? " argument" : " arguments");
    else
        need = "needs " + std::to_string(row.minArgs) + " to " + std::to_string(row.maxArgs) + " arguments";
    return std::string(row.name) + " " + need + ", got " + std::to_string(got) +
           " (usage: " + std::string(row.usage) + ")";
}

bool oneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    return std::find(choices.begin(), choices.end(), word) != choices.end();
}

// The length test makes the last two digits mandatory: FF8800 is refused, FF8800FF and ff8800ff
// both pass.
bool isHexColour(std::string_view text) {
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no '+', but for floats it does take "inf" and "nan"; those are
    // rejected below, since no command means them.
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it can't use, so `12x` leaves `end` short of `last`
    // and is refused. A value outside T's range comes back through `ec`. A minus sign is taken for
    // the signed and floating types but not for uint64_t, so `-1` is no seed.
    if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The result is the reverse of parseFloat's: nullopt means the word is good, and text is the
// message to report. `what` finishes the sentence, as in `wheel: "x" is not a number of degrees`.
std::optional<std::string> checkFloat(std::string_view command, std::string_view what,
                                      const std::string& word) {
    if (parseFloat(word)) return std::nullopt;
    return std::string(command) + ": " + quoted(word) + " is not " + std::string(what);
}

// The argument count alone tells whether an ID is there. `touch begin 10 20` has its phase at
// index 0; `touch 2 move 10 20` has four arguments, so `i` becomes 1 and the phase and both
// coordinates are read one place later.
std::optional<std::string> checkTouch(const std::vector<std::string>& args) {
    std::size_t i = 0;
    if (args.size() == 4) {
        auto id = parseInt(args[0]);
        if (!id || *id < 0 || *id > maxTouchId)
            return "touch: " + quoted(args[0]) + " is not a finger id from 0 to " +
                   std::to_string(maxTouchId);
        i = 1;
    }
    if (!oneOf(args[i], {"begin", "move", "stay", "end", "cancel"}))
        return "touch: " + quoted(args[i]) + " is not a phase (begin, move, stay, end or cancel)";
    // Returning on the first fault means that a line with both coordinates wrong reports X.
    if (auto e = checkFloat("touch", "a number for X", args[i + 1])) return e;
    return checkFloat("touch", "a number for Y", args[i + 2]);
}

// The key isn't tested, and for type `text` neither is the value. The type decides how the value
// is read, so `1.5` passes as a float and is refused as an int.
std::optional<std::string> checkSetpref(const std::vector<std::string>& args) {
    const std::string& type = args[1];
    const std::string& value = args[2];
    if (type == "int") {
        if (!parseInt(value))
            return "setpref: " + quoted(value) + " is not a whole number from -2147483648 to 2147483647";
    } else if (type == "float") {
        if (!parseFloat(value)) return "setpref: " + quoted(value) + " is not a finite 32-bit float";
    } else if (type != "text") {
        return "setpref: " + quoted(type) + " is not a type (int, float or text)";
    }
    return std::nullopt;
}

std::optional<std::string> checkClock(const std::string& arg) {
    if (arg.starts_with('+')) {
        // The plus sign is cut off because parseDouble doesn't take one. It does take a minus, so
        // `+-5` parses as -5 and is turned away by the lower bound; `+3600` is an hour.
        std::string_view seconds = std::string_view(arg).substr(1);
        if (auto v = parseDouble(seconds); v && *v >= 0 && *v <= maxClockStepSeconds) return std::nullopt;
        return "clock: " + quoted(arg) + " is not +SECONDS with SECONDS from 0 to 10000000000";
    }
    if (isDateTime(arg)) return std::nullopt;
    return "clock: " + quoted(arg) + " is neither a date-time like 2026-12-30T04:52:00 nor +SECONDS";
}

// `expect CMD ARGS... VALUE` and `until CMD ARGS... VALUE [MAX]`. The printing command's
// argument count is fixed, which is what tells VALUE and MAX apart.
std::optional<std::string> checkCheck(const std::string& name, const std::vector<std::string>& args) {
    // args[0] exists because validate() has already applied the table's minimum of 3 arguments to
    // both `expect` and `until`.
    const Row* inner = find(args[0]);
    if (!inner)
        return name + ": unknown command " + quoted(args[0]) + " (use " + std::string(checkable) + ")";
    if (inner->checkArgs < 0)
        return name + ": " + quoted(args[0]) + " can't be checked (use " + std::string(checkable) + ")";
    // The inner command's name, its arguments and VALUE: 3 for `print`, 4 for `material`. So
    // `until print NAME 5 100` has a MAX of 100, while `until material NAME PROP 5`, with as many
    // words, has none.
    const std::size_t exact = 1 + static_cast<std::size_t>(inner->checkArgs) + 1;
    // `expect` never gets the extra word, so four arguments that the table allows it are still
    // refused here when the inner command is `print`.
    const bool withMax = name == "until" && args.size() == exact + 1;
    if (args.size() != exact && !withMax)
        return name + " " + std::string(inner->name) + " needs " + std::to_string(exact) +
               (name == "until" ? " or " + std::to_string(exact + 1) : std::string()) + " arguments, got " +
               std::to_string(args.size()) + " (usage: " + name + " " + std::string(checkUsage(*inner)) +
               " VALUE" + (name == "until" ? " [MAX]" : "") + ")";
    // The last word is tested here so that check() can read it later without a test of its own. A
    // MAX of 0 is allowed.
    if (withMax) {
        auto max = parseInt64(args.back());
        if (!max || *max < 0 || *max > maxFrames)
            return "until: MAX " + quoted(args.back()) + " is not a whole number from 0 to " +
                   std::to_string(maxFrames);
    }
    return std::nullopt;
}

}  // namespace

std::span<const Row> table() { return rows; }

// Walks the rows in order. The pointer leads into the constant table, so it stays valid for the
// whole program and callers don't free it.
const Row* find(std::string_view name) {
    for (const Row& s : rows)
        if (s.name == name) return &s;
    return nullptr;
}

std::span<const std::string_view> keyNames() { return keys; }

// The order of the tests matters: name, then count, then form. The branches below index `args`
// without looking at its size, which holds only because the count test has already returned for a
// short line.
std::optional<std::string> validate(const std::vector<std::string>& words) {
    if (words.empty()) return std::string("empty command");
    const std::string& name = words[0];
    const Row* row = find(name);
    if (!row) return "unknown command " + quoted(name) + " (taxi --help lists the commands)";
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() < static_cast<std::size_t>(row->minArgs) ||
        args.size() > static_cast<std::size_t>(row->maxArgs))
        return countMessage(*row, args.size());

    // Commands with no branch below, such as `press` or `load`, pass on their argument count
    // alone; whether the named object or scene exists isn't looked at here.
    if (name == "frames") {
        if (auto n = parseInt64(args[0]); n && *n >= 0 && *n <= maxFrames) return std::nullopt;
        // The limits in this message and in those for `wait` and `clock` are written out, so
        // changing the constants in the header means changing the text as well.
        return "frames: " + quoted(args[0]) + " is not a whole number of frames from 0 to 100000000";
    }
    if (name == "wait") {
        if (auto s = parseDouble(args[0]); s && *s >= 0 && *s <= maxWaitSeconds) return std::nullopt;
        return "wait: " + quoted(args[0]) + " is not a number of seconds from 0 to 1000000";
    }
    if (name == "seed") {
        if (parseUint64(args[0])) return std::nullopt;
        return "seed: " + quoted(args[0]) + " is not a whole number from 0 to 18446744073709551615";
    }
    if (name == "until" || name == "expect") return checkCheck(name, args);
    if (name == "key" || name == "keydown" || name == "keyup") {
        if (std::find(std::begin(keys), std::end(keys), args[0]) != std::end(keys)) return std::nullopt;
        return name + ": " + quoted(args[0]) + " is not a key (Left Right Up Down Space B M L P W S Escape)";
    }
    if (name == "touch") return checkTouch(args);
    // This test, like those for `pedal` and `picker`, returns just on a fault; a good line runs on
    // through the remaining comparisons to the final nullopt.
    if (name == "swipe" && !oneOf(args[0], {"left", "right"}))
        return "swipe: " + quoted(args[0]) + " is not a direction (left or right)";
    if (name == "wheel") return checkFloat(name, "a number of degrees", args[0]);
    if (name == "pedal" && !oneOf(args[1], {"down", "up"}))
        return "pedal: " + quoted(args[1]) + " is neither down nor up";
    if (name == "picker" && !isHexColour(args[1]))
        return "picker: " + quoted(args[1]) + " is not a colour RRGGBBAA (8 hex digits, like FF8800FF)";
    if (name == "slider") return checkFloat(name, "a number", args[1]);
    if (name == "clock") return checkClock(args[0]);
    if (name == "setpref") return checkSetpref(args);
    return std::nullopt;
}

// The variant's type is the verdict: a Command when the line is good, a string when it isn't.
// words[0] can be read because validate() refuses an empty list.
std::variant<Command, std::string> parse(const std::vector<std::string>& words, int line) {
    if (auto error = validate(words)) return *error;
    return Command{words[0], std::vector<std::string>(words.begin() + 1, words.end()), line};
}

std::optional<Check> check(const Command& command) {
    if (command.name != "expect" && command.name != "until") return std::nullopt;
    // The name and arguments are joined again into the form validate() takes. A Command can be
    // filled in by hand without parse(), so it is checked anew here.
    std::vector<std::string> words{command.name};
    words.insert(words.end(), command.args.begin(), command.args.end());
    if (validate(words)) return std::nullopt;
    // Having validated, the inner command is known to exist and to have a `checkArgs` of 0 or
    // more, so neither the pointer nor the cast below needs a test.
    const Row* inner = find(command.args[0]);
    const auto k = static_cast<std::size_t>(inner->checkArgs);
    Check c;
    c.command = command.args[0];
    // For `until print NAME 5 100`, k is 1: the arguments are {NAME}, the expected text is
    // args[2], "5", and the size 4 is above k + 2 = 3, so the last word is the frame limit.
    c.args.assign(command.args.begin() + 1, command.args.begin() + 1 + static_cast<std::ptrdiff_t>(k));
    c.expected = command.args[1 + k];
    // parseInt64 can be dereferenced at once because validation has parsed the same word. For
    // `expect` the field keeps its initial 0.
    if (command.name == "until")
        c.maxFrames = command.args.size() > k + 2 ? *parseInt64(command.args.back()) : untilDefaultMax;
    return c;
}

// These wrappers fix the type, and with it the range: 2147483648 fails as an int32_t and passes as
// an int64_t.
std::optional<int32_t> parseInt(std::string_view text) { return parseNumber<int32_t>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseNumber<int64_t>(text); }
std::optional<uint64_t> parseUint64(std::string_view text) { return parseNumber<uint64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

bool isDateTime(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SS
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    // Equal lengths keep the indexing in the loop below within both strings.
    if (t.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = t[i] >= '0' && t[i] <= '9';
        // A `d` in the shape stands for a digit and other characters stand for themselves, so a
        // space or a small t in place of the T is refused.
        if (shape[i] == 'd' ? !digit : t[i] != shape[i]) return false;
    }
    // Needs no checks of its own: the loop above has proved these places to be digits, and four of
    // them at most can't overflow an int.
    auto num = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (t[i] - '0');
        return v;
    };
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
    const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    // The month has to be in range before it is used as an index: month 0 would read in front of
    // `monthDays`.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not. February 2024 thus gets 28 + 1 = 29 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // A 60th second is refused, so leap seconds can't be written.
    return day <= days && hour <= 23 && minute <= 59 && second <= 59;
}

// The command list is built from the table, so a new row shows up by itself. Defaults such as 30
// frames per second and 9000 frames are plain text and have to be changed by hand.
std::string helpText() {
    std::string text =
        "usage: taxi [--store PATH] [--scene NAME] [--seed N] [--fps N] [--script FILE|-] [--quiet]\n"
        "            [--signin ok|STATUS] [--appservices ok|STATUS|none] [--platform NAME] [--help]\n"
        "       taxi play [--store PATH] [--scene NAME] [--seed N] [--signin ok|STATUS]\n"
        "\n"
        "Runs the game headless: without --script, a short built-in highway demo that ends with a\n"
        "summary of its run, on a temporary store unless --store is given.\n"
        "`taxi play` draws the highway run in the terminal and takes the keys live.\n"
        "\n"
        "options:\n"
        "  --store PATH        preference store (default ~/.local/share/taxi/prefs.db)\n"
        "  --scene NAME        scene to start in (default the launch scene)\n"
        "  --seed N            random seed (default from the clock, printed)\n"
        "  --fps N             frames per second of game time (default 30)\n"
        "  --script FILE|-     run the commands in FILE, or read them from standard input\n"
        "  --quiet             print only the answers of the printing commands, and errors\n"
        "  --signin ok|STATUS  outcome of the game-services sign-in\n"
        "  --appservices ok|STATUS|none\n"
        "                      outcome of the app-services dependency check (none: it ends without one)\n"
        "  --platform NAME     device platform name\n"
        "  --help              print this text\n"
        "\n"
        "script: one command a line; # starts a comment; a word with spaces goes in double quotes,\n"
        "with \\\" and \\\\ as escapes (setpref \"Main Amount\" int 500).\n"
        "\n"
        "commands:\n";
    for (const Row& s : rows) {
        std::string line = "  " + std::string(s.usage);
        // Summaries start at column 48: `  frames N` is 10 characters and gets 38 spaces. A usage
        // too long for that still gets two spaces, since the larger of the two widths is taken.
        line.resize(std::max<std::size_t>(line.size() + 2, 48), ' ');
        text += line + std::string(s.summary) + "\n";
    }
    text +=
        "\n"
        "K is one of Left Right Up Down Space B M L P W S Escape (Escape is the back key).\n"
        "expect and until run print, active, pose, colour, material, pref KEY or state FIELD and compare\n"
        "its last field with VALUE; ~VALUE compares numbers within 1e-3. until runs at most MAX frames\n"
        "(default 9000). until checks before it runs each frame, so a check that holds already passes\n"
        "at once with no frame run. A press, touch or other pointer input is seen from the next frame\n"
        "on: run `frames 1` after it before an until that waits for what it changes.\n"
        "NAME is an object name, or a path of names from a root (Road3/PickUpPoint).\n"
        "\n"
        "For bots: `state frame` is the number of frames run so far (and `state time` the game time),\n"
        "so a program reading the answers knows where the game is; with --script - each answer is\n"
        "printed and flushed as soon as its line is carried out.\n"
        "\n"
        "exit codes: 0 ok, 1 an expect or until failed, 2 bad usage or bad script, 3 store error.\n";
    return text;
}

}  // namespace Commands
