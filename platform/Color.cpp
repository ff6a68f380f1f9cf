/*
 * Converts colours between float channels and hexadecimal text, with parsing strict about length
 * and digits.
 */
#include "platform/Color.h"

#include <cmath>

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
uint8_t toByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Rounds to nearest: 0.5 gives 127.5, then 128, written as "80".
    return uint8_t(std::lround(v * 255.0f));
}
void appendHex(std::string& s, uint8_t b) {
    static const char* digits = "0123456789ABCDEF";
    s += digits[b >> 4];
    s += digits[b & 15];
}
}  // namespace

bool parseHtmlColor(std::string_view text, Color& out) {
    out = Color::white();
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view h = text.substr(1);
    int v[8];
    for (size_t i = 0; i < h.size(); ++i)
        if (h.size() > 8 || (v[i] = hexDigit(h[i])) < 0) return false;
    float ch[4] = {1, 1, 1, 1};
    if (h.size() == 3 || h.size() == 4) {
        // Multiplying by 17 doubles the digit: 8 becomes 136, the same as "88", and F becomes 255.
        // Without a fourth digit alpha stays 1.
        for (size_t i = 0; i < h.size(); ++i) ch[i] = float(v[i] * 17) / 255.0f;
    } else if (h.size() == 6 || h.size() == 8) {
        for (size_t i = 0; i < h.size() / 2; ++i) ch[i] = float(v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
    } else {
        return false;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::string colorToHexRGB(Color c) {
    std::string s;
    appendHex(s, toByte(c.r));
    appendHex(s, toByte(c.g));
    appendHex(s, toByte(c.b));
    return s;
}

std::string colorToHexRGBA(Color c) {
    std::string s = colorToHexRGB(c);
    appendHex(s, toByte(c.a));
    return s;
}
