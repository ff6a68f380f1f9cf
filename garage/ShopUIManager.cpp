/*
 * Runs the garage screen on top of the store: balances, ownership and selection live in stored
 * keys, and the wallet fields here are caches of them. A catalogue entry offers an item through
 * OpenPurchaseDialouge, which notes the pending purchase and blocks the other controls.
 * ProcessPurchase then tests the stored state again and pays, marks the item owned and redraws the
 * preview. Rims are drawn from the stored index, whereas cars are drawn from the index passed in.
 * Stance and underglow stay in the slider and the picker until Button_Play stores them.
 */
#include "garage/ShopUIManager.h"

#include <climits>
#include <cmath>

#include "garage/AbilityUpgrader.h"
#include "garage/ShopEffectManager.h"
#include "platform/ColorPicker.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SoundManager.h"

namespace {

// A balance after adding `amount`, held within 0..INT_MAX so that no key ever stores a negative
// or wrapped count.
int boundedSum(int balance, long long amount) {
    // The sum is made in long long so that it cannot overflow before it is clamped: 2147483000 +
    // 10000 is held at 2147483647, and 3000 - 5000 is held at 0.
    long long v = (long long)balance + amount;
    return v < 0 ? 0 : (v > INT_MAX ? INT_MAX : int(v));
}

// The parts separated by commas, as `state` lists values.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        // The comma depends on the text so far, not on the position, so the first part must not be
        // empty; the callers here begin with a number, a dash or the price.
        if (!out.empty()) out.push_back(',');
        out.append(p);
    }
    return out;
}

std::string angles(const Handle<Object>& wheel) {
    if (!wheel) return "none";
    Vec3 e = wheel->transform().localEulerAngles();
    return joined({formatFloat(e.x), formatFloat(e.y), formatFloat(e.z)});
}

}  // namespace

void ShopUIManager::onCreate() {
    operation("ProcessPurchase", [this] { ProcessPurchase(); });
    operation("PurchaseCancel", [this] { PurchaseCancel(); });
    operation("ToggleColourPanel1", [this] { ToggleColourPanel1(); });
    operation("ToggleColourPanel2", [this] { ToggleColourPanel2(); });
    operation("ToggleRimsPanel", [this] { ToggleRimsPanel(); });
    operation("ToggleStatsPanel", [this] { ToggleStatsPanel(); });
    operation("Button_Play", [this] { Button_Play(); });
    operation("updatestance", [this] { updatestance(); });
}

void ShopUIManager::onStart() {
    effects();
    stanceStarty();
    abilityPanel();
    Store& store = engine().store();
    Coins = store.getInt("Main Amount");
    Passengers = store.getInt("TotalPassengerCount");
    updateCoinsText();
    refreshcolouronsamples();
    UpdateCars(store.getInt("ActiveCar"));
    UpdateRims();

    float stance = store.getFloat("Suspension");
    if (require(StanceSlider, "ShopUIManager: the StanceSlider")) StanceSlider->setValue(stance);
    engine().log("Stance save: " + formatFloat(stance));

    if (SoundManager::Instance) SoundManager::Instance->StopSound();

    // Text that is no colour (nothing stored yet) parses as white, and white means "the default".
    Color stored;
    // The key holds the hex digits without a leading #, so it is added for the parser.
    std::string text = "#";
    text += store.getString("UnderglowSave");
    parseHtmlColor(text, stored);
    // The stored alpha plays no part, neither in the test for white nor in the result: FF0000FF
    // comes back as (1, 0, 0, 0.5).
    Color glow = (stored.r == 1 && stored.g == 1 && stored.b == 1)
                     ? DefaultUnderglow
                     : Color(stored.r, stored.g, stored.b, 0.5f);
    if (require(UnderglowPicker, "ShopUIManager: the UnderglowPicker")) UnderglowPicker->setColor(glow);
}

void ShopUIManager::onUpdate() {
    if (UnderGlowMat && UnderglowPicker) UnderGlowMat->setMainColor(UnderglowPicker->color());
    if (engine().input().getKeyDown(Key::M)) AddCoins(developerCoins);
}

ShopEffectManager* ShopUIManager::effects() {
    // A failed search is not remembered, so a controller that appears later is still found. Until
    // then the result is null, which callers have to test.
    if (!SEM)
        if (Object* holder = engine().findWithTag(ShopEffectManager::tag))
            SEM = holder->getComponent<ShopEffectManager>();
    return SEM.get();
}

AbilityUpgrader* ShopUIManager::abilityPanel() {
    if (!AU) AU = getComponent<AbilityUpgrader>();
    return AU.get();
}

