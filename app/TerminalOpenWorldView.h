#pragma once
#include "app/TerminalView.h"

class Engine;

/// The terminal's picture of the open world ("OpenWorldTest"), a pure function of the scene's
/// `state` fields and readable objects. Left: a top-down map, north (+z) up, that scrolls with
/// the car at its centre (an arrow for its heading, `car.yaw`): the road, walls and other solid
/// colliders ('#'), the pick-up ('P') and drop-off ('D') zones, lit while they wait for the car,
/// traffic lights across the road in their colour with the countdown, coins, cones, birds,
/// walkers and the garage and range entries. Right: coins and passengers, speed, heading, wheel
/// and pedals, the missions, each zone's load bar and each light, the buttons with their keys
/// (TerminalLabels) and the latest log line. Boxes over the map for a pause, a dialog and the game
/// over. One column is `unitsPerColumn` world units, one row `unitsPerRow`, at every size: a
/// larger terminal shows more of the city.
class TerminalOpenWorldView {
public:
    static constexpr int minWidth = 60;
    static constexpr int minHeight = 20;
    static constexpr float unitsPerColumn = 1.5f;
    static constexpr float unitsPerRow = 3;

    /// Draws the engine's current scene into a screen of frame.width x frame.height (a message
    /// asking for more room below minWidth x minHeight).
    static TerminalScreen draw(const Engine& engine, const TerminalView::Frame& frame);

    /// The map's columns (from column 0) on a screen of that width; the panel takes the rest.
    static int mapWidth(int screenWidth);
    /// The screen cell of world (x, z) for a car at (carX, carZ): {row, column}.
    static std::pair<int, int> cellOf(float x, float z, float carX, float carZ, int screenWidth,
                                      int screenHeight);
    /// The heading arrow for a yaw in degrees (0 north, 90 east): ^ / > \ v / < \.
    static char arrowOf(float yawDegrees);
};
