/*
 * Runs a text fade as a repeating call: enabling restarts it, each step adds frame time and lowers
 * the alpha, and the step that reaches the duration cancels the repeat.
 */
#include "shell/FadeText.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Text.h"

FadeText::FadeText() {
    operation("UpdateFade", [this] { UpdateFade(); });
}

void FadeText::onCreate() {
    text_ = getComponent<Text>();
    if (require(text_, "FadeText: the text label on its own object")) originalColor_ = text_->color;
}

void FadeText::onEnable() { StartFade(); }

void FadeText::StartFade() {
    // A fade still running would otherwise keep its own repeat and step twice a frame.
    cancelInvoke("UpdateFade");
    elapsedTime_ = 0;
    invoke("UpdateFade", 0, engine().time().deltaTime);
}

void FadeText::UpdateFade() {
    elapsedTime_ += engine().time().deltaTime;
    // Testing for the end first also keeps a duration of 0 away from the division below.
    if (elapsedTime_ >= duration) {
        SetAlpha(0);
        cancelInvoke("UpdateFade");
        return;
    }
    // With duration 0.5 and 0.125 seconds elapsed, the alpha is 0.75.
    SetAlpha(1 - std::clamp(elapsedTime_ / duration, 0.0f, 1.0f));
}

void FadeText::SetAlpha(float alpha) {
    if (Text* label = text_.get())
        label->color = {originalColor_.r, originalColor_.g, originalColor_.b, alpha};
}
