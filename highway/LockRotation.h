#pragma once
#include <string>

#include "platform/Component.h"

/// The police car of a chase, on the object PickUpSystem shows and hides as `Cops`: it trails
/// the player's car, sounds its siren and widens the main camera while shown.
class LockRotation : public Component {
public:
    /// The player's car (scene).
    Handle<Object> Player;
    /// The siren, played once through the sound manager when the police car is shown (scene).
    std::string policesirenClip;

    /// Distance behind the player's car, units along z.
    static constexpr float trailDistance = 2.5f;
    /// Main camera field of view while shown / once hidden, degrees.
    static constexpr float chaseFieldOfView = 100;
    static constexpr float normalFieldOfView = 70;

protected:
    /// The siren and the wide camera.
    void onEnable() override;
    /// Stops the sound manager's effects and gives the camera its normal field of view.
    void onDisable() override;
    /// Checks Player once.
    void onStart() override;
    /// Puts the police car 2.5 units behind the player's car (same x and y).
    void onUpdate() override;
};
