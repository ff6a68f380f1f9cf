#pragma once
// The `state` fields components write, read the way the driver's `state` command reads them.
#include <map>
#include <string>

class Component;
class Engine;

using StateFields = std::map<std::string, std::string>;

/// Every field the live components of `engine` write, in scene order (a repeated name keeps its
/// first value). The driver's own fields (scene, timescale, frame, time) are not included.
StateFields stateOf(const Engine& engine);
/// The fields one component writes.
StateFields stateOf(const Component& component);
/// One field of `fields`, or "absent".
std::string stateField(const StateFields& fields, const std::string& name);