float ShopUIManager::stanceStarty() {
    // Taken once, and updatestance asks for it before it moves the chassis, so the height is the
    // one without any stance. While there is no holder the result is 0 and nothing is marked as
    // taken, so a holder set later is still measured.
    if (!stanceStartTaken_ && CarChasisHolder) {
        stanceStarty_ = CarChasisHolder->transform().localPosition().y;
        stanceStartTaken_ = true;
    }
    return stanceStarty_;
}

// --- wallet -----------------------------------------------------------------------------------

void ShopUIManager::playCoinClip() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(_coinCollectClip);
}

void ShopUIManager::DeductCoins(int deductAmount) {
    // A negative amount would turn into a gain through the minus sign below.
    if (deductAmount < 0) {
        engine().log("ShopUIManager: a deduction of " + std::to_string(deductAmount) + " coins is refused");
        return;
    }
    playCoinClip();
    // From the stored balance: the cache is only as fresh as the last label refresh.
    Coins = boundedSum(engine().store().getInt("Main Amount"), -(long long)deductAmount);
    engine().store().setInt("Main Amount", Coins);
    // The refresh reads the key back into Coins, so it has to follow the write; before it, the old
    // balance would return to the cache and the labels.
    updateCoinsText();
}

void ShopUIManager::DeductPassengers(int deductAmount) {
    if (deductAmount < 0) {
        engine().log("ShopUIManager: a deduction of " + std::to_string(deductAmount) +
                     " passengers is refused");
        return;
    }
    playCoinClip();
    Passengers = boundedSum(engine().store().getInt("TotalPassengerCount"), -(long long)deductAmount);
    engine().store().setInt("TotalPassengerCount", Passengers);
}

void ShopUIManager::AddCoins(int AddAmount) {
    // Starts from the stored balance, as the deductions do, so a change made elsewhere since the
    // last refresh is not overwritten by a stale cache.
    Coins = boundedSum(engine().store().getInt("Main Amount"), AddAmount);
    engine().store().setInt("Main Amount", Coins);
    updateCoinsText();
}

void ShopUIManager::updateCoinsText() {
    Coins = engine().store().getInt("Main Amount");
    for (auto* label : {&coins_amount_text, &coins_amount_shadow})
        if (Text* t = label->get()) t->text = std::to_string(Coins);
}

// --- purchase ---------------------------------------------------------------------------------

void ShopUIManager::OpenPurchaseDialouge(int price, const std::string& saveKeyName, int carindex,
                                         int rimindex) {
    // Without a dialogue nothing becomes pending, as the player could neither confirm nor cancel
    // it.
    if (!require(PurchaseDialouge, "ShopUIManager: the PurchaseDialouge")) return;
    PurchaseDialouge->setActive(true);
    P_SaveKeyName = saveKeyName;
    P_Price = price;
    P_CarIndex = carindex;
    P_Rimindex = rimindex;
    pending_ = true;
    if (Text* label = P_Text_amount.get()) {
        label->text = std::to_string(price);
        label->color = carindex == passengerCar ? PassengerCol : CoinsCol;
    }
    // An offer made while another is open starts the block afresh, because blockAllBut releases
    // the earlier one before it collects controls again.
    modal_.blockAllBut(engine(), PurchaseDialouge.get());
}

// Works with nothing pending too, which ProcessPurchase relies on. The P_ fields keep their last
// values, so pending_ alone tells whether they mean anything.
void ShopUIManager::closeDialogue() {
    pending_ = false;
    modal_.release();
    if (Object* d = PurchaseDialouge.get()) d->setActive(false);
}

void ShopUIManager::PurchaseCancel() { closeDialogue(); }

