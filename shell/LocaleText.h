#pragma once
#include <string>
#include <vector>

/// The entry of a per-language text array (one entry per locale, set in the scene) for the
/// language index `localeKey` (the stored "LocaleKey"). An index outside the array, as a damaged
/// or foreign "LocaleKey" gives, reads entry 0; an empty array reads "".
const std::string& localeEntry(const std::vector<std::string>& texts, int localeKey);
