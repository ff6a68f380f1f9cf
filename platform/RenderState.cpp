/*
 * Holds named materials and render settings, and turns two enums into text. A material is created
 * on first request and shared by name afterwards. The quality level is an index into the list of
 * names, so both quality setters end in the same clamp. Unloading a scene resets sun shadows and
 * post-processing here, but not materials or quality.
 */
#include "platform/RenderState.h"

#include "platform/Math.h"

const char* shadowModeName(ShadowMode mode) {
    switch (mode) {
        case ShadowMode::None:
            return "None";
        case ShadowMode::Hard:
            return "Hard";
        case ShadowMode::Soft:
            return "Soft";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

const char* screenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    return "Portrait";
}

RenderState::RenderState(Engine& engine) : engine_(engine) {}

Material& RenderState::material(std::string_view name, const std::function<void(Material&)>& initialise) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return *it->second;
    auto owned = std::make_unique<Material>(std::string(name));
    Material& m = *owned;
    // Stored before `initialise` runs, so a nested request for the same name finds this material
    // instead of recursing.
    materials_.emplace(std::string(name), std::move(owned));
    if (initialise) initialise(m);
    return m;
}

Material* RenderState::findMaterial(std::string_view name) {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second.get();
}

void RenderState::setQualityLevel(int level) {
    // With three names, 7 becomes 2 and -1 becomes 0; the upper bound relies on the list never
    // being empty.
    quality_ = mathf::clamp(level, 0, int(qualityNames_.size()) - 1);
}

void RenderState::setQualityNames(std::vector<std::string> names) {
    if (names.empty()) {
        engine_.record("error", {"render: the list of quality levels can't be empty (kept " +
                                 std::to_string(qualityNames_.size()) + " levels)"});
        return;
    }
    qualityNames_ = std::move(names);
    // A shorter list can leave the old index past its end: level 4 with three new names becomes 2.
    setQualityLevel(quality_);
}

void RenderState::sceneUnloading(Engine&) {
    sunShadows_ = ShadowMode::Soft;
    postProcessing_ = true;
}
