#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

/// A text label. Nothing is drawn: the content and colour are what the game and the driver read.
class Text : public Component {
public:
    /// What the label shows, exactly as set.
    std::string text;
    /// Colour with alpha (channels in [0, 1]).
    Color color = Color::white();
};
