#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

class Text;

/// Fades the text label of its own object from alpha 1 to 0 over `duration` seconds of scaled
/// time, each time the component is enabled. Red, green and blue stay those the label had when
/// the component was created. At time scale 0 the fade stands still; a fade started while time
/// is frozen takes a single step of 0 seconds and leaves the label at alpha 1.
class FadeText : public Component {
public:
    FadeText();

    /// Length of the fade, seconds; 0 or less ends it at the first step.
    float duration = 0.5f;

    /// Restarts the fade: cancels a running one, elapsedTime 0, then UpdateFade now and again at
    /// every interval of the frame time at this moment (once only when that is 0). Called when
    /// the component is enabled.
    void StartFade();
    /// One step: elapsedTime grows by the frame's scaled time; alpha 1 - elapsedTime / duration,
    /// or 0 and the repeat cancelled once elapsedTime reaches duration.
    void UpdateFade();
    /// The label's colour := originalColor's red, green and blue with `alpha`.
    void SetAlpha(float alpha);

    const Color& originalColor() const { return originalColor_; }
    float elapsedTime() const { return elapsedTime_; }

protected:
    void onCreate() override;  // takes the label and its colour
    void onEnable() override;  // StartFade

private:
    Handle<Text> text_;
    Color originalColor_;
    float elapsedTime_ = 0;
};
