#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Grid cells on the ground plane. Most shapes the game uses span a few cells; a shape that
// would cover more than kMaxCells (a ground plane) is kept in a plain list instead.
constexpr float kCellSize = 8.0f;
constexpr uint32_t kBucketCount = 4096;  // power of two, to start with
// The table grows (by 4) when it holds more than this many cell entries per bucket, so that a
// large world's buckets hold no more cells than a small one's. The game's worlds stay below it.
constexpr size_t kNodesPerBucket = 4;
constexpr int kMaxCells = 64;
// A pushed-out body is left this far inside, so that a body resting on the ground stays in
// contact instead of entering again every other step.
constexpr float kSlop = 0.005f;

Vec3 absVec(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 minVec(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 maxVec(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// Destroyed, or under a destroyed ancestor (the object's flag follows its ancestors).
bool goingAway(const Object& o) { return o.destroyPending(); }

// floor(v / kCellSize) clamped to +-1e9, without a call to floor (poses are finite here).
int cellIndex(float v) {
    const float c = v / kCellSize;
    if (!(c > -1.0e9f)) return -1000000000;
    if (!(c < 1.0e9f)) return 1000000000;
    const int i = int(c);  // towards zero
    return float(i) > c ? i - 1 : i;
}

}  // namespace

bool Physics::Contact::operator<(const Contact& o) const {
    if (keyA != o.keyA) return keyA < o.keyA;
    if (keyB != o.keyB) return keyB < o.keyB;
    if (trigger != o.trigger) return trigger < o.trigger;
    if (seqA != o.seqA) return seqA < o.seqA;
    return seqB < o.seqB;
}

Physics::Physics(Engine& engine) : engine_(engine) {
    buckets_.assign(kBucketCount, -1);
    entries_.reserve(64);
    nodes_.reserve(256);
    pairs_.reserve(64);
    contacts_.reserve(64);
    scratch_.reserve(64);
    events_.reserve(64);
    for (auto* list : {&movers_, &moved_, &queued_, &queuedScratch_, &bodySlots_, &movedBodies_})
        list->reserve(64);
    stale_.reserve(64);
    allBodyBoxes_.reserve(64);
    movedBodyBoxes_.reserve(64);
}

Physics::~Physics() = default;

// --- layers --------------------------------------------------------------------------------

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= layerCount || b < 0 || b >= layerCount) {
        logError("Physics.ignoreLayerCollision: layer " + std::to_string(a < 0 || a >= layerCount ? a : b) +
                 " is outside 0-31; nothing changed");
        return;
    }
    uint32_t before = ignoreMask_[size_t(a)];
    if (ignore) {
        ignoreMask_[size_t(a)] |= 1u << b;
        ignoreMask_[size_t(b)] |= 1u << a;
    } else {
        ignoreMask_[size_t(a)] &= ~(1u << b);
        ignoreMask_[size_t(b)] &= ~(1u << a);
    }
    if (ignoreMask_[size_t(a)] != before) allDirty_ = true;
}

bool Physics::getIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= layerCount || b < 0 || b >= layerCount) return false;
    return (ignoreMask_[size_t(a)] >> b) & 1u;
}

size_t Physics::colliderCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.collider && e.inWorld; }));
}

void Physics::logError(const std::string& message) { engine_.record("error", {message}); }

// --- registration ----------------------------------------------------------------------------

void Physics::addCollider(Collider& c) {
    if (c.slot_ >= 0) return;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(entries_.size());
        entries_.emplace_back();
    }
    // Colliders of one object share its key, so that their contacts count as one.
    uint64_t key = 0;
    for (auto& comp : c.object().components())
        if (auto* other = dynamic_cast<Collider*>(comp.get()); other && other != &c && other->slot_ >= 0) {
            key = entries_[size_t(other->slot_)].objectKey;
            break;
        }
    Entry& e = entries_[slot];
    uint32_t generation = e.generation;
    e = Entry{};
    e.generation = generation;
    e.collider = &c;
    e.objectKey = key ? key : nextObjectKey_++;
    e.seq = nextSeq_++;
    e.body = bodyOf(c);
    c.slot_ = int(slot);
    e.nextOnObject = c.transform().firstCollider_;
    c.transform().firstCollider_ = int32_t(slot);
    for (Transform* t = &c.transform(); t; t = t->parent_) ++t->collidersBelow_;
    queueSlot(slot);  // joins the world at its first step after its onStart
    bodySlotsDirty_ = true;
}

void Physics::removeCollider(Collider& c) {
    if (c.slot_ < 0) return;
    removeSlot(uint32_t(c.slot_));
}

