/*
 * Each reader tries one component type after another and returns from the first one the object
 * holds, so the order of the tests decides which value wins on a mixed object.
 */
#include "platform/Controls.h"

#include "platform/ColorPicker.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Object.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace controls {

std::optional<std::string> textOf(const Object& object) {
    // Presence alone decides: an empty Text still hides an InputField.
    if (auto* t = object.getComponent<Text>()) return t->text;
    if (auto* f = object.getComponent<InputField>()) return f->text();
    if (auto* s = object.getComponent<Slider>()) return formatFloat(s->value());
    return std::nullopt;
}

std::optional<Color> colourOf(const Object& object) {
    if (auto* p = object.getComponent<ColorPicker>()) return p->color();
    if (auto* i = object.getComponent<Image>()) return i->color;
    if (auto* t = object.getComponent<Text>()) return t->color;
    return std::nullopt;
}

}  // namespace controls
