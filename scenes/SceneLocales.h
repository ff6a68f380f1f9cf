#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

/// The game's languages, in the order that "LocaleKey" indexes: the localization system's list of
/// locales, set by every scene (buildSharedServices), and the order of every per-language text
/// array in the scenes. English, Afrikaans, isiZulu.
inline constexpr std::array<const char*, 3> kSceneLocales{"en", "af", "zu"};

/// A per-language text array for a component's scene data, one text per entry of kSceneLocales in
/// its order: `perLocale({"Collect coins: ", "Versamel munte: ", "Qoqa izinhlamvu zemali: "})`.
/// A list with a text missing or one too many does not compile.
template <std::size_t N>
std::vector<std::string> perLocale(const char* const (&texts)[N]) {
    static_assert(N == kSceneLocales.size(), "one text per locale of kSceneLocales, in its order");
    return std::vector<std::string>(texts, texts + N);
}

/// The locale codes as the localization system takes them.
inline std::vector<std::string> sceneLocaleList() { return {kSceneLocales.begin(), kSceneLocales.end()}; }