void Physics::removeSlot(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.inWorld) gridRemove(slot);
    e.collider->slot_ = -1;
    bodySlotsDirty_ = true;
    dropStale(e);
    for (int32_t* link = &e.collider->transform().firstCollider_; *link >= 0;
         link = &entries_[size_t(*link)].nextOnObject)
        if (*link == int32_t(slot)) {
            *link = e.nextOnObject;
            break;
        }
    e.nextOnObject = -1;
    for (Transform* t = &e.collider->transform(); t; t = t->parent_) --t->collidersBelow_;
    std::erase_if(pairs_, [slot](const Pair& p) { return p.a == slot || p.b == slot; });
    // Its contacts end silently, unless another collider pair of the same objects still
    // touches: then that pair carries the contact on.
    for (size_t i = 0; i < contacts_.size();) {
        Contact& c = contacts_[i];
        if (c.slotA != slot && c.slotB != slot) {
            ++i;
            continue;
        }
        bool replaced = false;
        Contact best{};
        for (const Pair& p : pairs_) {
            const Entry& pa = entries_[p.a];
            const Entry& pb = entries_[p.b];
            bool forward = pa.objectKey == c.keyA && pb.objectKey == c.keyB;
            bool backward = pa.objectKey == c.keyB && pb.objectKey == c.keyA;
            if ((!forward && !backward) || p.trigger != c.trigger) continue;
            Contact cand = c;
            cand.slotA = forward ? p.a : p.b;
            cand.slotB = forward ? p.b : p.a;
            cand.genA = entries_[cand.slotA].generation;
            cand.genB = entries_[cand.slotB].generation;
            cand.seqA = entries_[cand.slotA].seq;
            cand.seqB = entries_[cand.slotB].seq;
            cand.normal = forward ? p.normal : -p.normal;
            if (!replaced || cand < best) best = cand;
            replaced = true;
        }
        if (replaced) {
            c = best;
            ++i;
        } else {
            contacts_.erase(contacts_.begin() + std::ptrdiff_t(i));
        }
    }
    e.collider = nullptr;
    e.inWorld = false;
    e.generation += 1;
    freeSlots_.push_back(slot);
}

void Physics::addBody(Rigidbody& b) {
    if (b.registered_) return;
    b.registered_ = true;
    bodies_.push_back(&b);
    refreshBodiesUnder(b.object());
}

void Physics::removeBody(Rigidbody& b) {
    if (!b.registered_) return;
    b.registered_ = false;
    std::erase(bodies_, &b);
    for (auto& e : entries_)
        if (e.body == &b) e.body = nullptr;
    bodySlotsDirty_ = true;
    refreshBodiesUnder(b.object());
}

void Physics::refreshBodiesUnder(const Object& root) {
    bodySlotsDirty_ = true;
    for (auto& e : entries_) {
        if (!e.collider) continue;
        for (const Object* o = &e.collider->object(); o; o = o->parent())
            if (o == &root) {
                e.body = bodyOf(*e.collider);
                e.retest = true;
                queueSlot(uint32_t(&e - entries_.data()));
                break;
            }
    }
}

Rigidbody* Physics::bodyOf(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent())
        if (Rigidbody* b = o->getComponent<Rigidbody>()) return b->registered_ ? b : nullptr;
    return nullptr;
}

// --- shapes ----------------------------------------------------------------------------------

Physics::Shape Physics::shapeOf(const Collider& c) { return shapeOf(c, nullptr, 0); }

Physics::Shape Physics::shapeOf(const Collider& c, Entry* cache, uint64_t parentStamp) {
    const Transform& t = c.transform();
    Vec3 ls;
    Shape s;
    if (const Transform* parent = t.parent_; parent && cache) {
        // The parent's world rotation and scale, and where its chain takes the collider's point,
        // are kept while nothing on the parent's chain changes: each is what Transform's
        // rotation, lossyScale and transformPoint work out, in the same order, so the same bits.
        if (!cache->parentKnown || cache->parent != parent || cache->parentStamp != parentStamp) {
            cache->parentKnown = true;
            cache->parent = parent;
            cache->parentStamp = parentStamp;
            cache->parentRotation = parent->rotation();
            cache->parentScale = parent->lossyScale();
            cache->pointKnown = false;
        }
        ls = scale(cache->parentScale, t.localScale_);
        s.rotation = cache->parentRotation * t.localRotation_;
        const Vec3 local = t.localRotation_ * scale(c.center, t.localScale_) + t.localPosition_;
        if (!cache->pointKnown || std::memcmp(&local, &cache->localPoint, sizeof(Vec3)) != 0) {
            cache->pointKnown = true;
            cache->localPoint = local;
            cache->worldPoint = parent->transformPoint(local);
        }
        s.centre = cache->worldPoint;
    } else {
        ls = t.lossyScale();
        s.centre = t.transformPoint(c.center);
        s.rotation = t.rotation();
    }
    if (c.kind_ == Collider::Kind::Box) {
        s.half = absVec(scale(static_cast<const BoxCollider&>(c).size, ls)) * 0.5f;
    } else {
        Vec3 a = absVec(ls);
        s.radius = std::fabs(static_cast<const SphereCollider&>(c).radius) * std::max({a.x, a.y, a.z});
    }
    return s;
}

