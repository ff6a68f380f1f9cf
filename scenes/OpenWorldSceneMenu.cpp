/*
 * Builds the settings menu, the two cameras, the screen-turn component and the display car inside
 * a single engine.building call. Buttons are tied to their component by an operation name, and the
 * components get plain pointers to the objects they work on. The lambda fills `out` by reference
 * and `out` is returned straight afterwards, so the code relies on building running it before
 * returning.
 */
#include "scenes/OpenWorldSceneMenu.h"

#include "openworld/OpenWoldUIManager.h"
#include "openworld/OpenWorldCamToggle.h"
#include "openworld/OpenWorldCarDisplay.h"
#include "openworld/OpenWorldSceneRotate.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "scenes/Catalogue.h"
#include "scenes/GameSceneUi.h"
#include "scenes/OpenWorldSceneCar.h"
#include "scenes/SharedServices.h"

namespace {

// Must be a valid index into catalogueCars(). The object's name, mesh and save key follow from it,
// so 3 gives "DisplayCar_3" with entry 3's model and key.
constexpr int kDisplayCarIndex = 3;

// The position is set before lookAt, because the viewing direction depends on where the camera
// stands.
Camera& camera(Engine& engine, const char* name, Object* parent, Vec3 position, Vec3 lookAt) {
    Object& o = engine.createObject(name, parent);
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().lookAt(lookAt);
    return o.addComponent<Camera>();
}

}  // namespace

OpenWorldSceneMenu buildOpenWorldSceneMenu(Engine& engine, const SharedServices& shared,
                                           const OpenWorldSceneCar& car) {
    OpenWorldSceneMenu out;
    engine.building([&] {
        auto& menu = engine.createObject("OpenWoldUIManager").addComponent<OpenWoldUIManager>();
        out.menu = &menu;
        gameSceneUi::button(engine, "settings_button", shared.mainCanvas, {440, 860}, menu,
                            "settings_button");
        // The settings buttons are children of the two panels, so they show and hide with them.
        // "settings_button" sits directly on the canvas and stays reachable while both panels are
        // off.
        Object& still = gameSceneUi::panel(engine, "OWsettigns_ui_static", shared.mainCanvas, false);
        gameSceneUi::button(engine, "shop_button", &still, {0, 120}, menu, "shop_button");
        gameSceneUi::button(engine, "InfinteRunner_button", &still, {0, -120}, menu, "InfinteRunner_button");
        Object& moving = gameSceneUi::panel(engine, "OWsettigns_ui_dynamic", shared.mainCanvas, false);
        gameSceneUi::button(engine, "Close_Settings", &moving, {380, 700}, menu, "Close_Settings");
        menu.OWsettigns_ui_static = &still;
        menu.OWsettigns_ui_dynamic = &moving;

        auto& cameras = engine.createObject("OpenWorldCamToggle").addComponent<OpenWorldCamToggle>();
        out.cameras = &cameras;
        cameras.MainCam = &camera(engine, "MainCam", car.car, {0, 3, -8}, {0, 1, 4});
        // No parent, so this camera keeps its place while the car drives on; MainCam is the car's
        // child and travels with it.
        cameras.CinemaCam = &camera(engine, "CinemaCam", nullptr, {18, 14, 20}, {0, 0, 60});
        gameSceneUi::button(engine, "TogggleCameras", shared.mainCanvas, {440, 720}, cameras,
                            "TogggleCameras");

        out.rotate = &engine.createObject("OpenWorldSceneRotate").addComponent<OpenWorldSceneRotate>();

        const CatalogueCar& shown = catalogueCars()[kDisplayCarIndex];
        Object& display = engine.createObject("DisplayCar_" + std::to_string(kDisplayCarIndex));
        display.transform().setPosition({-12, 0, 60});
        display.transform().setEulerAngles({0, 90, 0});
        display.addComponent<Renderer>().mesh = shown.model;
        auto& owned = display.addComponent<OpenWorldCarDisplay>();
        // Key and mesh come from the same catalogue entry, so the car on show is the one whose
        // ownership is looked up.
        owned.SaveKeyName = shown.key;
        owned.Self = &display;
        out.displayCar = &owned;
    });
    return out;
}
