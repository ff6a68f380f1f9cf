#pragma once
#include <optional>
#include <string>

#include "platform/Color.h"

class Object;

/// Reading interface controls from an object, whatever kind it holds (the driver's print,
/// colour, texts and buttons). Setting goes through the components or, as the player, Pointer.
namespace controls {
/// The object's Text content, else its InputField text, else its Slider value as the shortest
/// float text ("0.4"); nothing when it holds none of these.
std::optional<std::string> textOf(const Object& object);
/// The object's ColorPicker colour, else its Image colour, else its Text colour; nothing otherwise.
std::optional<Color> colourOf(const Object& object);
}  // namespace controls
