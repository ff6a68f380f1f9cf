#pragma once
#include "platform/Component.h"

/// Lets the screen follow the device's rotation. The setting is engine-wide and stays for the
/// rest of the process.
class HorizontalModeManager : public Component {
protected:
    void onStart() override;  // screen orientation: automatic rotation
};
