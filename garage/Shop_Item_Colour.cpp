/*
 * Runs one colour entry of the garage: the first frame sets the sample, ownership and price, and a
 * click either opens the purchase dialogue or paints and stores the colour.
 */
#include "garage/Shop_Item_Colour.h"

#include "garage/ShopUIManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Renderer.h"

void Shop_Item_Colour::onCreate() {
    operation("Button_Clicked_Colour", [this] { Button_Clicked_Colour(); });
}

void Shop_Item_Colour::onStart() {
    screen();
    if (Image* sample = ColourSample.get()) sample->color = Colour;
    Owned = storedOwned();
    showPrice();
}

void Shop_Item_Colour::Button_Clicked_Colour() {
    ShopUIManager* shop = screen();
    if (!shop) return;
    // A balance equal to the price is enough: 500 coins open the dialogue for a colour priced 500.
    if (!Owned && !Premium && shop->Coins >= Price)
        shop->OpenPurchaseDialouge(Price, SaveKeyName, ShopUIManager::noItem, ShopUIManager::noItem);
    if (Owned) {
        Material* material = TaxiMaterial ? TaxiMaterial->sharedMaterial() : nullptr;
        if (require(material, "Shop_Item_Colour " + SaveKeyName + ": the shared taxi material"))
            material->setColor(shaderInput, Colour);
        // Stored even when the material is missing, so the choice is kept though nothing was
        // painted.
        engine().store().setString(shaderInput == "_Color" ? "ColourBottomSave" : "ColourTopSave",
                                   colorToHexRGB(Colour));
    }
    shop->refreshcolouronsamples();
}
