/*
 * Steps through a list of mesh names and writes each in turn to the renderer beside it. Play fills
 * the list, and the update step shows a frame when enough time has passed, reports the end of each
 * pass and wraps round.
 */
#include "shell/AnimatedMesh.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Renderer.h"

void AnimatedMesh::onCreate() { Filter = getComponent<Renderer>(); }

void AnimatedMesh::onStart() {
    require(Filter, "AnimatedMesh: the mesh slot (Renderer) on its own object");
    Play(AnimationName);
}

void AnimatedMesh::Play(const std::string& name) {
    AnimationName = name;
    // Without an asset the result is empty, which takes the same path as an unknown name.
    AnimatedMeshAsset::Animation found =
        AnimationAsset ? AnimationAsset->find(name) : AnimatedMeshAsset::Animation{};
    AnimationMeshes = std::move(found.Meshes);
    const int bound = std::min(RandomeStartFrameRange, int(AnimationMeshes.size()));
    // With a range of 10 and 4 frames the bound is 4, so the start is one of 0 to 3.
    AnimationIndex = bound > 1 ? engine().random().range(0, bound) : 0;
    if (found.Name.empty())
        engine().log("Animated model " + object().name() + " does not have an animation baked for " + name +
                     "!");
}

void AnimatedMesh::onUpdate() {
    if (AnimationMeshes.empty() || !AnimationAsset || AnimationAsset->AnimationFPS <= 0) return;
    const float now = float(engine().time().time);
    if (!(now >= LastTickTime + 1.0f / float(AnimationAsset->AnimationFPS))) return;
    if (AnimationIndex < 0 || AnimationIndex >= int(AnimationMeshes.size())) AnimationIndex = 0;
    if (Renderer* slot = Filter.get()) slot->mesh = AnimationMeshes[size_t(AnimationIndex)];
    ++AnimationIndex;
    if (AnimationIndex >= int(AnimationMeshes.size())) {
        // Copied: a listener's Play replaces AnimationName.
        std::string ended = AnimationName;
        // A listener may call Play and replace AnimationMeshes, so the list is not read again
        // after this in the same update.
        if (OnAnimationEnd.listenerCount() > 0) OnAnimationEnd.invoke(ended);
        AnimationIndex = 0;
    }
    LastTickTime = now;
}
