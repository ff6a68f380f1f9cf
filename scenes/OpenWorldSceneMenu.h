#pragma once

class Engine;
class Object;
class OpenWoldUIManager;
class OpenWorldCamToggle;
class OpenWorldCarDisplay;
class OpenWorldSceneRotate;
struct OpenWorldSceneCar;
struct SharedServices;

/// What the menu builder made. Valid while the scene is being built.
struct OpenWorldSceneMenu {
    OpenWoldUIManager* menu = nullptr;          // "OpenWoldUIManager"
    OpenWorldCamToggle* cameras = nullptr;      // "OpenWorldCamToggle"
    OpenWorldSceneRotate* rotate = nullptr;     // "OpenWorldSceneRotate"
    OpenWorldCarDisplay* displayCar = nullptr;  // on "DisplayCar_3"
};

/// The open world's menu, cameras, screen turn and display car. Under the "MainCNV" canvas: the
/// button "settings_button"; the hidden settings panel in two parts, "OWsettigns_ui_static" (with
/// "shop_button" to the garage and "InfinteRunner_button" to the highway) and
/// "OWsettigns_ui_dynamic" (with "Close_Settings"); the camera button "TogggleCameras". The
/// cameras "MainCam" (behind the car, moving with it) and "CinemaCam" (high over the avenue), both
/// tagged "MainCamera" so the one that is on is the main one. The display car "DisplayCar_3"
/// (catalogue car 3, key "Car03") off the left side of the road, gone once that car is owned.
OpenWorldSceneMenu buildOpenWorldSceneMenu(Engine& engine, const SharedServices& shared,
                                           const OpenWorldSceneCar& car);
