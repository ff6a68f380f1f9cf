/*
 * Ties a collider's enabled life to the physics world and answers where it stands and which body
 * carries it.
 */
#include "platform/Collider.h"

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const {
    for (const Object* o = &object(); o; o = o->parent())
        if (Rigidbody* b = o->getComponent<Rigidbody>()) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    // A temporary entry is placed from the current transform, so the result doesn't depend on
    // being registered.
    Physics::Entry e;
    e.collider = const_cast<Collider*>(this);
    Physics::placeShape(e, Physics::shapeOf(*this));
    return e.box;
}

void Collider::onEnable() { engine().physics().addCollider(*this); }
void Collider::onDisable() { engine().physics().removeCollider(*this); }
void Collider::onDestroy() { engine().physics().removeCollider(*this); }
