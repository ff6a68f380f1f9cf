#pragma once
#include <memory>

#include "platform/Component.h"

/// The launch scene's loader: at its first frame it starts loading "Game_Scene" in the
/// background, in the mode that replaces every loaded scene once the new one is activated, and
/// checks once per frame until the load is done. The highway scene then replaces the launch scene
/// together with the loader. It leaves the time scale as it is.
class LoadGameAsync : public Component {
public:
    static constexpr const char* SceneName = "Game_Scene";

    /// Frames the routine has waited for the load so far (0 when it was done at the first test).
    int framesWaited() const { return framesWaited_; }
    /// True once the routine has seen the load done.
    bool finished() const { return finished_; }

protected:
    void onStart() override;  // starts LoadYourAsyncScene
    /// Starts the load; the engine's background load of "Game_Scene" (nullptr for a build list
    /// without it). A test may stand in another operation.
    virtual std::shared_ptr<AsyncOperation> startLoad();

private:
    Routine LoadYourAsyncScene();
    int framesWaited_ = 0;
    bool finished_ = false;
};
