#pragma once

class Car_Settings_Updater;
class Engine;
class Material;
class Object;
struct GameSceneRoad;

/// The one shared taxi material: every body model renders with it, and the garage and the
/// shooting range write the same one (driver: `material TaxiBody _Color`).
inline constexpr const char* taxiMaterialName = "TaxiBody";
/// The shared taxi material, created with car 0's textures and white body colours on first use.
Material& taxiMaterial(Engine& engine);

/// The look of the player's car, on the road's car "PLAYER_VEHICLE": under the car the
/// chassis holder "CarChasisHolder" with the catalogue's body models "Car00" to "Car14" (car 6 carries
/// the extra rim mounts "TankRimMountL"/"TankRimMountR"), the "Slogan" label (the stored slogan,
/// by a Slogan_Editor on the car) and the "NumberPlate";
/// the tyre groups "TyresFront" (wheels "WheelFL", "WheelFR") and "TyresBack" ("WheelBL",
/// "WheelBR"), each wheel with its rim mount ("RimMountFL", ...) that receives a "Rim"; the rim
/// templates (the catalogue's rims); and the hidden "Drivechain". The right wheels are modelled turned round
/// (yaw 180). Returns the car's Car_Settings_Updater, or nullptr (with a log line) without a car.
Car_Settings_Updater* buildCarLook(Engine& engine, const GameSceneRoad& road);
/// The same look on any play scene's car (the open world's "PlayerCar").
Car_Settings_Updater& buildCarLook(Engine& engine, Object& car);
