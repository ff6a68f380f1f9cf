#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Engine.h"

/// The device's local date and time. It has no time zone: a local time is a count of seconds
/// since 1970-01-01T00:00:00 of the same local calendar, so nothing depends on the machine's
/// zone. It starts at 2026-01-01T00:00:00 (or where it was set) and advances with the unscaled
/// frame time at the start of every frame, so a time scale of 0 does not stop it.
class LocalClock : public EngineSystem {
public:
    /// Local seconds since 1970-01-01T00:00:00 (fractional seconds allowed).
    using Seconds = double;
    /// 2026-01-01T00:00:00, where a fresh clock starts.
    static constexpr int64_t defaultStart = 1767225600;
    /// 0001-01-01T00:00:00, the earliest time that parse() accepts and format() gives.
    static constexpr int64_t earliest = -62135596800;

    explicit LocalClock(Engine& engine);

    /// The local time now.
    Seconds now() const { return double(base_) + elapsed_; }
    /// now() as ISO 8601 text, `YYYY-MM-DDTHH:MM:SS`.
    std::string nowText() const { return format(now()); }
    /// Sets the clock to a whole local second.
    void set(int64_t localSeconds);
    /// Sets the clock from ISO 8601 text (see parse); false, and the clock unchanged, when the
    /// text does not parse.
    bool set(std::string_view isoText);
    /// Moves the clock by `seconds` (negative moves it back); a non-finite amount is ignored.
    void advance(double seconds);

    /// `YYYY-MM-DDTHH:MM:SS` of a local time, fractions of a second dropped (rounded down);
    /// times before `earliest` or after 9999-12-31T23:59:59 are clamped to those ends.
    static std::string format(Seconds t);
    /// Reads `YYYY-MM-DD`, `YYYY-MM-DDTHH:MM` or `YYYY-MM-DDTHH:MM:SS` (a space may stand for
    /// the `T`); years 0001 to 9999, real calendar dates only (2023-02-29 fails), hours 00-23,
    /// minutes and seconds 00-59, no zone suffix. Anything else gives nullopt: a text that does
    /// not parse counts as missing.
    static std::optional<int64_t> parse(std::string_view text);
    /// Fractional hours from `from` to `to` (negative when `to` is earlier).
    static double hoursBetween(Seconds from, Seconds to) { return (to - from) / 3600.0; }
    /// Local seconds of a calendar date and time; the fields are not checked (parse checks).
    static int64_t fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    void beginFrame(Engine& engine) override;  // advances by the frame's unscaled time

private:
    // A whole-second base plus a small elapsed part keeps frame-by-frame sums exact enough:
    // adding 1/30 s to a count of 1.7e9 seconds would lose precision at every frame.
    int64_t base_ = defaultStart;
    double elapsed_ = 0;
    double lastUnscaledTime_ = 0;
};
