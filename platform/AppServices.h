#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
/// A check can also fail as a whole and finish without any status (nullopt).
class AppServices : public EngineSystem {
public:
    using CheckResult = std::optional<DependencyStatus>;
    explicit AppServices(Engine& engine);

    /// Starts the asynchronous dependency check. `onDone` runs on the main thread at the start
    /// of the next frame with the outcome set when the check started. It runs even when the
    /// component that asked has gone with its scene meanwhile, so it must reach that component
    /// through a Handle, never through a captured `this`.
    void checkDependencies(std::function<void(CheckResult)> onDone);
    /// The outcome of every later check: a status, or nullopt for a check that fails without one.
    void setDependencyStatus(CheckResult status) { status_ = status; }
    /// Reads an outcome as the command line gives it into `out`: "ok" (Available), a status name,
    /// or "none" (the check ends without a status). False, `out` untouched, for any other text.
    static bool parseCheckResult(std::string_view text, CheckResult& out);
    CheckResult dependencyStatus() const { return status_; }

    /// The SDK's default app instance; it lives as long as the engine.
    AppInstance* defaultInstance() { return &defaultInstance_; }

    void beginFrame(Engine& engine) override;  // delivers the checks that are due

private:
    Engine& engine_;
    CheckResult status_ = DependencyStatus::Available;
    AppInstance defaultInstance_;
    PendingCalls pending_;
};
