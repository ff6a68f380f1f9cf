#pragma once
#include "platform/Component.h"

/// The roadside passenger figure of a pick-up point (the point's child 1). Each time it is shown
/// it takes the pose for its side of the road: left where the point lies at world x < -1, right
/// where it lies at x > 1; in between it keeps its pose.
class PassengerManager : public Component {
public:
    /// Objects whose local position and rotation are the figure's pose on the left and on the
    /// right side of the road (scene).
    Handle<Object> LeftStartPos;
    Handle<Object> RightStartPos;

    /// The passenger boarded: hides the figure's own object.
    void PlayCharacterJump();

protected:
    void onEnable() override;
};