void Physics::placeShape(Entry& e, const Shape& s) {
    e.shape = s;
    e.placed = s;
    e.axes[0] = s.rotation * Vec3::right();
    e.axes[1] = s.rotation * Vec3::up();
    e.axes[2] = s.rotation * Vec3::forward();
    auto unit = [](Vec3 a) {
        Vec3 m = absVec(a);
        const float eps = 1e-6f;
        return (m.x > 1 - eps && m.y < eps && m.z < eps) || (m.y > 1 - eps && m.x < eps && m.z < eps) ||
               (m.z > 1 - eps && m.x < eps && m.y < eps);
    };
    e.aligned = unit(e.axes[0]) && unit(e.axes[1]) && unit(e.axes[2]);
    Vec3 ext;
    if (e.collider->kind_ == Collider::Kind::Box) {
        Vec3 h = s.half;
        ext = absVec(e.axes[0]) * h.x + absVec(e.axes[1]) * h.y + absVec(e.axes[2]) * h.z;
    } else {
        ext = {s.radius, s.radius, s.radius};
    }
    e.box = {s.centre - ext, s.centre + ext};
}

// --- grid ------------------------------------------------------------------------------------

uint32_t Physics::bucketOf(int cx, int cz) const {
    uint32_t h = uint32_t(cx) * 73856093u ^ uint32_t(cz) * 19349663u;
    return h & uint32_t(buckets_.size() - 1);
}

void Physics::gridInsert(uint32_t slot) {
    Entry& e = entries_[slot];
    e.cx0 = cellIndex(e.box.min.x);
    e.cx1 = cellIndex(e.box.max.x);
    e.cz0 = cellIndex(e.box.min.z);
    e.cz1 = cellIndex(e.box.max.z);
    long long cells = (long long)(e.cx1 - e.cx0 + 1) * (long long)(e.cz1 - e.cz0 + 1);
    e.oversize = cells > kMaxCells;
    if (e.oversize) {
        oversize_.push_back(slot);
        return;
    }
    for (int x = e.cx0; x <= e.cx1; ++x)
        for (int z = e.cz0; z <= e.cz1; ++z) {
            int32_t node;
            if (freeNode_ >= 0) {
                node = freeNode_;
                freeNode_ = nodes_[size_t(node)].next;
                ++liveNodes_;
            } else {
                node = int32_t(nodes_.size());
                nodes_.push_back({});
                ++liveNodes_;
            }
            uint32_t b = bucketOf(x, z);
            nodes_[size_t(node)] = {slot, buckets_[b]};
            buckets_[b] = node;
        }
}

void Physics::gridRemove(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.oversize) {
        std::erase(oversize_, slot);
        e.oversize = false;
        return;
    }
    for (int x = e.cx0; x <= e.cx1; ++x)
        for (int z = e.cz0; z <= e.cz1; ++z) {
            // Cells that share a bucket hold one node each, so removing one per cell balances.
            int32_t* link = &buckets_[bucketOf(x, z)];
            while (*link >= 0 && nodes_[size_t(*link)].slot != slot) link = &nodes_[size_t(*link)].next;
            if (*link < 0) continue;
            int32_t node = *link;
            *link = nodes_[size_t(node)].next;
            nodes_[size_t(node)].next = freeNode_;
            freeNode_ = node;
            --liveNodes_;
        }
    e.cx1 = e.cx0 - 1;
}

// --- step ------------------------------------------------------------------------------------

void Physics::fixedStep(Engine& engine) {
    ++steps_;
    const float dt = engine.time().fixedDeltaTime;
    integrateBodies(dt);   // dynamic bodies move
    refreshColliders(dt);  // world poses; the moved ones change cells
    findPairs();           // resting pairs kept, moved colliders tested
    separateDynamicBodies();
    buildContacts();  // enters, stays and exits against the last step
    // Callbacks may change anything; the events are a snapshot and each is checked on delivery.
    for (size_t i = 0; i < events_.size(); ++i) deliver(events_[i]);
}

void Physics::integrateBodies(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (!b->started() || goingAway(b->object())) continue;
        if (b->isKinematic) {
            b->force_ = {};
            continue;
        }
        Vec3 accel = b->useGravity ? gravity : Vec3{};
        if (b->mass > 0) accel += b->force_ / b->mass;
        b->force_ = {};
        b->velocity += accel * dt;
        if (!(b->velocity == Vec3{})) b->transform().translate(b->velocity * dt);
    }
}

