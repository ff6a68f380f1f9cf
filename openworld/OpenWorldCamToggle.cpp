/*
 * Switches two cameras on and off as opposites, taking both the swap and the reported state from
 * whether the main camera is on.
 */
#include "openworld/OpenWorldCamToggle.h"

#include "platform/Camera.h"

OpenWorldCamToggle::OpenWorldCamToggle() {
    operation("TogggleCameras", [this] { TogggleCameras(); });
}

void OpenWorldCamToggle::onStart() {
    require(MainCam, "the main camera");
    require(CinemaCam, "the cinematic camera");
    if (MainCam) MainCam->setEnabled(true);
    if (CinemaCam) CinemaCam->setEnabled(false);
}

void OpenWorldCamToggle::TogggleCameras() {
    // Read before either camera changes: the next line alters enabled(), and the cinematic camera
    // must get the old value.
    const bool mainOn = MainCam && MainCam->enabled();
    if (MainCam) MainCam->setEnabled(!mainOn);
    if (CinemaCam) CinemaCam->setEnabled(mainOn);
}

void OpenWorldCamToggle::writeState(StateWriter& out) const {
    out.field("camera", MainCam && MainCam->enabled() ? "MainCam" : "CinemaCam");
}
