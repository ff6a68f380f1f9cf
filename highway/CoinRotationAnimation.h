#pragma once
#include <vector>

#include "platform/Component.h"

/// Spins the coins of every coin row and every ability pickup about the world's vertical axis.
class CoinRotationAnimation : public Component {
public:
    /// Turning speed in degrees per second of scaled time.
    float rotationSpeed = 100;

protected:
    /// Searches the active "CoinRow" and "AbilityPickup" objects anew each frame, so rows that the
    /// lane content shows or hides are followed at once. A row's direct children turn in place
    /// (hidden ones too); the row itself does not turn. A pickup turns itself.
    void onUpdate() override;

private:
    std::vector<Object*> found_;
};
