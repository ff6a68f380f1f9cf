// Lifecycle order, time, delayed calls, routines, destruction and scene loads.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace {

// Where Tracer hooks write. It points at the running fixture's log and is null otherwise, so a
// hook that runs outside such a test writes nothing.
std::vector<std::string>* g_trace = nullptr;
void trace(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

// Writes one line per hook, made of its id and the hook's name, so that a test can compare the
// whole order of calls across several components.
class Tracer : public Component {
public:
    explicit Tracer(std::string id) : id_(std::move(id)) {}
    std::string id_;

protected:
    void onCreate() override { trace(id_ + ".create"); }
    void onEnable() override { trace(id_ + ".enable"); }
    void onDisable() override { trace(id_ + ".disable"); }
    void onStart() override { trace(id_ + ".start"); }
    void onUpdate() override { trace(id_ + ".update"); }
    void onLateUpdate() override { trace(id_ + ".late"); }
    void onDestroy() override { trace(id_ + ".destroy"); }
};

// The log is declared before the engine, so it is destroyed after it. TearDown also clears the
// trace pointer first, so the hooks that run while the engine is torn down add no lines.
struct EngineFixture : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    void SetUp() override { g_trace = &log; }
    void TearDown() override { g_trace = nullptr; }
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

TEST_F(EngineFixture, HooksRunInTheDocumentedOrder) {
    // Inside building() the create and enable hooks wait until the whole function has run, which
    // is why "built" comes first. After that each object gets create and enable together, while
    // start, update and late update each go over all objects before the next begins.
    engine.building([&] {
        Object& a = engine.createObject("A");
        a.addComponent<Tracer>("a");
        Object& b = engine.createObject("B");
        b.addComponent<Tracer>("b");
        trace("built");
    });
    frames(1);
    std::vector<std::string> expected = {"built",   "a.create", "a.enable", "b.create", "b.enable", "a.start",
                                         "b.start", "a.update", "b.update", "a.late",   "b.late"};
    EXPECT_EQ(log, expected);
}

TEST_F(EngineFixture, ObjectsCreatedDuringAFrameStartInTheNext) {
    struct Spawner : Component {
        bool done = false;
        void onUpdate() override {
            // Without this guard the second frame would spawn another tracer, whose create and
            // enable lines would mix with the start being checked.
            if (done) return;
            done = true;
            engine().createObject("late").addComponent<Tracer>("n");
        }
    };
    engine.createObject("S").addComponent<Spawner>();
    frames(1);
    // Create and enable run at once inside the spawning update. The rest of that frame passes the
    // new object by, including its late update pass.
    EXPECT_EQ(log, (std::vector<std::string>{"n.create", "n.enable"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"n.start", "n.update", "n.late"}));
}

TEST_F(EngineFixture, HidingAndShowingCallsDisableAndEnableDownTheTree) {
    Object& parent = engine.createObject("P");
    Object& child = engine.createObject("C", &parent);
    child.addComponent<Tracer>("c");
    // Drops the create and enable lines from the setup, so the log holds only what the hiding and
    // showing below cause.
    log.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // The child now has its own reason to be hidden. Showing the parent alone therefore does not
    // enable it; only the call on the child after that does, giving one disable and one enable in
    // all.
    child.setActive(false);  // no change in the hierarchy: no hook
    parent.setActive(true);
    child.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.disable", "c.enable"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log.front(), "c.start");
}

TEST_F(EngineFixture, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Component {
        Handle<Object> victim;
        void onUpdate() override {
            // The handle turns false once its object is gone, so later frames do not reach for a
            // destroyed victim.
            if (victim) engine().destroy(*victim);
        }
    };
    Object& victim = engine.createObject("V");
    victim.addComponent<Tracer>("v");
    Object& child = engine.createObject("VC", &victim);
    Handle<Object> childHandle(child);
    auto& killer = engine.createObject("K").addComponent<Killer>();
    frames(1);
    // Set only after the first frame, so that the victim has already started and its start line is
    // out of the log.
    killer.victim = Handle<Object>(victim);
    log.clear();
    frames(1);
    // The victim was created before the killer, so its update had already run. Its late update
    // still comes after the destroy call, and the disable and destroy hooks follow at the end of
    // the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"v.update", "v.late", "v.disable", "v.destroy"}));
    // The child was never passed to destroy(); it goes with its parent.
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(engine.find("V"), nullptr);
}

// Registers an operation that delayed calls find by its name. It counts its runs and notes the
// frame of the first one.
struct Delayed : Component {
    int calls = 0;
    uint64_t firstFrame = 0;
    void onCreate() override {
        operation("Ping", [this] {
            // The count is tested before it goes up, so only the first call stores the frame
            // number.
            if (!calls++) firstFrame = engine().time().frameCount;
        });
    }
};

// The call is queued at time 0, before any frame. The 30 steps of 1/30 s must add up to a full
// second in spite of rounding, so the call comes on frame 30, neither earlier nor one frame late.
TEST_F(EngineFixture, AOneSecondDelayAtThirtyFpsRunsOnTheThirtiethFrame) {
    auto& d = engine.createObject("D").addComponent<Delayed>();
    d.invoke("Ping", 1.0);
    EXPECT_TRUE(d.isInvoking("Ping"));
    frames(29);
    EXPECT_EQ(d.calls, 0);
    frames(1);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.firstFrame, 30u);
    EXPECT_FALSE(d.isInvoking("Ping"));
}

