#include "platform/AppServices.h"

#include <algorithm>
#include <iterator>

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

AppServices::AppServices(Engine& engine) : engine_(engine) {}

void AppServices::checkDependencies(std::function<void(DependencyStatus)> onDone) {
    pending_.push_back({engine_.time().frameCount + 1, status_, std::move(onDone)});
}

void AppServices::beginFrame(Engine& engine) {
    if (pending_.empty()) return;
    // Take the due ones out first: a continuation may start another check.
    const uint64_t frame = engine.time().frameCount;
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [frame](const Pending& p) { return p.dueFrame <= frame; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
    pending_.erase(pending_.begin(), notDue);
    for (auto& p : due)
        if (p.onDone) p.onDone(p.status);
}
