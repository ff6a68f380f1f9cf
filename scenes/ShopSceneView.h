#pragma once

class Engine;
class Object;
class Test_ObjectRotateOnDrag;
class Test_ShopZoomandRotate;
struct ShopSceneCar;

/// The garage's view controls as built. Valid while the scene is being built.
struct ShopSceneView {
    Object* camera = nullptr;                 // "Main Camera", tagged "MainCamera"
    Object* cameraTarget = nullptr;           // "CameraTarget": where the pinch brings the camera
    Object* dragRegion = nullptr;             // "DragRegion"
    Test_ObjectRotateOnDrag* drag = nullptr;  // on the car root
    Test_ShopZoomandRotate* zoom = nullptr;   // on the camera
};

/// The camera "Main Camera" with its pinch zoom towards "CameraTarget", and the screen region
/// "DragRegion" on the canvas whose press and release let a one-finger drag turn the car root.
/// Built before the garage screen, so the region lies behind the shop's panels.
ShopSceneView buildShopSceneView(Engine& engine, Object& canvas, const ShopSceneCar& car);
