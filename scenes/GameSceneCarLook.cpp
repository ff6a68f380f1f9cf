#include "scenes/GameSceneCarLook.h"

#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "shell/Car_Settings_Updater.h"

namespace {

// The per-car look, one row per car index. Positions are local to the car (tyre groups) or to
// the chassis holder (slogan, plate); rotations in degrees.
struct CarLook {
    const char* model;
    Vec3 tyresFront, tyresBack;
    float tyresScaleX, wheelScale;
    Vec3 slogan;
    float sloganXrotation, sloganScale;
    Vec3 numberPlate;
};
constexpr std::array<CarLook, 7> kCars{{
    {"Car00", {0, -0.2f, 1.3f}, {0, -0.2f, -1.3f}, 1, 1, {0, 0.45f, 0.2f}, 0, 1, {0, 0, -2}},
    {"Car01", {0, -0.2f, 1.35f}, {0, -0.2f, -1.25f}, 1.05f, 1, {0, 0.5f, 0}, 5, 0.9f, {0, 0.05f, -2.05f}},
    {"Car02",
     {0, -0.18f, 1.4f},
     {0, -0.18f, -1.35f},
     1.1f,
     1.05f,
     {0, 0.55f, 0.1f},
     10,
     1.1f,
     {0, 0.02f, -2.1f}},
    {"Car03",
     {0, -0.22f, 1.2f},
     {0, -0.22f, -1.2f},
     0.95f,
     0.95f,
     {0, 0.4f, 0.3f},
     0,
     0.8f,
     {0, -0.02f, -1.9f}},
    {"Car04", {0, -0.15f, 1.5f}, {0, -0.15f, -1.45f}, 1.2f, 1.1f, {0, 0.6f, 0}, 15, 1.2f, {0, 0.1f, -2.2f}},
    {"Car05", {0, -0.2f, 1.3f}, {0, -0.2f, -1.4f}, 1, 1, {0, 0.5f, -0.1f}, 0, 1, {0, 0, -2}},
    {"Car06", {0, -0.1f, 1.6f}, {0, -0.1f, -1.6f}, 1.3f, 1.2f, {0, 0.7f, -0.3f}, 20, 1.3f, {0, 0.15f, -2.3f}},
}};
static_assert(kCars.size() > Car_Settings_Updater::tankCarIndex, "the tank's extra rim mounts need car 6");

// Rim models by rim index: each its own mesh, and a size of its own relative to the mount.
struct RimLook {
    const char* mesh;
    float scale;
};
constexpr std::array<RimLook, 4> kRims{{{"Rim00", 1}, {"Rim01", 1.1f}, {"Rim02", 0.9f}, {"Rim03", 1.15f}}};

constexpr float kChassisHeight = 0.25f;  // the chassis holder's local y: the stance lowers it from here
constexpr float kTrackHalfWidth = 0.8f;
constexpr float kRimOutset = 0.12f;  // outwards along the wheel's own -x (both sides: the right turned round)

std::string textureName(const char* model, const char* kind) { return std::string(model) + "_" + kind; }

Template rimTemplate(RimLook rim) {
    return [rim](Object& root) {
        root.transform().setLocalScale({rim.scale, rim.scale, rim.scale});
        root.addComponent<Renderer>().mesh = rim.mesh;
    };
}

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
    for (bool right : {false, true}) {
        Object& mount = engine.createObject(right ? "TankRimMountR" : "TankRimMountL", &model);
        mount.transform().setLocalPosition(
            {right ? kTrackHalfWidth + kRimOutset : -kTrackHalfWidth - kRimOutset, -0.35f, 0});
        mount.transform().setLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
        Object& rim = engine.createObject("Rim", &mount);
        look.RimTemplates.front()(rim);
        look.TankRimTransform.push_back(&mount);
        look.LastTankRims.push_back(&rim);
    }
}

}  // namespace

Material& taxiMaterial(Engine& engine) {
    return engine.render().material(taxiMaterialName, [](Material& m) {
        m.setTexture("_Car_Tex", textureName(kCars[0].model, "Tex"));
        m.setTexture("_Car_Mask", textureName(kCars[0].model, "Mask"));
        m.setColor("_Color", Color::white());
        m.setColor("_Color2", Color::white());
    });
}

Car_Settings_Updater* buildCarLook(Engine& engine) {
    Object* car = engine.find("PLAYER_VEHICLE", true);
    if (!require(car, "buildCarLook: the car \"PLAYER_VEHICLE\"")) return nullptr;
    Material& material = taxiMaterial(engine);
    Car_Settings_Updater* out = nullptr;
    engine.building([&] {
        auto& look = car->addComponent<Car_Settings_Updater>();
        out = &look;
        for (const RimLook& rim : kRims) look.RimTemplates.push_back(rimTemplate(rim));

        Object& chassis = engine.createObject("CarChasisHolder", car);
        chassis.transform().setLocalPosition({0, kChassisHeight, 0});
        look.CarChasisHolder = &chassis;
        for (size_t i = 0; i < kCars.size(); ++i) {
            const CarLook& c = kCars[i];
            Object& model = engine.createObject(c.model, &chassis);
            auto& renderer = model.addComponent<Renderer>();
            renderer.mesh = c.model;
            renderer.setSharedMaterial(material);
            if (i == 0) look.TaxiMaterial = &renderer;
            if (int(i) == Car_Settings_Updater::tankCarIndex) addTankRimMounts(engine, model, look);
            look.Meshes.push_back(&model);
            look._CarBaseTex.push_back(textureName(c.model, "Tex"));
            look._CarMaskTex.push_back(textureName(c.model, "Mask"));
            look.TyresFrontPos.push_back(c.tyresFront);
            look.TyresBackPos.push_back(c.tyresBack);
            look.TyresScaleX.push_back(c.tyresScaleX);
            look.WheelScale.push_back(c.wheelScale);
            look.SloganPosition.push_back(c.slogan);
            look.SloganXrotation.push_back(c.sloganXrotation);
            look.SloganScale.push_back(c.sloganScale);
            look.NumberPlatePosition.push_back(c.numberPlate);
        }
        look.Slogan = &engine.createObject("Slogan", &chassis);
        look.NumberPlate = &engine.createObject("NumberPlate", &chassis);

        look.TyresFront = &addTyreGroup(engine, *car, "TyresFront", "F", look);
        look.TyresBack = &addTyreGroup(engine, *car, "TyresBack", "B", look);

        Object& drivechain = engine.createObject("Drivechain", car);
        drivechain.addComponent<Renderer>().mesh = "Drivechain";
        drivechain.setActive(false);  // shown in place of the body after a crash
        look.Drivechain = &drivechain;
    });
    return out;
}