TEST_F(EngineFixture, DelayedCallsRepeatStandStillAtTimeScaleZeroAndCancel) {
    auto& d = engine.createObject("D").addComponent<Delayed>();
    // The second number is the repeat interval. The first call comes at 0.5 s and the next at 1.0
    // s, so 30 frames give two calls.
    d.invoke("Ping", 0.5, 0.5);
    frames(30);
    EXPECT_EQ(d.calls, 2);
    engine.setTimeScale(0);
    frames(90);
    EXPECT_EQ(d.calls, 2);
    engine.setTimeScale(1);
    // The 90 frames at time scale 0 did not count towards the interval, so a further 0.5 s of game
    // time is needed for the third call.
    frames(15);
    EXPECT_EQ(d.calls, 3);
    d.cancelInvoke("Ping");
    frames(60);
    EXPECT_EQ(d.calls, 3);
}

TEST_F(EngineFixture, DelayedCallsGoWithTheirComponent) {
    auto& o = engine.createObject("D");
    auto& d = o.addComponent<Delayed>();
    d.invoke("Ping", 0.1);
    // From here on the component reference must not be used, as its object is gone. That is why
    // the test can only check that it gets through the frames. The call would have been due after
    // 3 of the 10.
    engine.destroy(o);
    frames(10);  // would crash or call a dead component if the call were kept
    SUCCEED();
}

// Notes the frame number after each kind of wait, so a test can tell in which frame the routine
// went on.
struct Waiter : Component {
    std::vector<std::string> steps;
    // Shared, so that the test can complete the very operation the suspended routine is waiting
    // on.
    std::shared_ptr<AsyncOperation> op = std::make_shared<AsyncOperation>();
    Routine run() {
        steps.push_back("begin@" + std::to_string(engine().time().frameCount));
        co_await Wait::frame();
        steps.push_back("frame@" + std::to_string(engine().time().frameCount));
        co_await Wait::seconds(1.0);
        steps.push_back("second@" + std::to_string(engine().time().frameCount));
        co_await Wait::done(op);
        steps.push_back("done@" + std::to_string(engine().time().frameCount));
    }
};

TEST_F(EngineFixture, RoutinesWaitForFramesScaledSecondsAndOperations) {
    auto& w = engine.createObject("W").addComponent<Waiter>();
    frames(1);
    // The routine runs up to its first wait inside this call, which is why "begin@1" is there
    // before another frame has run.
    w.startRoutine(w.run());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin@1"}));
    engine.setTimeScale(0);
    frames(5);  // a frame wait ignores the time scale; a seconds wait does not
    EXPECT_EQ(w.steps.back(), "frame@2");
    engine.setTimeScale(1);
    // The one-second wait began in frame 2, but frames 2 to 6 had time scale 0. The full second is
    // counted from frame 7: 29 frames reach frame 35, one short, and frame 36 resumes the routine.
    frames(29);
    EXPECT_EQ(w.steps.size(), 2u);
    frames(1);
    EXPECT_EQ(w.steps.back(), "second@36");
    frames(3);
    // Completing the operation does not resume the routine at once. The next frame, number 40,
    // does.
    w.op->complete();
    frames(1);
    EXPECT_EQ(w.steps.back(), "done@40");
}

