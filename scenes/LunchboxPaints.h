#pragma once
#include <array>

/// The five premium paint colours that only the lunchbox grants. The garage's colour entries of
/// the same keys sell nothing ("LUNCHBOX" as the price); the lunchbox stores the key as owned.
struct LunchboxPaint {
    const char* key;  ///< the ownership key, equal to the garage entry's name
    const char* hex;  ///< RRGGBB
};
inline constexpr std::array<LunchboxPaint, 5> kLunchboxPaints{{
    {"Paint_Lunch0", "FFD700"},  // gold
    {"Paint_Lunch1", "FF69B4"},  // pink
    {"Paint_Lunch2", "8A2BE2"},  // violet
    {"Paint_Lunch3", "00CED1"},  // turquoise
    {"Paint_Lunch4", "C0C0C0"},  // silver
}};
