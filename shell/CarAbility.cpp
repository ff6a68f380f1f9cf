/*
 * Turns a car index into its ability with one stateless switch.
 */
#include "shell/CarAbility.h"

CarAbilityKind carAbilityKind(int carIndex) {
    switch (carIndex) {
        case 1:
        case 8:
        case 10:
        case 12:
            return CarAbilityKind::DoubleCoins;
        case 2:
        case 5:
        case 7:
        case 9:
        case 13:
            return CarAbilityKind::SpeedBoost;
        case 3:
        case 6:
        case 14:
            return CarAbilityKind::Shield;
        case 4:
        case 11:
            return CarAbilityKind::EscapeCops;
        // A car index added to the game without a case above lands here and carries no ability.
        default:
            return CarAbilityKind::None;
    }
}
