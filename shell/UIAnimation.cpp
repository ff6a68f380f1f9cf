#include "shell/UIAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

void UIAnimation::onStart() {
    originalScale = transform().localScale();
    MaxScale = originalScale * scaleSizeMultiplier;
    pulsing_ = true;
    startRoutine(pulse());
}

// The two halves are the tween inlined (a routine can't await another), frame for frame the same.
Routine UIAnimation::pulse() {
    while (scalingRepeatable) {
        for (int half = 0; half < 2; ++half) {
            const Vec3 a = half == 0 ? originalScale : MaxScale;
            const Vec3 b = half == 0 ? MaxScale : originalScale;
            const float rate = (1 / scalingAnimationTime) * scalingAnimationSpeed;
            float progress = 0;
            do {
                tweenStep(a, b, rate, progress);
                co_await Wait::frame();
            } while (progress < 1);
        }
    }
    pulsing_ = false;
}

Routine UIAnimation::RepeatScale(Vec3 a, Vec3 b, float time) {
    const float rate = (1 / time) * scalingAnimationSpeed;
    float progress = 0;
    do {
        tweenStep(a, b, rate, progress);
        co_await Wait::frame();
    } while (progress < 1);
}

void UIAnimation::tweenStep(Vec3 a, Vec3 b, float rate, float& progress) {
    // A time or speed of 0 or less would leave the element stuck, or scale it by NaN.
    if (!(rate > 0) || !std::isfinite(rate)) {
        progress = 1;
        transform().setLocalScale(b);
        return;
    }
    progress += engine().time().deltaTime * rate;
    // a + (b - a) need not round to b, and the last step must land on b exactly.
    transform().setLocalScale(progress >= 1 ? b : a + (b - a) * std::clamp(progress, 0.0f, 1.0f));
}
