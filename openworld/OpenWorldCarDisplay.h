#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

/// A car on show in the open world, removed at the first frame once the player owns that car.
class OpenWorldCarDisplay : public Component {
public:
    /// The name of the car's ownership key ("Car03"; scene data). A missing key reads 0: not owned.
    std::string SaveKeyName;
    /// The display car, destroyed when the key is not 0.
    Handle<Object> Self;

protected:
    void onStart() override;
};
