#include "app/TerminalLabels.h"

namespace {
// Keys the terminal gives to something else are left out: a and d swipe, q quits, p pauses,
// and w and s are the open world's pedals.
// A row's name is a button's whole name, or the operation of buttons named <Operation>_<Qualifier>.
using Role = TerminalLabels::Role;
constexpr TerminalLabels::Control kControls[] = {
    {"play_button", "Play", '1', Role::GoesOn},
    {"restart_button", "Restart", '1', Role::GoesOn},
    {"Button_Play", "Play", '1', Role::GoesOn},  // the garage's way back to the road
    {"revived", "Revive", '2', Role::Menu},
    {"play_OpenWorld", "Open world", '3', Role::Menu},
    {"OpenWorld_button", "Open world", '3', Role::Menu},
    {"shop_button", "Garage", '4', Role::Menu},
    {"settings_button", "Settings", '5', Role::Menu},
    {"rank_button", "Ranks", '6', Role::Menu},
    {"ConnectToGameServices", "Sign in", '7', Role::Menu},
    {"toggleLevelUIDisplay", "Level", '8', Role::Menu},
    {"Button_OpenRank", "Rank list", '9', Role::Menu},
    {"toggleLevelUIDisplay_Close", "Close level", '0', Role::Menu},
    {"Button_ColoseRank", "Close rank list", '0', Role::Menu},
    {"CloseSettings", "Close settings", '0', Role::Menu},
    {"ToggleMusic", "Music on/off", 'm', Role::Menu},
    {"ToggleEffects", "Sounds on/off", 'e', Role::Menu},
    {"AdditinalAbility_Horn", "Horn", 'h', Role::InRun},
    {"AdditinalAbility_Gun", "Gun", 'h', Role::InRun},
    {"AdditinalAbility_Siren", "Siren", 'h', Role::InRun},
    {"TogglePause", "Pause / resume", 'p', Role::InRun},
    {"SelectOpenWorld", "Mode: open world", 'o', Role::Menu},
    {"SelectInfiniteHighway", "Mode: highway", 'i', Role::Menu},
    {"RewardHomeScreenButton", "Daily reward", 'r', Role::Menu},
    {"GrantDailyCoinsReward", "Claim daily coins", 'c', Role::Menu},
    {"ToggleBrakeAndWheel", "Swap brake and wheel", 'k', Role::Menu},
    {"CloseInterface", "Close dialog", 'x', Role::Dialog},
    // The settings panel and the language panel over it. The letters have run out: the signs
    // of the shifted digits choose a language, the others are the rest of the settings.
    {"ChangeLocale_0", "English", '!', Role::Choice},
    {"ChangeLocale_1", "Afrikaans", '@', Role::Choice},
    {"ChangeLocale_2", "isiZulu", '#', Role::Choice},
    {"Button_DisableObject_LanguageSelectPanel", "Close language list", ')', Role::Menu},
    {"Button_EnableObject_LanguageSelectPanel", "Language", 'z', Role::Menu},
    {"ToggleShadowsFunc", "Graphics: HD/SD", '-', Role::Menu},
    {"LinkToIG", "Photo page", '[', Role::Menu},
    {"LinkToTikTok", "Video page", ']', Role::Menu},
    {"LinkToPlaystore", "Rate the game", ',', Role::Menu},
    {"LinktoMerchStore", "Merch shop", '.', Role::Menu},
    {"LinktoZibbetGame", "Zibbet game", '/', Role::Menu},
    {"UsedZibbet", "Try Zibbet (once)", ';', Role::Menu},
    {"Button_EnableObject_DeleteDataConfirm", "Delete saved data", '$', Role::Menu},
    {"DeleteData", "Confirm delete", '%', Role::Menu},
    // The way out of the wipe's confirmation is its default, so Enter twice never wipes.
    {"Button_DisableObject_DeleteDataConfirm", "Keep saved data", '&', Role::GoesOn},
    {"ButtonReloadScene", "Restart the game", '=', Role::Menu},
    // The garage: the tabs are switched by Tab, the dialogue answers y or n.
    {"ShopTab0", "Cars", 0, Role::Menu},
    {"ShopTab1", "Looks", 0, Role::Menu},
    {"ShopTab2", "Extras", 0, Role::Menu},
    {"ProcessPurchase", "Buy", 'y', Role::Dialog},
    {"PurchaseCancel", "Cancel", 'n', Role::Dialog},
    {"ToggleColourPanel1", "Bottom paint", 'b', Role::Menu},
    {"ToggleColourPanel2", "Top paint", 't', Role::Menu},
    {"ToggleRimsPanel", "Rims", 'r', Role::Menu},
    {"ToggleStatsPanel", "Ability panel", 'u', Role::Menu},
    {"ButtonUpgradeAbility", "Upgrade ability", 'g', Role::Menu},
    {"SaveSlogan", "Save slogan", 'j', Role::Menu},
    {"MoveTaxiIntoView", "Show the slogan", 'l', Role::Menu},
    // The open world (w, a, s, d drive there).
    {"hoot", "Horn", 'h', Role::InRun},
    {"TogggleCameras", "Camera", 'v', Role::Menu},
    {"RestartScene", "Restart", '1', Role::GoesOn},
    {"InfinteRunner_button", "Highway", '2', Role::Menu},
    {"Close_Settings", "Close settings", '0', Role::Menu},
    // The range (the arrows aim, Space fires).
    {"ShootBullet", "Fire", 'f', Role::InRun},
    {"ReloadThis", "Play again", '1', Role::GoesOn},
    {"LoadShop", "Garage", '4', Role::Menu},
    {"LoadMain", "Home", '2', Role::Menu},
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
    {"coins_amount_text", "Coins"},
    {"P_Text_amount", "Price"},
    {"Coins_Text", "Coins"},
    {"Passenger_Count", "Passengers"},
    {"MissionText1", "Mission 1"},
    {"MissionText2", "Mission 2"},
    {"MissionText3", "Mission 3"},
    {"DialougeText", "Dialog"},
    {"Countdown_Text", "Time"},
    {"End_RecentScore", "Score"},
    {"End_HighScore", "Best"},
    {"QualityText", "Graphics"},
    {"HeadlineText", "News"},
    {"LanguageName", ""},  // a language button's own name, which its label already says
    {"DeleteDataQuestion", "Delete data"},
};
}  // namespace

std::string TerminalLabels::text(const std::string& path) {
    const std::string name = lastName(path);
    for (const TextLabel& t : kTexts)
        if (name == t.name) return t.label;
    return name;
}

std::span<const TerminalLabels::Control> TerminalLabels::controls() { return kControls; }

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

TerminalLabels::Role TerminalLabels::role(const std::string& path) {
    const Control* c = find(path);
    return c ? c->role : Role::Menu;
}
