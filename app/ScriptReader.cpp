/*
 * Reads a script line by line and splits each line into words, with double quotes for words that
 * hold spaces or '#'. Faults are returned as text in the line and not thrown, so the caller
 * decides whether to stop. firstFault runs the same reading and parsing without executing
 * anything, and consumes the stream as it does so.
 */
#include "app/ScriptReader.h"

#include <streambuf>

#include "app/Commands.h"

namespace {

// Carriage return counts as a separator, so lines ending in CR LF split like those ending in LF.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string column(std::size_t index) { return "column " + std::to_string(index + 1); }

// A byte as it can safely appear in a one-line message.
std::string shown(char c) {
    // Bytes from 0x7f up are written in hex as well, since a single byte out of a UTF-8 sequence
    // is not valid text on its own.
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string(1, c);
    static const char digits[] = "0123456789abcdef";
    return std::string{'\\', 'x', digits[u >> 4], digits[u & 15]};
}

ScriptReader::Split fail(std::string message) {
    ScriptReader::Split s;
    s.error = std::move(message);
    return s;
}

}  // namespace

ScriptReader::Split ScriptReader::split(std::string_view line) {
    Split result;
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = line[i];
        if (isSeparator(c)) {
            ++i;
            continue;
        }
        // Reached only between words or right after one, so `a#b` gives the word "a" and a
        // comment, while a '#' inside quotes is kept.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            const std::size_t open = i++;
            for (;;) {
                if (i >= n) return fail("unterminated quote (opened at " + column(open) + ")");
                const char q = line[i];
                if (q == '"') {
                    ++i;
                    break;
                }
                if (q == '\0') return fail("NUL byte at " + column(i));
                if (q == '\\') {
                    if (i + 1 >= n) return fail("unterminated quote (opened at " + column(open) + ")");
                    const char e = line[i + 1];
                    if (e != '"' && e != '\\')
                        return fail("bad escape \"\\" + shown(e) + "\" at " + column(i) +
                                    " (inside quotes only \\\" and \\\\ are escapes)");
                    word.push_back(e);
                    i += 2;
                    continue;
                }
                word.push_back(q);
                ++i;
            }
            // `"a"b` is refused instead of becoming one word or two; `"a"#b` is fine, as the
            // comment may follow directly.
            if (i < n && !isSeparator(line[i]) && line[i] != '#')
                return fail("text right after a closing quote at " + column(i) +
                            " (put a space between words, or quote the whole word)");
        } else {
            const std::size_t start = i;
            while (i < n && !isSeparator(line[i]) && line[i] != '#') {
                if (line[i] == '"')
                    return fail("quote inside a word at " + column(i) + " (quote the whole word)");
                if (line[i] == '\0') return fail("NUL byte at " + column(i));
                ++i;
            }
            word.assign(line.substr(start, i - start));
        }
        // An empty pair of quotes arrives here as an empty word and is kept, which lets a script
        // pass an empty argument.
        result.words.push_back(std::move(word));
    }
    return result;
}

ScriptReader::ScriptReader(std::istream& in) : in(in) {}

std::optional<ScriptReader::Fault> ScriptReader::firstFault(std::istream& in) {
    ScriptReader reader(in);
    Line line;
    while (reader.next(line)) {
        if (line.error) return Fault{line.number, *line.error};
        if (line.words.empty()) continue;
        auto parsed = Commands::parse(line.words, line.number);
        if (auto* message = std::get_if<std::string>(&parsed)) return Fault{line.number, *message};
    }
    return std::nullopt;
}

bool ScriptReader::next(Line& out) {
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    std::string text;
    bool sawByte = false;
    bool tooLong = false;
    for (;;) {
        const auto ch = buffer->sbumpc();
        if (ch == std::streambuf::traits_type::eof()) {
            // Reading the buffer directly bypasses the stream's own state, so the end is recorded
            // by hand. A last line without a line feed is still delivered; the call after it
            // returns false.
            in.setstate(std::ios::eofbit);
            if (!sawByte) return false;
            break;
        }
        sawByte = true;
        if (ch == '\n') break;
        // Keep reading to the line feed so the next line starts where it should.
        if (text.size() < maxLineBytes)
            text.push_back(static_cast<char>(ch));
        else
            tooLong = true;
    }
    // Counted before the length check, so lines that are too long or blank keep the later numbers
    // right.
    out.number = ++lineNumber;
    out.words.clear();
    out.error.reset();
    if (tooLong) {
        out.error = "line is longer than " + std::to_string(maxLineBytes) + " bytes";
        return true;
    }
    std::string_view view = text;
    // A UTF-8 byte order mark would otherwise stick to the first word. Columns on that line are
    // counted after it.
    if (out.number == 1 && view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    Split s = split(view);
    out.words = std::move(s.words);
    out.error = std::move(s.error);
    return true;
}
