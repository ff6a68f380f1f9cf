/*
 * Sells longer durations for the active car's timed ability and draws that ability's title,
 * seconds, bar, icon and price. Start-up reads the durations, the locale and the active car from
 * the store, then hands over to ChangeUIforCar, which works out the kind, the seconds, the price
 * and whether a sale is allowed. ButtonUpgradeAbility relies on those results as they were last
 * worked out, so the screen must be redrawn after a change of car or duration. A sale writes to
 * the store first, then reloads and redraws from it.
 */
#include "garage/AbilityUpgrader.h"

#include <climits>
#include <cmath>

#include "garage/ShopUIManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/CarAbility.h"
#include "shell/LocaleText.h"

namespace {

// With a maximum of 10 s this comes to 5000 coins for each second already held.
constexpr float kCoinsPerTenSeconds = 50000;

const char* kindName(CarAbilityKind k) {
    switch (k) {
        case CarAbilityKind::DoubleCoins:
            return "DoubleCoins";
        case CarAbilityKind::SpeedBoost:
            return "SpeedBoost";
        case CarAbilityKind::Shield:
            return "Shield";
        case CarAbilityKind::EscapeCops:
            return "EscapeCops";
        case CarAbilityKind::None:
            break;
    }
    return "None";
}

// The stored key of an upgradable kind; nullptr for the others.
const char* durationKey(CarAbilityKind k) {
    switch (k) {
        case CarAbilityKind::DoubleCoins:
            return "Ability_Double";
        case CarAbilityKind::SpeedBoost:
            return "Ability_Speed";
        case CarAbilityKind::Shield:
            return "Ability_Armour";
        // EscapeCops and None have no duration to sell; ButtonUpgradeAbility stops on this null,
        // and writeState reports "none" for the seconds.
        default:
            return nullptr;
    }
}

// An unassigned label is skipped, so a screen lacking one still updates the rest.
void setText(const Handle<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->text = value;
}

}  // namespace

void AbilityUpgrader::onCreate() {
    operation("ButtonUpgradeAbility", [this] { ButtonUpgradeAbility(); });
}

void AbilityUpgrader::onStart() {
    screen();
    loadDurations();
    // Needed before ChangeUIforCar, whose titles and button texts are picked by this locale.
    LOcaleID = engine().store().getInt("LocaleKey");
    CarINDEX = engine().store().getInt("ActiveCar");
    ChangeUIforCar(CarINDEX);
}

ShopUIManager* AbilityUpgrader::screen() {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!SUIM) SUIM = getComponent<ShopUIManager>();
    return SUIM.get();
}

const std::string& AbilityUpgrader::text(const std::vector<std::string>& texts) const {
    return localeEntry(texts, LOcaleID);
}

void AbilityUpgrader::loadDurations() {
    Store& store = engine().store();
    CurrentAbilityValSpeed = store.getFloat("Ability_Speed");
    CurrentAbilityValArmour = store.getFloat("Ability_Armour");
    CurrentAbilityValDouble = store.getFloat("Ability_Double");
    // The speed duration alone decides: at 0, all three defaults are written, replacing whatever
    // the other two held.
    if (CurrentAbilityValSpeed != 0.0f) return;
    CurrentAbilityValSpeed = 3;
    CurrentAbilityValArmour = 3;
    CurrentAbilityValDouble = 6;
    store.batch([&] {
        store.setFloat("Ability_Speed", CurrentAbilityValSpeed);
        store.setFloat("Ability_Armour", CurrentAbilityValArmour);
        store.setFloat("Ability_Double", CurrentAbilityValDouble);
    });
}

