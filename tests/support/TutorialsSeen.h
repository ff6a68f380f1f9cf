#pragma once
// A store that has seen the highway's welcome and tutorial dialogs, which would otherwise freeze
// time on a fresh store ("NI_Welcome" at the first frame, the first pick-up point, red light and
// crashes). The police dialogs (caught at a light, a crash in a chase) show every time.
#include "platform/Store.h"

inline void markTutorialsSeen(Store& store) {
    store.setInt("NI_Welcome", 1);
    store.setInt("NI_PassengerTut", 1);
    store.setInt("NI_EnterRobot", 1);
    store.setInt("NI_1stCrash", 5);
    store.setInt("NI_NewHigh", 5);
}
