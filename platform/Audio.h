#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Handle.h"

class AudioSource;

/// The audio service: the listener's master volume, the lengths of the clips, and the clock
/// of every audio source. Sound plays in real time: sources advance with the unscaled frame
/// time at the start of each frame, so a time scale of 0 does not stop music or effects.
/// The master volume scales what the listener hears; it is not part of the `sound` records.
class Audio : public EngineSystem {
public:
    /// The length of a clip whose length was never set.
    static constexpr double defaultClipSeconds = 1.0;

    explicit Audio(Engine& engine);

    /// Master (listener) volume in [0, 1]; values outside are clamped. 1 at start; holds across
    /// scene loads until set again.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    /// Sets the length of a clip in seconds (a scene builder or test sets the clips it uses);
    /// a length that is not above 0 is an error record and changes nothing.
    void setClipLength(std::string_view clip, double seconds);
    /// The clip's length; defaultClipSeconds when never set.
    double clipLength(std::string_view clip) const;

    /// AudioSource only: the sources that this service advances.
    void addSource(AudioSource& source);

    void beginFrame(Engine& engine) override;  // advances every playing source

private:
    Engine& engine_;
    float masterVolume_ = 1;
    std::map<std::string, double, std::less<>> clipLengths_;
    std::vector<Handle<AudioSource>> sources_;
    double lastUnscaledTime_ = 0;
};
