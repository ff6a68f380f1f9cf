/*
 * Places the solid gate that leads to the shooting range and hands back its entry component, which
 * the lambda passes out through a pointer.
 */
#include "scenes/OpenWorldSceneRangeEntry.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "range/ShootingRangeEntry.h"
#include "scenes/OpenWorldSceneAvenue.h"

ShootingRangeEntry& buildOpenWorldSceneRangeEntry(Engine& engine, const OpenWorldSceneAvenue&) {
    ShootingRangeEntry* out = nullptr;
    engine.building([&] {
        Object& gate = engine.createObject("RangeEntry");
        // The height of 1.5 is half the collider's 3, so the box reaches from y 0 to 3.
        gate.transform().setPosition({0, 1.5f, -45});
        gate.addComponent<Renderer>().mesh = "RangeEntry";
        // Across the whole road, so that backing up in any lane reaches it.
        gate.addComponent<BoxCollider>(Vec3{OpenWorldSceneAvenue::roadWidth, 3, 1});
        out = &gate.addComponent<ShootingRangeEntry>();
    });
    return *out;
}
