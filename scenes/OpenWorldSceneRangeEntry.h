#pragma once

class Engine;
class ShootingRangeEntry;
struct OpenWorldSceneAvenue;

/// The way into the shooting range in "OpenWorldTest": the solid gate "RangeEntry", as wide as
/// the road, 45 units straight behind the car's start (z = -45, just past the avenue's end and
/// clear of the circles the car drives from the start), which loads "ShootingRange" when the
/// car backs into it. Returns its ShootingRangeEntry.
ShootingRangeEntry& buildOpenWorldSceneRangeEntry(Engine& engine, const OpenWorldSceneAvenue& avenue);
