/*
 * Turns button operations into aim flags and shots. onCreate publishes the handlers by name, the
 * start and stop handlers only flip flags, and onFixedUpdate reads those flags to turn the body
 * and the barrel. A shot bypasses the flags and takes its direction from the muzzle's world pose
 * at that moment. onStart writes to a shared material, so its effect reaches beyond this object.
 */
#include "range/ShootingRangeShoot.h"

#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "shell/SoundManager.h"

void ShootingRangeShoot::onCreate() {
    operation("ShootBullet", [this] { ShootBullet(); });
    operation("StartAimL", [this] { StartAimL(); });
    operation("StopAimL", [this] { StopAimL(); });
    operation("StartAimR", [this] { StartAimR(); });
    operation("StopAimR", [this] { StopAimR(); });
    operation("StartAimUP", [this] { StartAimUP(); });
    operation("StopAimUP", [this] { StopAimUP(); });
    operation("StartAimDOWN", [this] { StartAimDOWN(); });
    operation("StopAimDOWN", [this] { StopAimDOWN(); });
}

void ShootingRangeShoot::onStart() {
    // Checked once here: the aim runs every physics step.
    require(Tank, "ShootingRangeShoot: Tank");
    require(Turret, "ShootingRangeShoot: Turret");
    // Only the two material checks return early. Tank and Turret are tested again where they are
    // used, so the textures still go on when either is missing.
    if (!require(TaxiMaterial, "ShootingRangeShoot: TaxiMaterial")) return;
    Material* shared = TaxiMaterial->sharedMaterial();
    if (!require(shared, "ShootingRangeShoot: the shared material of TaxiMaterial")) return;
    shared->setTexture("_Car_Tex", TankBaseTex);
    shared->setTexture("_Car_Mask", TankMaskTex);
}

void ShootingRangeShoot::ShootBullet() {
    if (!requirePresent(bool(projectile), "ShootingRangeShoot: projectile")) return;
    if (!require(ShootPos, "ShootingRangeShoot: ShootPos")) return;
    const Transform& muzzle = ShootPos->transform();
    Object& shell = engine().instantiate(projectile, muzzle.position(), muzzle.rotation());
    if (MuzleFlash) MuzleFlash->play();
    // The search includes children, so the body may sit below the template's root. Without one the
    // shell still appears and the flash and sound still play, but no force is applied.
    if (auto* body = shell.getComponentInChildren<Rigidbody>();
        require(body, "ShootingRangeShoot: the Rigidbody of the projectile"))
        body->addRelativeForce({0, 0, launchVelocity});
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(ShootClip);
}

void ShootingRangeShoot::onFixedUpdate() {
    if (AimL || AimR) {
        if (Tank) {
            Transform& t = Tank->transform();
            if (AimL) {
                const float y = t.eulerAngles().y;
                if (y < 45 || y > 320) t.rotate({0, -0.5f, 0});
            }
            if (AimR) {
                // Read afresh after the left step, so with both flags set the two turns cancel: 10
                // becomes 9.5, then 10 again.
                const float y = t.eulerAngles().y;
                if (y < 40 || y > 318) t.rotate({0, 0.5f, 0});
            }
        }
    }
    if (!AimUP && !AimDOWN) return;
    if (!Turret) return;
    Transform& barrel = Turret->transform();
    auto logBodyPitch = [this] {
        if (Tank) engine().log(formatFloat(Tank->transform().eulerAngles().x));
    };
    if (AimUP) {
        const float x = barrel.eulerAngles().x;
        // The allowed arc wraps through 0, hence "or": a step up from 0 gives 359.5, which the
        // first half accepts until 345 is reached.
        if (x > 345 || x < 8) {
            barrel.rotate({-0.5f, 0, 0});
            logBodyPitch();
        }
    }
    if (AimDOWN) {
        const float x = barrel.eulerAngles().x;
        if (x < 5 || x > 340) {
            barrel.rotate({0.5f, 0, 0});
            logBodyPitch();
        }
    }
}

void ShootingRangeShoot::writeState(StateWriter& out) const {
    if (Tank) out.field("tank.yaw", Tank->transform().eulerAngles().y);
    if (Turret) out.field("turret.pitch", Turret->transform().eulerAngles().x);
}
