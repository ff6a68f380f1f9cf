#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class Rigidbody;

/// A world-space axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    /// True when the boxes share any point (touching faces count).
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    bool contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

/// A shape on an object that takes part in contacts (see Physics.h for which pairs report what).
/// It joins the physics world at the first step after its onStart and leaves it when disabled,
/// hidden or destroyed; leaving ends its contacts without an exit callback. Its fields are read
/// when it joins and whenever its object or an ancestor is set, re-parented or changes layer
/// (the physics reads only colliders that may have changed): set them when the collider is
/// made, or touch its transform after changing one.
class Collider : public Component {
public:
    /// A trigger reports enter / stay / exit, never a collision, and never pushes anything.
    bool isTrigger = false;
    /// Centre of the shape in the object's own axes (moved, turned and scaled with the object).
    Vec3 center;

    /// The body this collider moves with: the nearest Rigidbody on its object or an ancestor, or
    /// nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The shape's world-space bounding box as the object stands now.
    Bounds bounds() const;

protected:
    enum class Kind { Box, Sphere };
    explicit Collider(Kind kind, Vec3 centre) : center(centre), kind_(kind) {}
    void onEnable() override;   // joins the world of engine().physics()
    void onDisable() override;  // leaves it, dropping its contacts silently
    void onDestroy() override;

private:
    friend class Physics;
    Kind kind_;
    int slot_ = -1;  // index in the physics world while registered
};

/// A box: `size` along the object's own axes, scaled by the object's lossy scale and turned with
/// the object (an oriented box; any rotation).
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size_ = Vec3::one(), Vec3 centre = {})
        : Collider(Kind::Box, centre), size(size_) {}
    /// Full edge lengths in the object's own units (not half sizes).
    Vec3 size;
};

/// A sphere: `radius` scaled by the largest component of the object's lossy scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius_ = 0.5f, Vec3 centre = {})
        : Collider(Kind::Sphere, centre), radius(radius_) {}
    float radius;
};
