#pragma once
#include "platform/Component.h"

/// The promotion button for the maker's other game, on the button's own object (operation
/// "UsedZibbet"): once used it hides itself for good, remembered as "ZibbetLink" 1, until the
/// data are wiped.
class ZibbetGameUsed : public Component {
public:
    ZibbetGameUsed();

    /// Stores 1 under "ZibbetLink" and hides its own object.
    void UsedZibbet();

protected:
    void onStart() override;  // hides its object when "ZibbetLink" is 1
};
