/*
 * Keeps a list of locales that is never empty, an index into it, and string tables read by that
 * index. Selecting by code ends in selecting by index, which notifies the followers even when that
 * locale was already selected. Followers run synchronously, after the selection is updated.
 */
#include "platform/Localization.h"

#include <algorithm>

Localization::Localization(Engine& engine) : engine_(engine) {}

void Localization::setLocales(std::vector<std::string> codes) {
    // selectedLocale() indexes the list unchecked, so an empty list must never be stored.
    if (codes.empty()) {
        engine_.record("error", {"localization: the list of locales can't be empty (kept " +
                                 std::to_string(locales_.size()) + " locales)"});
        return;
    }
    // A copy, because selectedLocale() returns a reference into the list replaced on the next
    // line.
    std::string current = selectedLocale();
    locales_ = std::move(codes);
    auto it = std::find(locales_.begin(), locales_.end(), current);
    int index = it == locales_.end() ? 0 : int(it - locales_.begin());
    bool changed = it == locales_.end();
    // A kept code may move: with "af" selected, going from en, af to af, en changes the index from
    // 1 to 0 without notifying anyone.
    selected_ = index;
    if (changed) notify();
}

bool Localization::setSelectedLocale(int index) {
    if (index < 0 || size_t(index) >= locales_.size()) {
        engine_.record("error",
                       {"localization: no locale at index " + std::to_string(index) + " (there are " +
                        std::to_string(locales_.size()) + "); the locale stays " + selectedLocale()});
        return false;
    }
    selected_ = index;
    notify();
    return true;
}

bool Localization::setSelectedLocale(std::string_view code) {
    auto it = std::find(locales_.begin(), locales_.end(), code);
    if (it == locales_.end()) {
        engine_.record("error", {"localization: no locale \"" + std::string(code) + "\"; the locale stays " +
                                 selectedLocale()});
        return false;
    }
    return setSelectedLocale(int(it - locales_.begin()));
}

void Localization::setEntry(std::string_view table, std::string_view key,
                            std::vector<std::string> perLocale) {
    auto t = tables_.find(table);
    if (t == tables_.end()) t = tables_.emplace(std::string(table), decltype(t->second){}).first;
    // Replaces the whole entry if the key exists. Strings are matched to locales by position, and
    // setLocales leaves them as they are.
    t->second.insert_or_assign(std::string(key), std::move(perLocale));
}

std::optional<std::string> Localization::localizedString(std::string_view table, std::string_view key) const {
    auto t = tables_.find(table);
    if (t == tables_.end()) return std::nullopt;
    auto e = t->second.find(key);
    if (e == t->second.end() || e->second.empty()) return std::nullopt;
    const auto& strings = e->second;
    return size_t(selected_) < strings.size() ? strings[size_t(selected_)] : strings.front();
}

void Localization::follow(const Lifetime& owner, std::function<void()> onChange) {
    // Holds the owner's alive token rather than the owner, so notify can tell that it is gone
    // without touching it.
    followers_.push_back({owner.aliveToken(), std::move(onChange)});
}

void Localization::notify() {
    std::erase_if(followers_, [](const Follower& f) { return !*f.alive; });
    // Index loop: a follower may add followers (they hear the next change).
    size_t n = followers_.size();
    // The second test is for a follower that changes the locale itself: the nested notify may
    // erase followers and shrink the list.
    for (size_t i = 0; i < n && i < followers_.size(); ++i) {
        // Copied, since a follower added during the call may reallocate the vector and move the
        // running function.
        auto alive = followers_[i].alive;
        auto onChange = followers_[i].onChange;
        // Checked again because an earlier follower in this round may have destroyed this owner.
        if (*alive && onChange) onChange();
    }
}

void Localization::endFrame(Engine&) {
    // Runs at every frame's end, but completes the operation only once.
    if (!startup_->isDone()) startup_->complete();
}
