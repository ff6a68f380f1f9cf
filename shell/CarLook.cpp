#include "shell/CarLook.h"

#include <string>

#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/Renderer.h"

namespace {

void dress(const CarBody& body, const CarLook& look, std::string_view owner) {
    Material* material = body.TaxiMaterial ? body.TaxiMaterial->sharedMaterial() : nullptr;
    if (requirePresent(material != nullptr, std::string(owner) + ": the shared material of TaxiMaterial")) {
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
        if (Object* model = Meshes[j].get()) model->setActive(shown);
        if (!shown) continue;
        any = true;
        if (requirePresent(j < Looks.size(), std::string(owner) + ": the look of car " + std::to_string(j)))
            dress(*this, Looks[j], owner);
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
