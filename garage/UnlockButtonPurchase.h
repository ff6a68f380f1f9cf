#pragma once
#include "garage/ControlBlock.h"
#include "garage/ShopItem.h"

/// A coin-priced lock over a garage feature: while it exists, the controls of the feature it
/// covers take no press. Its first frame reads ownership and, when owned, removes its own object.
/// A click (ButtonUnlockUI) offers it when affordable and not owned; once bought, the purchase
/// event removes it, and it does not come back.
class UnlockButtonPurchase : public ShopItem {
public:
    /// The feature under the lock (scene data).
    Handle<Object> Covers;

    /// The overlay's button.
    void ButtonUnlockUI();

protected:
    void onCreate() override;
    void onEnable() override;   // blocks the covered controls
    void onDisable() override;  // gives them back (also when the overlay goes)
    void onStart() override;
    void becameOwned() override;

private:
    ControlBlock block_;
};
