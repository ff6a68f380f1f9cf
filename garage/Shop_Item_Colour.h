#pragma once
#include <string>

#include "garage/ShopItem.h"
#include "platform/Color.h"

class Image;
class Renderer;

/// A body colour of the garage's catalogue. Its first frame paints the sample, reads ownership
/// and writes the price label. A click (Button_Clicked_Colour; ownership not read again) offers
/// an item not owned when the cached balance covers it and it is not premium; an owned one is
/// painted on the shared taxi material's `shaderInput` and stored ("ColourBottomSave" for
/// "_Color", "ColourTopSave" for any other property, RRGGBB); every click refreshes the samples.
/// A bought colour is applied by the next click, not by the purchase.
class Shop_Item_Colour : public ShopItem {
public:
    Color Colour = Color::white();
    /// An image painted with `Colour`.
    Handle<Image> ColourSample;
    /// The renderer whose shared material is the taxi material.
    Handle<Renderer> TaxiMaterial;
    /// The material property painted.
    std::string shaderInput = "_Color";

    /// The entry's button.
    void Button_Clicked_Colour();

protected:
    void onCreate() override;
    void onStart() override;
};
