/*
 * Stores a material's colours and texture names in two separate maps, so one property name may
 * hold both. Setters overwrite, the find methods report absence as nullopt, and the plain getters
 * substitute a default.
 */
#include "platform/Material.h"

void Material::setColor(std::string_view property, Color value) {
    // The map needs its own key string, whereas lookups compare the view directly through
    // std::less<>.
    colors_.insert_or_assign(std::string(property), value);
}

Color Material::color(std::string_view property) const {
    return findColor(property).value_or(Color::white());
}

std::optional<Color> Material::findColor(std::string_view property) const {
    auto it = colors_.find(property);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

void Material::setTexture(std::string_view property, std::string texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::string Material::texture(std::string_view property) const { return findTexture(property).value_or(""); }

std::optional<std::string> Material::findTexture(std::string_view property) const {
    auto it = textures_.find(property);
    if (it == textures_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Material::describe(std::string_view property) const {
    if (auto t = findTexture(property)) return t;
    if (auto c = findColor(property)) return colorToHexRGBA(*c);
    return std::nullopt;
}
