#pragma once
#include <vector>

#include "platform/Component.h"

/// Spins the coins of every coin row and every ability pickup about the world's vertical axis.
class CoinRotationAnimation : public Component {
public:
    /// Turning speed in degrees per second of scaled time.
    float rotationSpeed = 100;

protected:
    /// Turns the active "CoinRow" and "AbilityPickup" objects of this frame (read anew each frame,
    /// so rows that the lane content shows or hides are followed at once; the objects with either
    /// tag are looked for again only when objects come, go or change tag). Every row is turned
    /// before any pickup. A row's direct children turn in place (hidden ones too); the row itself
    /// does not turn. A pickup turns itself.
    void onUpdate() override;

private:
    // Lists that keep their capacity: a frame of a run allocates nothing here.
    std::vector<Object*> tagged_;  // alive objects of either tag as of seenVersion_
    uint64_t seenVersion_ = 0;
    bool found_ = false;
    std::vector<Object*> rows_;
    std::vector<Object*> pickups_;
};
