/*
 * Picks a text by language index, with a fallback for a bad index.
 */
#include "shell/LocaleText.h"

const std::string& localeEntry(const std::vector<std::string>& texts, int localeKey) {
    // Static because the returned reference must outlive the call.
    static const std::string empty;
    if (texts.empty()) return empty;
    if (localeKey < 0 || size_t(localeKey) >= texts.size()) return texts[0];
    return texts[size_t(localeKey)];
}
