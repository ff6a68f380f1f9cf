#pragma once
#include <cstdint>
#include <functional>
#include <vector>

/// Calls a service answers on a later frame: each is queued with the frame it is due in and made
/// by runDue() on the main thread, at the start of that frame, in the order it was queued.
class PendingCalls {
public:
    /// Queues `call` to be made by the first runDue() whose frame is `dueFrame` or later.
    void add(uint64_t dueFrame, std::function<void()> call);
    /// Makes every call due by `frame`. A call made here may queue another: that one waits for
    /// a later runDue(), whatever its due frame.
    void runDue(uint64_t frame);

private:
    struct Pending {
        uint64_t dueFrame;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
};
