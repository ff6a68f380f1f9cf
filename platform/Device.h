#pragma once
#include <string>
#include <string_view>

#include "platform/Engine.h"

/// The device the game runs on. Everything it would do to the outside world is written as a
/// record instead (the driver prints it); nothing is ever handed to a shell or a browser.
/// The device's back key is the Escape key of Input.
class Device : public EngineSystem {
public:
    explicit Device(Engine& engine);

    /// Vibrates once: a `vibrate` record.
    void vibrate();
    /// Opens an outside address in the browser or store: an `open` record with the address
    /// exactly as given, whatever characters it holds. Nothing is run or fetched.
    void openUrl(std::string_view address);
    /// Asks the application to quit: a `quit` record the first time (the driver stops after the
    /// frame); later calls change nothing.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    /// The platform the game believes it runs on ("Android" unless the driver's --platform
    /// says otherwise); the game compares it with "Android" for the back key.
    const std::string& platformName() const { return platformName_; }
    void setPlatformName(std::string name) { platformName_ = std::move(name); }

private:
    Engine& engine_;
    std::string platformName_ = "Android";
    bool quitRequested_ = false;
};
