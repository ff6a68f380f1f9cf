/*
 * Tests for finiteness before clamping, so NaN never becomes the fill.
 */
#include "platform/Image.h"

#include <cmath>

#include "platform/Math.h"

void Image::setFillAmount(float amount) {
    if (std::isfinite(amount)) fillAmount_ = mathf::clamp01(amount);
}