void Physics::transformChanged(Transform& t) {
    t.queued_ = true;
    changed_.push_back(&t);
}

void Physics::objectDestroyed(Object& object) {
    Transform& t = object.transform();
    if (!t.queued_) return;
    t.queued_ = false;
    std::erase(changed_, &t);
}

void Physics::queueSlot(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.queued) return;
    e.queued = true;
    queued_.push_back(slot);
}

void Physics::queueCollidersUnder(const Transform& t) {
    for (int32_t slot = t.firstCollider_; slot >= 0; slot = entries_[size_t(slot)].nextOnObject)
        queueSlot(uint32_t(slot));
    for (const Transform* child : t.children_)
        if (child->collidersBelow_) queueCollidersUnder(*child);
}

void Physics::refreshColliders(float dt) {
    for (uint32_t slot : moved_) entries_[slot].moved = false;
    moved_.clear();
    movers_.clear();
    for (Transform* t : changed_) {
        t->queued_ = false;
        queueCollidersUnder(*t);
    }
    changed_.clear();
    const bool all = allDirty_;
    allDirty_ = false;
    // Read in slot order, as a walk over every collider would. What this step queues (a collider
    // not yet started, one that moved and must read as still next step) is for the next step.
    queuedScratch_.swap(queued_);
    if (all) {
        queuedScratch_.resize(entries_.size());
        for (uint32_t slot = 0; slot < entries_.size(); ++slot) queuedScratch_[slot] = slot;
    } else {
        std::sort(queuedScratch_.begin(), queuedScratch_.end());
        queuedScratch_.erase(std::unique(queuedScratch_.begin(), queuedScratch_.end()), queuedScratch_.end());
    }
    for (uint32_t slot : queuedScratch_) entries_[slot].queued = false;
    for (uint32_t slot : queuedScratch_) refreshSlot(slot, dt, all);
    queuedScratch_.clear();
    resolveStale();
    if (liveNodes_ > kNodesPerBucket * buckets_.size()) growGrid();
}

void Physics::growGrid() {
    buckets_.assign(buckets_.size() * 4, -1);
    nodes_.clear();
    freeNode_ = -1;
    liveNodes_ = 0;
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        Entry& e = entries_[slot];
        if (!e.collider || !e.inWorld || e.oversize) continue;
        e.cx1 = e.cx0 - 1;
        gridInsert(slot);
    }
}

void Physics::refreshSlot(uint32_t slot, float dt, bool all) {
    Entry& e = entries_[slot];
    if (!e.collider) return;
    Collider& c = *e.collider;
    if (goingAway(c.object())) {
        removeSlot(slot);  // a destroyed object's contacts end now, without exits
        return;
    }
    if (!c.started()) {  // joins the world after its first-frame step
        queueSlot(slot);
        return;
    }
    int layer = c.object().layer();
    bool trigger = c.isTrigger;
    const Transform& t = c.transform();
    Vec3 dims = c.kind_ == Collider::Kind::Box ? static_cast<const BoxCollider&>(c).size
                                               : Vec3{static_cast<const SphereCollider&>(c).radius, 0, 0};
    bool root = !t.parent();
    const uint64_t parentStamp = root ? 0 : t.parent_->chainStamp();
    const uint64_t stamp = t.changed_ > parentStamp ? t.changed_ : parentStamp;  // t.chainStamp()
    // Unchanged since its shape was last computed: nothing on its chain was set (a sibling
    // moved), or a root set to the values it already had.
    if (e.poseKnown && !all && !e.retest && dims == e.dims && c.center == e.shapeCentre && layer == e.layer &&
        trigger == e.trigger &&
        (stamp == e.poseStamp || (root && e.rootPose && t.localPosition() == e.localPosition &&
                                  t.localRotation() == e.localRotation && t.localScale() == e.localScale))) {
        e.velocity = {};
        return;
    }
    e.poseKnown = false;
    e.rootPose = false;
    Shape s = shapeOf(c, &e, parentStamp);
    if (!finite(s.centre) || !finite(s.half) || !std::isfinite(s.radius) ||
        !std::isfinite(s.rotation.x + s.rotation.y + s.rotation.z + s.rotation.w)) {
        if (!e.badPoseLogged)
            logError("Physics: collider on " + c.object().path() +
                     " has a non-finite position, rotation or size; it takes no part in contacts");
        e.badPoseLogged = true;
        dropStale(e);
        if (e.inWorld) {
            gridRemove(slot);
            e.inWorld = false;
            e.moved = true;  // its pairs go
            moved_.push_back(slot);
        }
        return;
    }
    e.badPoseLogged = false;
    e.poseKnown = true;
    e.poseStamp = stamp;
    e.dims = dims;
    e.shapeCentre = c.center;
    if (root) {
        e.rootPose = true;
        e.localPosition = t.localPosition();
        e.localRotation = t.localRotation();
        e.localScale = t.localScale();
    }
    e.velocity = e.inWorld ? (s.centre - e.lastCentre) / dt : Vec3{};
    e.lastCentre = s.centre;
    if (!(e.velocity == Vec3{})) queueSlot(slot);  // reads as still next step unless it moves again
    if (!all && !e.retest && e.inWorld && s == e.shape && layer == e.layer && trigger == e.trigger) return;
    // A static trigger turned in place (a spinning coin) can only touch a body: until one comes
    // near enough to touch it in any turn, its box and cells wait (resolveStale), and it reports
    // nothing, as it would have.
    if (!all && !e.retest && e.inWorld && !e.body && trigger && e.trigger && layer == e.layer &&
        !e.oversize && s.centre == e.placed.centre && s.half == e.placed.half &&
        s.radius == e.placed.radius) {
        e.shape = s;
        if (e.staleIndex < 0) {
            // Every turn of the shape about its centre lies inside this box (with a margin for
            // the rounding of its axes); the centre and size stay as placed while it waits.
            const float r = (c.kind_ == Collider::Kind::Box ? s.half.length() : s.radius) * 1.001f + 1e-4f;
            e.staleIndex = int32_t(stale_.size());
            stale_.push_back({slot, {s.centre - Vec3{r, r, r}, s.centre + Vec3{r, r, r}}, true});
        } else {
            stale_[size_t(e.staleIndex)].turned = true;
        }
        return;
    }
    placeMoved(slot, s, layer, trigger);
    movers_.push_back(slot);
}

