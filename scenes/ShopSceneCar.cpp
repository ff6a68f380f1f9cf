/*
 * Builds the garage car as an object tree and gathers pointers to its parts in one struct, which
 * the view, screen and slogan builders read afterwards. The models, slogan and number plate hang
 * under the chassis holder, while the tyre groups hang under the root, so moving the holder leaves
 * the wheels where they are. Models, looks and rim templates are appended in catalogue order.
 */
#include "scenes/ShopSceneCar.h"

#include <string>

#include "platform/Renderer.h"
#include "scenes/Catalogue.h"
#include "scenes/GameSceneCarLook.h"

namespace {

constexpr float kChassisHeight = 0.25f;  // the chassis holder's local y: the stance lowers it from here
constexpr float kTrackHalfWidth = 0.8f;
constexpr float kRimOutset = 0.12f;

// The left wheel's half turn also mirrors its mount, so one local offset serves both sides.
void addWheel(Engine& engine, Object& group, const std::string& side, bool left, ShopSceneCar& out) {
    Object& wheel = engine.createObject("Wheel" + side, &group);
    wheel.transform().setLocalPosition({left ? -kTrackHalfWidth : kTrackHalfWidth, 0, 0});
    wheel.transform().setLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
    wheel.addComponent<Renderer>().mesh = "Tyre";
    Object& mount = engine.createObject("RimMount" + side, &wheel);
    mount.transform().setLocalPosition({-kRimOutset, 0, 0});
    (left ? out.wheelsLeft : out.wheelsRight).push_back(&wheel);
    out.rimMounts.push_back(&mount);
}

Object& addTyreGroup(Engine& engine, Object& car, const char* name, const char* axle, ShopSceneCar& out) {
    Object& group = engine.createObject(name, &car);
    addWheel(engine, group, std::string(axle) + "L", true, out);
    addWheel(engine, group, std::string(axle) + "R", false, out);
    return group;
}

}  // namespace

ShopSceneCar buildShopSceneCar(Engine& engine) {
    ShopSceneCar out;
    Material& material = taxiMaterial(engine);
    engine.building([&] {
        Object& car = engine.createObject("GarageCar");
        out.root = &car;
        for (const CatalogueRim& rim : catalogueRims()) out.rimTemplates.push_back(rimTemplate(rim));
        Object& chassis = engine.createObject("CarChasisHolder", &car);
        chassis.transform().setLocalPosition({0, kChassisHeight, 0});
        out.chassis = &chassis;
        // The key "Car02" loses its first three characters and gives "CarModel02"; a key shorter
        // than that makes substr throw std::out_of_range.
        for (const CatalogueCar& c : catalogueCars()) {
            // Not named after the catalogue key: that name belongs to the car's entry button.
            Object& model = engine.createObject("CarModel" + c.key.substr(3), &chassis);
            auto& renderer = model.addComponent<Renderer>();
            renderer.mesh = c.model;
            renderer.setSharedMaterial(material);
            if (c.carIndex == 0) out.body.TaxiMaterial = &renderer;
            // These mounts belong to the model, so they move with the chassis, unlike the wheels'
            // mounts. Left comes first, at x = -0.8 - 0.12 = -0.92, then right at 0.92.
            if (c.carIndex == tankCarIndex)
                for (bool right : {false, true}) {
                    Object& mount = engine.createObject(right ? "TankRimMountR" : "TankRimMountL", &model);
                    mount.transform().setLocalPosition(
                        {right ? kTrackHalfWidth + kRimOutset : -kTrackHalfWidth - kRimOutset, -0.35f, 0});
                    out.tankRimMounts.push_back(&mount);
                }
            // Both lists grow together, so one index finds a model and its look.
            out.body.Meshes.push_back(&model);
            out.body.Looks.push_back(c.look);
        }
        out.body.Slogan = &engine.createObject("Slogan", &chassis);
        out.body.NumberPlate = &engine.createObject("NumberPlate", &chassis);
        // Front before back gives rimMounts the order FL, FR, BL, BR.
        out.body.TyresFront = &addTyreGroup(engine, car, "TyresFront", "F", out);
        out.body.TyresBack = &addTyreGroup(engine, car, "TyresBack", "B", out);
    });
    return out;
}
