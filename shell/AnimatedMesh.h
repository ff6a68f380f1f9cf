#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "shell/AnimatedMeshAsset.h"

class Renderer;

/// Plays a baked mesh-sequence (flip-book) animation: puts the frames of one animation of its
/// asset into the mesh slot (the Renderer) of its own object, one frame at a time at the asset's
/// frame rate in scaled game time, looping without end. At most one frame is shown per engine
/// frame, with no catch-up: each interval is measured from when the previous frame was shown.
class AnimatedMesh : public Component {
public:
    /// The shared animation set; set in the scene.
    std::shared_ptr<const AnimatedMeshAsset> AnimationAsset;
    /// The animation to play at the first frame; each Play overwrites it.
    std::string AnimationName;
    /// The start frame is drawn below the smaller of this and the frame count (0 or 1: frame 0).
    int RandomeStartFrameRange = 0;

    /// The frame to show at the next step.
    int AnimationIndex = 0;
    /// The frames of the current animation; empty while idle.
    std::vector<std::string> AnimationMeshes;
    /// Scaled game time at which the last frame was shown.
    float LastTickTime = 0;
    /// Raised with the animation's name each time its last frame has been shown, before the
    /// frame index goes back to 0 (a listener's Play starts its animation at frame 0).
    Event<const std::string&> OnAnimationEnd;

    /// Starts the animation `name` of the asset at a drawn start frame; LastTickTime is kept.
    /// A name the asset lacks logs "Animated model <object> does not have an animation baked for
    /// <name>!" and leaves the component idle, the mesh slot as it is.
    void Play(const std::string& name);

protected:
    void onCreate() override;  // takes the mesh slot
    void onStart() override;   // Play(AnimationName)
    void onUpdate() override;  // one frame when its interval is over

private:
    Handle<Renderer> Filter;
};
