#include "garage/ShopItem.h"

#include "garage/ShopEffectManager.h"
#include "garage/ShopUIManager.h"
#include "platform/Engine.h"
#include "platform/Text.h"

bool ShopItem::storedOwned() const { return engine().store().getInt(SaveKeyName) != 0; }

void ShopItem::firstFrameOwnership(const char* startingKey) {
    if (SaveKeyName == startingKey) engine().store().setInt(SaveKeyName, Owned ? 1 : 0);
    Owned = storedOwned();
}

void ShopItem::showPrice() {
    if (!Premium)
        if (Text* label = Price_Text.get()) label->text = std::to_string(Price);
    if (Owned)
        if (Object* tag = PriceBG.get()) tag->setActive(false);
}

ShopUIManager* ShopItem::screen() {
    if (!SUIM)
        if (Object* canvas = engine().find("Canvas", true)) SUIM = canvas->getComponent<ShopUIManager>();
    require(SUIM, "ShopItem " + SaveKeyName + ": the ShopUIManager on \"Canvas\"");
    return SUIM.get();
}

ShopEffectManager* ShopItem::effects() {
    if (!SEM)
        if (Object* holder = engine().findWithTag(ShopEffectManager::tag))
            SEM = holder->getComponent<ShopEffectManager>();
    return SEM.get();
}

void ShopItem::PurchaseEvent() {
    // An entry on a page not shown yet has had no first frame: its `Owned` is still the scene's
    // starting flag, which that first frame writes to the key, and which a read here would lose.
    if (!started()) return;
    bool was = Owned;
    Owned = storedOwned();
    if (!was && Owned) becameOwned();
}

void ShopItem::becameOwned() {
    if (Object* tag = PriceBG.get()) tag->setActive(false);
}