TEST_F(EngineFixture, HidingAnObjectStopsItsRoutines) {
    auto& w = engine.createObject("W").addComponent<Waiter>();
    frames(1);
    w.startRoutine(w.run());
    // The routine is waiting for its next frame at this point. Hidden, it never gets there, so
    // only the "begin" step remains.
    w.object().setActive(false);
    frames(5);
    EXPECT_EQ(w.steps.size(), 1u);
}

TEST_F(EngineFixture, PhysicsStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        float dt = 0;
        void onFixedUpdate() override {
            ++steps;
            // Read inside a physics step, the delta time is the length of the step, 0.02 s, not
            // that of the 1/30 s frame around it.
            dt = engine().time().deltaTime;
        }
    };
    auto& c = engine.createObject("C").addComponent<Counter>();
    frames(1);
    // Leaves out the steps of the first frame, so that the count below covers exactly one second.
    c.steps = 0;
    frames(30);  // one second
    // One second at 0.02 s per step is 50 steps over 30 frames. That is no whole number per frame,
    // so time left over from one frame has to carry into the next.
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.dt, 0.02f);
    engine.setTimeScale(0);
    frames(30);
    EXPECT_EQ(c.steps, 50);
}

TEST_F(EngineFixture, SceneLoadsKeepTimeScaleAndKeptObjectsAndDropTheRest) {
    // Watches an object made by the first scene's builder, to show that loading the second scene
    // frees it.
    Handle<Object> fromFirst;
    engine.addScene("First", [&](Engine& e) {
        fromFirst = Handle<Object>(e.createObject("Local"));
        Object& kept = e.createObject("Service");
        // Without this call the service would go with the first scene, just as "Local" does.
        e.keepAcrossLoads(kept);
    });
    engine.addScene("Second", [](Engine& e) { e.createObject("Other"); });
    EXPECT_TRUE(engine.loadScene("First"));
    EXPECT_TRUE(fromFirst);
    // The time scale belongs to the engine, so the load below must leave it at 0.5.
    engine.setTimeScale(0.5f);
    EXPECT_TRUE(engine.loadScene("Second"));
    EXPECT_FALSE(fromFirst);
    EXPECT_NE(engine.find("Service"), nullptr);
    EXPECT_NE(engine.find("Other"), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0.5f);
    EXPECT_EQ(engine.scene().name(), "Second");
    // Build indexes follow the order of addScene(), starting at 0, so "Second" is 1.
    EXPECT_EQ(engine.scene().buildIndex(), 1);

    // An unknown name fails without unloading anything: the call returns false, one error is
    // recorded and "Second" stays the current scene.
    EXPECT_FALSE(engine.loadScene("Nowhere"));
    EXPECT_TRUE(engine.recordLog().count("error") == 1);
    EXPECT_EQ(engine.scene().name(), "Second");
}

TEST_F(EngineFixture, AsyncLoadCompletesOverFrames) {
    engine.addScene("A", [](Engine&) {});
    engine.addScene("B", [](Engine& e) { e.createObject("InB"); });
    engine.loadScene("A");
    auto op = engine.loadSceneAsync("B");
    ASSERT_TRUE(op);
    // The load is only requested here. The scene changes during the next frame, which is also when
    // the operation counts as done.
    EXPECT_FALSE(op->isDone());
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scene().name(), "B");
    // For an unknown scene there is no operation at all, so a caller has to check the pointer
    // before waiting on it.
    EXPECT_EQ(engine.loadSceneAsync("Nowhere"), nullptr);
}

TEST_F(EngineFixture, FindingByTagNamePathAndType) {
    Object& road = engine.createObject("Road3");
    Object& point = engine.createObject("PickUpPoint", &road);
    point.setTag("PickUpPoint");
    point.addComponent<Tracer>("p");
    Object& hidden = engine.createObject("Hidden");
    hidden.setTag("PickUpPoint");
    hidden.setActive(false);
    EXPECT_EQ(engine.find("Road3/PickUpPoint"), &point);
    EXPECT_EQ(engine.findWithTag("PickUpPoint"), &point);
    // Two objects carry the tag, but the hidden one is left out.
    EXPECT_EQ(engine.findAllWithTag("PickUpPoint").size(), 1u);
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    // The second argument includes hidden objects, which the plain search by name passes over.
    EXPECT_EQ(engine.find("Hidden", true), &hidden);
    EXPECT_NE(engine.findObjectOfType<Tracer>(), nullptr);
    // The tracer sits on the child point, which is now hidden through its parent, so the search by
    // type no longer finds it.
    road.setActive(false);
    EXPECT_EQ(engine.findObjectOfType<Tracer>(), nullptr);
}

