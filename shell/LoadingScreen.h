#pragma once
#include "platform/Component.h"

class Image;

/// A black cover over the first 2 seconds of scaled time of its scene: at its first frame it
/// paints the image of its own object opaque black and schedules EndLoading, which destroys the
/// cover's object (and everything under it). While time is frozen the cover stays.
class LoadingScreen : public Component {
public:
    LoadingScreen();

    static constexpr double CoverSeconds = 2;

    /// The image of the cover's own object, taken at the first frame (a value set before is
    /// replaced).
    Handle<Image> LoadImage;

    /// Destroys the cover's object. Only the scheduled call invokes it.
    void EndLoading();

protected:
    void onStart() override;
};
