#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "scenes/SharedServices.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/XPNotice.h"

namespace {

// The notice is one label: the root object, named "XPNotice", shows "+ 10 XP" or "LEVEL UP!".
void buildXPNotice(Object& root) { root.addComponent<XPNotice>().Text = &root.addComponent<Text>(); }

// A "MainCNV" canvas that the scene itself holds (not one kept from an earlier scene).
Object* sceneMainCanvas(Engine& engine) {
    for (Object* o : engine.findAllWithTag(Canvas::mainTag))
        if (&o->scene() == &engine.scene()) return o;
    return nullptr;
}

}  // namespace

ExperienceService buildExperienceService(Engine& engine) {
    ExperienceService out;
    // In a scene after the first this is a copy that removes itself; the live service goes on.
    out.service = &engine.createObject("PlayerLevelSystem").addComponent<PlayerLevelSystem>();
    out.service->UIXPNotification = buildXPNotice;
    // Notices need a "MainCNV" canvas in every scene that grants experience; the canvas belongs
    // to the scene, so it is not kept with the service.
    out.mainCanvas = sceneMainCanvas(engine);
    if (!out.mainCanvas) {
        Object& canvas = engine.createObject("MainCNV");
        canvas.setTag(std::string(Canvas::mainTag));
        canvas.addComponent<Canvas>();
        out.mainCanvas = &canvas;
    }
    return out;
}
