#pragma once
#include "platform/Component.h"

/// The settings' outside links: each operation opens one fixed address through the device (an
/// `open` record; nothing is run or fetched). Operations (button targets): "LinkToIG",
/// "LinkToTikTok", "LinkToPlaystore", "LinktoMerchStore", "LinktoZibbetGame".
class SettingsLinks : public Component {
public:
    SettingsLinks();

    /// The addresses (configuration).
    static constexpr const char* IGAddress = "https://photos.example/taxirank";
    static constexpr const char* TikTokAddress = "https://videos.example/@taxirank";
    static constexpr const char* PlaystoreAddress = "https://store.example/apps/taxirank";
    static constexpr const char* MerchStoreAddress = "https://merch.example/taxirank";
    static constexpr const char* ZibbetGameAddress = "https://store.example/apps/zibbet";

    /// The maker's profile on a photo-sharing network.
    void LinkToIG();
    /// The maker's profile on a short-video network.
    void LinkToTikTok();
    /// The game's page in the app store.
    void LinkToPlaystore();
    /// The maker's merchandise shop.
    void LinktoMerchStore();
    /// The store page of the maker's other game.
    void LinktoZibbetGame();
};
