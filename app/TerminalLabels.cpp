#include "app/TerminalLabels.h"

namespace {
// Keys the terminal gives to something else are left out: a and d swipe, q quits, p pauses.
// A row's name is a button's whole name, or the operation of buttons named <Operation>_<Qualifier>.
constexpr TerminalLabels::Control kControls[] = {
    {"play_button", "Play", '1', true},
    {"restart_button", "Restart", '1', true},
    {"Button_Play", "Play", '1', true},  // the garage's way back to the road
    {"revived", "Revive", '2', false},
    {"play_OpenWorld", "Open world", '3', false},
    {"OpenWorld_button", "Open world", '3', false},
    {"shop_button", "Garage", '4', false},
    {"settings_button", "Settings", '5', false},
    {"rank_button", "Ranks", '6', false},
    {"ConnectToGameServices", "Sign in", '7', false},
    {"toggleLevelUIDisplay", "Level", '8', false},
    {"Button_OpenRank", "Rank list", '9', false},
    {"toggleLevelUIDisplay_Close", "Close level", '0', false},
    {"Button_ColoseRank", "Close rank list", '0', false},
    {"CloseSettings", "Close settings", '0', false},
    {"ToggleMusic", "Music on/off", 'm', false},
    {"ToggleEffects", "Sounds on/off", 'e', false},
    {"AdditinalAbility_Horn", "Horn", 'h', false},
    {"AdditinalAbility_Gun", "Gun", 'h', false},
    {"AdditinalAbility_Siren", "Siren", 'h', false},
    {"TogglePause", "Pause", 'p', false},
    {"SelectOpenWorld", "Mode: open world", 'o', false},
    {"SelectInfiniteHighway", "Mode: highway", 'i', false},
    {"RewardHomeScreenButton", "Daily reward", 'r', false},
    {"GrantDailyCoinsReward", "Claim daily coins", 'c', false},
    {"ToggleBrakeAndWheel", "Swap brake and wheel", 'w', false},
};

struct TextLabel {
    const char* name;
    const char* label;
};
constexpr TextLabel kTexts[] = {
    {"CoinBalance", "Coins"},
    {"CurrentScore", "Score"},
    {"PassengerCountText", "Passengers"},
    {"IconLevel", "Level"},
    {"DisplayLevel", "Level"},
    {"XPNotice", "XP"},
    {"XPProgression", "XP to next level"},
    {"Mission1Text", "Mission 1"},
    {"Mission2Text", "Mission 2"},
    {"Mission3Text", "Mission 3"},
    {"MyHighScore", "My best"},
    {"LogText", "Sign-in"},
    {"Score_Text", "Run score"},
    {"run_curreny_text", "Run coins"},
    {"HighScore_text", "Best"},
};
}  // namespace

std::string TerminalLabels::text(const std::string& path) {
    const std::string name = lastName(path);
    for (const TextLabel& t : kTexts)
        if (name == t.name) return t.label;
    return name;
}

std::string TerminalLabels::lastName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const TerminalLabels::Control* TerminalLabels::find(const std::string& path) {
    const std::string name = lastName(path);
    for (const Control& c : kControls)
        if (name == c.name) return &c;
    // Several buttons of one operation are named <Operation>_<Qualifier> (GrantDailyCoinsReward_3).
    if (auto underscore = name.rfind('_'); underscore != std::string::npos && underscore > 0)
        for (const Control& c : kControls)
            if (name.compare(0, underscore, c.name) == 0 && c.name[underscore] == '\0') return &c;
    return nullptr;
}

std::string TerminalLabels::label(const std::string& path) {
    const Control* c = find(path);
    return c ? c->label : lastName(path);
}

char TerminalLabels::key(const std::string& path) {
    const Control* c = find(path);
    return c ? c->key : 0;
}

bool TerminalLabels::goesOn(const std::string& path) {
    const Control* c = find(path);
    return c && c->goesOn;
}
