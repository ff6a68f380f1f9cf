#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"

/// A colour-picker control: a colour the player picks (Pointer::pick) and code reads or sets.
class ColorPicker : public Component {
public:
    /// False: the player cannot pick (code still can set the colour).
    bool interactable = true;
    /// Runs with the new colour whenever it changes, by the player or by code.
    Event<Color> onColorChanged;

    Color color() const { return color_; }
    /// Sets the colour, each channel clamped to [0, 1] (a non-finite channel keeps its value);
    /// runs onColorChanged when that changed it.
    void setColor(Color color);

private:
    Color color_ = Color::white();
};
