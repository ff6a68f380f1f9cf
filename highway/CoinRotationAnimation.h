#pragma once
#include <vector>

#include "platform/Component.h"

/// Spins the coins of every coin row and every ability pickup about the world's vertical axis.
class CoinRotationAnimation : public Component {
public:
    /// Turning speed in degrees per second of scaled time.
    float rotationSpeed = 100;

protected:
    /// Searches the active "CoinRow" and "AbilityPickup" objects anew each frame (one walk over
    /// the objects for both tags), so rows that the lane content shows or hides are followed at
    /// once. Every row is turned before any pickup. A row's direct children turn in place (hidden
    /// ones too); the row itself does not turn. A pickup turns itself.
    void onUpdate() override;

private:
    // Scratch lists that keep their capacity: a frame of a run allocates nothing here.
    std::vector<Object*> rows_;
    std::vector<Object*> pickups_;
};
