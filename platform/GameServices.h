#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/PendingCalls.h"

/// Result of a sign-in to the game-services client.
enum class SignInStatus { Success, InternalError, Canceled };
/// "Success", "InternalError", "Canceled".
const char* signInStatusName(SignInStatus status);

enum class SignInMode { Silent, Interactive };

/// The game-services client (leaderboards and sign-in), local and deterministic: a sign-in
/// ends with the outcome that was set (the driver's --signin), reported at the next frame;
/// scores and the leaderboards screen become records.
class GameServices : public EngineSystem {
public:
    explicit GameServices(Engine& engine);

    /// Makes the client the platform's active game-services client. Sign-in works either way.
    void activate() { activated_ = true; }
    bool activated() const { return activated_; }

    /// Starts a sign-in. `onResult` runs on the main thread at the start of the next frame with
    /// the outcome set when the sign-in started, and only while `owner` (the component asking)
    /// still exists.
    /// Silent and interactive sign-ins end alike here.
    void authenticate(SignInMode mode, const Lifetime& owner, std::function<void(SignInStatus)> onResult);
    /// True once a sign-in has succeeded, false after one has failed.
    bool authenticated() const { return authenticated_; }

    /// The outcome of every later sign-in; Success by default.
    void setSignInOutcome(SignInStatus status) { outcome_ = status; }
    /// The same from the driver's text: "ok" or "Success", "InternalError", "Canceled";
    /// false (outcome unchanged) for any other text.
    bool setSignInOutcome(std::string_view text);
    SignInStatus signInOutcome() const { return outcome_; }
    /// "ok" and the status names; nullopt otherwise.
    static std::optional<SignInStatus> parseSignInStatus(std::string_view text);

    /// Reports a score to a leaderboard by identifier: a `score` record (identifier, value).
    /// Whether signed in or not; the game never looks at the result.
    void reportScore(std::string_view leaderboardId, int64_t value);
    /// Opens the leaderboards screen: a log record "Leaderboards shown".
    void showLeaderboards();

    void beginFrame(Engine& engine) override;  // delivers the sign-in results that are due

private:
    Engine& engine_;
    bool activated_ = false;
    bool authenticated_ = false;
    SignInStatus outcome_ = SignInStatus::Success;
    PendingCalls pending_;
};
