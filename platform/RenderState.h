#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Material.h"

enum class ShadowMode { None, Hard, Soft };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
/// "None", "Hard", "Soft".
const char* shadowModeName(ShadowMode mode);
/// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation".
const char* screenOrientationName(ScreenOrientation orientation);

/// The render settings, kept as state since nothing is drawn: shared materials, the quality
/// level, the sun's shadows, the post-processing volume, the screen orientation and the
/// frame-rate target. Materials, quality, orientation and frame-rate target are engine-wide and
/// hold across scene loads; the sun and the post-processing volume belong to the scene, so they
/// return to their defaults (soft shadows, post-processing on) when a scene unloads and each
/// scene builder sets its own.
class RenderState : public EngineSystem {
public:
    explicit RenderState(Engine& engine);

    /// The shared material of that name, created on first use; `initialise` runs only then
    /// (a scene builder sets the material's starting properties there, so a later load of the
    /// scene does not undo what the game wrote). The reference stays valid for the engine's life.
    Material& material(std::string_view name, const std::function<void(Material&)>& initialise = {});
    /// The material of that name, or nullptr when none was created.
    Material* findMaterial(std::string_view name);

    /// Quality level: an index into qualityNames(), clamped to it. Starts at the highest.
    int qualityLevel() const { return quality_; }
    void setQualityLevel(int level);
    /// The names of the levels, lowest first (["Low", "Medium", "High"] unless set); setting
    /// them clamps the level to the new list. An empty list is an error record and is ignored.
    const std::vector<std::string>& qualityNames() const { return qualityNames_; }
    void setQualityNames(std::vector<std::string> names);

    /// The shadows that the scene's sun casts.
    ShadowMode sunShadows() const { return sunShadows_; }
    void setSunShadows(ShadowMode mode) { sunShadows_ = mode; }
    /// Whether the scene's post-processing volume is on.
    bool postProcessing() const { return postProcessing_; }
    void setPostProcessing(bool on) { postProcessing_ = on; }

    /// Screen orientation; Portrait at start (the screen is 1080x1920).
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    /// Frames per second the game asks for; -1 (the platform's default) at start. The driver's
    /// frame rate is its own --fps; this is state only.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    void sceneUnloading(Engine& engine) override;  // the scene's sun and volume go with it

private:
    Engine& engine_;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
    std::vector<std::string> qualityNames_{"Low", "Medium", "High"};
    int quality_ = 2;
    ShadowMode sunShadows_ = ShadowMode::Soft;
    bool postProcessing_ = true;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    int targetFrameRate_ = -1;
};
