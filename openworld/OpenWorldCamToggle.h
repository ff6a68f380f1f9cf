#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class Camera;

/// Switches the open world between its main camera and a cinematic one: the main camera is on
/// from the first frame, and the camera button swaps the two.
class OpenWorldCamToggle : public Component {
public:
    /// The two cameras (scene data).
    Handle<Camera> MainCam, CinemaCam;

    OpenWorldCamToggle();

    /// The camera button: the main camera off and the cinematic one on when the main camera is
    /// on; otherwise the main camera on and the cinematic one off.
    void TogggleCameras();

    /// `camera`: "MainCam" while the main camera is on, else "CinemaCam".
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;  // the main camera on, the cinematic camera off
};
