#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Rigidbody.h"

/// What a component's onCollisionEnter receives: the other side of the contact.
struct Collision {
    Collider& collider() const { return *other_; }
    Object& object() const { return other_->object(); }
    Transform& transform() const { return other_->transform(); }
    /// The other side's body, or nullptr when it is a static collider.
    Rigidbody* rigidbody() const { return otherBody_; }
    /// The other side's velocity minus this side's, units per second. A dynamic body's velocity
    /// is its `velocity`; anything else's is its collider's movement over the last step.
    Vec3 relativeVelocity;
    /// World centre of the overlap of the two colliders' bounding boxes.
    Vec3 point;
    /// Unit vector from this side into the other, along the shortest way out of the overlap.
    Vec3 normal;

    Collision(Collider& other, Rigidbody* otherBody) : other_(&other), otherBody_(otherBody) {}

private:
    Collider* other_;
    Rigidbody* otherBody_;
};

/// The engine's physics: colliders, bodies, layers and contacts, stepped on scaled time.
///
/// Step (every 0.02 s of scaled time, after the onFixedUpdate pass; none at time scale 0):
///   1. dynamic bodies take their velocity and move;
///   2. the colliders that may have changed (see Broadphase) are read again; one that moved,
///      turned, resized, changed layer or trigger flag, or was set somewhere directly (a teleport)
///      is re-tested against the others;
///   3. dynamic bodies touching solid colliders are pushed out;
///   4. callbacks: every trigger enter and collision enter, then every trigger stay, then every
///      trigger exit, each to the enabled, started components of both objects in turn.
/// Which pairs report: two colliders on different objects, not moving with the same body, whose
/// layers are not switched off, and at least one of which has a Rigidbody (kinematic counts). If
/// either is a trigger the pair is a trigger contact (enter / stay on every step including the
/// first / exit); two solid colliders make a collision contact (collision enter only). So a
/// static trigger touching a static collider reports nothing, and a kinematic car reports hitting
/// a static obstacle.
/// Contacts are kept per pair of objects (the colliders' own objects) and per kind: an object with
/// a solid collider and a trigger, both in one coin, gets one trigger enter and one exit. Callbacks
/// go to the components on the colliders' own objects, not to a parent that carries the body.
/// Only dynamic bodies are ever pushed; contacts of kinematic and static colliders have no response.
/// A collider moves with the body that was its nearest when it or that body was last enabled; a
/// collider re-parented under another body later follows it once either is enabled again.
/// Hiding or destroying an object, or disabling or removing a collider, ends its contacts at once
/// without an exit; showing it again inside a trigger is a new enter at the next step. A callback
/// may move, hide or destroy anything: an event whose objects went away is skipped, and a moved
/// object is re-tested at the next step. Touching means a positive overlap: faces that only meet
/// do not touch. There is no continuous detection: a shape that moves past another within one
/// step misses it.
///
/// Broadphase: a hashed uniform grid on the ground plane (x, z). A collider that has not moved
/// keeps its cells and its contacts from the last step. A step reads again only the colliders
/// that may have changed: those at or below a transform that was set, re-parented, destroyed or
/// whose object changed layer since the last step, those that joined, and those that moved in
/// the last step; so it costs work in proportion to the colliders that moved and their
/// neighbours, whatever stands still. A static trigger turned about its own centre (a spinning
/// coin) can only ever touch a body: it is placed in the grid again only once a body's box
/// reaches where any turn of it could be, which reports the same contacts at the same steps.
/// A steady step allocates nothing.
class Physics : public EngineSystem {
public:
    explicit Physics(Engine& engine);
    ~Physics() override;

