#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// An RGBA colour with channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

/// Parses an HTML colour: "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA" (the "#" is required).
/// On failure `out` is white and the result false.
bool parseHtmlColor(std::string_view text, Color& out);
/// Six upper-case hexadecimal digits RRGGBB (no "#").
std::string colorToHexRGB(Color c);
/// Eight upper-case hexadecimal digits RRGGBBAA (no "#").
std::string colorToHexRGBA(Color c);
