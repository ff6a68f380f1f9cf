/*
 * Undoes at each update whatever sideways drift the object has gathered.
 */
#include "highway/TestKeepCentred.h"

void TestKeepCentred::onUpdate() {
    Vec3 p = transform().position();
    transform().setPosition({0, p.y, p.z});
}
