#pragma once
#include <vector>

#include "platform/Component.h"

class Text;

/// The graphics mode button: SD (no sun shadows, post-processing volume hidden, effect objects
/// hidden, engine quality level 0, "SavedQuality" 1) or HD (hard sun shadows, volume shown,
/// effects shown, level 2, "SavedQuality" 0). Its first frame applies the stored mode (missing
/// reads as HD) to this scene's objects; the quality level is engine-wide and outlives the scene.
/// Operation (button target): "ToggleShadowsFunc".
class ToggleShadows : public Component {
public:
    ToggleShadows();

    static constexpr int SDQualityLevel = 0;
    static constexpr int HDQualityLevel = 2;

    /// The scene's sun, may be empty; its shadows are the render state's sun shadows.
    Handle<Object> Sun;
    /// Shows "SD" or "HD", the mode applied; set in the scene.
    Handle<::Text> Text;
    /// The post-processing volume, may be empty; shown, with post-processing on, in HD only.
    Handle<Object> PPVolume;
    /// Decorative effect objects: all shown in HD, all hidden in SD.
    std::vector<Handle<Object>> ParticleSystems;

    /// Switches to the other mode, in this order: the flag, the label, the sun's shadows, the
    /// volume, the effect objects, the quality level, the stored "SavedQuality".
    void ToggleShadowsFunc();

    /// True while HD is applied.
    bool hd() const { return Enabled; }

protected:
    /// Unless "SavedQuality" is 1, clears Enabled; then ToggleShadowsFunc: SD for 1, HD otherwise.
    void onStart() override;

private:
    bool Enabled = true;
};
