/*
 * Holds the fixed tables of cars, rims, paints and unlocks, each built at the first call of its
 * function and then handed out by const reference. Car rows pass through two helpers: placed fills
 * in the geometry of the look, and car adds whatever follows from the index. rimTemplate turns a
 * rim row into a build function. catalogueProblems checks only the tables passed to it, so it can
 * run on other tables than the built-in ones.
 */
#include "scenes/Catalogue.h"

#include <set>

#include "platform/Renderer.h"
#include "scenes/LunchboxPaints.h"

namespace {

// The look is taken by value, so writing the texture names here leaves the caller's copy alone.
// Index 0 is the one that comes out as owned at start.
CatalogueCar car(int index, int price, CarLook look) {
    // Pads to two digits: index 8 gives "Car08" with "Car08_Tex" and "Car08_Mask", and index 14
    // gives "Car14". The same string serves as key and as model.
    std::string key = std::string("Car") + (index < 10 ? "0" : "") + std::to_string(index);
    look.baseTex = key + "_Tex";
    look.maskTex = key + "_Mask";
    return {key, index, price, false, index == 0, key, look};
}

// Tyre groups at (0, y, +-z) with a scale, slogan and plate placements: one row per model.
CarLook placed(float tyreY, float front, float back, float scaleX, float wheel, Vec3 slogan, float sloganX,
               float sloganScale, Vec3 plate) {
    // Front and back are separate z values because the axles need not be symmetric: car 1 has 1.35
    // and -1.25. The texture names are left for car to fill in.
    CarLook l;
    l.tyresFrontPos = {0, tyreY, front};
    l.tyresBackPos = {0, tyreY, back};
    l.tyresScaleX = scaleX;
    l.wheelScale = wheel;
    l.sloganPosition = slogan;
    l.sloganXrotation = sloganX;
    l.sloganScale = sloganScale;
    l.numberPlatePosition = plate;
    return l;
}

}  // namespace

const std::vector<CatalogueCar>& catalogueCars() {
    // A new car belongs at the end with the next index. Inserting a row in the middle would put
    // the later indexes out of step with their places, and renumbering those rows would change
    // their ownership keys, which are made from the index.
    static const std::vector<CatalogueCar> cars{
        car(0, 0, placed(-0.2f, 1.3f, -1.3f, 1, 1, {0, 0.45f, 0.2f}, 0, 1, {0, 0, -2})),
        car(1, 2000, placed(-0.2f, 1.35f, -1.25f, 1.05f, 1, {0, 0.5f, 0}, 5, 0.9f, {0, 0.05f, -2.05f})),
        car(2, 4000,
            placed(-0.18f, 1.4f, -1.35f, 1.1f, 1.05f, {0, 0.55f, 0.1f}, 10, 1.1f, {0, 0.02f, -2.1f})),
        car(3, 6000, placed(-0.22f, 1.2f, -1.2f, 0.95f, 0.95f, {0, 0.4f, 0.3f}, 0, 0.8f, {0, -0.02f, -1.9f})),
        car(4, 8000, placed(-0.15f, 1.5f, -1.45f, 1.2f, 1.1f, {0, 0.6f, 0}, 15, 1.2f, {0, 0.1f, -2.2f})),
        car(5, 10000, placed(-0.2f, 1.3f, -1.4f, 1, 1, {0, 0.5f, -0.1f}, 0, 1, {0, 0, -2})),
        // The tank: its model carries the extra rim mounts of its middle axle.
        car(6, 25000, placed(-0.1f, 1.6f, -1.6f, 1.3f, 1.2f, {0, 0.7f, -0.3f}, 20, 1.3f, {0, 0.15f, -2.3f})),
        car(7, 12000, placed(-0.19f, 1.32f, -1.3f, 1.02f, 1, {0, 0.48f, 0.15f}, 4, 1, {0, 0.01f, -2.02f})),
        car(passengerCarIndex, 50,
            placed(-0.21f, 1.28f, -1.32f, 1, 0.98f, {0, 0.46f, 0.05f}, 2, 0.95f, {0, 0, -1.98f})),
        car(9, 14000,
            placed(-0.17f, 1.42f, -1.38f, 1.08f, 1.04f, {0, 0.52f, 0}, 8, 1.05f, {0, 0.03f, -2.12f})),
        car(10, 16000,
            placed(-0.16f, 1.45f, -1.4f, 1.12f, 1.06f, {0, 0.56f, -0.05f}, 12, 1.1f, {0, 0.05f, -2.15f})),
        car(11, 18000,
            placed(-0.14f, 1.5f, -1.5f, 1.18f, 1.1f, {0, 0.6f, -0.1f}, 15, 1.15f, {0, 0.08f, -2.2f})),
        car(12, 20000,
            placed(-0.2f, 1.36f, -1.34f, 1.04f, 1.02f, {0, 0.5f, 0.12f}, 6, 1, {0, 0.02f, -2.05f})),
        car(13, 22000,
            placed(-0.18f, 1.38f, -1.36f, 1.06f, 1.03f, {0, 0.53f, 0.08f}, 9, 1.05f, {0, 0.03f, -2.08f})),
        car(14, 30000,
            placed(-0.12f, 1.55f, -1.55f, 1.25f, 1.15f, {0, 0.65f, -0.2f}, 18, 1.25f, {0, 0.12f, -2.25f})),
    };
    return cars;
}

