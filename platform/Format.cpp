#include "platform/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {
template <class T>
std::string shortest(T value, T plainBelow) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // -0 reads back equal to 0, and a script comparing "0" with "-0" would fail for no reason.
    if (value == 0) return "0";
    char buffer[128];
    const T magnitude = std::fabs(value);
    // Without a format, to_chars prefers exponents as soon as they are shorter, which turns
    // round amounts such as 100000 into "1e+05"; plain notation reads better in that range.
    const auto [end, ec] =
        magnitude >= T(1e-4) && magnitude < plainBelow
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "nan";  // can't happen with this buffer size
    return std::string(buffer, end);
}
}  // namespace

std::string formatFloat(float value) { return shortest(value, 1e9f); }
std::string formatDouble(double value) { return shortest(value, 1e16); }
