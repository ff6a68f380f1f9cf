#pragma once
#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The driver's output records (`kind<TAB>field<TAB>...`, one a line) and the text forms of
/// the values in them.
namespace Records {

/// `text` with backslash, tab, line feed and CR written as `\\`, `\t`, `\n`, `\r`, so that
/// no value can split or forge a record. Every other byte is kept as it is.
std::string escapeField(std::string_view text);

/// `text` as it may appear in a one-line message on a terminal: control bytes (below 0x20, and
/// 0x7f) written as `\xNN`, so no name from a script can move the cursor or clear or retitle the
/// terminal. Every other byte is kept as it is.
std::string printable(std::string_view text);

/// `kind` and the fields, each escaped, joined by tabs; no line feed at the end.
std::string formatRecord(std::string_view kind, std::span<const std::string_view> fields);
std::string formatRecord(std::string_view kind, const std::vector<std::string>& fields);
template <class... Fields>
requires(std::convertible_to<const Fields&, std::string_view>&&...) std::string
    formatRecord(std::string_view kind, const Fields&... fields) {
    const std::string_view list[] = {std::string_view(kind), std::string_view(fields)...};
    return formatRecord(list[0], std::span<const std::string_view>(list + 1, sizeof...(Fields)));
}

/// The shortest text that reads back as the same float: 0.4f gives "0.4", 1.0f "1",
/// 100000.0f "100000", 1e-7f "1e-07". Plain notation for magnitudes from 1e-4 up to 1e9,
/// exponent notation outside; -0 prints as "0", and inf and nan as "inf", "-inf", "nan".
std::string formatFloat(float value);
/// The same for doubles, with plain notation up to 1e16.
std::string formatDouble(double value);
/// Floats joined by commas, as in a pose's `x,y,z`.
std::string formatFloats(std::initializer_list<float> values);

/// `expect`'s comparison of a printed field with the script's VALUE: true when the texts are
/// equal; otherwise, when `expected` is `~` and a number, when `actual` is a number within 1e-3
/// of it. `~` also takes comma-separated numbers (`~0,0.5,12`), compared one by one with the same
/// count required. A `~` text that isn't numbers still matches itself exactly.
bool compareExpected(std::string_view actual, std::string_view expected);

}  // namespace Records
