#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

/// An interface image: a tint, the name of the sprite it shows, and how much of it is filled
/// (a bar or a radial timer).
class Image : public Component {
public:
    /// Tint with alpha (channels in [0, 1]).
    Color color = Color::white();
    /// Name of the sprite asset shown; "" for none.
    std::string sprite;

    /// Filled part, in [0, 1]; 1 shows the whole image.
    float fillAmount() const { return fillAmount_; }
    /// Sets the filled part, clamped to [0, 1]; a non-finite amount leaves it as it was.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};