void AbilityUpgrader::ChangeUIforCar(int carIndex) {
    CarINDEX = carIndex;
    // Assumed sellable until a kind without a duration, or one at the maximum, clears it below.
    CanUpgrade = true;
    kind_ = carAbilityKind(carIndex);
    int icon = 0;
    switch (kind_) {
        case CarAbilityKind::DoubleCoins:
        case CarAbilityKind::SpeedBoost:
        case CarAbilityKind::Shield: {
            float d = kind_ == CarAbilityKind::DoubleCoins  ? CurrentAbilityValDouble
                      : kind_ == CarAbilityKind::SpeedBoost ? CurrentAbilityValSpeed
                                                            : CurrentAbilityValArmour;
            // A damaged store's negative or non-number duration would price a second below 0,
            // which pays the player; it shows and sells as 0, as the highway runs it (an infinite
            // one too).
            if (!(d > 0) || !std::isfinite(d)) d = 0;
            icon = kind_ == CarAbilityKind::DoubleCoins ? 1 : kind_ == CarAbilityKind::SpeedBoost ? 2 : 3;
            setText(AbilityTitle, text(kind_ == CarAbilityKind::DoubleCoins  ? S_2xcoins
                                       : kind_ == CarAbilityKind::SpeedBoost ? S_SpeedBoost
                                                                             : S_Shield));
            setText(SecondsValue, formatFloat(d) + "s");
            // The bar shows the share of the maximum: 6 s of 10 fills 0.6.
            if (Image* bar = AbilityBar.get()) bar->setFillAmount(d / MaxAbilityTime);
            TimeToUpgrade = d;
            setText(UpgradeButtonText, text(S_Upgrade));
            break;
        }
        case CarAbilityKind::EscapeCops:
        case CarAbilityKind::None:
            icon = kind_ == CarAbilityKind::EscapeCops ? 4 : 0;
            setText(AbilityTitle, text(kind_ == CarAbilityKind::EscapeCops ? S_NoPolice : S_NoAbility));
            setText(SecondsValue, "N/A");
            if (Image* bar = AbilityBar.get()) bar->setFillAmount(1);
            // Counting as full sends these kinds through the maxed branch below, which sets the
            // button text and the "-" price.
            TimeToUpgrade = MaxAbilityTime;
            CanUpgrade = false;
            break;
    }
    // All icons go off first, so that the previous car's doesn't stay lit beside the new one.
    for (auto& i : AbilityIcons)
        if (Object* o = i.get()) o->setActive(false);
    // A list too short for this icon leaves every icon off.
    if (size_t(icon) < AbilityIcons.size())
        if (Object* o = AbilityIcons[size_t(icon)].get()) o->setActive(true);

    // Single precision, as the price has always been worked out: 3 s cost 15000.
    float cost = TimeToUpgrade / MaxAbilityTime * kCoinsPerTenSeconds;
    // A huge stored duration (maxed below, so never sold) must still give a price an int holds.
    UpgradeCostInt = cost < 2147483648.0f ? int(cost) : INT_MAX;
    setText(UpgradeCostText, std::to_string(UpgradeCostInt));
    // At or past the maximum nothing more is sold; a stored duration above 10 would otherwise
    // sell seconds beyond the cap.
    if (TimeToUpgrade >= MaxAbilityTime || !CanUpgrade) {
        setText(UpgradeButtonText, text(S_Maxed));
        setText(UpgradeCostText, "-");
        CanUpgrade = false;
    }
}

void AbilityUpgrader::ButtonUpgradeAbility() {
    ShopUIManager* shop = screen();
    if (!require(shop, "AbilityUpgrader: the ShopUIManager")) return;
    const char* key = durationKey(kind_);
    // Checked again here because the press can arrive while the button reads as maxed.
    if (!CanUpgrade || !key) return;
    shop->updateCoinsText();  // the balance as stored, not as last shown
    if (shop->Coins < UpgradeCostInt) return;
    Store& store = engine().store();
    // The coins and the longer duration land together or not at all.
    store.batch([&] {
        shop->DeductCoins(UpgradeCostInt);
        // One second per sale: 3 s becomes 4 for 15000 coins, and the next costs 20000.
        NewTimeVal = TimeToUpgrade + 1;
        store.setFloat(key, NewTimeVal);
    });
    // The reload must precede the redraw, which takes the seconds and the new price from these
    // fields.
    loadDurations();
    ChangeUIforCar(CarINDEX);
}

void AbilityUpgrader::writeState(StateWriter& out) const {
    out.field("ability.kind", kindName(kind_));
    bool timed = durationKey(kind_) != nullptr;
    out.field("ability.seconds", timed ? formatFloat(TimeToUpgrade) : std::string("none"));
    // The computed number, even where the label shows "-": a maxed 10 s ability or a car without a
    // timed one gives 50000.
    out.field("ability.price", UpgradeCostInt);
    out.field("ability.fill", AbilityBar ? AbilityBar->fillAmount() : 0.0f);
    out.field("ability.can_upgrade", CanUpgrade);
}
