/*
 * Creates the avenue's side life under engine.building and hands back pointers to the components
 * it wired. Two helpers do the repeated work: one makes a positioned object with an optional mesh,
 * the other builds a walker with its waypoints on top of it. The birds and the fruit stand each
 * get a burst from openWorldBurst, and the clone counter is told the names of those bursts.
 */
#include "scenes/OpenWorldSceneAmbient.h"

#include <string>

#include "openworld/BirdFlockTrigger.h"
#include "openworld/NPCPatrol.h"
#include "openworld/fruitstandVFXcontroller.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "scenes/OpenWorldSceneAvenue.h"
#include "scenes/OpenWorldSceneEffects.h"
#include "shell/CloneCount.h"

namespace {

// The position goes through setPosition even when there is a parent, so callers give avenue
// coordinates and not offsets. A null mesh leaves out the Renderer, as for waypoints and the
// flock's trigger.
Object& placed(Engine& engine, const std::string& name, Object* parent, Vec3 position, const char* mesh) {
    Object& o = engine.createObject(name, parent);
    o.transform().setPosition(position);
    if (mesh) o.addComponent<Renderer>().mesh = mesh;
    return o;
}

// The holder is never moved; start and route are avenue coordinates. Waypoints are appended in
// route order and numbered from 1.
NPCPatrol& walker(Engine& engine, int number, bool loop, Vec3 start, std::initializer_list<Vec3> route) {
    Object& holder = engine.createObject("NPC_" + std::to_string(number));
    auto& patrol = holder.addComponent<NPCPatrol>();
    patrol.loop = loop;
    patrol.npcObject = &placed(engine, "Walker", &holder, start, "Pedestrian");
    int i = 0;
    for (Vec3 p : route)
        patrol.waypoints.emplace_back(
            &placed(engine, "Waypoint_" + std::to_string(++i), &holder, p, nullptr));
    return patrol;
}

}  // namespace

OpenWorldSceneAmbient buildOpenWorldSceneAmbient(Engine& engine) {
    using A = OpenWorldSceneAmbient;
    OpenWorldSceneAmbient out;
    engine.building([&] {
        Object& flock = placed(engine, "Birds_1", nullptr, {0, 2, A::birdsZ}, nullptr);
        // As wide as the road, so a car is caught in whatever lane it drives.
        flock.addComponent<BoxCollider>(Vec3{OpenWorldSceneAvenue::roadWidth, 4, 4}).isTrigger = true;
        auto& birds = flock.addComponent<BirdFlockTrigger>();
        birds.IdleBirds = &placed(engine, "IdleBirds_1", &flock, {0, 6, A::birdsZ}, "Birds");
        birds.FlyEffect = openWorldBurst("FlyEffect");
        out.birds = &birds;

        // Right pavement, clear of the ditch; left pavement past the fruit stand.
        out.walkers.push_back(
            &walker(engine, 1, true, {8, 0, 160}, {{8, 0, 160}, {12, 0, 160}, {12, 0, 170}, {8, 0, 170}}));
        out.walkers.push_back(&walker(engine, 2, false, {-9, 0, 200},
                                      {{-9, 0, 200}, {-9, 0, 210}, {-9, 0, 220}, {-9, 0, 230}}));
        out.walkers.push_back(&walker(engine, 3, false, {9, 0, 245}, {{9, 0, 250}}));

        Object& stand = placed(engine, "FruitStand_1", nullptr, {-9.5f, 0, 130}, "FruitStand");
        // Raised by 1 so the 2 high box rests on the ground. It covers x from -11 to -8, which
        // leaves 2 units to the road's edge at -6.
        stand.addComponent<BoxCollider>(Vec3{3, 2, 2}, Vec3{0, 1, 0});
        auto& fruitStand = stand.addComponent<fruitstandVFXcontroller>();
        fruitStand.Fruit = &placed(engine, "Fruit", &stand, {-9.5f, 1.2f, 130}, "Fruit");
        fruitStand.FruitVFX = openWorldBurst("FruitVFX");
        out.fruitStand = &fruitStand;

        // These names repeat the ones given to openWorldBurst here and in the crash builder
        // ("Explosion"); rename both together.
        engine.createObject("CloneCount").addComponent<CloneCount>().templates = {"FlyEffect", "FruitVFX",
                                                                                  "Explosion"};
    });
    return out;
}
