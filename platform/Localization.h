#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

/// The localization system: the available locales (codes such as "en", "af", in the order the
/// game indexes them), the selected one, and string tables (table -> key -> one string per
/// locale). Its start-up is asynchronous and completes at the end of the engine's first frame.
/// Locales, tables and the selection are assets of the process: they hold across scene loads.
class Localization : public EngineSystem {
public:
    explicit Localization(Engine& engine);

    /// The start-up operation; the same one at every call, done at the end of the first frame.
    std::shared_ptr<AsyncOperation> initialize() { return startup_; }
    bool initialized() const { return startup_->isDone(); }

    /// Replaces the list of locales (["en"] until set). The selected locale keeps its code
    /// when the new list holds it; otherwise the first locale is selected.
    void setLocales(std::vector<std::string> codes);
    const std::vector<std::string>& locales() const { return locales_; }
    /// Position of the selected locale in locales(); 0 at start-up.
    int selectedIndex() const { return selected_; }
    const std::string& selectedLocale() const { return locales_[size_t(selected_)]; }
    /// Selects a locale by position and tells every follower (bound texts) at once. An index
    /// outside the list logs an error line and changes nothing (false).
    bool setSelectedLocale(int index);
    /// The same by code.
    bool setSelectedLocale(std::string_view code);

    /// Sets one entry of a string table: its strings in the order of locales().
    void setEntry(std::string_view table, std::string_view key, std::vector<std::string> perLocale);
    /// The entry's string for the selected locale; the first locale's string when the entry has
    /// none for it; nullopt when the table or key does not exist.
    std::optional<std::string> localizedString(std::string_view table, std::string_view key) const;

    /// Calls `onChange` after every change of the selected locale, for as long as `owner`
    /// exists (a component passes itself).
    void follow(const Lifetime& owner, std::function<void()> onChange);

    void endFrame(Engine& engine) override;  // completes the start-up

private:
    struct Follower {
        std::shared_ptr<bool> alive;
        std::function<void()> onChange;
    };
    void notify();

    Engine& engine_;
    std::shared_ptr<AsyncOperation> startup_ = std::make_shared<AsyncOperation>();
    std::vector<std::string> locales_{"en"};
    int selected_ = 0;
    std::map<std::string, std::map<std::string, std::vector<std::string>, std::less<>>, std::less<>> tables_;
    std::vector<Follower> followers_;
};
