/*
 * Copies followme's world position every frame, leaving its own rotation untouched.
 */
#include "highway/FollowObject.h"

void FollowObject::onStart() { require(followme, "FollowObject: followme"); }

void FollowObject::onUpdate() {
    if (!followme) return;
    transform().setPosition(followme->transform().position());
}
