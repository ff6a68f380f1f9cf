#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

class Image;

/// The home screen's choice between the open world and the infinite highway: two plates, the
/// chosen one in the active colour. Stored key "GameModeSelectOpenW" (int: 1 open world, 0
/// highway; a missing key becomes 1 at the first frame, any other non-zero value reads as the
/// open world). The choice only colours the plates: which scene a play control starts is that
/// control's own binding.
class GameModeSelector : public Component {
public:
    /// A plate colour as four 8-bit channels (red, green, blue, alpha).
    struct Color8 {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    /// The open world is the chosen mode (state).
    bool OpenWorldMode = true;
    /// Plate colours of the chosen and of the other mode (scene).
    Color8 ActiveColor;
    Color8 InactiveColor{128, 128, 128, 255};
    /// The open-world and the highway plate (scene).
    Handle<Image> OWplate;
    Handle<Image> Highwayplate;
    /// Raised by SelectInfiniteHighway, after the store and the plates (the tutorial dialogs
    /// listen to it).
    Event<> SelectInfintyRun;

    /// The open-world control: OpenWorldMode true, "GameModeSelectOpenW" = 1, plates coloured.
    void SelectOpenWorld();
    /// The highway control: OpenWorldMode false, "GameModeSelectOpenW" = 0, plates coloured,
    /// then SelectInfintyRun is raised (at every choice, also a repeated one).
    void SelectInfiniteHighway();
    /// Colours the plates for OpenWorldMode: the chosen one ActiveColor, the other InactiveColor,
    /// each channel divided by 255.
    void toggleGameModeSelect();

    /// `mode`: open_world or highway.
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the operations
    /// Stores 1 when "GameModeSelectOpenW" is missing, reads the mode, colours the plates.
    void onStart() override;
};
