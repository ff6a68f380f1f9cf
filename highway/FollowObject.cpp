#include "highway/FollowObject.h"

void FollowObject::onUpdate() {
    if (!require(followme, "FollowObject: followme")) return;
    transform().setPosition(followme->transform().position());
}
