#include "app/DemoScript.h"

std::string demoScript() {
    return R"(# The built-in demo: open the launch scene and show what it holds.
frames 60
state
)";
}
