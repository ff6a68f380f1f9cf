#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

/// A coin in the open world, on the object with its trigger volume: the player's car collects it
/// for 1 coin, and the visible coin comes back 10 seconds of game time later (the volume stays).
class OpenWorldCoin : public Component {
public:
    /// The visible coin, hidden while it is away.
    Handle<Object> Coin;
    /// The coin can be collected.
    bool Active = true;
    /// Seconds of game time until it is back.
    static constexpr double delaySeconds = 10;

    /// `coin.<name>.active`.
    void writeState(StateWriter& out) const override;

protected:
    /// A collider tagged "Player" takes the coin when it is active; anything else is ignored.
    void onTriggerEnter(Collider& other) override;

private:
    Routine ComeBack();
};
