#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One script command: its name, its arguments and the script line it came from (1-based).
struct Command {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
};

/// The checked part of an `expect` or `until`: the printing command to run, the text its
/// last field must match, and (for `until`) how many frames to try at most.
struct Check {
    std::string command;
    std::vector<std::string> args;
    std::string expected;
    int64_t maxFrames = 0;  // `until` only; the default when MAX is left out
};

/// The driver's command table, the checks every command line must pass before it runs, and
/// the number parsing the driver uses everywhere (locale-free, whole-text, never throws).
namespace Commands {

/// What a command does: the driver dispatches on it (one value per row of the table).
enum class Op {
    Frames,
    Wait,
    Until,
    Press,
    Down,
    Up,
    Key,
    KeyDown,
    KeyUp,
    Touch,
    Swipe,
    Wheel,
    Pedal,
    Picker,
    Text,
    Slider,
    Clock,
    SetPref,
    Load,
    Seed,
    Print,
    Active,
    Pose,
    Colour,
    Material,
    Texts,
    Buttons,
    Tagged,
    Prefs,
    Pref,
    State,
    Expect,
};

/// One row of the command table.
struct Row {
    Op op;
    std::string_view name;
    int minArgs;
    int maxArgs;
    std::string_view usage;  // e.g. "pedal NAME down|up"
    /// Number of arguments when used inside `expect`/`until`; -1 if it can't be used there.
    int checkArgs;
    std::string_view summary;  // what it does, for the help text
};

/// Largest N accepted by `frames N` and by `until`'s MAX.
inline constexpr int64_t maxFrames = 100'000'000;
/// Frames `until` runs at most when MAX is left out.
inline constexpr int64_t untilDefaultMax = 9000;
/// Largest S accepted by `wait S`, in unscaled seconds.
inline constexpr double maxWaitSeconds = 1'000'000;
/// Largest step accepted by `clock +SECONDS` (about 300 years).
inline constexpr double maxClockStepSeconds = 1e10;
/// Finger ids accepted by `touch ID ...`.
inline constexpr int maxTouchId = 9;

/// Every command, in the order of the help text.
std::span<const Row> table();
/// The row for `name` (exact, case-sensitive), or nullptr.
const Row* find(std::string_view name);
/// The key names accepted by `key`, `keydown` and `keyup`.
std::span<const std::string_view> keyNames();

/// Checks a split line (`words[0]` is the command): a known name, an argument count in range,
/// and every argument whose form the grammar fixes (numbers, enums, colours, clock text, and the
/// printing command inside `expect`/`until`). Returns a one-line message naming the command and
/// what is wrong, or nullopt when the line is good. An empty line is an error ("empty command").
std::optional<std::string> validate(const std::vector<std::string>& words);

/// validate(), then the Command (with `line`) or the message.
std::variant<Command, std::string> parse(const std::vector<std::string>& words, int line);

/// Splits a validated `expect` or `until` command into its parts; nullopt for any other command
/// or one that doesn't validate.
std::optional<Check> check(const Command& command);

/// Whole-text decimal numbers: no spaces, no leading '+', no hex; nullopt for anything else,
/// including values out of the type's range. The floating-point ones also reject inf and nan,
/// and values too small to hold other than as zero (`1e-50` as a float).
std::optional<int32_t> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
std::optional<uint64_t> parseUint64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// True for `YYYY-MM-DDTHH:MM:SS` with a real calendar date (years 0001-9999, leap years
/// counted) and a time from 00:00:00 to 23:59:59.
bool isDateTime(std::string_view text);

/// The `taxi --help` text: usage, options and every command, ending in a line feed.
std::string helpText();

}  // namespace Commands
