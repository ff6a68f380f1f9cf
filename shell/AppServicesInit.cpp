/*
 * Starts one asynchronous dependency check at the first frame and sorts its result in a callback
 * into three outcomes: no status, a status other than Available, and success.
 */
#include "shell/AppServicesInit.h"

#include "platform/Engine.h"

void AppServicesInit::onStart() {
    Engine* engine = &this->engine();
    // The callback can run after this component is gone, so it captures a handle it can test, not
    // a raw pointer.
    Handle<AppServicesInit> self(this);
    engine->appServices().checkDependencies([engine, self](AppServices::CheckResult status) {
        if (!status) {
            engine->log("The app services dependency check failed without a status");
            return;
        }
        if (*status != DependencyStatus::Available) {
            engine->log(std::string("Could not resolve all app services dependencies: ") +
                        dependencyStatusName(*status));
            return;
        }
        // The component may have gone with its scene meanwhile: then there is nowhere to keep it.
        if (AppServicesInit* init = self.get()) init->app = engine->appServices().defaultInstance();
        engine->log("App services dependencies are installed");
    });
}
