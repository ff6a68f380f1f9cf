#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/PendingCalls.h"

/// Outcome of the app-services dependency check. Available is the first status (value 0).
enum class DependencyStatus {
    Available = 0,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};
/// "Available", "UnavailableMissing", "UnavailableUpdateRequired", "UnavailableOther".
const char* dependencyStatusName(DependencyStatus status);

/// The one app instance of the app-services SDK.
struct AppInstance {
    std::string name = "[DEFAULT]";
};

/// The app-services SDK, local and deterministic: the dependency check finishes with the
/// status that was set (Available by default) and reports it on the main thread a frame later.
class AppServices : public EngineSystem {
public:
    explicit AppServices(Engine& engine);

    /// Starts the asynchronous dependency check. `onDone` runs on the main thread at the start
    /// of the next frame with the status set when the check started. It runs even when the
    /// component that asked has gone with its scene meanwhile, so it must reach that component
    /// through a Handle, never through a captured `this`.
    void checkDependencies(std::function<void(DependencyStatus)> onDone);
    /// The status of every later check.
    void setDependencyStatus(DependencyStatus status) { status_ = status; }
    DependencyStatus dependencyStatus() const { return status_; }

    /// The SDK's default app instance; it lives as long as the engine.
    AppInstance* defaultInstance() { return &defaultInstance_; }

    void beginFrame(Engine& engine) override;  // delivers the checks that are due

private:
    Engine& engine_;
    DependencyStatus status_ = DependencyStatus::Available;
    AppInstance defaultInstance_;
    PendingCalls pending_;
};
