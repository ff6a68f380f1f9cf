/*
 * Ties the chase's siren and wide view to this object being enabled, and places it behind the
 * player on each update. Enabling and disabling mirror each other, so the sound and field of view
 * change only at those moments.
 */
#include "highway/LockRotation.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "shell/SoundManager.h"

namespace {

void setMainFieldOfView(Engine& engine, float degrees) {
    Camera* camera = Camera::main(engine);
    if (require(engine, camera, "LockRotation: the main camera")) camera->setFieldOfView(degrees);
}

}  // namespace

void LockRotation::onEnable() {
    if (require(SoundManager::Instance, "LockRotation: the sound manager"))
        SoundManager::Instance->PlaySound(policesirenClip);
    setMainFieldOfView(engine(), chaseFieldOfView);
}

void LockRotation::onDisable() {
    if (require(SoundManager::Instance, "LockRotation: the sound manager"))
        SoundManager::Instance->StopSound();
    setMainFieldOfView(engine(), normalFieldOfView);
}

void LockRotation::onStart() { require(Player, "LockRotation: Player"); }

void LockRotation::onUpdate() {
    if (!Player) return;
    Vec3 p = Player->transform().position();
    // The offset is along world z, whatever way the player's car faces: a player at z = 30 puts
    // this object at 27.5.
    transform().setPosition({p.x, p.y, p.z - trailDistance});
}
