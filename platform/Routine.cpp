#include "platform/Routine.h"

#include <exception>
#include <new>
#include <vector>

#include "platform/Engine.h"

namespace {

// Freed routine frames by size, kept for the next routine of the same size. One thread, like the
// engine. Never destroyed, so a routine that ends during exit still finds it; what it holds
// stays reachable through it.
class FramePool {
public:
    void* take(std::size_t size) {
        for (auto& list : lists_)
            if (list.size == size && !list.frames.empty()) {
                void* frame = list.frames.back();
                list.frames.pop_back();
                return frame;
            }
        return ::operator new(size);
    }
    void give(void* frame, std::size_t size) noexcept {
        for (auto& list : lists_)
            if (list.size == size) {
                if (list.frames.size() < kKeptPerSize) {
                    list.frames.push_back(frame);  // within the capacity reserved below
                    return;
                }
                ::operator delete(frame, size);
                return;
            }
        // A new size: keeping its list would allocate while a frame ends; without memory for
        // it the frame simply goes back to the heap.
        try {
            lists_.push_back({size, {}});
            lists_.back().frames.reserve(kKeptPerSize);
            lists_.back().frames.push_back(frame);
        } catch (...) {
            ::operator delete(frame, size);
        }
    }

private:
    static constexpr std::size_t kKeptPerSize = 64;
    struct List {
        std::size_t size;
        std::vector<void*> frames;
    };
    std::vector<List> lists_;
};

FramePool& framePool() {
    static FramePool* pool = new FramePool;
    return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return framePool().take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    framePool().give(frame, size);
}

void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

namespace Wait {
// Every wait reads the time of the routine's own engine.
void Frame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Frame;
    p.resumeFrame = p.engine->time().frameCount + 1;
}
void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Seconds;
    p.resumeAt = p.engine->time().time + s;
    // A wait always lasts at least until the next frame.
    p.resumeFrame = p.engine->time().frameCount + 1;
}
void Until::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.until = done;
    p.resumeFrame = p.engine->time().frameCount + 1;
}
Until done(std::shared_ptr<AsyncOperation> op) {
    return {[op] { return !op || op->isDone(); }};
}
}  // namespace Wait
