#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class Object;

/// Position, rotation and scale of an object, relative to its parent (local) or to the world.
/// World values are derived from the parent chain each time they are read.
/// Every change of a local value or of the parent takes a new change stamp from one
/// process-wide counter, so a reader can tell cheaply that nothing up a chain has changed.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    /// The i-th child, or nullptr when out of range.
    Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    Transform& root();
    /// Re-parents; with `keepWorld` the world pose stays as it was. nullptr makes it a root.
    /// Activity in the hierarchy follows the new parent.
    void setParent(Transform* newParent, bool keepWorld = true);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q;
        touch();
    }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The product of the scales up the chain (rotation-free approximation, as for a lossy scale).
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    /// Moves by `delta` in world space.
    void translate(Vec3 delta) { setPosition(position() + delta); }
    /// Rotates by Euler degrees about the local axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * Quat::euler(degrees)); }
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    /// Local point to world.
    Vec3 transformPoint(Vec3 local) const;
    /// World point to local.
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// A descendant by name, or by a path of names ("A/B"); nullptr when none.
    Transform* find(std::string_view path) const;

    /// The newest change stamp along the chain from this transform to its root. It differs from
    /// an earlier reading whenever a local value or a parent anywhere on the chain was set since
    /// (setting a value it already had counts too), so an equal reading means the world pose is
    /// exactly as it was then.
    uint64_t chainStamp() const {
        uint64_t newest = changed_;
        for (const Transform* p = parent_; p; p = p->parent_)
            newest = p->changed_ > newest ? p->changed_ : newest;
        return newest;
    }

private:
    friend class Engine;
    void touch() { changed_ = ++lastChange_; }
    static inline uint64_t lastChange_ = 0;  // one thread: see Engine
    uint64_t changed_ = ++lastChange_;
    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};