void Physics::placeMoved(uint32_t slot, const Shape& s, int layer, bool trigger) {
    Entry& e = entries_[slot];
    dropStale(e);
    e.retest = false;
    e.moved = true;
    moved_.push_back(slot);
    e.layer = layer;
    e.trigger = trigger;
    int ox0 = e.cx0, ox1 = e.cx1, oz0 = e.cz0, oz1 = e.cz1;
    bool wasOversize = e.oversize;
    if (!e.inWorld) bodySlotsDirty_ = true;  // joins the world (bodySlots_ holds those in it)
    placeShape(e, s);
    bool sameCells = e.inWorld && !wasOversize && ox0 == cellIndex(e.box.min.x) &&
                     ox1 == cellIndex(e.box.max.x) && oz0 == cellIndex(e.box.min.z) &&
                     oz1 == cellIndex(e.box.max.z);
    if (!sameCells) {
        if (e.inWorld) gridRemove(slot);  // the cells it holds are still the old ones
        gridInsert(slot);
    }
    e.inWorld = true;
}

void Physics::dropStale(Entry& e) {
    if (e.staleIndex < 0) return;
    stale_[size_t(e.staleIndex)].slot = UINT32_MAX;
    e.staleIndex = -1;
}

void Physics::resolveStale() {
    if (stale_.empty()) return;
    if (bodySlotsDirty_) {
        bodySlotsDirty_ = false;
        bodySlots_.clear();
        for (uint32_t slot = 0; slot < entries_.size(); ++slot)
            if (entries_[slot].collider && entries_[slot].body && entries_[slot].inWorld)
                bodySlots_.push_back(slot);
    }
    // The bodies' boxes side by side, so the test of each waiting shape reads nothing else.
    auto boxesOf = [this](const std::vector<uint32_t>& slots, std::vector<Bounds>& out) {
        out.clear();
        for (uint32_t b : slots) {
            const Entry& be = entries_[b];
            if (be.collider && be.body && be.inWorld) out.push_back(be.box);
        }
    };
    boxesOf(bodySlots_, allBodyBoxes_);
    movedBodies_.clear();
    for (uint32_t m : movers_)
        if (entries_[m].body) movedBodies_.push_back(m);
    boxesOf(movedBodies_, movedBodyBoxes_);
    size_t kept = 0;
    for (size_t i = 0; i < stale_.size(); ++i) {
        Stale item = stale_[i];
        if (item.slot == UINT32_MAX) continue;  // placed or gone meanwhile
        // A shape that turned this step against every body; one that stood still against the
        // bodies that moved (the others were checked when they last moved or it last turned).
        const std::vector<Bounds>& bodies = item.turned ? allBodyBoxes_ : movedBodyBoxes_;
        bool near = false;
        for (const Bounds& box : bodies)
            if (box.intersects(item.reach)) {
                near = true;
                break;
            }
        Entry& e = entries_[item.slot];
        if (!near) {
            item.turned = false;
            if (kept != i) e.staleIndex = int32_t(kept);
            stale_[kept++] = item;
            continue;
        }
        e.staleIndex = -1;
        placeMoved(item.slot, e.shape, e.layer, e.trigger);
        movers_.insert(std::lower_bound(movers_.begin(), movers_.end(), item.slot), item.slot);  // slot order
    }
    stale_.resize(kept);
}

