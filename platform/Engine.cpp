/*
 * Runs the frame loop and manages scenes, objects, delayed calls and routines. A frame advances
 * time, then runs pending starts, fixed steps, updates, delayed calls, routines, late updates,
 * destruction and scene loads, in that order. Component hooks may create, hide or destroy things
 * while lists are being walked, so destruction is queued under a lock, due work is gathered by id
 * before it runs, and the hook lists correct the walk's cursor. Many lists hold raw component
 * pointers, so dropComponentWork must clear them before a component is freed.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/LocalClock.h"
#include "platform/Localization.h"
#include "platform/Physics.h"
#include "platform/RenderState.h"

// A null sink falls back to the engine's own log, so record() can write through sink_ without a
// check.
Engine::Engine(std::unique_ptr<Store> store, RecordSink* sink)
    : store_(std::move(store)), sink_(sink ? sink : &ownLog_) {
    // A nameless scene stands in until the first load, so objects created before it still get a
    // scene pointer.
    scene_ = std::make_unique<Scene>("", -1);
    keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    invokes_.reserve(64);
    dueScratch_.reserve(64);
    routines_.reserve(64);
    routineScratch_.reserve(64);
    // Services in the order they take part in a frame.
    input_ = std::make_unique<Input>(*this);
    clock_ = std::make_unique<LocalClock>(*this);
    physics_ = std::make_unique<Physics>(*this);
    audio_ = std::make_unique<Audio>(*this);
    render_ = std::make_unique<RenderState>(*this);
    localization_ = std::make_unique<Localization>(*this);
    gameServices_ = std::make_unique<GameServices>(*this);
    appServices_ = std::make_unique<AppServices>(*this);
    device_ = std::make_unique<Device>(*this);
    for (EngineSystem* s : std::initializer_list<EngineSystem*>{
             input_.get(), clock_.get(), physics_.get(), audio_.get(), render_.get(), localization_.get(),
             gameServices_.get(), appServices_.get(), device_.get()})
        addSystem(s);
}

// Unlike destroyNow, this calls no onDisable or onDestroy: things are marked dead and then freed.
Engine::~Engine() {
    for (auto& list : hookLists_) list.clear();
    // Suspended routines go while the objects still exist, since the locals in their frames may
    // refer to them.
    for (auto& r : routines_) r.handle.destroy();
    routines_.clear();
    // Objects go in reverse creation order, children with their roots.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->markDead();
    for (auto& o : objects_)
        for (auto& c : o->components_) c->markDead();
    objects_.clear();
    systems_.clear();
}

// --- frame ---------------------------------------------------------------------------------

void Engine::frame(double unscaledDt) {
    // From here on loadScene just notes its request, and unlock() leaves the destroy queues to
    // finishDestroys.
    inFrame_ = true;
    // Time: scaled time stands still at time scale 0.
    time_.frameCount += 1;
    // At time scale 0.5 a frame of 0.04 s adds 0.02 to time and 0.04 to unscaledTime.
    double scaled = unscaledDt * double(time_.timeScale);
    time_.unscaledDeltaTime = float(unscaledDt);
    time_.deltaTime = float(scaled);
    time_.unscaledTime += unscaledDt;
    time_.time += scaled;
    time_.sceneTime = time_.time - sceneStart_;
    for (auto* s : systems_) s->beginFrame(*this);

    runStarts();  // every pending first-frame step, in creation order

    // Physics steps on scaled time; a long frame runs at most a third of a second of steps.
    fixedAccumulator_ += std::min(scaled, 1.0 / 3.0);
    const double step = time_.fixedDeltaTime;
    // With a step of 0.02 and 0.05 gathered, two steps run and about 0.01 is carried into the next
    // frame. The 1e-9 lets a step run when rounding leaves the sum a hair short.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        // Hooks and contacts read the step length from deltaTime during a fixed step; the frame's
        // own value is put back afterwards for onUpdate.
        float frameDelta = time_.deltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        walkHook(FixedUpdateHook, [](Component& c) { c.onFixedUpdate(); });
        for (auto* s : systems_) s->fixedStep(*this);  // contacts
        time_.deltaTime = frameDelta;
    }

    walkHook(UpdateHook, [](Component& c) { c.onUpdate(); });
    runInvokes();   // delayed calls whose time has come
    runRoutines();  // routines whose wait is over
    walkHook(LateUpdateHook, [](Component& c) { c.onLateUpdate(); });
    finishDestroys();  // deferred destruction

    // Scene loads requested during the frame.
    if (pendingAsync_ && time_.frameCount >= pendingAsyncFrame_) {
        // Taken out before the load, because the new scene's hooks may call loadSceneAsync and
        // store a fresh operation here.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        int index = pendingAsyncIndex_;
        // A plain load asked for in the same frame gives way to this one. Clearing it before
        // performLoad keeps a request made by the new scene's hooks, which the check below then
        // serves.
        pendingLoad_ = -1;
        performLoad(index);
        op->complete();
    } else if (pendingAsync_) {
        // Asked for in frame 10, a load is due in frame 11, so frame 10 ends with progress at one
        // half.
        pendingAsync_->setProgress(0.5f);
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared first: inFrame_ is still on, so a loadScene from the new scene's onCreate is
        // stored here and served at the end of the next frame.
        pendingLoad_ = -1;
        performLoad(index);
    }
    for (auto* s : systems_) s->endFrame(*this);
    inFrame_ = false;
}

void Engine::runStarts() {
    if (pendingStart_.empty()) return;
    // The list is compacted as it is read: [0, kept) waits for a later frame, [read, end) is not
    // yet read. A start may create objects (they join the end and wait for the next frame), and
    // may show a parked component (it joins unparked_: it has its turn in this pass when its
    // place is after the one being read, else in the next frame).
    size_t kept = 0, read = 0;
    uint64_t lastSerial = 0;
    struct Finish {
        Engine& e;
        size_t& kept;
        size_t& read;
        ~Finish() {  // also when a start throws: the list stays whole
            auto& list = e.pendingStart_;
            // Slides the unread tail down behind the kept entries. With kept 1 and read 3 of 5
            // entries, places 3 and 4 move to 1 and 2 and the last two are cut. After a full pass
            // the tail is empty.
            list.erase(std::copy(list.begin() + std::ptrdiff_t(read), list.end(),
                                 list.begin() + std::ptrdiff_t(kept)),
                       list.end());
            // dropComponentWork blanks entries during the pass instead of erasing them, so that
            // read and kept stay valid; the blanks go here.
            std::erase(list, nullptr);
            if (!e.unparked_.empty()) {
                list.insert(list.end(), e.unparked_.begin(), e.unparked_.end());
                e.unparked_.clear();
                // Sorted again by serial, because unparkStart finds its place by binary search.
                std::sort(list.begin(), list.end(),
                          [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
            }
            e.startsRunning_ = false;
        }
    } finish{*this, kept, read};
    startsRunning_ = true;
    for (;;) {
        // The next in creation order: an unparked one placed before the next unread one.
        Component* c = nullptr;
        const uint64_t nextSerial =
            read < pendingStart_.size() && pendingStart_[read] ? pendingStart_[read]->serial_ : UINT64_MAX;
        // With 7 handled last and 12 next in the list, an unparked 9 runs now, while an unparked 5
        // has missed its turn and is merged back by Finish. Of several that fit, the lowest serial
        // goes first.
        size_t pick = unparked_.size();
        for (size_t i = 0; i < unparked_.size(); ++i)
            if (unparked_[i]->serial_ > lastSerial && unparked_[i]->serial_ < nextSerial &&
                (pick == unparked_.size() || unparked_[i]->serial_ < unparked_[pick]->serial_))
                pick = i;
        if (pick < unparked_.size()) {
            c = unparked_[pick];
            unparked_.erase(unparked_.begin() + std::ptrdiff_t(pick));
        } else if (read < pendingStart_.size()) {
            c = pendingStart_[read++];
            if (!c || !c->alive()) continue;
            // A component made during this pass is ready one frame later, so it is kept rather
            // than started.
            if (c->readyFrame_ > time_.frameCount) {
                pendingStart_[kept++] = c;
                continue;
            }
        } else {
            break;
        }
        lastSerial = c->serial_;
        if (!c->isActiveAndEnabled()) {
            c->startParked_ = true;  // back when it is shown and enabled (unparkStart)
            continue;
        }
        // Set first, because refreshHooks admits only started components; the first onUpdate can
        // then follow in this same frame. An onStart that throws is not run a second time.
        c->started_ = true;
        refreshHooks(*c);
        c->onStart();
    }
}

void Engine::unparkStart(Component& c) {
    // Only a component that runStarts parked may return. One still waiting in the list is not
    // parked, so it cannot be entered twice.
    if (!c.startParked_ || !c.alive() || !c.isActiveAndEnabled()) return;
    c.startParked_ = false;
    // Inserting into pendingStart_ now would shift the places that read and kept point to, so a
    // side list takes it.
    if (startsRunning_) {
        unparked_.push_back(&c);
        return;
    }
    auto at =
        std::lower_bound(pendingStart_.begin(), pendingStart_.end(), &c,
                         [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    pendingStart_.insert(at, &c);
}

// Works out afresh whether the component belongs in the hook lists. Call it after a change to
// started_, enabled_ or the object's activity, or the lists go stale.
void Engine::refreshHooks(Component& c) {
    placeInHooks(
        c, c.started_ && c.enabled_ && c.alive() && c.object_->activeInHierarchy() && c.object_->alive());
}

void Engine::leaveHooks(Component& c) {
    if (c.inHooks_) placeInHooks(c, false);
}

void Engine::placeInHooks(Component& c, bool running) {
    // The order the hooks run in: objects in creation order, then each object's components.
    const uint64_t object = c.object_->serial_;
    const uint64_t serial = c.serial_;
    auto before = [object, serial](const Component* a, const Component*) {
        const uint64_t o = a->object_->serial_;
        return o != object ? o < object : a->serial_ < serial;
    };
    for (int h = 0; h < frameHookCount; ++h) {
        const uint8_t bit = uint8_t(1u << h);
        // A bit set in baseHooks_ keeps the component out of that hook's list even while it runs.
        const bool wanted = running && !(c.baseHooks_ & bit);
        // Already as wanted. The inHooks_ bit must match the list exactly: it prevents double
        // entries, and the erase below relies on it to know that the component is there.
        if (wanted == bool(c.inHooks_ & bit)) continue;
        auto& list = hookLists_[h];
        auto at = std::lower_bound(list.begin(), list.end(), &c, before);
        const std::ptrdiff_t place = at - list.begin();
        if (wanted) {
            list.insert(at, &c);
            c.inHooks_ |= bit;
            // With the cursor at 4, an insert at 2 pushes the current entry to 5 and the cursor
            // follows it.
            if (walkingHook_ == h && place <= walkCursor_) ++walkCursor_;
        } else {
            list.erase(at);
            c.inHooks_ &= uint8_t(~bit);
            // Removing place 4 with the cursor at 4 sets it to 3, so a walk that steps on by one
            // lands on the entry that slid into 4.
            if (walkingHook_ == h && place <= walkCursor_) --walkCursor_;
        }
    }
}

void Engine::runInvokes() {
    if (invokes_.empty()) return;
    // Due calls are gathered as ids, since an operation may add or cancel calls and so move the
    // entries. A call added by one of them waits for the next frame, even with no delay.
    dueScratch_.clear();
    for (auto& inv : invokes_)
        if (inv.due <= time_.time + 1e-6) dueScratch_.push_back(inv.id);
    // Earliest due first; ties in the order they were asked for.
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](uint64_t a, uint64_t b) {
        auto find = [this](uint64_t id) {
            return std::find_if(invokes_.begin(), invokes_.end(), [id](auto& i) { return i.id == id; });
        };
        auto ia = find(a), ib = find(b);
        if (ia->due != ib->due) return ia->due < ib->due;
        return a < b;
    });
    for (uint64_t id : dueScratch_) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [id](auto& i) { return i.id == id; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call
        Component* c = it->component;
        int op = it->op;
        // The list is settled before the operation runs, because that may invalidate the iterator.
        // A repeating call moves on from its due time, not from now, and runs at most once a
        // frame: due at 1.0 and repeating every 0.1, at time 1.25 it runs once and becomes due at
        // 1.1, so it runs again next frame.
        if (it->repeat > 0)
            it->due += it->repeat;
        else
            invokes_.erase(it);
        if (c->alive() && op >= 0 && size_t(op) < c->operations_.size()) c->operations_[size_t(op)].second();
    }
}

void Engine::runRoutines() {
    if (routines_.empty()) return;
    // Ready routines are gathered first and resumed afterwards, as resuming one can start or stop
    // others and change routines_.
    routineScratch_.clear();
    for (auto& r : routines_) {
        auto& p = r.handle.promise();
        if (time_.frameCount < p.resumeFrame) continue;
        bool ready = false;
        switch (p.wait) {
            case Routine::WaitKind::Frame:
                ready = true;
                break;
            case Routine::WaitKind::Seconds:
                // Measured on scaled time, so the wait stands still at time scale 0.
                ready = time_.time + 1e-6 >= p.resumeAt;
                break;
            case Routine::WaitKind::Until:
                // An empty condition counts as met. The condition is called while routines_ is
                // being walked, so it must not start or stop routines.
                ready = !p.until || p.until();
                break;
            case Routine::WaitKind::None:
                ready = true;
                break;
        }
        if (ready) routineScratch_.push_back(r.id);
    }
    for (uint64_t id : routineScratch_) resumeRoutine(id);
}

void Engine::resumeRoutine(uint64_t id) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
    if (it == routines_.end()) return;
    // The handle is copied out because the body may start routines, which can move the list's
    // storage and invalidate the iterator.
    Routine::Handle h = it->handle;
    // Reset before resuming; the body sets its next wait when it suspends again.
    h.promise().wait = Routine::WaitKind::None;
    h.promise().until = nullptr;
    h.resume();
    if (h.done()) {
        // A routine that threw has ended: its error goes on once the routine is gone.
        std::exception_ptr error = std::move(h.promise().error);
        // Look again: the routine may have started others.
        it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
        if (it != routines_.end()) {
            // Destroying the frame destroys its promise too, which is why the error was taken out
            // beforehand.
            it->handle.destroy();
            routines_.erase(it);
        }
        if (error) std::rethrow_exception(error);
    }
}

// --- scenes --------------------------------------------------------------------------------

void Engine::addScene(std::string name, SceneBuilder builder) {
    // Names and builders share one index, the build index, so both lists must grow together. An
    // empty builder is accepted here and refused by loadScene.
    sceneNames_.push_back(std::move(name));
    sceneBuilders_.push_back(std::move(builder));
}

int Engine::sceneIndex(std::string_view name) const {
    // With duplicate names the scene added first is found.
    for (size_t i = 0; i < sceneNames_.size(); ++i)
        if (sceneNames_[i] == name) return int(i);
    return -1;
}

bool Engine::loadScene(std::string_view name) {
    int index = sceneIndex(name);
    if (index < 0) {
        std::string known;
        for (auto& n : sceneNames_) known += (known.empty() ? "" : ", ") + n;
        record("error",
               {"no scene named \"" + std::string(name) + "\" in the build list (known: " + known + ")"});
        return false;
    }
    return loadScene(index);
}

bool Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= sceneBuilders_.size()) {
        record("error", {"no scene at build index " + std::to_string(buildIndex)});
        return false;
    }
    if (!sceneBuilders_[size_t(buildIndex)]) {
        record("error", {"scene " + sceneNames_[size_t(buildIndex)] + " is not available in this build"});
        return false;
    }
    // Inside a frame the running hooks still need the current scene, so the request waits; a later
    // one in the same frame replaces it. True therefore means accepted, not yet loaded.
    if (inFrame_)
        pendingLoad_ = buildIndex;
    else
        performLoad(buildIndex);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
    int index = sceneIndex(name);
    if (index < 0 || !sceneBuilders_[size_t(index)]) {
        loadScene(name);  // logs the error
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pendingAsync_ = op;
    pendingAsyncIndex_ = index;
    // Done at the end of the next frame (or of the first frame, when asked between frames).
    pendingAsyncFrame_ = time_.frameCount + 1;
    return op;
}

void Engine::unloadScene() {
    {
        HookLock lock(*this);  // what onDestroy hooks destroy waits until every root has gone
        // Systems hear of the unload while the scene's objects are still alive.
        for (auto* s : systems_) s->sceneUnloading(*this);
        // Only roots of the current scene are picked, as destroyNow takes the children along.
        // Trees marked by keepAcrossLoads point to keptScene_ and are passed over.
        for (auto& o : objects_)
            if (o->alive() && o->scene_ == scene_.get() && !o->parent()) destroyNow(*o);
    }
    // Inside a frame the queue waits for the next one: nothing may stay queued that is freed here.
    std::erase_if(destroyQueue_, [](const Object* o) { return !o->alive(); });
    std::erase_if(objects_, [](auto& o) { return !o->alive(); });
    ++objectsVersion_;
}

void Engine::performLoad(int index) {
    // Objects hold raw pointers to their scene, so the old scene is emptied before it is replaced.
    unloadScene();
    scene_ = std::make_unique<Scene>(sceneNames_[size_t(index)], index);
    sceneStart_ = time_.time;
    time_.sceneTime = 0;
    building([&] { sceneBuilders_[size_t(index)](*this); });
    if (onSceneLoaded) onSceneLoaded(*scene_);
}

// --- objects -------------------------------------------------------------------------------

Object& Engine::createObject(std::string name, Object* parent) {
    std::unique_ptr<Object> owned(new Object(*this, scene_.get(), std::move(name)));
    Object& o = *owned;
    // Serials only grow, and placeInHooks orders the hooks by them.
    o.serial_ = nextSerial_++;
    objects_.push_back(std::move(owned));
    ++objectsVersion_;
    if (parent) {
        // A child takes its parent's scene, so one added under a kept object survives loads as
        // well.
        o.scene_ = parent->scene_;
        o.transform_.setParent(&parent->transform_, false);
    }
    return o;
}

Object& Engine::instantiate(const Template& tmpl, std::string name, Vec3 position, Quat rotation,
                            Object* parent) {
    Object* root = nullptr;
    // Inside building() new components wait for their onCreate, so it finds the template finished
    // and the position set. These are applied last and override a root position or rotation the
    // template chose.
    building([&] {
        root = &createObject(std::move(name), parent);
        tmpl(*root);
        root->transform_.setPosition(position);
        root->transform_.setRotation(rotation);
    });
    return *root;
}

Object& Engine::instantiate(const NamedTemplate& tmpl, Vec3 position, Quat rotation, Object* parent) {
    // A named template without a build function still gives a placed object, just a bare one.
    static const Template nothing = [](Object&) {};
    return instantiate(tmpl.build ? tmpl.build : nothing, tmpl.name + "(Clone)", position, rotation, parent);
}

void Engine::building(const std::function<void()>& build) {
    // Locked while the onCreates run too: destruction asked for while building (a copy of a
    // service that removes itself in its onCreate) waits until every onCreate has run.
    HookLock lock(*this);
    ++buildDepth_;
    build();
    // Only the outermost build flushes. The depth is still 1 during the flush, so an instantiate
    // made in an onCreate reaches depth 2 and its components join the queue; they are not yet
    // created when it returns.
    if (buildDepth_ == 1) flushAwakens();
    --buildDepth_;
}

void Engine::unlock() {
    // Only the last lock released outside a frame works the queues; inside one, finishDestroys
    // does so at its own place.
    if (--lockDepth_ > 0 || inFrame_) return;
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Posing as a frame keeps locks released within finishDestroys from entering here again.
    inFrame_ = true;
    finishDestroys();
    inFrame_ = false;
}

void Engine::componentAdded(Component& c) {
    // Created during a frame: starts in the next one. Between frames: in the next frame.
    c.readyFrame_ = time_.frameCount + 1;
    c.serial_ = nextComponentSerial_++;
    pendingStart_.push_back(&c);
    if (buildDepth_ > 0)
        pendingAwake_.push_back(&c);
    else
        awaken(c);
}

void Engine::flushAwakens() {
    // An onCreate may build more objects; they join the end of the list.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->alive()) awaken(*c);
    }
    pendingAwake_.clear();
}

void Engine::awaken(Component& c) {
    if (c.created_) return;
    HookLock lock(*this);
    // Set before the hook, so a nested call returns at once.
    c.created_ = true;
    c.onCreate();
    // Checked after onCreate, which may have hidden or destroyed the component, or toggled it so
    // that setComponentEnabled already called onEnable.
    if (c.alive() && !c.object().destroyPending() && c.isActiveAndEnabled() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
}

void Engine::activityChanged(Object& o, bool nowActive) {
    HookLock lock(*this);
    auto& comps = o.components_;
    // Hook lists are brought up to date for all components before the first callback runs, as a
    // callback may change things further.
    for (auto& c : comps) {
        refreshHooks(*c);
        unparkStart(*c);
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // A component not yet created is skipped; awaken calls its onEnable later if it is active
        // by then.
        if (!c->created_ || !c->enabled_ || !c->alive()) continue;
        if (nowActive && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->onEnable();
        } else if (!nowActive && c->enabledCalled_) {
            c->enabledCalled_ = false;
            stopRoutine(*c, 0);  // hiding an object stops its routines
            c->onDisable();
        }
    }
}

void Engine::setComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    refreshHooks(c);
    unparkStart(c);
    // Before onCreate only the flag changes; awaken reads it afterwards.
    if (!c.created_) return;
    HookLock lock(*this);
    bool active = c.isActiveAndEnabled();
    if (active && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    } else if (!active && c.enabledCalled_) {
        // enabledCalled_ pairs each onDisable with an earlier onEnable. Unlike hiding the object,
        // disabling a component leaves its routines running.
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

void Engine::destroy(Object& object) {
    // A second request for the same object does nothing.
    if (object.destroyPending_ || !object.alive()) return;
    object.destroyPending_ = true;
    object.transform_.queueForPhysics();  // its colliders leave the world at the next step
    if (locked()) {
        destroyQueue_.push_back(&object);
        return;
    }
    {
        HookLock lock(*this);  // its onDestroy hooks run now; what they destroy waits for them
        destroyNow(object);
    }
    std::erase_if(objects_, [](auto& o) { return !o->alive(); });
    ++objectsVersion_;
}

void Engine::destroy(Object& object, double seconds) {
    // A handle rather than a pointer, because the object may be destroyed by other means before
    // its time comes.
    timedDestroys_.push_back({Handle<Object>(object), time_.time + seconds});
}

void Engine::destroy(Component& component) {
    if (!component.alive()) return;
    if (locked()) {
        // The owner is stored too, so finishDestroys can look the component up in the owner's
        // list.
        componentDestroyQueue_.emplace_back(&component.object(), &component);
        return;
    }
    HookLock lock(*this);
    Object& o = component.object();
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.onDisable();
    }
    component.onDestroy();
    // Must come before the erase below frees the component, since the work lists hold raw pointers
    // to it.
    dropComponentWork(component);
    component.markDead();
    std::erase_if(o.components_, [&](auto& c) { return c.get() == &component; });
}

void Engine::destroyNow(Object& o) {
    if (!o.alive()) return;
    // Children first, so that a parent's onDestroy sees them gone.
    while (!o.transform_.children_.empty()) destroyNow(o.transform_.children_.back()->object());
    for (auto* s : systems_) s->objectDestroyed(o);
    for (auto& c : o.components_) {
        if (!c->alive()) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        // A component whose onCreate never ran gets no onDestroy either.
        if (c->created_) c->onDestroy();
        dropComponentWork(*c);
        c->markDead();
    }
    if (o.transform_.parent_) std::erase(o.transform_.parent_->children_, &o.transform_);
    o.transform_.parent_ = nullptr;
    o.transform_.touch();
    // The object is only marked dead; callers remove it from objects_ later, so pointers held
    // further up the call stack stay valid.
    o.markDead();
}

void Engine::finishDestroys() {
    if (!timedDestroys_.empty()) {
        // Inside a frame destroy() only queues, and the loop at the end of this method does the
        // work in the same pass.
        for (auto& t : timedDestroys_)
            if (t.object && t.due <= time_.time + 1e-6) destroy(*t.object);
        std::erase_if(timedDestroys_, [this](auto& t) { return !t.object || t.due <= time_.time + 1e-6; });
    }
    if (!componentDestroyQueue_.empty()) {
        // Moved out: with inFrame_ off, an onDestroy that builds may come back here.
        auto queue = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // Switched off so that destroy() acts at once instead of queueing the component again.
        inFrame_ = false;
        for (auto& [o, c] : queue)
            for (auto& owned : o->components_)
                if (owned.get() == c && c->alive()) {
                    destroy(*c);
                    break;
                }
        inFrame_ = true;
    }
    if (destroyQueue_.empty()) return;
    // A destroyed object's onDestroy may destroy more; keep going until none are left. The queue
    // is swapped with a scratch list rather than moved out, so that both keep their capacity and
    // a frame that destroys objects allocates nothing for it (inFrame_ stays on, so nothing
    // comes back here meanwhile).
    while (!destroyQueue_.empty()) {
        destroyScratch_.swap(destroyQueue_);
        destroyQueue_.clear();
        // An object queued together with its parent may already be dead at its turn; destroyNow
        // then returns at once. Its memory is still there, as objects_ is purged only after the
        // loop.
        for (Object* o : destroyScratch_) destroyNow(*o);
        destroyScratch_.clear();
    }
    std::erase_if(objects_, [](auto& o) { return !o->alive(); });
    ++objectsVersion_;
}

void Engine::dropComponentWork(Component& c) {
    // Here -1 stands for all operations and 0 for all routines of the component.
    cancelInvokes(c, -1);
    stopRoutine(c, 0);
    leaveHooks(c);
    c.startParked_ = false;
    if (startsRunning_) {
        for (auto& p : pendingStart_)
            if (p == &c) p = nullptr;
        std::erase(unparked_, &c);
    } else if (!c.started_) {
        std::erase(pendingStart_, &c);
    }
    std::erase(pendingAwake_, &c);
}

void Engine::keepAcrossLoads(Object& object) {
    // The whole tree is marked from its root, because unloading decides by the root's scene and
    // then destroys all children.
    Object& root = object.transform_.root().object();
    std::function<void(Object&)> mark = [&](Object& o) {
        o.scene_ = keptScene_.get();
        for (Transform* c : o.transform_.children_) mark(c->object());
    };
    mark(root);
}

// --- finding -------------------------------------------------------------------------------

Object* Engine::findWithTag(std::string_view tag) const {
    // Objects are stored in creation order, so the oldest active match wins.
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    findAllWithTag(tag, out);
    return out;
}

void Engine::findAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
    // Cleared but not shrunk, so a caller that reuses its vector avoids new allocations.
    out.clear();
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->tag_ == tag) out.push_back(o.get());
}

Object* Engine::find(std::string_view nameOrPath, bool includeInactive) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->alive() && (includeInactive || o->activeInHierarchy()) && o->name_ == nameOrPath)
                return o.get();
        return nullptr;
    }
    std::string_view head = nameOrPath.substr(0, slash);
    // For "A/B/C" the head is "A" and the rest "B/C". An object at any depth, even a hidden one,
    // may serve as head; when the rest is not found below it, the next object of that name is
    // tried.
    for (auto& o : objects_) {
        if (!o->alive() || o->name_ != head) continue;
        if (Transform* t = o->transform_.find(nameOrPath.substr(slash + 1))) {
            Object& found = t->object();
            if (includeInactive || found.activeInHierarchy()) return &found;
        }
    }
    return nullptr;
}

std::vector<Object*> Engine::rootObjects() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->alive() && !o->parent()) out.push_back(o.get());
    return out;
}

// --- services ------------------------------------------------------------------------------

void Engine::log(std::string_view message) { record("log", {std::string(message)}); }

void Engine::record(std::string kind, std::vector<std::string> fields) {
    sink_->write(Record{std::move(kind), std::move(fields)});
}

void Engine::removeSystem(EngineSystem* system) { std::erase(systems_, system); }

// --- delayed calls and routines ------------------------------------------------------------

void Engine::addInvoke(Component& c, int op, double seconds, double repeat) {
    // A repeat of 0 or less makes a single call. Growing ids settle ties between calls due at the
    // same time.
    invokes_.push_back({nextInvokeId_++, &c, op, time_.time + seconds, repeat});
}

void Engine::cancelInvokes(const Component& c, int op) {
    std::erase_if(invokes_, [&](auto& i) { return i.component == &c && (op < 0 || i.op == op); });
}

bool Engine::hasInvoke(const Component& c, int op) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](auto& i) { return i.component == &c && i.op == op; });
}

uint64_t Engine::addRoutine(Component& c, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (!c.object().activeInHierarchy() || !c.alive()) {
        // Ownership was taken by release(), so a refused routine must be destroyed here. The 0
        // returned is no usable id: stopRoutine reads it as all routines of the component.
        h.destroy();
        return 0;
    }
    h.promise().engine = this;
    uint64_t id = nextRoutineId_++;
    // Listed before it first runs, because resumeRoutine finds it by id. It may finish in that
    // first run, and its id is returned all the same.
    routines_.push_back({id, &c, h});
    resumeRoutine(id);  // runs until its first wait
    return id;
}

void Engine::stopRoutine(const Component& c, uint64_t id) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->component == &c && (id == 0 || it->id == id)) {
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}
