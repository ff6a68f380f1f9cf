#include "scenes/ShootingRangeSceneTank.h"

#include <functional>

#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/PointerEvents.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "range/ShootingRangeShoot.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/GameSceneUi.h"
#include "scenes/ShootingRangeSceneInterface.h"

namespace {

constexpr const char* kShootClip = "tank_shoot";
// Shells fired a frame apart start closer than their two radii; touching each other they would
// stop dead at the muzzle and pile up, so shells do not collide with shells.
constexpr int kShellLayer = 10;
// The longest flight to a kill volume takes under 5 s. A shell that never gets there (one stopped
// against a target whose collider a shell of the same volley switched off in that physics step
// hears no collision) goes after this long, so no shell lives for good.
constexpr double kShellLifetime = 10;

using gameSceneUi::place;

// The shell: a small solid sphere that flies straight (no gravity) once its launch force acts.
NamedTemplate shellTemplate() {
    return {"Shell", [](Object& root) {
                root.setTag("Stop");
                root.setLayer(kShellLayer);
                root.addComponent<Renderer>().mesh = "Shell";
                auto& body = root.addComponent<Rigidbody>();
                body.mass = 1;
                body.useGravity = false;
                root.addComponent<SphereCollider>(0.2f);
                root.engine().destroy(root, kShellLifetime);
            }};
}

// A hold control: pressing starts the aim, lifting the finger stops it.
void aimControl(Engine& engine, Object* canvas, const char* name, Vec2 position,
                Handle<ShootingRangeShoot> tank, void (ShootingRangeShoot::*start)(),
                void (ShootingRangeShoot::*stop)()) {
    Object& o = engine.createObject(name, canvas);
    place(o, position, {0, 0});
    o.addComponent<Image>();
    auto& pad = o.addComponent<PointerEvents>();
    pad.onDown.addListener([tank, start, e = &engine] {
        if (require(*e, tank, "aim control: the tank's ShootingRangeShoot")) ((*tank).*start)();
    });
    pad.onUp.addListener([tank, stop, e = &engine] {
        if (require(*e, tank, "aim control: the tank's ShootingRangeShoot")) ((*tank).*stop)();
    });
}

}  // namespace

ShootingRangeSceneTank buildShootingRangeSceneTank(Engine& engine, const ShootingRangeSceneInterface& ui) {
    engine.audio().setClipLength(kShootClip, 0.5);
    engine.physics().ignoreLayerCollision(kShellLayer, kShellLayer);
    ShootingRangeSceneTank out;
    engine.building([&] {
        Object& tank = engine.createObject("Tank");
        auto& renderer = tank.addComponent<Renderer>();
        renderer.mesh = "Tank";
        renderer.setSharedMaterial(taxiMaterial(engine));
        Object& turret = engine.createObject("Turret", &tank);
        turret.transform().setLocalPosition({0, 1.5f, 0});
        Object& muzzle = engine.createObject("ShootPos", &turret);
        muzzle.transform().setLocalPosition({0, 0, 2.5f});
        Object& flash = engine.createObject("MuzleFlash", &muzzle);
        auto& effect = flash.addComponent<ParticleEffect>();
        effect.looping = false;
        effect.duration = 0.15;

        auto& shoot = tank.addComponent<ShootingRangeShoot>();
        shoot.projectile = shellTemplate();
        shoot.ShootPos = &muzzle;
        shoot.Tank = &tank;
        shoot.Turret = &turret;
        shoot.MuzleFlash = &effect;
        shoot.TaxiMaterial = &renderer;
        shoot.ShootClip = kShootClip;
        shoot.TankBaseTex = "TankBase";
        shoot.TankMaskTex = "TankMask";
        out = {&shoot, &tank, &turret, &muzzle};

        Object* canvas = ui.canvas;
        Object& fire = engine.createObject("ShootBullet", canvas);
        place(fire, {-200, 220}, {1, 0});
        fire.addComponent<Image>();
        fire.addComponent<Button>().bind(shoot, "ShootBullet");
        Handle<ShootingRangeShoot> aim(shoot);
        aimControl(engine, canvas, "AimL", {140, 220}, aim, &ShootingRangeShoot::StartAimL,
                   &ShootingRangeShoot::StopAimL);
        aimControl(engine, canvas, "AimR", {400, 220}, aim, &ShootingRangeShoot::StartAimR,
                   &ShootingRangeShoot::StopAimR);
        aimControl(engine, canvas, "AimUP", {270, 360}, aim, &ShootingRangeShoot::StartAimUP,
                   &ShootingRangeShoot::StopAimUP);
        aimControl(engine, canvas, "AimDOWN", {270, 80}, aim, &ShootingRangeShoot::StartAimDOWN,
                   &ShootingRangeShoot::StopAimDOWN);
    });
    return out;
}
