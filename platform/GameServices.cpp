/*
 * Answers sign-ins with a preset outcome and writes scores and the leaderboards screen out as
 * engine records. authenticate queues a call stamped with a frame number, and beginFrame hands the
 * current frame number to that queue to run what is due. The signed-in state therefore changes on
 * delivery, not when the sign-in is asked for.
 */
#include "platform/GameServices.h"

const char* signInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "InternalError";
}

GameServices::GameServices(Engine& engine) : engine_(engine) {}

std::optional<SignInStatus> GameServices::parseSignInStatus(std::string_view text) {
    // "ok" is an extra spelling of Success. The loop compares with signInStatusName, so matching
    // is exact and case-sensitive.
    if (text == "ok") return SignInStatus::Success;
    for (SignInStatus s : {SignInStatus::Success, SignInStatus::InternalError, SignInStatus::Canceled})
        if (text == signInStatusName(s)) return s;
    return std::nullopt;
}

bool GameServices::setSignInOutcome(std::string_view text) {
    auto s = parseSignInStatus(text);
    if (!s) return false;
    outcome_ = *s;
    return true;
}

void GameServices::authenticate(SignInMode, const Lifetime& owner,
                                std::function<void(SignInStatus)> onResult) {
    // frameCount is the running frame inside a frame and the last one between frames: either
    // way the result comes in the frame after it.
    pending_.add(engine_.time().frameCount + 1,
                 [this, status = outcome_, ownerAlive = owner.aliveToken(), onResult = std::move(onResult)] {
                     // Set before the callback, so onResult already reads the new state, and set
                     // even when the owner is gone.
                     authenticated_ = status == SignInStatus::Success;
                     if (*ownerAlive && onResult) onResult(status);
                 });
}

void GameServices::beginFrame(Engine& engine) { pending_.runDue(engine.time().frameCount); }

void GameServices::reportScore(std::string_view leaderboardId, int64_t value) {
    engine_.record("score", {std::string(leaderboardId), std::to_string(value)});
}

void GameServices::showLeaderboards() { engine_.log("Leaderboards shown"); }
