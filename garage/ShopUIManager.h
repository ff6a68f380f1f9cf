#pragma once
#include <string>
#include <vector>

#include "garage/ControlBlock.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "shell/CarLook.h"

class AbilityUpgrader;
class ColorPicker;
class Image;
class Material;
class ShopEffectManager;
class Slider;
class Text;

/// The garage screen of "Shop_Scene", on the interface canvas: the coin and passenger wallets
/// and the coin labels, the one purchase dialogue that every catalogue entry offers through,
/// the shop tabs and panel toggles, the underglow colour, the lock icon, the exit by the play
/// button, and the car preview (model and look of any car, rims, stance, colour samples).
///
/// Stored keys: "Main Amount" and "TotalPassengerCount" (ints, the wallets), "ActiveCar" and
/// "ActiveRimIndex" (ints, written by a purchase), the item ownership keys (set to 1 by a
/// purchase), "Suspension" (float) and "UnderglowSave" (text RRGGBBAA), both read at the first
/// frame and written only by Button_Play. The preview itself writes nothing.
///
/// A purchase (payment, ownership key, selection, 35 experience points) is one store batch, and
/// is tested again at the confirm: a balance that fell since the offer buys nothing. While the
/// dialogue shows, only its own controls take a press. The effects controller, the ability
/// panel and the chassis start height are taken on first use, so catalogue entries may call in
/// before or after this component's first frame.
class ShopUIManager : public Component, public CarBody {
public:
    /// Marks "no car" / "no rim" in a pending purchase.
    static constexpr int noItem = 100;
    /// The car paid in passengers.
    static constexpr int passengerCar = 8;
    /// Coins added by the development key M.
    static constexpr int developerCoins = 10000;
    /// Experience granted by every purchase.
    static constexpr int purchaseXP = 35;
    /// How far the body sinks at full stance, in units, and how far the wheels lean, in degrees.
    static constexpr float fullStanceDrop = 0.1f;
    static constexpr float fullStanceCamberDegrees = 20;

    // --- wallets and labels (scene data unless said) ------------------------------------------
    /// The cached coin balance; re-read from the store at every coin-label refresh.
    int Coins = 0;
    /// The cached passenger count; read at the first frame, lowered by DeductPassengers.
    int Passengers = 0;
    Handle<Text> coins_amount_text;
    Handle<Text> coins_amount_shadow;
    /// Played on the sound manager's effects source at every deduction.
    std::string _coinCollectClip;

    // --- purchase dialogue ----------------------------------------------------------------------
    Handle<Object> PurchaseDialouge;
    /// The dialogue's price label, in CoinsCol or (for the passenger car) PassengerCol.
    Handle<Text> P_Text_amount;
    Color CoinsCol = Color::yellow();
    Color PassengerCol = Color::green();
    /// The pending purchase (internal): price, ownership key, car index or 100, rim index or 100.
    int P_Price = 0;
    std::string P_SaveKeyName;
    int P_CarIndex = noItem;
    int P_Rimindex = noItem;
    /// Raised after every purchase; the catalogue entries listen to re-read their keys.
    Event<> PurchaseSucess;

    // --- pages, panels, lock --------------------------------------------------------------------
    /// The shop pages and their tab images, by the same position.
    std::vector<Handle<Object>> Shops;
    std::vector<Handle<Image>> Tabs;
    Handle<Object> ColourPanel1;
    Handle<Object> ColourPanel2;
    Handle<Object> RimsPanel;
    Handle<Object> StatsPanel;
    /// Shown over a previewed car that is not owned.
    Handle<Object> LockIcon;

    // --- underglow ------------------------------------------------------------------------------
    Handle<ColorPicker> UnderglowPicker;
    /// The underglow material; its main colour follows the picker every frame. Materials live as
    /// long as the engine.
    Material* UnderGlowMat = nullptr;
    /// The underglow used when the stored one is white or unreadable.
    Color DefaultUnderglow{0, 0.6f, 1, 0.5f};

    // --- preview (the CarBody fields: models, looks, material, tyre groups, slogan, plate) ------
    /// The stance slider: StanceSlider is restored at the first frame, StanceBar is read by the
    /// preview and saved on leaving; the scene gives both the one slider.
    Handle<Slider> StanceSlider;
    Handle<Slider> StanceBar;
    Handle<Object> CarChasisHolder;
    /// The wheels that lean with the stance; left ones are turned to yaw 180, right ones to 0.
    std::vector<Handle<Object>> Wheelsleft;
    std::vector<Handle<Object>> Wheelsright;
    /// The ordinary rim mounts (every car) and the extra mounts (filled whatever car is shown),
    /// with the rim last placed on each.
    std::vector<Handle<Object>> RimTransform;
    std::vector<Handle<Object>> LastRims;
    std::vector<Handle<Object>> TankRimTransform;
    std::vector<Handle<Object>> LastTankRims;
    /// The rim models by rim index.
    std::vector<Template> RimTemplates;
    /// The two colour samples: the material's "_Color" and "_Color2".
    Handle<Image> colour1Sample;
    Handle<Image> colour2Sample;
    /// The effects controller and the ability panel; when the scene leaves them unset they are
    /// found on first use (the object tagged "ShopEffectManager"; this object).
    Handle<ShopEffectManager> SEM;
    Handle<AbilityUpgrader> AU;

