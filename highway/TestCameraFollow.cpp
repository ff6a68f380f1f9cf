/*
 * Places the camera straight from the player's position in the late step, with no easing.
 */
#include "highway/TestCameraFollow.h"

#include "platform/Engine.h"

void TestCameraFollow::onStart() {
    if (!player) player = engine().find("PLAYER_VEHICLE");
    require(player, "TestCameraFollow: player");
}

void TestCameraFollow::onLateUpdate() {
    if (!player) return;
    Vec3 p = player->transform().position();
    // A player at x = 3.9 puts the camera at x = 3.
    transform().setPosition({p.x / 1.3f, p.y + yOffset, p.z + zOffset});
}
