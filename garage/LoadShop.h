#pragma once
#include "platform/Component.h"

/// A trigger volume in a play scene that opens the garage: when a collider tagged "Player" enters
/// it, "Shop_Scene" replaces the current scene. The time scale is left as it is.
class LoadShop : public Component {
protected:
    void onTriggerEnter(Collider& other) override;
};