    /// Number of physics layers; an object's layer outside 0..31 collides with every layer.
    static constexpr int layerCount = 32;
    /// Switches contacts between layers `a` and `b` off (`ignore`) or back on, both ways round.
    /// Engine-wide: it stays as set across scene loads. Takes effect at the next step: a pair
    /// switched off ends its contacts with exits; switched on while touching, it enters.
    /// A layer outside 0..31 writes an "error" record and changes nothing.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    /// True when contacts between layers `a` and `b` are switched off (false for a bad layer).
    bool getIgnoreLayerCollision(int a, int b) const;

    /// Added each step to the velocity of dynamic bodies with `useGravity`, units/s².
    Vec3 gravity{0, -9.81f, 0};

    /// Physics steps run so far.
    uint64_t steps() const { return steps_; }
    /// Colliders in the world now (registered and started).
    size_t colliderCount() const;
    /// Ongoing contacts (object pairs by kind) after the last step.
    size_t contactCount() const { return contacts_.size(); }

    /// One physics step. The engine calls it after each onFixedUpdate pass; a benchmark may call
    /// it directly between frames.
    void fixedStep(Engine& engine) override;

    /// Drops a destroyed object's transform from the list of changed ones.
    void objectDestroyed(Object& object) override;

    /// Used by Collider and Rigidbody in their onEnable / onDisable; calling them again is harmless.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

private:
    struct Shape {
        Vec3 centre;
        Quat rotation;
        Vec3 half;  // box half sizes along its own axes
        float radius = 0;
        bool operator==(const Shape&) const = default;
    };
    struct Entry {
        Collider* collider = nullptr;  // nullptr: free slot
        uint32_t generation = 0;
        uint64_t objectKey = 0;  // shared by the colliders of one object, in registration order
        uint64_t seq = 0;        // registration order of this collider
        Rigidbody* body = nullptr;
        bool inWorld = false;  // started and with a finite pose: in the grid and in pairs
        bool moved = false;    // re-tested this step
        bool badPoseLogged = false;
        bool trigger = false;
        int layer = 0;
        Shape shape;
        Bounds box;
        Vec3 axes[3];
        Vec3 lastCentre;
        bool aligned = false;  // a box whose axes lie along the world's: its bounds are the box
        // What the shape was last computed from, so that an unchanged one is known without
        // computing it again: the transform chain's change stamp and the collider's own values,
        // and for an object without a parent its local pose too.
        bool poseKnown = false;
        uint64_t poseStamp = 0;
        Vec3 dims, shapeCentre;
        bool rootPose = false;
        Vec3 localPosition, localScale;
        Quat localRotation;
        Vec3 velocity;                             // centre movement over the last step
        bool retest = false;                       // its body changed: test it again although it did not move
        int cx0 = 0, cz0 = 0, cx1 = -1, cz1 = -1;  // grid cells held (empty when cx1 < cx0)
        bool oversize = false;                     // too many cells: kept in a plain list
        uint64_t queryStamp = 0;
        bool queued = false;        // on this step's list of colliders to read again
        int32_t nextOnObject = -1;  // the next slot on the same object (Transform::firstCollider_)
        Shape placed;               // the shape its box, axes and cells were made from
        int32_t staleIndex = -1;    // in stale_ while `shape` turned since: box, axes and cells wait
        // The parent's world readings as of its chain stamp `parentStamp` (shapeOf).
        bool parentKnown = false, pointKnown = false;
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        Quat parentRotation;
        Vec3 parentScale, localPoint, worldPoint;
    };
    struct Pair {
        uint32_t a, b;  // entry slots
        bool trigger;
        bool fresh;   // tested this step (kept pairs were tested earlier)
        Vec3 normal;  // from a into b
        float depth;
    };
    struct Contact {
        uint64_t keyA, keyB;  // keyA < keyB
        bool trigger;
        uint32_t slotA, slotB;  // the colliders reported to each side
        uint32_t genA, genB;
        uint64_t seqA, seqB;
        Vec3 normal;  // from A into B
        bool operator<(const Contact& o) const;
        bool sameKey(const Contact& o) const {
            return keyA == o.keyA && keyB == o.keyB && trigger == o.trigger;
        }
    };
    enum class EventKind { TriggerEnter, CollisionEnter, TriggerStay, TriggerExit };
    struct Event {
        EventKind kind;
        Contact contact;
        Vec3 velocityA, velocityB, point;
    };
    struct CellNode {
        uint32_t slot;
        int32_t next;
    };

