/*
 * Lays out the fixed ground of the drive: the road mesh, the solid garage and the trigger volume
 * before its door. Positions are derived from the road constants, so a wider road pushes the
 * garage and its volume outwards.
 */
#include "scenes/OpenWorldSceneAvenue.h"

#include "garage/LoadShop.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

OpenWorldSceneAvenue buildOpenWorldSceneAvenue(Engine& engine) {
    using A = OpenWorldSceneAvenue;
    OpenWorldSceneAvenue out;
    engine.building([&] {
        Object& road = engine.createObject("Avenue");
        // The middle of -40 and 400 is 180, and the scale below makes the road 440 long around it.
        road.transform().setPosition({0, 0, (A::roadStartZ + A::roadEndZ) / 2});
        road.transform().setLocalScale({A::roadWidth, 1, A::roadEndZ - A::roadStartZ});
        road.addComponent<Renderer>().mesh = "Road";
        out.road = &road;

        // Off the left side of the road: the building, and the volume in front of its door that
        // the car must turn into.
        Object& garage = engine.createObject("Garage");
        garage.transform().setPosition({-A::roadWidth / 2 - 14, 3, 30});
        garage.addComponent<Renderer>().mesh = "Garage";
        garage.addComponent<BoxCollider>(Vec3{12, 6, 14});
        out.garage = &garage;

        Object& volume = engine.createObject("LoadShop");
        // Centred on x = -10.5 and 6 wide, it runs from -13.5 to -7.5: 1.5 clear of the road's
        // edge, so driving straight on does not touch it, and 0.5 short of the garage wall at -14.
        volume.transform().setPosition({-A::roadWidth / 2 - 4.5f, 1.5f, 30});
        volume.addComponent<BoxCollider>(Vec3{6, 3, 10}).isTrigger = true;
        volume.addComponent<LoadShop>();
        out.loadShop = &volume;
    });
    return out;
}
