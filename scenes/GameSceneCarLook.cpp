/*
 * Assembles the visible parts of a car and fills a Car_Settings_Updater with pointers to them. The
 * overload taking the road only checks that the car exists, then forwards to the one taking an
 * Object. Inside the building callback the rim templates come first, then the chassis with its
 * body models, the slogan and plate, the two tyre groups and the drivechain. The helpers append to
 * lists of the same component, so the order of the calls fixes the order of those lists. The body
 * models share one material, so a change to it shows on each of them.
 */
#include "scenes/GameSceneCarLook.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "scenes/CarSlogan.h"
#include "scenes/Catalogue.h"
#include "scenes/GameSceneRoad.h"
#include "shell/Car_Settings_Updater.h"

namespace {

constexpr float kChassisHeight = 0.25f;  // the chassis holder's local y: the stance lowers it from here
constexpr float kTrackHalfWidth = 0.8f;
constexpr float kRimOutset = 0.12f;  // outwards along the wheel's own -x (both sides: the right turned round)

// Adds one wheel with an empty rim mount and files both in `look`. The right wheel's yaw of 180
// turns its local -x to the car's +x, so the same mount offset of -0.12 points outwards on both
// sides: the mounts end up at x = -0.92 and 0.92.
Object& addWheel(Engine& engine, Object& group, const char* name, const std::string& mountName, bool right,
                 Car_Settings_Updater& look) {
    Object& wheel = engine.createObject(name, &group);
    wheel.transform().setLocalPosition({right ? kTrackHalfWidth : -kTrackHalfWidth, 0, 0});
    wheel.transform().setLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
    wheel.addComponent<Renderer>().mesh = "Tyre";
    Object& mount = engine.createObject(mountName, &wheel);
    mount.transform().setLocalPosition({-kRimOutset, 0, 0});
    (right ? look.Wheelsright : look.Wheelsleft).push_back(&wheel);
    look.RimTransform.push_back(&mount);
    return wheel;
}

// Adds the left wheel before the right. With the front group built before the back one,
// RimTransform holds front left, front right, back left, back right, while Wheelsleft and
// Wheelsright each hold front, then back.
Object& addTyreGroup(Engine& engine, Object& car, const char* name, const char* axle,
                     Car_Settings_Updater& look) {
    Object& group = engine.createObject(name, &car);
    std::string left = std::string("Wheel") + axle + "L", right = std::string("Wheel") + axle + "R";
    addWheel(engine, group, left.c_str(), std::string("RimMount") + axle + "L", false, look);
    addWheel(engine, group, right.c_str(), std::string("RimMount") + axle + "R", true, look);
    return group;
}

// Car 6's middle axle: mounts on its own model, with the rims the model comes with.
void addTankRimMounts(Engine& engine, Object& model, Car_Settings_Updater& look) {
    // These mounts hang directly on the model, not on a turned wheel, so the sign of x is chosen
    // per side; the yaw only turns the rim to face outwards.
    for (bool right : {false, true}) {
        Object& mount = engine.createObject(right ? "TankRimMountR" : "TankRimMountL", &model);
        mount.transform().setLocalPosition(
            {right ? kTrackHalfWidth + kRimOutset : -kTrackHalfWidth - kRimOutset, -0.35f, 0});
        mount.transform().setLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
        Object& rim = engine.createObject("Rim", &mount);
        // Uses the first rim template, so RimTemplates must be filled before this runs.
        look.RimTemplates.front()(rim);
        look.TankRimTransform.push_back(&mount);
        look.LastTankRims.push_back(&rim);
    }
}

}  // namespace

// The catalogue must hold at least one car, since the textures are read from its first entry.
Material& taxiMaterial(Engine& engine) {
    return engine.render().material(taxiMaterialName, [](Material& m) {
        m.setTexture("_Car_Tex", catalogueCars().front().look.baseTex);
        m.setTexture("_Car_Mask", catalogueCars().front().look.maskTex);
        m.setColor("_Color", Color::white());
        m.setColor("_Color2", Color::white());
    });
}

Car_Settings_Updater* buildCarLook(Engine& engine, const GameSceneRoad& road) {
    if (!require(engine, road.car, "buildCarLook: the car \"PLAYER_VEHICLE\"")) return nullptr;
    return &buildCarLook(engine, *road.car);
}

Car_Settings_Updater& buildCarLook(Engine& engine, Object& playerCar) {
    Object* car = &playerCar;
    Material& material = taxiMaterial(engine);
    Car_Settings_Updater* out = nullptr;
    // `out` is set in this callback and dereferenced right after it, so the component must be
    // added before anything here can leave early.
    engine.building([&] {
        auto& look = car->addComponent<Car_Settings_Updater>();
        out = &look;
        // Stays ahead of the model loop, because addTankRimMounts already takes a rim from this
        // list.
        for (const CatalogueRim& rim : catalogueRims()) look.RimTemplates.push_back(rimTemplate(rim));

        Object& chassis = engine.createObject("CarChasisHolder", car);
        chassis.transform().setLocalPosition({0, kChassisHeight, 0});
        look.CarChasisHolder = &chassis;
        for (const CatalogueCar& c : catalogueCars()) {
            Object& model = engine.createObject(c.model, &chassis);
            auto& renderer = model.addComponent<Renderer>();
            renderer.mesh = c.model;
            renderer.setSharedMaterial(material);
            if (c.carIndex == 0) look.TaxiMaterial = &renderer;
            if (c.carIndex == Car_Settings_Updater::tankCarIndex) addTankRimMounts(engine, model, look);
            // Meshes and Looks grow together, one entry per catalogue car, so one index picks the
            // matching model and look in both.
            look.Meshes.push_back(&model);
            look.Looks.push_back(c.look);
        }
        look.Slogan = &engine.createObject("Slogan", &chassis);
        buildCarSlogan(engine, *car, *look.Slogan);  // the slogan saved in the garage
        look.NumberPlate = &engine.createObject("NumberPlate", &chassis);

        look.TyresFront = &addTyreGroup(engine, *car, "TyresFront", "F", look);
        look.TyresBack = &addTyreGroup(engine, *car, "TyresBack", "B", look);

        Object& drivechain = engine.createObject("Drivechain", car);
        drivechain.addComponent<Renderer>().mesh = "Drivechain";
        drivechain.setActive(false);  // shown in place of the body after a crash
        look.Drivechain = &drivechain;
    });
    return *out;
}
