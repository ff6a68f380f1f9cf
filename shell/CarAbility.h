#pragma once

/// The ability that each car index carries, one table for every scene that shows a car's ability
/// (the highway's ability pickup and the garage's upgrade panel).
enum class CarAbilityKind {
    None,         ///< cars 0, 15 and above, and any negative index
    DoubleCoins,  ///< cars 1, 8, 10, 12
    SpeedBoost,   ///< cars 2, 5, 7, 9, 13
    Shield,       ///< cars 3, 6, 14
    EscapeCops,   ///< cars 4, 11: one police escape
};

/// The ability of car `carIndex`; an index outside the catalogue (a damaged "ActiveCar") is None.
CarAbilityKind carAbilityKind(int carIndex);
