/*
 * Builds the escaped, tab-separated text of a record and compares a printed value with what a
 * script expects. The formatRecord overloads end in the span version, which does the escaping, so
 * callers pass raw text; escaping it beforehand would double the backslashes.
 */
#include "app/Records.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "app/Commands.h"
#include "platform/Format.h"

namespace Records {
namespace {

// Splits at commas; "" gives one empty part.
std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    // With no comma left, substr takes the whole rest, so "1," gives "1" and an empty part.
    for (;;) {
        const auto comma = text.find(',');
        out.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string printable(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control bytes;
        // the cast keeps UTF-8 text intact. Byte 0x1b comes out as `\x1b`.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string escapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // The backslash is escaped too, or a typed `\t` would look the same as a real tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string formatRecord(std::string_view kind, std::span<const std::string_view> fields) {
    std::string out = escapeField(kind);
    for (std::string_view f : fields) {
        out += '\t';
        out += escapeField(f);
    }
    return out;
}

std::string formatRecord(std::string_view kind, const std::vector<std::string>& fields) {
    // The views borrow from fields and are used only during this call.
    std::vector<std::string_view> views(fields.begin(), fields.end());
    return formatRecord(kind, std::span<const std::string_view>(views));
}

// The leading :: is essential: without it the name would find this function and recurse forever.
std::string formatFloat(float value) { return ::formatFloat(value); }

std::string formatDouble(double value) { return ::formatDouble(value); }

std::string formatFloats(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        if (!out.empty()) out += ',';
        out += formatFloat(v);
    }
    return out;
}

bool compareExpected(std::string_view actual, std::string_view expected) {
    if (actual == expected) return true;
    if (!expected.starts_with('~')) return false;
    const auto want = parts(expected.substr(1));
    const auto got = parts(actual);
    if (want.size() != got.size()) return false;
    // The slack above 1e-3 absorbs binary rounding, so "0.301" is within 1e-3 of "~0.3".
    constexpr double tolerance = 1e-3 + 1e-9;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto a = Commands::parseDouble(got[i]);
        const auto e = Commands::parseDouble(want[i]);
        // Written as a negated <= so that a NaN difference counts as a mismatch; with a plain > it
        // would pass.
        if (!a || !e || !(std::fabs(*a - *e) <= tolerance)) return false;
    }
    return true;
}

}  // namespace Records
