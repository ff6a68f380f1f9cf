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
    return "UnavailableOther";
}

AppServices::AppServices(Engine& engine) : engine_(engine) {}

void AppServices::checkDependencies(std::function<void(CheckResult)> onDone) {
    pending_.add(engine_.time().frameCount + 1, [status = status_, onDone = std::move(onDone)] {
        if (onDone) onDone(status);
    });
}

void AppServices::beginFrame(Engine& engine) { pending_.runDue(engine.time().frameCount); }
