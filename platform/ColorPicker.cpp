/*
 * Holds the picked colour and reports real changes only.
 */
#include "platform/ColorPicker.h"

#include <cmath>

#include "platform/Math.h"

void ColorPicker::setColor(Color c) {
    auto channel = [](float v, float old) { return std::isfinite(v) ? mathf::clamp01(v) : old; };
    Color next{channel(c.r, color_.r), channel(c.g, color_.g), channel(c.b, color_.b),
               channel(c.a, color_.a)};
    // Also ends the recursion when a listener sets the same colour again.
    if (next == color_) return;
    color_ = next;
    onColorChanged.invoke(color_);
}
