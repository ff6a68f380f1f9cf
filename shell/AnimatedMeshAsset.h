#pragma once
#include <string>
#include <vector>

/// A baked mesh-sequence animation set, authored with the scenes and shared by the objects that
/// play it: named animations, each an ordered list of premade meshes (mesh asset names, one per
/// frame), played at one frame rate.
struct AnimatedMeshAsset {
    struct Animation {
        std::string Name;
        std::vector<std::string> Meshes;
    };
    /// Frames per second of every animation; 0 or less never shows a frame.
    int AnimationFPS = 30;
    std::vector<Animation> Animations;

    /// The first animation named `name`, or an empty record (no name, no meshes).
    Animation find(const std::string& name) const {
        for (const Animation& a : Animations)
            if (a.Name == name) return a;
        return {};
    }
};
