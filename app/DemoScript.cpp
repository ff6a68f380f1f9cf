#include "app/DemoScript.h"

std::string demoScript() {
    return R"(# The built-in demo: a short highway drive with a few swipes.
load Game_Scene
frames 30
swipe left
frames 20
swipe right
frames 20
swipe right
frames 60
frames 90
state
)";
}
