#pragma once
// A store that has seen the highway's welcome and tutorial dialogs, which would otherwise freeze
// time on a fresh store ("NI_Welcome" at the first frame, the first pick-up point, red light and
// crashes), and whose player has chosen a language (without a choice, the next start of the
// highway shows the welcome again). The police dialogs (caught at a light, a crash in a chase) show every
// time.
#include <string>
#include <utility>
#include <vector>

#include "platform/Store.h"

inline void markTutorialsSeen(Store& store) {
    store.setInt("NI_Welcome", 1);
    store.setInt("Lang_FirstOpen", 2);
    store.setInt("NI_PassengerTut", 1);
    store.setInt("NI_EnterRobot", 1);
    store.setInt("NI_1stCrash", 5);
    store.setInt("NI_NewHigh", 5);
}

// A store that has seen the open world's first-time dialogs: the first visit sets the time scale
// to 1 at the scene's first frame, the first pick-up and drop-off freeze time, the first crash
// sets it to 1.
inline std::vector<std::pair<std::string, int>> openWorldTutorialsSeen() {
    return {{"NI_OWFirstOpen", 1}, {"NI_OWFirstPickUp", 1}, {"NI_OWFirstDropOff", 1}, {"NI_OWFirstCrash", 1}};
}
inline void markOpenWorldTutorialsSeen(Store& store) {
    for (auto& [key, value] : openWorldTutorialsSeen()) store.setInt(key, value);
}
