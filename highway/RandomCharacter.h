#pragma once
#include <vector>

#include "platform/Component.h"

/// Picks the look of a passenger figure: at its first frame shows one of `Characters`, drawn
/// from the engine's random source, once per figure.
class RandomCharacter : public Component {
public:
    /// The character models, hidden in the scene; one is shown (scene; must not be empty).
    std::vector<Handle<Object>> Characters;

protected:
    void onStart() override;
};
