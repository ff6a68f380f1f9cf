#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads a driver script line by line and splits each line into words.
///
/// The word rules, for the whole script language:
/// - words are separated by spaces, tabs, CR or LF (so a CRLF file reads like an LF one);
/// - `#` outside double quotes starts a comment that runs to the end of the line, also
///   right after a word (`frames 10# ten` is `frames 10`);
/// - a word in double quotes may hold spaces, tabs and `#`; inside quotes `\"` is a quote and
///   `\\` a backslash, and any other backslash pair is an error; `""` is an empty word;
/// - outside quotes every byte but the separators, `#` and `"` is taken as it is, backslash
///   included (`text Field a\b` types `a\b`);
/// - a quote that starts or ends inside a word (`ab"cd"`, `"ab"cd`) is an error: quote the
///   whole word instead;
/// - bytes that are not UTF-8 pass through unchanged; a NUL byte is an error, because names
///   and keys must not be cut short where a consumer reads C strings.
/// Errors are one line that names the column (1-based byte offset) of the fault.
class ScriptReader {
public:
    /// One line split into words: `words` is empty for a blank or comment-only line;
    /// on a fault `error` holds the message and `words` is empty.
    struct Split {
        std::vector<std::string> words;
        std::optional<std::string> error;
        bool ok() const { return !error; }
    };

    /// One line read from the script; `number` counts from 1.
    struct Line {
        int number = 0;
        std::vector<std::string> words;
        std::optional<std::string> error;
    };

    /// Lines longer than this are reported as an error (and skipped to their end) instead of
    /// being held in memory, so a stray binary file can't exhaust it.
    static constexpr std::size_t maxLineBytes = 1 << 20;

    /// Splits one line (without its line feed; a trailing CR is whitespace). Linear in the
    /// length of the line, never throws except std::bad_alloc.
    static Split split(std::string_view line);

    /// Reads from `in`, which must outlive the reader. Reads no further than the line feed of
    /// the line asked for, so commands piped in interactively are seen as soon as they arrive.
    explicit ScriptReader(std::istream& in);

    /// The first line of a whole script that the driver would refuse before running anything
    /// (words that don't split, or no command it knows): its number and the message; nothing
    /// for a good script. Reads `in` to its end.
    struct Fault {
        int line;
        std::string message;
    };
    static std::optional<Fault> firstFault(std::istream& in);

    /// Reads and splits the next line into `out`; false at end of input (a last line without a
    /// line feed still counts). A UTF-8 byte order mark at the start of the input is skipped.
    bool next(Line& out);

private:
    std::istream& in;
    int lineNumber = 0;
};
