#pragma once
// A store that has seen the highway's welcome and tutorial dialogs, which would otherwise freeze
// time on a fresh store ("NI_Welcome" at the first frame, the first pick-up point, red light and
// crashes), and whose player has chosen a language (without a choice, the next start of the
// highway shows the welcome again). The police dialogs (caught at a light, a crash in a chase) show every
// time.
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
inline void markOpenWorldTutorialsSeen(Store& store) {
    store.setInt("NI_OWFirstOpen", 1);
    store.setInt("NI_OWFirstPickUp", 1);
    store.setInt("NI_OWFirstDropOff", 1);
    store.setInt("NI_OWFirstCrash", 1);
}
