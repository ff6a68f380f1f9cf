/*
 * Tests the other object's tag first, so a collision with anything not tagged "Player" changes
 * nothing.
 */
#include "range/ShootingRangeEntry.h"

#include "platform/Engine.h"
#include "platform/Physics.h"

void ShootingRangeEntry::onCollisionEnter(const Collision& collision) {
    if (collision.object().compareTag("Player")) engine().loadScene("ShootingRange");
}
