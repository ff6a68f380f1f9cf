#pragma once

class Engine;
class Object;
class ShootingRangeShoot;
struct ShootingRangeSceneInterface;

/// What the tank's builder made. Valid while the scene is being built.
struct ShootingRangeSceneTank {
    ShootingRangeShoot* shoot = nullptr;  // on "Tank"
    Object* tank = nullptr;               // the body at the origin, facing +z
    Object* turret = nullptr;             // "Turret", 1.5 up
    Object* muzzle = nullptr;             // "ShootPos", 2.5 ahead of the turret's pivot
};

/// The tank "Tank" at the origin facing the targets (+z), rendered with the shared taxi material,
/// with its barrel "Turret" and muzzle "ShootPos" (and its flash "MuzleFlash"); the shell
/// template "Shell" (sphere of radius 0.2, mass 1, gravity off, tag "Stop", on physics layer 10,
/// whose contacts with itself are switched off engine-wide: shells pass through shells); and, under the
/// interface's canvas, the fire button "ShootBullet" and the hold controls "AimL", "AimR",
/// "AimUP" and "AimDOWN" (press starts the aim, release stops it).
ShootingRangeSceneTank buildShootingRangeSceneTank(Engine& engine, const ShootingRangeSceneInterface& ui);
