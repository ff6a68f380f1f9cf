#include "shell/Car_Settings_Updater.h"

#include <cmath>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderer.h"

namespace {

// A per-car entry, or nullptr (with a log line) when the scene gave the list none for `car`.
template <class T>
const T* entryFor(const std::vector<T>& list, size_t car, const char* listName) {
    if (car < list.size()) return &list[car];
    requirePresent(
        false, "Car_Settings_Updater: the " + std::string(listName) + " entry of car " + std::to_string(car));
    return nullptr;
}

// A stored body colour: "#" and the stored digits, parsed as an HTML colour.
Color storedColour(const Store& store, const char* key) {
    std::string text = "#";
    text += store.getString(key);
    Color colour;
    parseHtmlColor(text, colour);
    return colour;
}

}  // namespace

void Car_Settings_Updater::onStart() {
    if (require(CarChasisHolder, "Car_Settings_Updater: the CarChasisHolder"))
        stanceStarty = CarChasisHolder->transform().localPosition().y;

    if (OpenWorldCarDisplay) {
        ActiveCar = CarIndex;
        UpdateCarsMain(CarIndex);
        UpdateRims();
        return;
    }

    Store& store = engine().store();
    ActiveCar = store.getInt("ActiveCar");
    UpdateCarsMain(ActiveCar);
    UpdateRims();
    // A colour that does not parse (no key before the garage stores one, or a damaged text)
    // comes back white, and white is applied: the parse's outcome is not a reason to skip.
    Color bottom = storedColour(store, "ColourBottomSave");
    Color top = storedColour(store, "ColourTopSave");
    if (!require(TaxiMaterial, "Car_Settings_Updater: the TaxiMaterial renderer")) return;
    Material* material = TaxiMaterial->sharedMaterial();
    if (!require(material, "Car_Settings_Updater: the shared material of TaxiMaterial")) return;
    material->setColor("_Color", bottom);
    material->setColor("_Color2", top);
}

void Car_Settings_Updater::UpdateCarsMain(int carIndex) {
    applyStance();
    for (size_t j = 0; j < Meshes.size(); ++j) {
        Object* model = Meshes[j].get();
        bool shown = carIndex >= 0 && j == size_t(carIndex);
        if (model) model->setActive(shown);
        if (shown) applyCarLook(j);
    }
}

void Car_Settings_Updater::applyStance() {
    float s = engine().store().getFloat("Suspension");
    // A damaged store could hold a value that is no number; it counts as no stance.
    s = std::isfinite(s) ? mathf::clamp01(s) : 0.0f;

    if (Object* chassis = CarChasisHolder.get()) {
        Transform& t = chassis->transform();
        Vec3 p = t.localPosition();
        float y0 = stanceStarty;
        // From y0, not from the current height, so that a second call does not sink it further.
        p.y = y0 + ((y0 - fullStanceDrop) - y0) * s;
        t.setLocalPosition(p);
    }

    float camber = fullStanceCamberDegrees * s;
    // The same roll on both sides: wheels modelled turned round (yaw 180) lean the mirror way.
    for (auto* side : {&Wheelsleft, &Wheelsright})
        for (auto& wheel : *side)
            if (Object* w = wheel.get()) {
                Transform& t = w->transform();
                t.setLocalEulerAngles({0, t.localEulerAngles().y, camber});
            }
}

void Car_Settings_Updater::applyCarLook(size_t car) {
    Material* material = TaxiMaterial ? TaxiMaterial->sharedMaterial() : nullptr;
    if (require(material, "Car_Settings_Updater: the shared material of TaxiMaterial")) {
        if (auto* tex = entryFor(_CarBaseTex, car, "_CarBaseTex")) material->setTexture("_Car_Tex", *tex);
        if (auto* tex = entryFor(_CarMaskTex, car, "_CarMaskTex")) material->setTexture("_Car_Mask", *tex);
    }
    if (Object* front = TyresFront.get())
        if (auto* p = entryFor(TyresFrontPos, car, "TyresFrontPos")) front->transform().setLocalPosition(*p);
    if (Object* back = TyresBack.get())
        if (auto* p = entryFor(TyresBackPos, car, "TyresBackPos")) back->transform().setLocalPosition(*p);
    const float* scaleX = entryFor(TyresScaleX, car, "TyresScaleX");
    const float* wheelScale = entryFor(WheelScale, car, "WheelScale");
    if (scaleX && wheelScale)
        for (auto* group : {&TyresFront, &TyresBack})
            if (Object* g = group->get()) g->transform().setLocalScale({*scaleX, *wheelScale, *wheelScale});
    if (Object* slogan = Slogan.get()) {
        Transform& t = slogan->transform();
        if (auto* p = entryFor(SloganPosition, car, "SloganPosition")) t.setLocalPosition(*p);
        if (auto* x = entryFor(SloganXrotation, car, "SloganXrotation")) t.setLocalEulerAngles({*x, 0, 0});
        if (auto* s = entryFor(SloganScale, car, "SloganScale")) t.setLocalScale({*s, *s, *s});
    }
    if (Object* plate = NumberPlate.get())
        if (auto* p = entryFor(NumberPlatePosition, car, "NumberPlatePosition"))
            plate->transform().setLocalPosition(*p);
}

int Car_Settings_Updater::storedRim() const {
    if (RimTemplates.empty()) return -1;
    // A rim index that no template has (a damaged store, or a garage with more rims than this
    // scene) reads as the nearest rim instead of reaching past the list.
    return mathf::clamp(engine().store().getInt("ActiveRimIndex"), 0, int(RimTemplates.size()) - 1);
}

Object& Car_Settings_Updater::placeRim(int rim, Object& mount) {
    Object* copy = nullptr;
    // Built as a child first, so the template's own pose of its root is relative to the mount.
    engine().building([&] {
        copy = &engine().createObject("Rim", &mount);
        if (const Template& build = RimTemplates[size_t(rim)]) build(*copy);
    });
    return *copy;
}

void Car_Settings_Updater::UpdateRims() {
    if (!requirePresent(!RimTemplates.empty(), "Car_Settings_Updater: the RimTemplates")) return;
    for (auto& mount : RimTransform) {
        int rim = storedRim();  // read again per mount, as the store may change in between
        if (Object* m = mount.get()) placeRim(rim, *m);
        rimShown_ = rim;
    }
    if (ActiveCar != tankCarIndex) return;
    if (LastTankRims.size() < TankRimTransform.size()) LastTankRims.resize(TankRimTransform.size());
    for (size_t k = 0; k < TankRimTransform.size(); ++k) {
        if (Object* old = LastTankRims[k].get()) engine().destroy(*old);
        Object* mount = TankRimTransform[k].get();
        if (!mount) continue;
        LastTankRims[k] = &placeRim(storedRim(), *mount);
    }
}

void Car_Settings_Updater::writeState(StateWriter& out) const {
    if (OpenWorldCarDisplay) return;
    bool shown = started() && ActiveCar >= 0 && size_t(ActiveCar) < Meshes.size();
    out.field("car", shown ? std::to_string(ActiveCar) : std::string("none"));
    out.field("rim", rimShown_ >= 0 ? std::to_string(rimShown_) : std::string("none"));
}
