#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/ProcessWide.h"

class Object;

/// Position, rotation and scale of an object, relative to its parent (local) or to the world.
/// World values are derived from the parent chain each time they are read.
///
/// The one rotation convention of the game and the engine:
/// - Axes: y up, x right, z forward (left-handed). A positive turn about y turns forward towards
///   +x (right, seen from above); a positive turn about x tips forward down; about z, rolls left.
/// - Euler angles are degrees (x pitch, y yaw, z roll), applied z first, then x, then y.
/// - Euler angles read back each in [0, 360), snapped to the nearest 1e-4 degree: a set or summed
///   320 reads 320, and -0.5 reads 359.5. Bounds in game logic compare against these readings.
/// - `rotate` turns about the object's own axes and is exact to 1e-4 degree over hundreds of
///   small turns; `lookAt` points forward at a world point; positions step with moveTowards
///   (Math.h), which stops exactly on its target.
/// Every change of a local value or of the parent takes a new change stamp from one
/// process-wide counter (platform/ProcessWide.h), so a reader can tell cheaply that nothing up a
/// chain has changed; a transform with colliders at or below it also tells its engine's physics,
/// which re-reads only those colliders at its next step.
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
    /// Turns by Euler degrees about the object's own axes (z, then x, then y of the object as
    /// it stands), so a tank yaws about its own up and a barrel tips about its own right.
    void rotate(Vec3 degrees) { setLocalRotation(turned(localRotation_, degrees)); }
    /// Turns so that forward points at the world point `target`, up leaning towards `worldUp`.
    /// Keeps the rotation as it is when the target is within 1e-6 of the position or straight
    /// along `worldUp` from it (never a NaN rotation).
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up()) {
        if (auto look = Quat::lookRotation(target - position(), worldUp)) setRotation(*look);
    }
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
    friend class Object;
    friend class Physics;
    void touch() {
        changed_ = ++processWide::transformChanges;
        queueForPhysics();
    }
    /// The colliders at and below this transform are read again at the next physics step.
    void queueForPhysics() {
        if (collidersBelow_ && !queued_) tellPhysics();
    }
    void tellPhysics();
    uint64_t changed_ = ++processWide::transformChanges;
    uint32_t collidersBelow_ = 0;  // colliders in the physics world at and below this transform
    int32_t firstCollider_ = -1;   // physics slot of the first on its own object (a list through the slots)
    bool queued_ = false;          // on the physics' list of changed transforms
    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};
