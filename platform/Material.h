#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"

/// A shared material: named texture properties (texture names) and colour properties. Every
/// renderer that uses it sees a change at once. Materials belong to RenderState and live as
/// long as the engine, so what the game writes on one stays across scene loads.
class Material {
public:
    /// The property that the game calls a material's main colour.
    static constexpr std::string_view mainColorProperty = "_Color";

    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    const std::string& name() const { return name_; }

    void setColor(std::string_view property, Color value);
    /// The colour property; white when it was never set.
    Color color(std::string_view property) const;
    std::optional<Color> findColor(std::string_view property) const;
    Color mainColor() const { return color(mainColorProperty); }
    void setMainColor(Color value) { setColor(mainColorProperty, value); }

    void setTexture(std::string_view property, std::string texture);
    /// The texture property's texture name; "" (no texture) when it was never set.
    std::string texture(std::string_view property) const;
    std::optional<std::string> findTexture(std::string_view property) const;

    /// What the driver's `material NAME PROP` prints: a texture's name, a colour as RRGGBBAA
    /// (a name used as both prints the texture); nullopt when the property was never set.
    std::optional<std::string> describe(std::string_view property) const;

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
};
