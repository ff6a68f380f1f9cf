#include "shell/Car_Settings_Updater.h"

#include <cmath>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderer.h"

namespace {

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
    showCar(carIndex, "Car_Settings_Updater");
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

int Car_Settings_Updater::storedRim(bool& logged) const {
    // A rim index that no template has (a damaged store, or a garage with more rims than this
    // scene) shows rim 0, as the garage does, instead of reaching past the list; the stored value
    // stays as it is.
    int rim = engine().store().getInt("ActiveRimIndex");
    if (rim >= 0 && size_t(rim) < RimTemplates.size()) return rim;
    if (!logged)
        engine().log("Car_Settings_Updater: no rim template " + std::to_string(rim) + "; rim 0 is shown");
    logged = true;
    return 0;
}

void Car_Settings_Updater::UpdateRims() {
    if (!requirePresent(!RimTemplates.empty(), "Car_Settings_Updater: the RimTemplates")) return;
    bool logged = false;  // one line for a bad index, not one per mount
    for (auto& mount : RimTransform) {
        int rim = storedRim(logged);  // read again per mount, as the store may change in between
        if (Object* m = mount.get()) ::placeRim(RimTemplates[size_t(rim)], *m);
        rimShown_ = rim;
    }
    if (ActiveCar != tankCarIndex) return;
    if (LastTankRims.size() < TankRimTransform.size()) LastTankRims.resize(TankRimTransform.size());
    for (size_t k = 0; k < TankRimTransform.size(); ++k) {
        if (Object* old = LastTankRims[k].get()) engine().destroy(*old);
        Object* mount = TankRimTransform[k].get();
        if (!mount) continue;
        LastTankRims[k] = &::placeRim(RimTemplates[size_t(storedRim(logged))], *mount);
    }
}

void Car_Settings_Updater::writeState(StateWriter& out) const {
    if (OpenWorldCarDisplay) return;
    bool shown = started() && ActiveCar >= 0 && size_t(ActiveCar) < Meshes.size();
    out.field("car", shown ? std::to_string(ActiveCar) : std::string("none"));
    out.field("rim", rimShown_ >= 0 ? std::to_string(rimShown_) : std::string("none"));
}
