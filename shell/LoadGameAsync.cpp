#include "shell/LoadGameAsync.h"

#include "platform/Engine.h"

void LoadGameAsync::onStart() { startRoutine(LoadYourAsyncScene()); }

std::shared_ptr<AsyncOperation> LoadGameAsync::startLoad() { return engine().loadSceneAsync(SceneName); }

Routine LoadGameAsync::LoadYourAsyncScene() {
    std::shared_ptr<AsyncOperation> load = startLoad();
    // An unknown scene has been reported by the engine; there is nothing to wait for.
    if (!load) co_return;
    while (!load->isDone()) {
        co_await Wait::frame();
        ++framesWaited_;
    }
    finished_ = true;
}
