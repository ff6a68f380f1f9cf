/*
 * Swaps the first material slot, leaving any further sub-mesh slots alone.
 */
#include "platform/Renderer.h"

void Renderer::setSharedMaterial(Material& material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(&material);
    else
        sharedMaterials.front() = &material;
}
