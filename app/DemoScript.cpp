/*
 * Holds the demo as two scripts in the driver's own command language: run() plays until the run
 * ends, and afterwards() works the end screen that this leaves.
 */
#include "app/DemoScript.h"

// The limit of 18000 frames replaces the default of 9000; at 30 frames per second it is ten
// minutes.
std::string DemoScript::run() {
    return R"(# The built-in demo: one whole highway run. Play on the home screen, drive with a few
# swipes and take what comes on the road until something in the car's lane ends the run. The
# highway's tutorials and the language choice count as seen: their dialogs would freeze time.
setpref NI_Welcome int 1
setpref Lang_FirstOpen int 2
setpref NI_PassengerTut int 1
setpref NI_EnterRobot int 1
setpref NI_1stCrash int 5
setpref NI_NewHigh int 5
load Game_Scene
frames 30
press play_button
wait 1.1
swipe left
frames 60
swipe right
frames 60
until state endgame true 18000
)";
}

std::string DemoScript::afterwards() {
    return R"(# The end screen a second later, then a restart.
wait 1.1
texts
press restart_button
frames 30
state
)";
}