    friend class Transform;
    /// A transform with colliders at or below it was changed (Transform::queueForPhysics).
    void transformChanged(Transform& t);
    void queueSlot(uint32_t slot);
    void queueCollidersUnder(const Transform& t);
    void refreshSlot(uint32_t slot, float dt, bool all);
    /// Re-places a moved collider: shape, box, axes and grid cells.
    void placeMoved(uint32_t slot, const Shape& s, int layer, bool trigger);
    /// Places each waiting (stale) static trigger that a body may now touch, as a mover.
    void resolveStale();
    void dropStale(Entry& e);
    void integrateBodies(float dt);
    void refreshColliders(float dt);
    void findPairs();
    void separateDynamicBodies();
    void buildContacts();
    void deliver(const Event& event);
    bool present(uint32_t slot, uint32_t generation) const;
    bool eligible(const Entry& a, const Entry& b) const;
    bool testPair(uint32_t a, uint32_t b, Pair& out) const;
    void computeShape(Entry& e) const;
    Rigidbody* bodyOf(const Collider& c) const;
    Vec3 velocityOf(const Entry& e) const;
    void removeSlot(uint32_t slot);
    void gridInsert(uint32_t slot);
    void gridRemove(uint32_t slot);
    void growGrid();
    void query(uint32_t slot);
    uint32_t bucketOf(int cx, int cz) const;
    void refreshBodiesUnder(const Object& root);
    void logError(const std::string& message);
    static Shape shapeOf(const Collider& c);
    /// The same, keeping what the collider's parent chain gives in `cache` (`parentStamp`: the
    /// parent's chain stamp now).
    static Shape shapeOf(const Collider& c, Entry* cache, uint64_t parentStamp);
    static void placeShape(Entry& e, const Shape& s);
    friend class Collider;  // bounds()

    Engine& engine_;
    std::array<uint32_t, layerCount> ignoreMask_{};
    uint64_t steps_ = 0;
    uint64_t nextObjectKey_ = 1;
    uint64_t nextSeq_ = 1;
    uint64_t queryCounter_ = 0;
    bool allDirty_ = false;  // the layer matrix changed: every collider is re-tested

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Rigidbody*> bodies_;
    std::vector<uint32_t> movers_;
    std::vector<uint32_t> moved_;      // entries marked moved in the last step
    std::vector<Transform*> changed_;  // transforms changed since the last step
    std::vector<uint32_t> queued_;     // colliders to read again at the next step
    std::vector<uint32_t> queuedScratch_;
    struct Stale {
        uint32_t slot;  // UINT32_MAX once it was placed or left the world
        Bounds reach;   // holds the shape in every turn about its centre
        bool turned;    // it turned in this step
    };
    std::vector<Stale> stale_;         // static triggers whose box waits
    std::vector<uint32_t> bodySlots_;  // colliders with a body, in slot order
    bool bodySlotsDirty_ = true;
    std::vector<uint32_t> movedBodies_;  // this step's movers with a body
    std::vector<Bounds> allBodyBoxes_, movedBodyBoxes_;
    std::vector<Pair> pairs_;        // touching, reporting collider pairs
    std::vector<Contact> contacts_;  // after the last step, sorted
    std::vector<Contact> scratch_;   // this step's contacts while they are built
    std::vector<Event> events_;

    std::vector<int32_t> buckets_;  // head node per hashed cell, -1 when empty
    std::vector<CellNode> nodes_;
    int32_t freeNode_ = -1;
    size_t liveNodes_ = 0;
    std::vector<uint32_t> oversize_;
};