void ShopUIManager::ProcessPurchase() {
    // The P_ fields may still describe the last purchase, so a confirm without an offer must stop
    // before it reads them.
    if (!pending_) {
        engine().log("ProcessPurchase: no purchase is pending");
        closeDialogue();
        return;
    }
    Store& store = engine().store();
    // Any value other than 0 counts as owned; stopping here keeps the player from paying twice for
    // one item.
    if (store.getInt(P_SaveKeyName) != 0) {
        engine().log("ProcessPurchase: " + P_SaveKeyName + " is already owned");
        closeDialogue();
        return;
    }
    // The offer tested the cached balance; another scene or a damaged store may have changed the
    // stored one since, and only the stored one is what the player has.
    bool passengers = P_CarIndex == passengerCar;
    if (passengers)
        Passengers = store.getInt("TotalPassengerCount");
    else
        Coins = store.getInt("Main Amount");
    // A balance equal to the price is enough: 500 coins buy an item at 500 and leave 0.
    if ((passengers ? Passengers : Coins) < P_Price) {
        engine().log("Too poor for Item");
        // The offer may have rested on an outdated balance, so the labels are brought up to date
        // with the one that was tested.
        updateCoinsText();
        closeDialogue();
        return;
    }
    // Payment, ownership, selection and the experience land together or not at all.
    store.batch([&] {
        if (passengers)
            DeductPassengers(P_Price);
        else
            DeductCoins(P_Price);
        // Has to be set before PurchaseSucess is raised, because the listening entries read this
        // key to learn that they are owned.
        store.setInt(P_SaveKeyName, 1);
        // A car comes with rim 100 and a rim with car 100, so only the matching branch runs; with
        // 100 in both, the purchase changes no selection and redraws nothing.
        if (P_CarIndex != noItem) {
            store.setInt("ActiveCar", P_CarIndex);
            UpdateCars(P_CarIndex);
            if (ShopEffectManager* sem = effects()) sem->BoughtNewCar();
            // The car on show has just become owned, so its lock goes.
            LockControl(false);
        }
        if (P_Rimindex != noItem) {
            // UpdateRims takes no index and reads this key, so the write must come first or the
            // old rim would be placed again.
            store.setInt("ActiveRimIndex", P_Rimindex);
            UpdateRims();
            if (ShopEffectManager* sem = effects()) sem->BoughtNewCar();
        }
        // Closed before the event, so that listeners run with no purchase pending and the controls
        // given back. Closing afterwards would also shut a dialogue that a listener had opened.
        closeDialogue();
        PurchaseSucess.invoke();
        // If the service is missing, the purchase still stands and only the experience is left
        // out.
        if (require(PlayerLevelSystem::PLSinstance, "ShopUIManager: the experience service"))
            PlayerLevelSystem::PLSinstance->AddXP(purchaseXP);
    });
}

// --- pages, panels ----------------------------------------------------------------------------

void ShopUIManager::ShopTabClicked(int ButtonIndex) {
    const Color selected{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1};
    for (size_t i = 0; i < Shops.size(); ++i) {
        bool on = ButtonIndex >= 0 && i == size_t(ButtonIndex);
        if (Object* page = Shops[i].get()) page->setActive(on);
        // Pages and tabs are paired by position, and there may be fewer tabs than pages; a page
        // beyond the last tab still switches.
        if (i < Tabs.size())
            if (Image* tab = Tabs[i].get()) tab->color = on ? selected : Color::white();
    }
}

void ShopUIManager::togglePanel(Handle<Object>& panel) {
    // Tests visibility through the parents, not the panel's own flag: a panel that is switched on
    // under an inactive parent counts as hidden, so it is set active again, not switched off.
    if (Object* p = panel.get()) p->setActive(!p->activeInHierarchy());
}

void ShopUIManager::ToggleColourPanel1() {
    if (Object* other = ColourPanel2.get()) other->setActive(false);
    togglePanel(ColourPanel1);
}

void ShopUIManager::ToggleColourPanel2() {
    if (Object* other = ColourPanel1.get()) other->setActive(false);
    togglePanel(ColourPanel2);
}

// This works one way only: the colour toggles leave the rims panel as it is.
void ShopUIManager::ToggleRimsPanel() {
    for (auto* p : {&ColourPanel1, &ColourPanel2})
        if (Object* o = p->get()) o->setActive(false);
    togglePanel(RimsPanel);
}

void ShopUIManager::ToggleStatsPanel() { togglePanel(StatsPanel); }

void ShopUIManager::LockControl(bool LockStatus) {
    if (Object* lock = LockIcon.get()) lock->setActive(LockStatus);
}

void ShopUIManager::Button_Play() {
    Store& store = engine().store();
    // A slider or picker that is not set leaves its key with the value stored before.
    if (StanceBar) store.setFloat("Suspension", StanceBar->value());
    if (UnderglowPicker) store.setString("UnderglowSave", colorToHexRGBA(UnderglowPicker->color()));
    // Last: outside a frame the load replaces the scene, and this component with it, at once.
    engine().loadScene(0);
}

// --- preview ----------------------------------------------------------------------------------

void ShopUIManager::UpdateCars(int CarIndex) {
    if (AbilityUpgrader* panel = abilityPanel()) panel->ChangeUIforCar(CarIndex);
    // An index without a model is kept as -1, so shownCar and the state report no car, not the
    // index that was asked for.
    shownCar_ = showCar(CarIndex, "ShopUIManager") ? CarIndex : -1;
    updatestance();
}

void ShopUIManager::updatestance() {
    // Infinity and NaN count as 0 and never reach a transform; finite values are clamped, so 1.7
    // becomes 1 and -0.2 becomes 0.
    auto stance = [this] {
        float s = StanceBar ? StanceBar->value() : 0.0f;
        return std::isfinite(s) ? mathf::clamp01(s) : 0.0f;
    };
    float s = stance();
    if (Object* chassis = CarChasisHolder.get()) {
        float y0 = stanceStarty();
        Vec3 p = chassis->transform().localPosition();
        // Measured from the starting height, not from the current one, so repeated calls do not
        // sink the body further. With y0 = 0.5 and s = 0.5 the result is 0.5 - 0.1 x 0.5 = 0.45.
        p.y = y0 + ((y0 - fullStanceDrop) - y0) * s;
        chassis->transform().setLocalPosition(p);
    }
    // The angles are set whole, not added to, so the lean does not build up over calls; s = 0.5
    // gives 10 degrees.
    for (auto& wheel : Wheelsleft)
        if (Object* w = wheel.get())
            w->transform().setLocalEulerAngles({0, 180, fullStanceCamberDegrees * stance()});
    for (auto& wheel : Wheelsright)
        if (Object* w = wheel.get())
            w->transform().setLocalEulerAngles({0, 0, fullStanceCamberDegrees * stance()});
}

