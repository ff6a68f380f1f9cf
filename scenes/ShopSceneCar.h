#pragma once
#include <vector>

#include "platform/Engine.h"
#include "shell/CarLook.h"

class Object;

/// The garage's car rig, built from the catalogue. Valid while the scene is being built.
struct ShopSceneCar {
    Object* root = nullptr;     // "GarageCar"
    Object* chassis = nullptr;  // "CarChasisHolder": the stance lowers it
    CarBody body;               // models "CarModel00".."CarModel14" with their looks
    std::vector<Object*> wheelsLeft, wheelsRight;
    std::vector<Object*> rimMounts;      // one per wheel
    std::vector<Object*> tankRimMounts;  // on car 6's model
    std::vector<Template> rimTemplates;  // by rim index
};

/// The car on the garage floor: "GarageCar" with the chassis holder "CarChasisHolder" holding one
/// body model per catalogue car ("CarModel00".."CarModel14", on the shared taxi material; car 6's
/// carries the extra rim mounts "TankRimMountL"/"TankRimMountR"), the "Slogan" and the
/// "NumberPlate"; the tyre groups "TyresFront" ("WheelFL", "WheelFR") and "TyresBack" ("WheelBL",
/// "WheelBR"), each wheel with its rim mount ("RimMountFL", ...). The left wheels are the ones
/// modelled turned round (yaw 180), as the garage's stance turns them.
ShopSceneCar buildShopSceneCar(Engine& engine);
