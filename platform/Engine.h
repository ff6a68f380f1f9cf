#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Store.h"
#include "platform/Time.h"

class Engine;
class Physics;
class Input;
class Audio;
class RenderState;
class Localization;
class GameServices;
class AppServices;
class Device;
class LocalClock;

/// Builds a scene: creates its objects in the engine's new, empty current scene.
using SceneBuilder = std::function<void(Engine&)>;
/// Builds an object tree into `root` (already created, named after the template).
using Template = std::function<void(Object& root)>;
/// A template as a scene hands it to a component: a name and its builder. Copies made from it
/// are named "<name>(Clone)", so a copy is told apart from the objects a scene placed itself.
struct NamedTemplate {
    std::string name;
    Template build;
    explicit operator bool() const { return bool(build); }
};

/// A service that takes part in the frame (physics, input, ...). Hooks default to nothing.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Before the start pass of every frame.
    virtual void beginFrame(Engine&) {}
    /// After each onFixedUpdate pass: the physics step and its contacts.
    virtual void fixedStep(Engine&) {}
    /// At the very end of the frame, after destruction and scene loads.
    virtual void endFrame(Engine&) {}
    /// An object is about to go (destroyed or unloaded).
    virtual void objectDestroyed(Object&) {}
    /// The current scene is about to be replaced.
    virtual void sceneUnloading(Engine&) {}
};

/// The engine: the current scene, the objects kept across scene loads, time, delayed calls,
/// routines, finding, templates, the build list and scene loading, the store and the records.
/// One thread. Every component, routine and log line uses the engine of its own object; what is
/// shared by every engine of a process is listed in platform/ProcessWide.h.
class Engine {
public:
    explicit Engine(std::unique_ptr<Store> store = Store::memory(), RecordSink* sink = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frame -------------------------------------------------------------------------
    /// Runs one frame of `unscaledDt` real seconds (phases: see Component.h).
    void frame(double unscaledDt);
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    bool inFrame() const { return inFrame_; }
    /// True while a frame, a build or any component hook runs: destruction asked for meanwhile
    /// waits (see destroy), so nothing is freed under a walk or under the hook that asked.
    bool locked() const { return inFrame_ || lockDepth_ > 0; }

    // --- scenes ------------------------------------------------------------------------
    /// Adds a scene to the build list (its index is the order of adding).
    void addScene(std::string name, SceneBuilder builder);
    const std::vector<std::string>& sceneNames() const { return sceneNames_; }
    int sceneIndex(std::string_view name) const;
    /// Loads a scene by name or build index: at once between frames, otherwise at the end of
    /// the current frame. An unknown scene logs an "error" record and returns false.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    /// Starts loading a scene over the next frames; the operation is done when the scene has
    /// replaced the current one (at the end of the next frame). nullptr for an unknown scene.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    Scene& scene() { return *scene_; }
    const Scene& scene() const { return *scene_; }
    /// Called after every scene load completes (the driver prints a "scene" record).
    std::function<void(const Scene&)> onSceneLoaded;

    // --- objects -----------------------------------------------------------------------
    /// Creates an empty object in the current scene (under `parent` when given).
    Object& createObject(std::string name, Object* parent = nullptr);
    /// Builds an object tree from a template at a world pose, under `parent` when given.
    Object& instantiate(const Template& tmpl, std::string name, Vec3 position = {}, Quat rotation = {},
                        Object* parent = nullptr);
    /// A copy of a named template at a world pose, named "<name>(Clone)". Like any object made
    /// during a frame, its components start in the next frame; fields may be set in between.
    /// A template without a builder makes an empty object of that name.
    Object& instantiate(const NamedTemplate& tmpl, Vec3 position = {}, Quat rotation = {},
                        Object* parent = nullptr);
    /// Runs `build` with new components' onCreate held back until it returns, so that a
    /// builder can set fields first. Scene builders and templates run inside this.
    void building(const std::function<void()>& build);
    /// Destroys an object (and its children). While the engine is locked (inside a frame, a
    /// build or any component hook, its own object's onCreate included) it only marks it: it goes
    /// at the end of the frame, or, between frames, once the outermost build or hook returns.
    /// Unlocked (a test or the driver between frames) it goes at once.
    void destroy(Object& object);
    /// Destroys an object after `seconds` of scaled time (at the end of the frame that reaches it).
    void destroy(Object& object, double seconds);
    /// Removes a component, deferred as destroy(Object&) is.
    void destroy(Component& component);
    /// Keeps a root object (and its tree) when scenes change.
    void keepAcrossLoads(Object& object);
    /// Every live object in creation order (kept objects included).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// Changes whenever an object is created, freed or given a new tag, so that a component may
    /// keep what it found in objects() until then (pointers stay valid while it is unchanged).
    uint64_t objectsVersion() const { return objectsVersion_; }

    // --- finding (active objects only unless said) --------------------------------------
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// The same into `out` (cleared first), so a caller that keeps the vector allocates nothing.
    void findAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
    /// By name, or by a path of names from a root ("Road3/PickUpPoint").
    Object* find(std::string_view nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->getComponents<T>()) out.push_back(t);
        }
        return out;
    }
    std::vector<Object*> rootObjects() const;

    // --- services ----------------------------------------------------------------------
    Store& store() { return *store_; }
    /// The engine's services; each lives as long as the engine (across scene loads).
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    RenderState& render() { return *render_; }
    Localization& localization() { return *localization_; }
    GameServices& gameServices() { return *gameServices_; }
    AppServices& appServices() { return *appServices_; }
    Device& device() { return *device_; }
    LocalClock& clock() { return *clock_; }
    Random& random() { return random_; }
    /// Writes a record ("log", message) to the sink.
    void log(std::string_view message);
    void record(std::string kind, std::vector<std::string> fields);
    RecordSink& sink() { return *sink_; }
    /// The records kept when no sink was given.
    RecordLog& recordLog() { return ownLog_; }
    void addSystem(EngineSystem* system) { systems_.push_back(system); }
    void removeSystem(EngineSystem* system);
    /// A service of type T added with addSystem, or nullptr.
    template <class T>
    T* system() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