bool Physics::eligible(const Entry& a, const Entry& b) const {
    if (a.objectKey == b.objectKey) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    if (a.layer >= 0 && a.layer < layerCount && b.layer >= 0 && b.layer < layerCount &&
        ((ignoreMask_[size_t(a.layer)] >> b.layer) & 1u))
        return false;
    return true;
}

void Physics::findPairs() {
    // Pairs of two colliders that did not move still touch as they did.
    size_t kept = 0;
    for (const Pair& p : pairs_)
        if (!entries_[p.a].moved && !entries_[p.b].moved) {
            pairs_[kept] = p;
            pairs_[kept].fresh = false;
            ++kept;
        }
    pairs_.resize(kept);
    for (uint32_t m : movers_) query(m);
}

void Physics::query(uint32_t m) {
    const uint64_t stamp = ++queryCounter_;
    auto visit = [&](uint32_t o) {
        if (o == m) return;
        Entry& other = entries_[o];
        if (other.queryStamp == stamp) return;
        other.queryStamp = stamp;
        if (!other.collider || !other.inWorld) return;
        if (other.moved && o < m) return;  // of two moved colliders, the lower slot records the pair
        const Entry& self = entries_[m];
        if (!self.body && !other.body) return;  // two static colliders never report (eligible)
        if (!self.box.intersects(other.box) || !eligible(self, other)) return;
        Pair p;
        if (testPair(m, o, p)) pairs_.push_back(p);
    };
    const Entry& e = entries_[m];
    if (e.oversize) {
        for (uint32_t o = 0; o < entries_.size(); ++o) visit(o);
        return;
    }
    for (int x = e.cx0; x <= e.cx1; ++x)
        for (int z = e.cz0; z <= e.cz1; ++z)
            for (int32_t n = buckets_[bucketOf(x, z)]; n >= 0; n = nodes_[size_t(n)].next)
                visit(nodes_[size_t(n)].slot);
    for (uint32_t o : oversize_) visit(o);
}

namespace {

struct Hit {
    Vec3 normal;  // from the first shape into the second
    float depth;
};

bool boxBox(Vec3 ca, const Vec3* aa, Vec3 ha, Vec3 cb, const Vec3* ab, Vec3 hb, Hit& hit) {
    Vec3 d = cb - ca;
    float best = std::numeric_limits<float>::max();
    Vec3 bestAxis = Vec3::up();
    auto separated = [&](Vec3 axis) {
        float len2 = axis.sqrLength();
        if (len2 < 1e-8f) return false;  // parallel edges: covered by the face axes
        Vec3 l = axis / std::sqrt(len2);
        float ra = std::fabs(dot(l, aa[0])) * ha.x + std::fabs(dot(l, aa[1])) * ha.y +
                   std::fabs(dot(l, aa[2])) * ha.z;
        float rb = std::fabs(dot(l, ab[0])) * hb.x + std::fabs(dot(l, ab[1])) * hb.y +
                   std::fabs(dot(l, ab[2])) * hb.z;
        float dist = dot(d, l);
        float overlap = ra + rb - std::fabs(dist);
        if (overlap <= 0) return true;
        if (overlap < best) {
            best = overlap;
            bestAxis = dist < 0 ? -l : l;
        }
        return false;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(aa[i])) return false;
    for (int i = 0; i < 3; ++i)
        if (separated(ab[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(cross(aa[i], ab[j]))) return false;
    hit = {bestAxis, best};
    return true;
}

// Boxes along the world's axes are their bounds: the overlap is exact per axis.
bool alignedBoxes(const Bounds& a, const Bounds& b, Hit& hit) {
    Vec3 lo = maxVec(a.min, b.min);
    Vec3 hi = minVec(a.max, b.max);
    Vec3 overlap = hi - lo;
    if (overlap.x <= 0 || overlap.y <= 0 || overlap.z <= 0) return false;
    Vec3 d = b.center() - a.center();
    if (overlap.x <= overlap.y && overlap.x <= overlap.z)
        hit = {{d.x < 0 ? -1.0f : 1.0f, 0, 0}, overlap.x};
    else if (overlap.y <= overlap.z)
        hit = {{0, d.y < 0 ? -1.0f : 1.0f, 0}, overlap.y};
    else
        hit = {{0, 0, d.z < 0 ? -1.0f : 1.0f}, overlap.z};
    return true;
}

bool sphereSphere(Vec3 ca, float ra, Vec3 cb, float rb, Hit& hit) {
    Vec3 d = cb - ca;
    float r = ra + rb;
    float d2 = d.sqrLength();
    if (d2 >= r * r) return false;
    float dist = std::sqrt(d2);
    hit = {dist > 1e-6f ? d / dist : Vec3::up(), r - dist};
    return true;
}

// Normal from the box into the sphere.
bool boxSphere(Vec3 cb, const Vec3* axes, Vec3 h, Vec3 cs, float r, Hit& hit) {
    Vec3 d = cs - cb;
    float local[3] = {dot(d, axes[0]), dot(d, axes[1]), dot(d, axes[2])};
    float half[3] = {h.x, h.y, h.z};
    float clamped[3];
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        clamped[i] = std::clamp(local[i], -half[i], half[i]);
        if (clamped[i] != local[i]) inside = false;
    }
    if (inside) {
        // Centre inside the box: out through the nearest face.
        int axis = 0;
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            float gap = half[i] - std::fabs(local[i]);
            if (gap < nearest) {
                nearest = gap;
                axis = i;
            }
        }
        hit = {local[axis] < 0 ? -axes[axis] : axes[axis], nearest + r};
        return true;
    }
    Vec3 off = axes[0] * (local[0] - clamped[0]) + axes[1] * (local[1] - clamped[1]) +
               axes[2] * (local[2] - clamped[2]);
    float d2 = off.sqrLength();
    if (d2 >= r * r) return false;
    float dist = std::sqrt(d2);
    hit = {dist > 1e-6f ? off / dist : Vec3::up(), r - dist};
    return true;
}

}  // namespace

