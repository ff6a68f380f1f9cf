#pragma once
#include <cstdint>
#include <limits>

/// a + b for the game's 32-bit counts (coin balances, experience, mission counters): a result
/// past either end of the 32-bit range stays at that end instead of wrapping round, so a count
/// near the top never turns into a large debt.
constexpr int32_t saturatingSum(int32_t a, int32_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    const int64_t sum = int64_t(a) + int64_t(b);
    return int32_t(sum < lo ? lo : sum > hi ? hi : sum);
}

/// a - b, held to the 32-bit range as saturatingSum.
constexpr int32_t saturatingDifference(int32_t a, int32_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    const int64_t difference = int64_t(a) - int64_t(b);
    return int32_t(difference < lo ? lo : difference > hi ? hi : difference);
}
