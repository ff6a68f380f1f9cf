#include "highway/Test_Floating_Origin.h"

#include "highway/RoadSpawner.h"
#include "platform/Engine.h"

void Test_Floating_Origin::onLateUpdate() {
    Vec3 p = transform().position();
    cameraPosition = {p.x, 0, p.z};
    if (cameraPosition.length() > threshold) shiftWorld();
}

void Test_Floating_Origin::resetToOrigin() { shiftWorld(); }

void Test_Floating_Origin::shiftWorld() {
    // Root objects only: children ride along. Hidden roots move too, so nothing is left behind
    // when it is shown again; kept-across-loads objects belong to a loaded scene as well.
    for (auto& o : engine().objects()) {
        if (!o->alive() || o->parent()) continue;
        Transform& t = o->transform();
        t.setPosition(t.position() - cameraPosition);
    }
    if (!require(Road_Spawner, "Test_Floating_Origin: Road_Spawner")) return;
    Road_Spawner->AlignRoads();
}