private:
    friend class Component;
    friend class Object;
    // --- for components and objects only -------------------------------------------------
    void componentAdded(Component& c);
    void activityChanged(Object& o, bool nowActive);
    void setComponentEnabled(Component& c, bool enabled);
    void addInvoke(Component& c, int op, double seconds, double repeat);
    void cancelInvokes(const Component& c, int op);  // op -1: all of them
    bool hasInvoke(const Component& c, int op) const;
    uint64_t addRoutine(Component& c, Routine routine);
    void stopRoutine(const Component& c, uint64_t id);  // id 0: all of the component's
    /// The per-frame hooks, each with the list of the components it calls: started, enabled,
    /// alive, on an active object, and overriding that hook (Component's own do-nothing body
    /// takes a component off its list the first time it runs). Each list is kept in creation
    /// order (object, then component), the order the hooks run in.
    enum FrameHook : int { FixedUpdateHook = 0, UpdateHook = 1, LateUpdateHook = 2, frameHookCount = 3 };
    /// Calls `f` on every component of the hook's list in order. The list may change under the
    /// walk (a hook hides, shows, disables or destroys anything): a component that leaves before
    /// its turn is skipped, and one that joins after the current place has its turn.
    template <class F>
    void walkHook(FrameHook hook, F&& f);
    /// Puts the component on, or takes it off, each hook list by what it is now.
    void refreshHooks(Component& c);
    void leaveHooks(Component& c);
    void placeInHooks(Component& c, bool running);
    /// A component waiting for its first-frame step while hidden or disabled leaves the list of
    /// pending starts; it goes back, at its creation-order place, when it is active and enabled.
    void unparkStart(Component& c);

    /// Holds the lock while a hook runs outside a frame; the outermost one to go lets the
    /// destruction asked for meanwhile happen.
    class HookLock {
    public:
        explicit HookLock(Engine& e) : e_(e) { ++e_.lockDepth_; }
        ~HookLock() { e_.unlock(); }
        HookLock(const HookLock&) = delete;
        HookLock& operator=(const HookLock&) = delete;

    private:
        Engine& e_;
    };
    void unlock();

    struct PendingInvoke {
        uint64_t id;
        Component* component;
        int op;
        double due;
        double repeat;
    };
    struct RunningRoutine {
        uint64_t id;
        Component* component;
        Routine::Handle handle;
    };
    struct TimedDestroy {
        Handle<Object> object;
        double due;
    };

    void runStarts();
    void runInvokes();
    void runRoutines();
    void finishDestroys();
    void destroyNow(Object& o);
    void unloadScene();
    void performLoad(int index);
    void awaken(Component& c);
    void flushAwakens();
    void dropComponentWork(Component& c);
    void resumeRoutine(uint64_t id);

    std::unique_ptr<Store> store_;
    RecordLog ownLog_;
    RecordSink* sink_;
    Random random_;
    Time time_;
    bool inFrame_ = false;
    int lockDepth_ = 0;  // builds and hooks running outside a frame
    double fixedAccumulator_ = 0;
    double sceneStart_ = 0;

    std::vector<std::string> sceneNames_;
    std::vector<SceneBuilder> sceneBuilders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> keptScene_;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int pendingAsyncIndex_ = -1;
    uint64_t pendingAsyncFrame_ = 0;

    std::vector<std::unique_ptr<Object>> objects_;
    uint64_t objectsVersion_ = 0;
    uint64_t nextSerial_ = 1;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;  // in creation order (component serial)
    std::vector<Component*> unparked_;      // back from parking while the start pass runs
    bool startsRunning_ = false;
    uint64_t nextComponentSerial_ = 1;
    std::vector<Component*> hookLists_[frameHookCount];
    int walkingHook_ = -1;           // the hook being walked, -1 none
    std::ptrdiff_t walkCursor_ = 0;  // the place of the component whose hook runs
    std::vector<Object*> destroyQueue_;
    std::vector<Object*> destroyScratch_;
    std::vector<std::pair<Object*, Component*>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;

    std::vector<PendingInvoke> invokes_;
    std::vector<uint64_t> dueScratch_;
    uint64_t nextInvokeId_ = 1;
    std::vector<RunningRoutine> routines_;
    std::vector<uint64_t> routineScratch_;
    uint64_t nextRoutineId_ = 1;

    std::vector<EngineSystem*> systems_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RenderState> render_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<AppServices> appServices_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<LocalClock> clock_;
};

template <class F>
void Engine::walkHook(FrameHook hook, F&& f) {
    auto& list = hookLists_[hook];
    walkingHook_ = hook;
    for (walkCursor_ = 0; walkCursor_ < std::ptrdiff_t(list.size()); ++walkCursor_) {
        Component* c = list[size_t(walkCursor_)];
        f(*c);
        // Component's own body ran: nothing to call on it again.
        if (c->baseHooks_ & (1u << hook) && (c->inHooks_ & (1u << hook))) {
            c->inHooks_ &= uint8_t(~(1u << hook));
            list.erase(list.begin() + walkCursor_);
            --walkCursor_;
        }
    }
    walkingHook_ = -1;
}
