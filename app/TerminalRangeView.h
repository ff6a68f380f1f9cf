#pragma once
#include <utility>

#include "app/TerminalView.h"

class Engine;

/// The terminal's picture of the shooting range ("ShootingRange"), a pure function of the scene's
/// `state` fields and readable objects. Left: the range from above, the tank at the bottom centre
/// with a line along its heading, the target cars ("Target_<n>": [==] whole, xXx wrecked) and the
/// shells in flight (tagged "Stop"), scaled so that targetUnits ahead fit at any height. Right:
/// "TIME:" as the game shows it, the score, the best, the coins, the tank's heading and the
/// barrel's pitch in degrees, the buttons with their keys (TerminalLabels). The end screen is a
/// box over the range with its score, best and exits; a pause another.
class TerminalRangeView {
public:
    static constexpr int minWidth = 60;
    static constexpr int minHeight = 20;
    /// World units ahead of the tank that the map shows (the targets stand 20 out).
    static constexpr float targetUnits = 24;

    static TerminalScreen draw(const Engine& engine, const TerminalView::Frame& frame);

    /// The map's columns (from column 0) on a screen of that width.
    static int mapWidth(int screenWidth);
    /// The screen cell {row, column} of world (x, z) relative to the tank at the origin.
    static std::pair<int, int> cellOf(float x, float z, int screenWidth, int screenHeight);
    /// A world angle in degrees (0..360) as a signed one (-180..180).
    static float signedDegrees(float degrees);
};