bool Physics::testPair(uint32_t a, uint32_t b, Pair& out) const {
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    bool boxA = ea.collider->kind_ == Collider::Kind::Box;
    bool boxB = eb.collider->kind_ == Collider::Kind::Box;
    Hit hit{};
    bool touching;
    if (boxA && boxB && ea.aligned && eb.aligned) {
        touching = alignedBoxes(ea.box, eb.box, hit);
    } else if (boxA && boxB) {
        touching =
            boxBox(ea.shape.centre, ea.axes, ea.shape.half, eb.shape.centre, eb.axes, eb.shape.half, hit);
    } else if (!boxA && !boxB) {
        touching = sphereSphere(ea.shape.centre, ea.shape.radius, eb.shape.centre, eb.shape.radius, hit);
    } else if (boxA) {
        touching = boxSphere(ea.shape.centre, ea.axes, ea.shape.half, eb.shape.centre, eb.shape.radius, hit);
    } else {
        touching = boxSphere(eb.shape.centre, eb.axes, eb.shape.half, ea.shape.centre, ea.shape.radius, hit);
        hit.normal = -hit.normal;
    }
    if (!touching) return false;
    out = {a, b, ea.trigger || eb.trigger, true, hit.normal, hit.depth};
    return true;
}

void Physics::separateDynamicBodies() {
    for (const Pair& p : pairs_) {
        if (!p.fresh || p.trigger) continue;
        Rigidbody* ba = entries_[p.a].body;
        Rigidbody* bb = entries_[p.b].body;
        if (ba && ba->isKinematic) ba = nullptr;
        if (bb && bb->isKinematic) bb = nullptr;
        if (!ba && !bb) continue;
        float push = p.depth - kSlop;
        if (push > 0) {
            Vec3 n = p.normal;
            if (ba && bb) {
                ba->transform().translate(n * (-push * 0.5f));
                bb->transform().translate(n * (push * 0.5f));
            } else if (ba) {
                ba->transform().translate(n * -push);
            } else {
                bb->transform().translate(n * push);
            }
            // The shapes found this step are now where the body was before the push: a body that
            // moves back to exactly there next step must be tested again, not taken as unmoved.
            for (Entry& e : entries_)
                if (e.collider && e.body && (e.body == ba || e.body == bb)) {
                    e.retest = true;
                    queueSlot(uint32_t(&e - entries_.data()));
                }
        }
        // Stop the velocity into the other side (no bounce).
        if (ba) {
            float vn = dot(ba->velocity, p.normal);
            if (vn > 0) ba->velocity -= p.normal * vn;
        }
        if (bb) {
            float vn = dot(bb->velocity, p.normal);
            if (vn < 0) bb->velocity -= p.normal * vn;
        }
    }
}

Vec3 Physics::velocityOf(const Entry& e) const {
    if (e.body && !e.body->isKinematic) return e.body->velocity;
    return e.velocity;
}

