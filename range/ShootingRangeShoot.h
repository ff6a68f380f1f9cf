#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"

class ParticleEffect;
class Renderer;

/// The range's tank: aiming with four hold buttons, firing shells, and the tank's textures on
/// the shared taxi material. Every press fires: no rate limit, no ammunition, no check of the
/// time left; the aim keeps working after the end.
class ShootingRangeShoot : public Component {
public:
    /// The shell (scene data): a Rigidbody and a collider, tagged "Stop".
    NamedTemplate projectile;
    /// Newtons along the shell's own forward, for one physics step: a shell of mass m leaves at
    /// launchVelocity × 0.02 / m units per second.
    float launchVelocity = 700;
    /// The muzzle: each shell starts at its world position and rotation.
    Handle<Object> ShootPos;
    /// The body, turned about its own vertical axis to aim left and right.
    Handle<Object> Tank;
    /// The barrel, turned about its own sideways axis to aim up and down.
    Handle<Object> Turret;
    /// Played at each shot.
    Handle<ParticleEffect> MuzleFlash;
    /// A renderer whose shared material is the taxi body material.
    Handle<Renderer> TaxiMaterial;
    /// The shot sound, through the sound manager.
    std::string ShootClip;
    /// The tank's body texture and mask, written to "_Car_Tex" and "_Car_Mask" at the first frame.
    /// They stay on the shared material after the range is left, until a play scene or the garage
    /// dresses the car again.
    std::string TankBaseTex, TankMaskTex;

    /// Fires: a shell at the muzzle, the muzzle flash, the launch force along the shell's own
    /// forward, then the shot sound when a sound manager is present.
    void ShootBullet();
    /// The aim buttons' press and release: each sets or clears its flag.
    void StartAimL() { AimL = true; }
    void StopAimL() { AimL = false; }
    void StartAimR() { AimR = true; }
    void StopAimR() { AimR = false; }
    void StartAimUP() { AimUP = true; }
    void StopAimUP() { AimUP = false; }
    void StartAimDOWN() { AimDOWN = true; }
    void StopAimDOWN() { AimDOWN = false; }

    /// `tank.yaw` (the body's world y angle) and `turret.pitch` (the barrel's world x angle).
    void writeState(StateWriter& out) const override;

protected:
    /// Registers ShootBullet and the aim operations for the buttons.
    void onCreate() override;
    /// Puts the tank's textures on the shared material.
    void onStart() override;
    /// Aims, once per physics step, in this order and each on its own (several may act in one
    /// step), 0.5 degrees a step about the object's own axis while its world angle is inside:
    ///   AimL     Tank    y < 45 or y > 320    -0.5 about y   (stops at 320)
    ///   AimR     Tank    y < 40 or y > 318    +0.5 about y   (stops at 40)
    ///   AimUP    Turret  x > 345 or x < 8     -0.5 about x   (stops at 345)
    ///   AimDOWN  Turret  x < 5 or x > 340     +0.5 about x   (stops at 5)
    /// The second bound of each row lies past the opposite stop, so the other button always
    /// turns back. After each turret turn the body's x angle is logged as a number.
    void onFixedUpdate() override;

private:
    bool AimL = false, AimR = false, AimUP = false, AimDOWN = false;
};
