/*
 * Answers dependency checks from a preset status: checkDependencies() queues the callback for the
 * next frame number and beginFrame() runs what is due. The text helpers convert statuses to and
 * from their names.
 */
#include "platform/AppServices.h"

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
    // Reached just for a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

bool AppServices::parseCheckResult(std::string_view text, CheckResult& out) {
    if (text == "ok" || text == "none") {
        // An empty result is still a successful parse: "none" sets out to nullopt and returns
        // true.
        out = text == "ok" ? CheckResult(DependencyStatus::Available) : std::nullopt;
        return true;
    }
    for (DependencyStatus s :
         {DependencyStatus::Available, DependencyStatus::UnavailableMissing,
          DependencyStatus::UnavailableUpdateRequired, DependencyStatus::UnavailableOther})
        if (text == dependencyStatusName(s)) {
            out = s;
            return true;
        }
    return false;
}

AppServices::AppServices(Engine& engine) : engine_(engine) {}

void AppServices::checkDependencies(std::function<void(CheckResult)> onDone) {
    // The status is copied now, so a setDependencyStatus() call before delivery doesn't alter this
    // check.
    pending_.add(engine_.time().frameCount + 1, [status = status_, onDone = std::move(onDone)] {
        if (onDone) onDone(status);
    });
}

void AppServices::beginFrame(Engine& engine) { pending_.runDue(engine.time().frameCount); }
