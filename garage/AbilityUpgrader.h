#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Image;
class ShopUIManager;
class Text;
enum class CarAbilityKind;

/// The garage's ability panel, on the object of the garage screen: for the car being previewed,
/// its ability, the duration, a bar of the duration against 10 seconds and the price of one more
/// second (5000 coins per second already held), which the upgrade button sells. One duration per
/// ability, shared by every car with it. Stored keys (floats, seconds): "Ability_Speed",
/// "Ability_Armour", "Ability_Double"; whenever they are loaded and "Ability_Speed" reads exactly
/// 0, all three are set to 3, 3 and 6 (the first garage visit). Reads "LocaleKey" for its texts;
/// a language index outside a text array reads its entry 0.
///
/// A car index with no ability of the four sets (car 0, 15 and above, negative) and the passive
/// police escape (cars 4, 11) show "N/A", a full bar and the maxed label, and sell nothing.
class AbilityUpgrader : public Component {
public:
    /// The longest duration, in seconds.
    static constexpr float MaxAbilityTime = 10;

    // --- set in the scene -----------------------------------------------------------------------
    Handle<Text> AbilityTitle;
    Handle<Text> UpgradeCostText;
    Handle<Text> SecondsValue;
    Handle<Text> UpgradeButtonText;
    /// Filled to duration / 10.
    Handle<Image> AbilityBar;
    /// The ability icons by icon number (0 none, 1 double coins, 2 speed, 3 shield, 4 no police);
    /// exactly one is shown.
    std::vector<Handle<Object>> AbilityIcons;
    /// Texts by language index: the button's label, the maxed label, and the five titles.
    std::vector<std::string> S_Upgrade, S_Maxed, S_SpeedBoost, S_NoPolice, S_Shield, S_2xcoins, S_NoAbility;
    /// The garage screen, whose cached balance and DeductCoins the upgrade uses; found on this
    /// object on first use when the scene leaves it unset.
    Handle<ShopUIManager> SUIM;

    // --- internal -------------------------------------------------------------------------------
    float CurrentAbilityValSpeed = 0;
    float CurrentAbilityValArmour = 0;
    float CurrentAbilityValDouble = 0;
    /// The duration shown and sold for the current car; 10 for a car without an upgradable ability.
    float TimeToUpgrade = 0;
    float NewTimeVal = 0;
    int CarINDEX = 0;
    int UpgradeCostInt = 0;
    bool CanUpgrade = false;
    int LOcaleID = 0;

    /// Draws the panel for car `carIndex`: title, seconds ("3s", "3.5s" or "N/A"), bar, icon,
    /// price ("-" and the maxed label at 10 seconds).
    void ChangeUIforCar(int carIndex);
    /// Sells one more second of the current car's ability when the cached balance covers the
    /// price and the ability can grow; does nothing otherwise.
    void ButtonUpgradeAbility();

    /// `ability.kind` (None, DoubleCoins, SpeedBoost, Shield, EscapeCops), `ability.seconds` (the
    /// duration shown, "none" for a kind without one), `ability.price`, `ability.fill`,
    /// `ability.can_upgrade`.
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers ButtonUpgradeAbility
    /// Loads the durations (first-run rule) and the language, then draws the stored "ActiveCar".
    void onStart() override;

private:
    void loadDurations();
    ShopUIManager* screen();
    const std::string& text(const std::vector<std::string>& texts) const;
    CarAbilityKind kind_{};
};
