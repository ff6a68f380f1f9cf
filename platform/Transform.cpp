/*
 * Keeps the parent tree and converts poses between local and world space. World reads walk the
 * parent chain, while world writes are converted to local values and go through the local setters,
 * which stamp the change and queue physics. Re-parenting also moves collider counts between
 * ancestor chains.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Physics.h"

void Transform::tellPhysics() { owner_.engine().physics().transformChanged(*this); }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting to itself is also silently refused.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before parent_ changes, because world values come from the current chain.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    // With 3 colliders in this subtree, each old ancestor loses 3 and each new one gains 3; a
    // wrong count could stop touch() from queueing physics.
    for (Transform* p = parent_; p && collidersBelow_; p = p->parent_) p->collidersBelow_ -= collidersBelow_;
    parent_ = newParent;
    for (Transform* p = parent_; p && collidersBelow_; p = p->parent_) p->collidersBelow_ += collidersBelow_;
    if (parent_) parent_->children_.push_back(this);
    touch();
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // World scale 6 under parent scale 2 gives local 3; a zero parent axis can't be divided
        // by, so the world value is kept.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    owner_.refreshActiveInHierarchy();
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->rotation() * localRotation_;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return scale(parent_->lossyScale(), localScale_);
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * scale(p, t->localScale_) + t->localPosition_;
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Ancestors are undone first, root downwards, then this transform's position, rotation and
    // scale: the reverse of transformPoint.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 q = localRotation_.inverse() * (p - localPosition_);
    return {localScale_.x != 0 ? q.x / localScale_.x : q.x, localScale_.y != 0 ? q.y / localScale_.y : q.y,
            localScale_.z != 0 ? q.z / localScale_.z : q.z};
}

Transform* Transform::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // For "A/B", an A without a B doesn't end the search; a later sibling also named A is
        // tried.
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}
