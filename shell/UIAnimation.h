#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// Makes an interface element pulse: it grows to `scaleSizeMultiplier` times its starting local
/// scale and shrinks back, each half taking scalingAnimationTime / scalingAnimationSpeed seconds
/// of scaled time, for as long as `scalingRepeatable` is set. The flag is read before each
/// growth, so clearing it ends the pulse once the element is back at its starting scale.
class UIAnimation : public Component {
public:
    /// Base length of one half of a pulse, seconds.
    float scalingAnimationTime = 1;
    /// Speed factor of each half.
    float scalingAnimationSpeed = 1;
    /// Size at the peak, as a multiple of the starting size on every axis.
    float scaleSizeMultiplier = 1.1f;
    /// The pulse runs while this is set.
    bool scalingRepeatable = true;

    /// Recorded at the first frame.
    Vec3 originalScale{1, 1, 1};
    Vec3 MaxScale{1, 1, 1};

    /// The tween of the local scale from `a` to `b`: each frame (the first at once) progress
    /// grows by the scaled frame time × speed / `time` and the scale is set between a and b;
    /// the step that reaches 1 sets exactly `b` and the tween ends a frame later. A rate that is
    /// not a positive number (time or speed 0 or less) makes the first step that one.
    Routine RepeatScale(Vec3 a, Vec3 b, float time);

    /// True while the pulse routine runs.
    bool pulsing() const { return pulsing_; }

protected:
    void onStart() override;  // records the scales and starts the pulse

private:
    Routine pulse();
    /// One step of a tween: progress grows and the scale follows (a rate that is not a positive
    /// number takes progress to 1 and the scale to `b` at once).
    void tweenStep(Vec3 a, Vec3 b, float rate, float& progress);
    bool pulsing_ = false;
};
