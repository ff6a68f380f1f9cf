#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Material;

/// Shows a mesh with shared materials. Nothing is drawn: the mesh slot and the materials are
/// what the game reads and writes. A property written on a shared material shows on every
/// renderer that uses it, in any scene.
class Renderer : public Component {
public:
    /// The mesh slot: the name of the mesh asset shown; "" for none.
    std::string mesh;
    /// The shared materials, one per sub-mesh. They belong to RenderState and live as long as
    /// the engine, so a plain pointer never dangles.
    std::vector<Material*> sharedMaterials;

    /// The first shared material, or nullptr when there is none.
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    /// Makes `material` the first shared material (the only one when there was none).
    void setSharedMaterial(Material& material);
};
