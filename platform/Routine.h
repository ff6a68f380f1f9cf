#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class AsyncOperation;
class Engine;

/// A resumable routine (C++20 coroutine) run by the engine for a component:
///   Routine Blink() { while (true) { co_await Wait::seconds(0.5); ... } }
///   startRoutine(Blink());
/// It runs at once until its first wait; the engine resumes it in the routine phase of a later
/// frame. It stops when stopped, when its component is destroyed, or when the object is hidden.
/// An exception it throws ends it and passes on to whoever started or resumed it (the engine's
/// frame), as one from any other hook does.
class Routine {
public:
    enum class WaitKind { None, Frame, Seconds, Until };
    struct promise_type {
        Engine* engine = nullptr;  // the engine that runs it: set when a component starts it
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;       // scaled time for Seconds
        uint64_t resumeFrame = 0;  // engine frame for Frame
        std::function<bool()> until;
        /// What the routine threw; the engine passes it on to the caller of the frame that resumed it.
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        /// Routine frames come from a small free list per frame size, so a routine that is started
        /// again and again (a road segment's refill) allocates nothing once one has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    /// Gives up ownership of the coroutine (the engine takes it).
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

/// What a routine can wait for.
namespace Wait {
/// The next engine frame, whatever the time scale.
struct Frame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// `s` seconds of scaled time: stands still at time scale 0.
struct Seconds {
    double s;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// Until `done()` is true, checked once per frame; no wait when it is true already.
struct Until {
    std::function<bool()> done;
    bool await_ready() const { return done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline Frame frame() { return {}; }
inline Seconds seconds(double s) { return {s}; }
inline Until until(std::function<bool()> done) { return {std::move(done)}; }
/// Until an asynchronous operation (a scene load, a start-up) is done.
Until done(std::shared_ptr<AsyncOperation> op);
}  // namespace Wait

/// Progress of something that completes over frames (a scene load, a service's start-up).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void complete() { done_ = true; }
    void setProgress(float p) { progress_ = p; }

private:
    bool done_ = false;
    float progress_ = 0;
};
