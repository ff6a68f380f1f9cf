#include "platform/GameServices.h"

#include <algorithm>
#include <iterator>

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
    pending_.push_back({engine_.time().frameCount + 1, outcome_, owner.aliveToken(), std::move(onResult)});
}

void GameServices::beginFrame(Engine& engine) {
    if (pending_.empty()) return;
    // Take the due ones out first: a result handler may start another sign-in.
    const uint64_t frame = engine.time().frameCount;
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [frame](const Pending& p) { return p.dueFrame <= frame; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
    pending_.erase(pending_.begin(), notDue);
    for (auto& p : due) {
        authenticated_ = p.status == SignInStatus::Success;
        if (*p.ownerAlive && p.onResult) p.onResult(p.status);
    }
}

void GameServices::reportScore(std::string_view leaderboardId, int64_t value) {
    engine_.record("score", {std::string(leaderboardId), std::to_string(value)});
}

void GameServices::showLeaderboards() { engine_.log("Leaderboards shown"); }
