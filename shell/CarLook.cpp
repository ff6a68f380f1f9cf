#include "shell/CarLook.h"

#include <string>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/Renderer.h"

namespace {

// The engine of the rig, for the log line of a missing part: any of its parts that is present.
Engine* engineOf(const CarBody& body, const Object* model) {
    if (model) return &model->engine();
    if (body.TaxiMaterial) return &body.TaxiMaterial->engine();
    for (const Handle<Object>* part : {&body.TyresFront, &body.TyresBack, &body.Slogan, &body.NumberPlate})
        if (Object* o = part->get()) return &o->engine();
    return nullptr;  // nothing of the rig is left to dress or to log on
}

// A missing part is logged (when there is an engine to log on) and the check fails.
bool present(Engine* engine, bool ok, const std::string& what) {
    return engine ? requirePresent(*engine, ok, what) : ok;
}

void dress(Engine* engine, const CarBody& body, const CarLook& look, std::string_view owner) {
    Material* material = body.TaxiMaterial ? body.TaxiMaterial->sharedMaterial() : nullptr;
    if (present(engine, material != nullptr, std::string(owner) + ": the shared material of TaxiMaterial")) {
        material->setTexture("_Car_Tex", look.baseTex);
        material->setTexture("_Car_Mask", look.maskTex);
    }
    if (Object* front = body.TyresFront.get()) front->transform().setLocalPosition(look.tyresFrontPos);
    if (Object* back = body.TyresBack.get()) back->transform().setLocalPosition(look.tyresBackPos);
    for (const Handle<Object>* group : {&body.TyresFront, &body.TyresBack})
        if (Object* g = group->get())
            g->transform().setLocalScale({look.tyresScaleX, look.wheelScale, look.wheelScale});
    if (Object* slogan = body.Slogan.get()) {
        Transform& t = slogan->transform();
        t.setLocalPosition(look.sloganPosition);
        t.setLocalEulerAngles({look.sloganXrotation, 0, 0});
        t.setLocalScale({look.sloganScale, look.sloganScale, look.sloganScale});
    }
    if (Object* plate = body.NumberPlate.get()) plate->transform().setLocalPosition(look.numberPlatePosition);
}

}  // namespace

bool CarBody::showCar(int carIndex, std::string_view owner) const {
    bool any = false;
    for (size_t j = 0; j < Meshes.size(); ++j) {
        bool shown = carIndex >= 0 && j == size_t(carIndex);
        Object* model = Meshes[j].get();
        if (model) model->setActive(shown);
        if (!shown) continue;
        any = true;
        Engine* engine = engineOf(*this, model);
        if (present(engine, j < Looks.size(), std::string(owner) + ": the look of car " + std::to_string(j)))
            dress(engine, *this, Looks[j], owner);
    }
    return any;
}

Object& placeRim(const Template& rim, Object& mount) {
    Engine& engine = mount.engine();
    Object* copy = nullptr;
    // Built as a child first, so the template's own pose of its root is relative to the mount.
    engine.building([&] {
        copy = &engine.createObject("Rim", &mount);
        if (rim) rim(*copy);
    });
    return *copy;
}