TEST_F(EngineFixture, WorldPoseFollowsParents) {
    Object& parent = engine.createObject("P");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    Object& child = engine.createObject("C", &parent);
    // One unit along the parent's forward axis. With the parent turned 90 degrees about y, that
    // axis points to world +x, so the child lands at 10 + 1 = 11 on x and 0 on z.
    child.transform().setLocalPosition({0, 0, 1});
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
    // Taking the child out of its parent keeps its world pose: x stays 11 and does not fall back
    // to the local 0.
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
}

TEST_F(EngineFixture, TemplatesSetFieldsBeforeCreate) {
    struct Configured : Component {
        int value = 0;
        int seenAtCreate = -1;
        void onCreate() override { seenAtCreate = value; }
    };
    // The field is written after addComponent returns, yet onCreate must see 7 and not 0. So
    // instantiate has to hold the create hooks back until the whole template function has run.
    Template tmpl = [](Object& root) { root.addComponent<Configured>().value = 7; };
    Object& made = engine.instantiate(tmpl, "Made", {1, 2, 3});
    EXPECT_EQ(made.getComponent<Configured>()->seenAtCreate, 7);
    EXPECT_EQ(made.transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(EngineFixture, NamedTemplatesMakeClonesAtAWorldPose) {
    // Makes an object with a tag, a tracer and a child of its own, so that the test can check what
    // a clone takes over. Only the root gets the "(Clone)" ending.
    NamedTemplate shell{"Shell", [](Object& root) {
                            root.setTag("Stop");
                            root.addComponent<Tracer>("shell");
                            root.engine().createObject("Trail", &root);
                        }};
    Object& parent = engine.createObject("Range");
    parent.transform().setPosition({0, 0, 10});
    parent.transform().setEulerAngles({0, 90, 0});
    frames(1);
    log.clear();
    Object& a = engine.instantiate(shell, {1, 2, 3}, Quat::euler(0, 320, 0));
    // The parent is both moved and turned, so treating the given pose as a local one would show up
    // in the position and the angles.
    Object& b = engine.instantiate(shell, {4, 5, 6}, Quat::euler(345, 0, 0), &parent);
    EXPECT_EQ(a.name(), "Shell(Clone)");
    EXPECT_EQ(b.path(), "Range/Shell(Clone)");
    EXPECT_EQ(a.tag(), "Stop");
    EXPECT_NE(engine.find("Shell(Clone)/Trail"), nullptr);  // the template's own tree keeps its names
    EXPECT_EQ(a.transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(a.transform().eulerAngles(), (Vec3{0, 320, 0}));
    // Under a parent the pose given is still the world pose.
    EXPECT_NEAR(distance(b.transform().position(), {4, 5, 6}), 0, 1e-5);
    // Angles are read back in the range from 0 to 360, so this pitch comes out as 345 and not as
    // -15.
    EXPECT_NEAR(b.transform().eulerAngles().x, 345, 1e-3);
    EXPECT_NEAR(b.transform().eulerAngles().y, 0, 1e-3);
    // Made between frames: created now, started in the next frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"shell.create", "shell.enable", "shell.create", "shell.enable"}));
    frames(1);
    // The four lines checked above are still in the log, so index 4 is the first line written by
    // the new frame.
    EXPECT_EQ(log[4], "shell.start");

    // The explicit-name form keeps the name it is given (the highway's scenery relies on it).
    EXPECT_EQ(engine.instantiate(shell.build, "Scenery0").name(), "Scenery0");
    // Without a build function the result is a bare object that is still named as a clone.
    EXPECT_EQ(engine.instantiate(NamedTemplate{"Empty", nullptr}).name(), "Empty(Clone)");
}

}  // namespace

#include "support/AllocationCounter.h"

namespace {
// Does something in the update and late update passes and has an operation for a delayed call, so
// a steady frame has these paths to walk.
struct Busy : Component {
    int n = 0;
    void onCreate() override {
        operation("Tick", [this] { ++n; });
    }
    void onUpdate() override { ++n; }
    void onLateUpdate() override { ++n; }
};
}  // namespace

TEST(EngineFrames, ASteadyFrameAllocatesNothing) {
    Engine engine;
    for (int i = 0; i < 200; ++i) {
        Object& o = engine.createObject("O");
        auto& b = o.addComponent<Busy>();
        // Due long after the 35 frames of this test, so the 200 pending calls are looked after in
        // each frame without ever firing.
        b.invoke("Tick", 1000.0);
        o.addComponent<Busy>();
    }
    // The first frames run the starts and let the engine's lists grow to their size. Counting
    // begins only after them.
    for (int i = 0; i < 5; ++i) engine.frame(1.0 / 30);
    CountAllocations counter;
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 30);
    EXPECT_EQ(counter.count(), 0);
}

namespace {
// Every frame: starts a routine that waits a frame, fires a long-named trigger, destroys an object.
struct Churn : Component {
    Animator* animator = nullptr;
    // Filled by the test before the frames run. An update only takes entries off the end, so this
    // list itself never needs new memory while allocations are counted.
    std::vector<Handle<Object>> doomed;
    int fired = 0;
    Routine waitAFrame() { co_await Wait::frame(); }
    void onUpdate() override {
        // Each routine ends one frame after it began, so routine frames are given back and asked
        // for again all the time.
        startRoutine(waitAFrame());
        // Odd counts fire the right swerve and even ones the left. The names have 17 and 16
        // characters, more than the 15 that common standard libraries keep inside a std::string,
        // so copying them into fresh strings would show up as allocations.
        animator->setTrigger(++fired % 2 ? "isSwervingRight 0" : "isSwervingLeft 0");
        if (!doomed.empty()) {
            if (Object* o = doomed.back().get()) engine().destroy(*o);
            doomed.pop_back();
        }
    }
};
}  // namespace

// What a highway frame does now and then costs no allocation once the engine has warmed up:
// routine frames are reused, the animator's record of the latest triggers reuses its texts, and
// the destroy queue keeps its capacity.
TEST(EngineFrames, RoutinesTriggersAndDestructionAllocateNothingOnceWarm) {
    Engine engine;
    Object& car = engine.createObject("Car");
    auto& animator = car.addComponent<Animator>("Driving");
    auto& churn = car.addComponent<Churn>();
    churn.animator = &animator;
    // More than the 160 frames of the test use up, so an object is still destroyed in each of the
    // counted frames.
    for (int i = 0; i < 200; ++i) churn.doomed.push_back(engine.createObject("Doomed"));
    // The warm-up: reused routine frames, trigger texts and queue capacity have to settle before
    // the counter is made.
    for (int i = 0; i < 100; ++i) engine.frame(1.0 / 30);
    CountAllocations counter;
    for (int i = 0; i < 60; ++i) engine.frame(1.0 / 30);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(animator.fired().size(), Animator::kFiredKept) << "the latest only";
    // 160 triggers were fired, an even number, so the latest is the left swerve.
    EXPECT_EQ(animator.fired().back(), "isSwervingLeft 0");
    EXPECT_EQ(animator.fired().front(), "isSwervingRight 0");
    // The counts cover all 160 triggers, although the list of fired names keeps the latest few
    // only.
    EXPECT_EQ(animator.firedCount("isSwervingLeft 0") + animator.firedCount("isSwervingRight 0"),
              churn.fired);
    // The car and 200 doomed objects make 201. After 100 + 60 frames, 41 are left.
    EXPECT_EQ(engine.objects().size(), 201u - 160u) << "one destroyed in each frame";
}

namespace {
// A single-instance service: the first one is live and kept; a copy removes itself.
struct Service : Component {
    // Refers to one handle for the whole process, not one per engine. A test has to reset it
    // before and after use, or a service from another test could count as the live one.
    static inline Handle<Service>& instance = processWide::liveInstance<Service>;
    int starts = 0;
    // Claimed in onCreate, so a copy steps aside before it can ever start.
    void onCreate() override { claimLiveInstance(*this, /*keepAcrossLoads=*/true); }
    void onStart() override { ++starts; }
};
}  // namespace

TEST(EngineScenes, AServiceCopyDestroysItselfWhileItsSceneIsBuilt) {
    Engine engine;
    // Clears whatever an earlier test may have left, so that the service from scene A becomes the
    // live one.
    Service::instance.reset();
    auto build = [](Engine& e) {
        e.createObject("Service").addComponent<Service>();
        // Comes after the service in the build, to show that a copy removing itself does not
        // disturb the rest of the builder.
        e.createObject("AfterService");
    };
    engine.addScene("A", build);
    engine.addScene("B", build);
    engine.loadScene("A");
    Service* first = Service::instance.get();
    engine.frame(1.0 / 30);
    engine.loadScene("B");  // between frames: the copy goes before anything reads it
    // No frame has run since the load, so the copy must already be gone here. Scene A's own
    // "AfterService" went with its scene.
    EXPECT_EQ(engine.findAllWithTag("Untagged").size(), 2u);  // the kept service and B's other object
    engine.frame(1.0 / 30);
    EXPECT_EQ(Service::instance.get(), first);
    // The kept service is not started a second time by the load or by the frame after it.
    EXPECT_EQ(first->starts, 1);
    Service::instance.reset();
}

// Between frames and outside any build, a hook that destroys its own object (or another) still
// runs to its end on a live object; the destruction happens once the outermost hook returns.
TEST(EngineScenes, DestroyInsideAHookBetweenFramesWaitsForTheHook) {
    struct SelfRemover : Component {
        explicit SelfRemover(bool* flag) : stillAlive(flag) {}
        // Points at a flag outside the component, because the component is freed before the test
        // can read the result.
        bool* stillAlive;
        void onCreate() override {
            // The line after this one still uses the component and its object, so neither may be
            // freed before the hook returns.
            engine().destroy(object());
            *stillAlive = alive() && object().alive();
        }
    };
    struct HideRemover : Component {
        bool* stillAlive = nullptr;
        void onDisable() override {
            engine().destroy(object());
            *stillAlive = alive() && object().alive();
        }
    };
    Engine engine;
    bool created = false, disabled = false;
    Object& copy = engine.createObject("Copy");
    // Taken in advance, since the plain reference is no longer usable once the object has removed
    // itself.
    Handle<Object> copyHandle(copy);
    Object& hidden = engine.createObject("Hidden");
    Handle<Object> hiddenHandle(hidden);
    hidden.addComponent<HideRemover>().stillAlive = &disabled;

    copy.addComponent<SelfRemover>(&created);  // its onCreate runs at once
    EXPECT_TRUE(created) << "freed under its own onCreate";
    EXPECT_FALSE(copyHandle);
    // Hiding calls onDisable at once, so the object is destroyed as soon as this call has ended.
    hidden.setActive(false);
    EXPECT_TRUE(disabled) << "freed under its own onDisable";
    EXPECT_FALSE(hiddenHandle);
    EXPECT_TRUE(engine.objects().empty());
}

// An unload whose onDestroy hooks destroy more of the scene, between frames and at the end of a
// frame: everything goes once, and nothing freed with the scene is left queued.
TEST(EngineScenes, AnUnloadWhoseHooksDestroyMoreFreesEachObjectOnce) {
    // Two of these point at each other, so destroying one asks for the other, whose own hook then
    // asks for the first again. The chain must end without freeing an object twice.
    struct Chain : Component {
        Handle<Object> other;
        bool loadNext = false;
        void onUpdate() override {
            // Called inside the update pass, so the scene must not be swapped under the running
            // hooks: the load waits for the end of the frame.
            if (loadNext) engine().loadScene("B");
        }
        void onDestroy() override {
            if (other) engine().destroy(*other);
        }
    };
    Engine engine;
    engine.addScene("A", [](Engine& e) {
        Object& first = e.createObject("A1");
        Object& second = e.createObject("A2");
        first.addComponent<Chain>().other = &second;
        second.addComponent<Chain>().other = &first;
    });
    engine.addScene("B", [](Engine& e) { e.createObject("B1"); });
    engine.loadScene("A");
    engine.frame(1.0 / 30);
    engine.loadScene("B");  // between frames
    // Would run into anything of the old scene still left in the destroy queue. Only B1 may
    // remain.
    engine.frame(1.0 / 30);
    ASSERT_EQ(engine.objects().size(), 1u);

    engine.loadScene("A");
    engine.frame(1.0 / 30);
    // Looked up again, because the second load of A made new objects.
    engine.find("A1")->getComponent<Chain>()->loadNext = true;
    engine.frame(1.0 / 30);  // the load at the end of this frame
    engine.frame(1.0 / 30);
    ASSERT_EQ(engine.objects().size(), 1u);
    EXPECT_EQ(engine.objects().front()->name(), "B1");
}

// Two engines at once: each component's routines wait on its own engine's clock, and its
// "missing" lines go to its own engine's records, whichever engine was made last.
TEST(EngineScenes, RoutinesAndLogLinesBelongToTheirOwnEngine) {
    struct Waiter : Component {
        int resumed = 0;
        // Never set, so require() finds it empty and writes a "missing" line to the log of the
        // component's engine.
        Handle<Object> absent;
        Routine run() {
            co_await Wait::seconds(0.5);
            ++resumed;
        }
        void onStart() override {
            startRoutine(run());
            require(absent, "Waiter: absent");
        }
    };
    auto older = std::make_unique<Engine>();
    Waiter& waiter = older->createObject("W").addComponent<Waiter>();
    // Made last on purpose: code that kept only the latest engine would now use the wrong clock
    // and the wrong records.
    auto newer = std::make_unique<Engine>();
    newer->frame(0.1);
    older->frame(0.1);  // the start: the routine waits until the older engine's time is 0.6
    // Takes the newer engine to 2.1 s, far past the 0.6 s the routine is waiting for on the older
    // engine's clock.
    for (int i = 0; i < 20; ++i) newer->frame(0.1);
    EXPECT_EQ(waiter.resumed, 0) << "the newer engine's time moved the older engine's routine";
    // Takes the older engine from 0.1 s to 0.6 s, where its routine resumes.
    for (int i = 0; i < 5; ++i) older->frame(0.1);
    EXPECT_EQ(waiter.resumed, 1);
    EXPECT_EQ(older->recordLog().logLines(), std::vector<std::string>{"Waiter: absent is missing"});
    EXPECT_TRUE(newer->recordLog().logLines().empty());
}

TEST_F(EngineFixture, ADestroyedParentMarksItsChildrenPending) {
    Object& parent = engine.createObject("P");
    Object& child = engine.createObject("C", &parent);
    struct Killer : Component {
        Object* target = nullptr;
        bool childPending = false;
        Object* child = nullptr;
        void onUpdate() override {
            if (!target) return;
            engine().destroy(*target);
            // The child can still be read here, because both objects live until the end of the
            // frame, but it is already marked although only its parent was passed to destroy().
            childPending = child->destroyPending();
            target = nullptr;
        }
    };
    auto& k = engine.createObject("K").addComponent<Killer>();
    k.target = &parent;
    k.child = &child;
    frames(1);
    EXPECT_TRUE(k.childPending);
}

// The frame calls each hook on a list of the components that take part; a hook that hides,
// shows, disables or destroys another changes the rest of that same pass as a walk over every
// object would.
TEST_F(EngineFixture, AHookThatShowsOrHidesAnotherChangesTheRestOfItsPass) {
    struct Switcher : Component {
        // The action for the next update, set by the test and run once.
        std::function<void()> once;
        void onUpdate() override {
            // The action is taken out before it is called, so it runs in one frame only and not
            // again in later ones.
            if (auto f = std::exchange(once, nullptr)) f();
        }
    };
    // Creation order is call order: Early, Switch, Late. The action therefore runs when Early's
    // update is over and Late's is still to come.
    Object& early = engine.createObject("Early");
    early.addComponent<Tracer>("early");
    Switcher& sw = engine.createObject("Switch").addComponent<Switcher>();
    Object& late = engine.createObject("Late");
    Tracer& lateTracer = late.addComponent<Tracer>("late");
    // Uses up the starts and gives a plain frame before the cases.
    frames(1);
    // The cases build on each other and must stay in this order: one hides an object, the next
    // shows it again, and the destruction comes last because nothing can use Late after it. An
    // earlier object shown in the update pass has missed its update but still gets the late update
    // of that frame.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    } cases[] = {
        {"hides a later one", [&] { late.setActive(false); }, {"early.update", "late.disable", "early.late"}},
        {"shows a later one",
         [&] { late.setActive(true); },
         {"early.update", "late.enable", "late.update", "early.late", "late.late"}},
        {"hides an earlier one",
         [&] { early.setActive(false); },
         {"early.update", "early.disable", "late.update", "late.late"}},
        {"shows an earlier one",
         [&] { early.setActive(true); },
         {"early.enable", "late.update", "early.late", "late.late"}},
        {"disables a later one",
         [&] { lateTracer.setEnabled(false); },
         {"early.update", "late.disable", "early.late"}},
        {"destroys a later one",
         [&] { engine.destroy(late); },
         {"early.update", "late.update", "early.late", "late.late", "late.disable", "late.destroy"}},
    };
    for (auto& c : cases) {
        sw.once = c.act;
        log.clear();
        frames(1);
        std::erase_if(log, [](const std::string& s) { return s.ends_with(".start"); });
        EXPECT_EQ(log, c.expected) << c.what;
        // The one case with no partner that undoes it. The tracer is enabled again here, so that
        // the last case finds Late taking part in its passes.
        if (std::string(c.what) == "disables a later one") lateTracer.setEnabled(true), frames(1);
    }
}

