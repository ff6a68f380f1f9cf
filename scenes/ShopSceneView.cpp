/*
 * Sets up how the player looks at the car: a camera with a zoom component given a target object,
 * and a canvas region whose press and release are passed to a drag component on the car. The car
 * root and the canvas must exist beforehand.
 */
#include "scenes/ShopSceneView.h"

#include "garage/Test_ObjectRotateOnDrag.h"
#include "garage/Test_ShopZoomandRotate.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/PointerEvents.h"
#include "scenes/ListenWhileAlive.h"
#include "scenes/ShopSceneCar.h"

ShopSceneView buildShopSceneView(Engine& engine, Object& canvas, const ShopSceneCar& car) {
    ShopSceneView out;
    engine.building([&] {
        Object& camera = engine.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.transform().setPosition({-4, 2, -5});
        Object& target = engine.createObject("CameraTarget");
        target.transform().setPosition({0, 0.5f, 0});
        out.camera = &camera;
        out.cameraTarget = &target;
        out.zoom = &camera.addComponent<Test_ShopZoomandRotate>();
        out.zoom->targetObject = &target;

        // Sits on the root, so the chassis and the wheels turn together.
        out.drag = &car.root->addComponent<Test_ObjectRotateOnDrag>();
        Object& region = engine.createObject("DragRegion", &canvas);
        auto& layout = region.addComponent<Panel>();
        // Anchors from corner to corner stretch the region over the whole canvas.
        layout.anchorMin = {0, 0};
        layout.anchorMax = {1, 1};
        region.addComponent<Image>();
        auto& pointer = region.addComponent<PointerEvents>();
        // One handle serves both listeners, so press and release reach the same component.
        const Handle<Test_ObjectRotateOnDrag> drag(out.drag);
        listenWhileAlive(pointer.onDown, drag, &Test_ObjectRotateOnDrag::PressingInRegion);
        listenWhileAlive(pointer.onUp, drag, &Test_ObjectRotateOnDrag::StopPressingInRegion);
        out.dragRegion = &region;
    });
    return out;
}
