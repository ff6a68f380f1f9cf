#pragma once
#include "platform/Component.h"

/// Puts its object at another object's world position every frame.
class FollowObject : public Component {
public:
    /// The object to follow (scene).
    Handle<Object> followme;

protected:
    void onStart() override;  // checks followme once
    void onUpdate() override;
};
