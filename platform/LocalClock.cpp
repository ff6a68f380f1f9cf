/*
 * Converts between calendar text and a count of local seconds, and keeps a running clock on that
 * count. parse checks the fields before fromCivil turns them into seconds; format goes the other
 * way through civilFromDays. beginFrame turns the engine's running unscaled time into a step and
 * hands it to advance.
 */
#include "platform/LocalClock.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int64_t latest = 253402300799;  // 9999-12-31T23:59:59

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end; January and February belong
    // to the year before.
    y -= m <= 2;
    // Integer division drops toward zero, so negative years are shifted to round down: year -1
    // gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: April
    // gives 155 / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this
    // gives (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int64_t(yoe) + era * 400 + (m <= 2);
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Exactly `width` decimal digits at `pos`.
bool digits(std::string_view s, size_t pos, size_t width, int& out) {
    if (pos + width > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

LocalClock::LocalClock(Engine&) {}

int64_t LocalClock::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    return daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

void LocalClock::set(int64_t localSeconds) {
    base_ = localSeconds;
    elapsed_ = 0;
}

bool LocalClock::set(std::string_view isoText) {
    auto t = parse(isoText);
    if (!t) return false;
    set(*t);
    return true;
}

void LocalClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    elapsed_ += seconds;
    // Fold whole seconds into the base so the elapsed part stays small.
    double whole = std::floor(elapsed_);
    // floor also handles steps back: -0.25 from a whole second takes 1 from the base and leaves
    // 0.75 elapsed.
    base_ += int64_t(whole);
    elapsed_ -= whole;
}

void LocalClock::beginFrame(Engine& engine) {
    double unscaled = engine.time().unscaledTime;
    // set() doesn't touch lastUnscaledTime_, so a clock that was just set moves on only by the
    // time since the last frame.
    advance(unscaled - lastUnscaledTime_);
    lastUnscaledTime_ = unscaled;
}

std::string LocalClock::format(Seconds t) {
    // Clamped while still a double, because casting NaN or a value outside int64_t is undefined.
    int64_t s = std::isnan(t)
                    ? earliest
                    : int64_t(std::floor(std::fmax(double(earliest), std::fmin(t, double(latest)))));
    // Rounds down before 1970 too: s = -1 gives day -1 and rest 86399, which is
    // 1969-12-31T23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rest = s - days * 86400;
    int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", int(y), m, d, int(rest / 3600),
                  int(rest / 60 % 60), int(rest % 60));
    return buf;
}

std::optional<int64_t> LocalClock::parse(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    // The size test comes before s[4] and s[7] are read.
    if (!digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' ||
        !digits(s, 8, 2, d))
        return std::nullopt;
    if (s.size() != 10) {
        if (s.size() != 16 && s.size() != 19) return std::nullopt;
        if ((s[10] != 'T' && s[10] != ' ') || !digits(s, 11, 2, h) || s[13] != ':' || !digits(s, 14, 2, mi))
            return std::nullopt;
        if (s.size() == 19 && (s[16] != ':' || !digits(s, 17, 2, sec))) return std::nullopt;
    }
    // The month is checked before daysInMonth, which uses it as an array index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    return fromCivil(y, mo, d, h, mi, sec);
}