// A component waiting for its first-frame step on a hidden object starts once it is shown, in
// creation order among the starts pending then: a start that shows one created after it starts
// it in the same pass, one created before it in the next frame.
TEST_F(EngineFixture, AHiddenComponentStartsWhenShownInCreationOrder) {
    struct Shower : Component {
        // Shown from within its own start, to reach objects created both before and after it
        // during the same pass.
        std::vector<Object*> targets;
        void onStart() override {
            trace("shower.start");
            for (Object* o : targets) o->setActive(true);
        }
    };
    // Hides the object before any component is added, so the component's start is left waiting.
    auto hidden = [&](const char* name) -> Object& {
        Object& o = engine.createObject(name);
        o.setActive(false);
        return o;
    };
    Object& before = hidden("Before");
    before.addComponent<Tracer>("before");
    Object& shower = hidden("Shower");
    Shower& s = shower.addComponent<Shower>();
    Object& after = hidden("After");
    after.addComponent<Tracer>("after");
    s.targets = {&before, &after};
    frames(3);  // none starts while hidden
    engine.createObject("Fresh").addComponent<Tracer>("fresh");
    shower.setActive(true);
    // Runs one frame and returns only its start lines, as a copy, so the next call can clear the
    // log.
    auto starts = [&] {
        log.clear();
        frames(1);
        std::erase_if(log, [](const std::string& x) { return !x.ends_with(".start"); });
        return log;
    };
    // "Before" was shown too, but the pass had already gone by its place in creation order, so it
    // has to wait for the next frame. "After" still lay ahead, and comes before "Fresh" because it
    // was created earlier.
    EXPECT_EQ(starts(), (std::vector<std::string>{"shower.start", "after.start", "fresh.start"}));
    EXPECT_EQ(starts(), (std::vector<std::string>{"before.start"}));
}

// `state FIELD` asks a writer made for one field: every kind of value of another name is
// dropped unformatted, and the named one is kept each time it comes.
TEST(StateWriterTest, AWriterForOneFieldKeepsOnlyThatOne) {
    StateWriter one("speed");
    // The calls go through different value types: text, boolean, whole numbers, float and double.
    // The filter has to work for each of them.
    one.field("scene", std::string("Game_Scene"));
    one.field("home", true);
    one.field("coins", 3);
    one.field("frame", 7LL);
    one.field("speed", 1.5f);
    one.field("time", 0.25);
    one.field("light", "red");
    // A repeated name adds a second entry instead of replacing the first, and both are expected
    // below in the order written.
    one.field("speed", 2.0f);
    EXPECT_FALSE(one.wants("time"));
    EXPECT_TRUE(one.wants("speed"));
    EXPECT_EQ(one.fields(),
              (std::vector<std::pair<std::string, std::string>>{{"speed", "1.5"}, {"speed", "2"}}));
    // Made without a name, a writer wants every field and keeps both.
    StateWriter all;
    all.field("home", true);
    all.field("time", 0.25);
    EXPECT_TRUE(all.wants("anything"));
    EXPECT_EQ(all.fields().size(), 2u);
}