const std::vector<CatalogueRim>& catalogueRims() {
    // Keys count from 1 while indexes and mesh names count from 0: index 3 has the key "Rim04" and
    // the mesh "Rim03".
    static const std::vector<CatalogueRim> rims{
        {"Rim01", 0, 0, false, true, "Rim00", 1},         {"Rim02", 1, 1000, false, false, "Rim01", 1.1f},
        {"Rim03", 2, 1500, false, false, "Rim02", 0.9f},  {"Rim04", 3, 2000, false, false, "Rim03", 1.15f},
        {"Rim05", 4, 2500, false, false, "Rim04", 1.05f}, {"Rim06", 5, 3000, false, false, "Rim05", 0.95f},
        {"Rim07", 6, 4000, false, false, "Rim06", 1.2f},  {"Rim08", 7, 5000, false, false, "Rim07", 1.12f},
    };
    return rims;
}

const std::vector<CataloguePaint>& cataloguePaints() {
    // The lambda runs once, to let the loop below extend the list before it becomes const.
    static const std::vector<CataloguePaint> paints = [] {
        std::vector<CataloguePaint> p{
            {"Paint_Red", "FF0000", 800, false},    {"Paint_Blue", "0000FF", 800, false},
            {"Paint_Green", "00FF00", 800, false},  {"Paint_Black", "000000", 1000, false},
            {"Paint_White", "FFFFFF", 1000, false}, {"Paint_Orange", "FF8000", 1200, false},
        };
        // These get price 0 and the premium flag. The flag is what sets them apart, so code that
        // looked at the price alone would take them for free paints.
        for (const LunchboxPaint& l : kLunchboxPaints) p.push_back({l.key, l.hex, 0, true});
        return p;
    }();
    return paints;
}

const std::vector<CatalogueUnlock>& catalogueUnlocks() {
    static const std::vector<CatalogueUnlock> unlocks{
        {"Unlock_Underglow", "UnlockUnderglow", 5000},
        {"Unlock_Slogan", "UnlockSlogan", 2000},
    };
    return unlocks;
}

Template rimTemplate(const CatalogueRim& rim) {
    // Captures copies of the mesh name and the scale instead of the reference, so the template
    // stays usable after the rim row is gone.
    return [mesh = rim.mesh, scale = rim.scale](Object& root) {
        root.transform().setLocalScale({scale, scale, scale});
        root.addComponent<Renderer>().mesh = mesh;
    };
}

std::vector<std::string> catalogueProblems(const std::vector<CatalogueCar>& cars,
                                           const std::vector<CatalogueRim>& rims,
                                           const std::vector<CataloguePaint>& paints,
                                           const std::vector<CatalogueUnlock>& unlocks) {
    std::vector<std::string> problems;
    // One set serves all four tables, so a paint that reuses a rim's key is reported just like a
    // repeat within one table.
    std::set<std::string> keys;
    auto entry = [&](const std::string& key, int price, const char* kind) {
        if (key.empty()) problems.push_back(std::string("a ") + kind + " without a key");
        // insert fails for a key already in the set. An empty key is stored too, so a second empty
        // one yields both messages.
        if (!keys.insert(key).second) problems.push_back("the key " + key + " is used twice");
        if (price < 0) problems.push_back(key + ": price " + std::to_string(price) + " is below 0");
    };
    for (size_t i = 0; i < cars.size(); ++i) {
        entry(cars[i].key, cars[i].price, "car");
        if (cars[i].carIndex != int(i)) problems.push_back(cars[i].key + ": car index is not its place");
        // Catches both cases with one comparison: a first entry that is not owned, and a later
        // entry that is.
        if (cars[i].ownedAtStart != (i == 0))
            problems.push_back(cars[i].key + ": only car 0 is owned at start");
    }
    for (size_t i = 0; i < rims.size(); ++i) {
        entry(rims[i].key, rims[i].price, "rim");
        if (rims[i].rimIndex != int(i)) problems.push_back(rims[i].key + ": rim index is not its place");
        if (rims[i].ownedAtStart != (i == 0))
            problems.push_back(rims[i].key + ": only rim 0 is owned at start");
    }
    for (const CataloguePaint& p : paints) entry(p.key, p.price, "paint");
    for (const CatalogueUnlock& u : unlocks) entry(u.key, u.price, "unlock");
    // The index is valid only when the table is longer than it: with tankCarIndex at 6, at least
    // seven cars are needed.
    if (cars.size() <= size_t(tankCarIndex)) problems.push_back("no car " + std::to_string(tankCarIndex));
    if (rims.empty()) problems.push_back("no rims");
    return problems;
}
