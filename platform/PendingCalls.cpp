/*
 * Holds queued calls until their frame comes, then runs them outside the queue.
 */
#include "platform/PendingCalls.h"

#include <algorithm>
#include <iterator>

void PendingCalls::add(uint64_t dueFrame, std::function<void()> call) {
    pending_.push_back({dueFrame, std::move(call)});
}

// With due frames 5, 9 and 3 queued, frame 5 runs the first and third in that order and keeps the
// 9.
void PendingCalls::runDue(uint64_t frame) {
    if (pending_.empty()) return;
    // Take the due ones out first: a call may queue another.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [frame](const Pending& p) { return p.dueFrame <= frame; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
    pending_.erase(pending_.begin(), notDue);
    for (auto& p : due) p.call();
}
