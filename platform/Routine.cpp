#include "platform/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/Engine.h"

void Routine::promise_type::unhandled_exception() {
    std::fputs("taxi: a routine threw an exception\n", stderr);
    std::terminate();
}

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
void Frame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::Frame;
    h.promise().resumeFrame = Engine::current().time().frameCount + 1;
}
void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Seconds;
    p.resumeAt = Engine::current().time().time + s;
    // A wait always lasts at least until the next frame.
    p.resumeFrame = Engine::current().time().frameCount + 1;
}
void Until::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Until;
    h.promise().until = done;
    h.promise().resumeFrame = Engine::current().time().frameCount + 1;
}
Until done(std::shared_ptr<AsyncOperation> op) {
    return {[op] { return !op || op->isDone(); }};
}
}  // namespace Wait
