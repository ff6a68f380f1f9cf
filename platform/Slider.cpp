/*
 * Holds a finite value within a range; range changes go through setValue, so they notify too.
 */
#include "platform/Slider.h"

#include <cmath>

#include "platform/Math.h"

void Slider::setValue(float value) {
    if (!std::isfinite(value)) return;
    float clamped = mathf::clamp(value, min_, max_);
    // Compared after clamping: at 1 in [0, 1], setting 5 notifies nobody.
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
    if (std::isfinite(value)) value_ = mathf::clamp(value, min_, max_);
}

void Slider::setRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
    min_ = minValue;
    max_ = maxValue < minValue ? minValue : maxValue;
    setValue(value_);
}

// An empty range would divide by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
