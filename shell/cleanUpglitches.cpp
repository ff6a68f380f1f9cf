/*
 * Tests the tag of the body that hit the volume and destroys that body last, after its position
 * has placed the explosion.
 */
#include "shell/cleanUpglitches.h"

#include "platform/Physics.h"

void cleanUpglitches::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object();
    if (other.compareTag("Player")) engine().loadScene("OpenWorldTest");
    if (other.compareTag("Stop")) {
        if (Explosion) engine().instantiate(Explosion, other.transform().position(), transform().rotation());
        engine().log("bullet hit");
    }
    engine().destroy(other);
}