    // --- wallet -----------------------------------------------------------------------------------
    /// True when the cached balance `Coins` is at least `Cost`.
    bool CheckForEnoughMoney(int Cost) const { return Coins >= Cost; }
    /// True when the cached `Passengers` is at least `Cost`.
    bool CheckForEnoughPassengers(int Cost) const { return Passengers >= Cost; }
    /// Plays the coin clip, lowers the stored balance by `deductAmount` (never below 0), stores it
    /// and refreshes the labels. A negative amount deducts nothing (log line).
    void DeductCoins(int deductAmount);
    /// Plays the coin clip, lowers the stored passenger count (never below 0) and stores it. A
    /// negative amount deducts nothing (log line).
    void DeductPassengers(int deductAmount);
    /// Raises the stored balance (saturating at the largest int), stores it and refreshes the labels.
    void AddCoins(int AddAmount);
    /// Re-reads "Main Amount" into `Coins` and shows it on both coin labels.
    void updateCoinsText();

    // --- purchase -------------------------------------------------------------------------------
    /// Shows the dialogue with `price` and makes (price, key, car or 100, rim or 100) the pending
    /// purchase, replacing an earlier one, and blocks every other control until it closes.
    void OpenPurchaseDialouge(int price, const std::string& saveKeyName, int carindex, int rimindex);
    /// The dialogue's confirm: pays (passengers for car 8, coins otherwise), sets the key to 1,
    /// selects and previews a car or a rim, closes the dialogue, raises PurchaseSucess and grants
    /// 35 experience points, all store writes in one batch. Nothing is bought without a pending
    /// purchase, for a key already set, or when the balance is now below the price ("Too poor
    /// for Item"); the dialogue closes and the pending purchase is cleared either way.
    void ProcessPurchase();
    /// The dialogue's cancel: closes it and clears the pending purchase.
    void PurchaseCancel();
    /// A purchase is pending (offered and neither confirmed nor cancelled).
    bool purchasePending() const { return pending_; }

    // --- pages, panels ---------------------------------------------------------------------------
    /// Shows page `ButtonIndex` with its tab grey (127/255), hides the others with white tabs. An
    /// index that is no page hides them all.
    void ShopTabClicked(int ButtonIndex);
    /// Panel toggles: a colour panel closes the other first, the rims panel both colour panels,
    /// the stats panel nothing.
    void ToggleColourPanel1();
    void ToggleColourPanel2();
    void ToggleRimsPanel();
    void ToggleStatsPanel();
    /// Shows the lock icon when `LockStatus`, hides it otherwise.
    void LockControl(bool LockStatus);
    /// Leaves for the first scene of the list, then stores "Suspension" (the stance slider's value,
    /// not clamped) and "UnderglowSave" (the picker's colour, RRGGBBAA). Time scale untouched.
    void Button_Play();

    // --- preview --------------------------------------------------------------------------------
    /// Redraws the ability panel for `CarIndex`, shows that car's model with its look (an index
    /// that is no model hides them all), then applies the stance.
    void UpdateCars(int CarIndex);
    /// Replaces the rim on every ordinary and every extra mount by a copy of the stored
    /// "ActiveRimIndex" (one rim per mount). An index that is no template places rim 0 with a
    /// log line; the store is not rewritten.
    void UpdateRims();
    /// Lowers the chassis by up to 0.1 and turns the wheels to (0, 180, c) left and (0, 0, c)
    /// right, c = 20 x s degrees, for the stance slider's value s clamped to 0..1.
    void updatestance();
    /// Paints the two colour samples with the taxi material's "_Color" and "_Color2".
    void refreshcolouronsamples();

    /// The car index shown by the preview, -1 for none.
    int shownCar() const { return shownCar_; }
    /// The chassis holder's local y before any stance: taken at first use.
    float stanceStarty();

    /// `shop.car`, `shop.coins`, `shop.passengers`, `shop.pending` (price,key,car,rim or none),
    /// `shop.chassis_y`, `shop.wheel_left`, `shop.wheel_right` (local Euler angles of the first
    /// wheel of each side), `shop.rims` (the rim index on each mount, ordinary then extra, "-" for
    /// an empty one), `shop.underglow` (the picker, RRGGBBAA), `shop.slogan` (the text on the
    /// car's Slogan label, "none" without one).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the button operations
    /// The first frame: wallets, labels, colour samples, the stored car and rim, the stance slider
    /// from "Suspension" ("Stance save: " log line), the effects sound stopped, the underglow.
    void onStart() override;
    /// The underglow material follows the picker; the key M adds 10000 coins.
    void onUpdate() override;

private:
    ShopEffectManager* effects();
    AbilityUpgrader* abilityPanel();
    void playCoinClip();
    void closeDialogue();
    void togglePanel(Handle<Object>& panel);
    void placeRims(std::vector<Handle<Object>>& mounts, std::vector<Handle<Object>>& last,
                   std::vector<int>& shown, bool& logged);
    int storedRim(bool& logged);

    bool pending_ = false;
    bool stanceStartTaken_ = false;
    float stanceStarty_ = 0;
    int shownCar_ = -1;
    std::vector<int> rimOnMount_, rimOnTankMount_;
    ControlBlock modal_;
};
