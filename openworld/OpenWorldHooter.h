#pragma once
#include <string>

#include "platform/Component.h"

/// The horn button of the open world.
class OpenWorldHooter : public Component {
public:
    /// The horn's clip (scene data).
    std::string HootClip = "Hoot";

    OpenWorldHooter();

    /// Plays the horn through the sound manager; nothing when there is none. The "hoot" button.
    void hoot();
};