// The result can index RimTemplates directly as long as there is at least one template, which
// UpdateRims checks beforehand. With 5 templates a stored 4 is returned as it is, while 5 and -1
// both give 0.
int ShopUIManager::storedRim(bool& logged) {
    int rim = engine().store().getInt("ActiveRimIndex");
    if (rim >= 0 && size_t(rim) < RimTemplates.size()) return rim;
    if (!logged) engine().log("ShopUIManager: no rim template " + std::to_string(rim) + "; rim 0 is shown");
    logged = true;
    return 0;
}

void ShopUIManager::placeRims(std::vector<Handle<Object>>& mounts, std::vector<Handle<Object>>& last,
                              std::vector<int>& shown, bool& logged) {
    // Slot k of `last` belongs to mount k, and the scene may supply fewer slots than mounts.
    // Existing entries are kept, as they name the rims that have to be destroyed below.
    if (last.size() < mounts.size()) last.resize(mounts.size());
    shown.assign(mounts.size(), -1);
    for (size_t k = 0; k < mounts.size(); ++k) {
        // The old rim is removed before the mount is looked at, so a mount that is gone ends with
        // an empty handle and -1 in `shown`.
        if (Object* old = last[k].get()) engine().destroy(*old);
        last[k].reset();
        Object* mount = mounts[k].get();
        if (!mount) continue;
        int rim = storedRim(logged);  // read again per mount, as the store may change in between
        last[k] = &::placeRim(RimTemplates[size_t(rim)], *mount);
        shown[k] = rim;
    }
}

void ShopUIManager::UpdateRims() {
    // Checked before any mount is touched: with no templates the rims already placed stay, and the
    // fallback to rim 0 would have nothing to copy.
    if (!requirePresent(!RimTemplates.empty(), "ShopUIManager: the RimTemplates")) return;
    bool logged = false;  // one line for a bad index, not one per mount
    placeRims(RimTransform, LastRims, rimOnMount_, logged);
    placeRims(TankRimTransform, LastTankRims, rimOnTankMount_, logged);
}

void ShopUIManager::refreshcolouronsamples() {
    Material* material = TaxiMaterial ? TaxiMaterial->sharedMaterial() : nullptr;
    // Without the material both samples keep the colours they have.
    if (!require(material, "ShopUIManager: the shared material of TaxiMaterial")) return;
    if (Image* s = colour1Sample.get()) s->color = material->color("_Color");
    if (Image* s = colour2Sample.get()) s->color = material->color("_Color2");
}

void ShopUIManager::writeState(StateWriter& out) const {
    out.field("shop.car", shownCar_);
    out.field("shop.coins", Coins);
    out.field("shop.passengers", Passengers);
    // A rim 4 offered at 500 under the key K reads "500,K,100,4".
    out.field("shop.pending", pending_ ? joined({std::to_string(P_Price), P_SaveKeyName,
                                                 std::to_string(P_CarIndex), std::to_string(P_Rimindex)})
                                       : std::string("none"));
    out.field("shop.chassis_y", CarChasisHolder ? CarChasisHolder->transform().localPosition().y : 0.0f);
    out.field("shop.wheel_left", Wheelsleft.empty() ? std::string("none") : angles(Wheelsleft.front()));
    out.field("shop.wheel_right", Wheelsright.empty() ? std::string("none") : angles(Wheelsright.front()));
    // Both groups go into one list: two ordinary mounts with rim 2 and one extra mount that is
    // gone read "2,2,-". Before the first UpdateRims the lists are empty and the field reads
    // "none".
    std::vector<std::string> rims;
    for (const auto* list : {&rimOnMount_, &rimOnTankMount_})
        for (int r : *list) rims.push_back(r < 0 ? std::string("-") : std::to_string(r));
    out.field("shop.rims", rims.empty() ? std::string("none") : joined(rims));
    out.field("shop.underglow",
              UnderglowPicker ? colorToHexRGBA(UnderglowPicker->color()) : std::string("none"));
    const Text* slogan = Slogan ? Slogan->getComponent<Text>() : nullptr;
    out.field("shop.slogan", slogan ? slogan->text : std::string("none"));
}
