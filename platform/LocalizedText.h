#pragma once
#include <string>

#include "platform/Component.h"

/// Binds the Text on the same object to an entry of a localization string table: the text
/// shows the entry in the selected locale when the component is created or enabled, and again
/// at once whenever the locale changes (also while the object is hidden).
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    LocalizedText(std::string table, std::string key) : table(std::move(table)), key(std::move(key)) {}

    /// The string table and the entry's key (scene data).
    std::string table;
    std::string key;

    /// Binds to another entry and shows it at once.
    void bind(std::string newTable, std::string newKey);
    /// Shows the bound entry in the selected locale. Without a Text on the object, or for an
    /// entry that does not exist, the text stays as it is and a log line says what is missing.
    void refresh();

protected:
    void onCreate() override;  // follows the locale from now on
    void onEnable() override;
};
