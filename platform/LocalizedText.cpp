/*
 * Creation, enabling, rebinding and locale changes all lead to refresh, which looks up the entry
 * and writes it into the Text.
 */
#include "platform/LocalizedText.h"

#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Text.h"

void LocalizedText::onCreate() {
    engine().localization().follow(*this, [this] { refresh(); });
}

void LocalizedText::onEnable() { refresh(); }

void LocalizedText::bind(std::string newTable, std::string newKey) {
    table = std::move(newTable);
    key = std::move(newKey);
    refresh();
}

void LocalizedText::refresh() {
    // Looked up at each refresh, so no pointer to the Text is held between calls.
    Text* label = getComponent<Text>();
    if (!require(label, "the Text of localized text " + object().path())) return;
    auto s = engine().localization().localizedString(table, key);
    if (!s) {
        engine().log(object().path() + ": no entry \"" + key + "\" in string table \"" + table + "\"");
        return;
    }
    label->text = std::move(*s);
}
