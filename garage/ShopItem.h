#pragma once
#include <string>

#include "platform/Component.h"

class ShopEffectManager;
class ShopUIManager;
class Text;

/// What every catalogue entry of the garage shares: its price and price tag, its ownership key
/// (any stored value other than 0 = owned; the garage writes 1) and the purchase event that
/// re-reads the key. The kinds (car, rim, colour, unlock) say what a click does.
class ShopItem : public Component {
public:
    /// Price: coins, or a number of passengers for the passenger car.
    int Price = 0;
    /// Ownership as last read from the key; the scene's value matters only for the starting
    /// entries, whose key is forced to it at every first frame.
    bool Owned = false;
    /// The price label and the price tag (hidden once owned); an unlock overlay has neither.
    Handle<Text> Price_Text;
    Handle<Object> PriceBG;
    /// The ownership key.
    std::string SaveKeyName;
    /// Never offered in the garage: the price label keeps the scene's text, and the item is owned
    /// only through its starting flag or from outside the garage (the lunchbox).
    bool Premium = false;
    /// The garage screen and the effects controller; found on first use when the scene leaves
    /// them unset (the ShopUIManager on the object named "Canvas"; the object tagged
    /// "ShopEffectManager").
    Handle<ShopUIManager> SUIM;
    Handle<ShopEffectManager> SEM;

    /// A listener of the garage's purchase event: re-reads the key, and an item owned only since
    /// the last read hides its price tag (an unlock overlay removes itself). Before the entry's
    /// first frame it does nothing: that first frame reads the key itself.
    void PurchaseEvent();

protected:
    /// The stored key, forced first to the scene's flag when it is `startingKey` (car and rim).
    void firstFrameOwnership(const char* startingKey);
    /// Writes the price label unless premium, and hides the tag of an owned item.
    void showPrice();
    bool storedOwned() const;
    ShopUIManager* screen();
    ShopEffectManager* effects();
    /// What an item newly owned after a purchase does; the default hides the price tag.
    virtual void becameOwned();
};