void Physics::buildContacts() {
    scratch_.clear();
    for (const Pair& p : pairs_) {
        const Entry& ea = entries_[p.a];
        const Entry& eb = entries_[p.b];
        bool forward = ea.objectKey < eb.objectKey;
        const Entry& lo = forward ? ea : eb;
        const Entry& hi = forward ? eb : ea;
        Contact c;
        c.keyA = lo.objectKey;
        c.keyB = hi.objectKey;
        c.trigger = p.trigger;
        c.slotA = forward ? p.a : p.b;
        c.slotB = forward ? p.b : p.a;
        c.genA = lo.generation;
        c.genB = hi.generation;
        c.seqA = lo.seq;
        c.seqB = hi.seq;
        c.normal = forward ? p.normal : -p.normal;
        scratch_.push_back(c);
    }
    // One contact per object pair and kind, carried by its earliest-registered collider pair.
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(
        std::unique(scratch_.begin(), scratch_.end(), [](auto& x, auto& y) { return x.sameKey(y); }),
        scratch_.end());

    events_.clear();
    auto event = [&](EventKind kind, const Contact& c) {
        const Entry& a = entries_[c.slotA];
        const Entry& b = entries_[c.slotB];
        Vec3 lo = maxVec(a.box.min, b.box.min);
        Vec3 hi = minVec(a.box.max, b.box.max);
        events_.push_back({kind, c, velocityOf(a), velocityOf(b), (lo + hi) * 0.5f});
    };
    auto keyLess = [](const Contact& x, const Contact& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        if (x.keyB != y.keyB) return x.keyB < y.keyB;
        return x.trigger < y.trigger;
    };
    // Enters: now but not before.
    for (size_t i = 0, j = 0; i < scratch_.size(); ++i) {
        while (j < contacts_.size() && keyLess(contacts_[j], scratch_[i])) ++j;
        if (j < contacts_.size() && contacts_[j].sameKey(scratch_[i])) continue;
        event(scratch_[i].trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, scratch_[i]);
    }
    // Stays: every trigger contact of this step, new ones included.
    for (const Contact& c : scratch_)
        if (c.trigger) event(EventKind::TriggerStay, c);
    // Exits: before but not now.
    for (size_t j = 0, i = 0; j < contacts_.size(); ++j) {
        while (i < scratch_.size() && keyLess(scratch_[i], contacts_[j])) ++i;
        if (i < scratch_.size() && scratch_[i].sameKey(contacts_[j])) continue;
        if (contacts_[j].trigger) event(EventKind::TriggerExit, contacts_[j]);
    }
    contacts_.swap(scratch_);
}

bool Physics::present(uint32_t slot, uint32_t generation) const {
    if (slot >= entries_.size()) return false;
    const Entry& e = entries_[slot];
    if (!e.collider || e.generation != generation || !e.inWorld) return false;
    const Object& o = e.collider->object();
    return o.activeInHierarchy() && !goingAway(o) && e.collider->enabled();
}

void Physics::deliver(const Event& ev) {
    const Contact& c = ev.contact;
    if (!present(c.slotA, c.genA) || !present(c.slotB, c.genB)) return;
    Collider& ca = *entries_[c.slotA].collider;
    Collider& cb = *entries_[c.slotB].collider;
    Rigidbody* ba = entries_[c.slotA].body;
    Rigidbody* bb = entries_[c.slotB].body;
    // Both sides of one event are told even when the first side's callback hides or destroys
    // the second; a side hidden by then hears nothing.
    auto each = [](Object& o, auto&& call) {
        auto& comps = o.components();
        size_t n = comps.size();  // components added by a callback wait for the next event
        for (size_t i = 0; i < n && o.activeInHierarchy(); ++i) {
            Component* comp = comps[i].get();
            if (comp->started_ && comp->enabled_ && comp->alive()) call(*comp);
        }
    };
    switch (ev.kind) {
        case EventKind::TriggerEnter:
            each(ca.object(), [&](Component& x) { x.onTriggerEnter(cb); });
            each(cb.object(), [&](Component& x) { x.onTriggerEnter(ca); });
            break;
        case EventKind::TriggerStay:
            each(ca.object(), [&](Component& x) { x.onTriggerStay(cb); });
            each(cb.object(), [&](Component& x) { x.onTriggerStay(ca); });
            break;
        case EventKind::TriggerExit:
            each(ca.object(), [&](Component& x) { x.onTriggerExit(cb); });
            each(cb.object(), [&](Component& x) { x.onTriggerExit(ca); });
            break;
        case EventKind::CollisionEnter: {
            Collision forA(cb, bb);
            forA.relativeVelocity = ev.velocityB - ev.velocityA;
            forA.point = ev.point;
            forA.normal = c.normal;
            Collision forB(ca, ba);
            forB.relativeVelocity = ev.velocityA - ev.velocityB;
            forB.point = ev.point;
            forB.normal = -c.normal;
            each(ca.object(), [&](Component& x) { x.onCollisionEnter(forA); });
            each(cb.object(), [&](Component& x) { x.onCollisionEnter(forB); });
            break;
        }
    }
}
