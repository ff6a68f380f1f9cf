#pragma once
#include <string_view>

#include "platform/Component.h"

class Engine;
class Object;

/// Marks the root of a scene's interface. Scenes tag the main one's object "MainCNV"; interface
/// notices are parented under it.
class Canvas : public Component {
public:
    static constexpr std::string_view mainTag = "MainCNV";
    /// The active object tagged "MainCNV" in `engine`, or nullptr.
    static Object* findMain(const Engine& engine);
};
