#pragma once
#include "platform/AppServices.h"
#include "platform/Component.h"

/// Asks the app-services SDK to check its dependencies at its first frame and logs the outcome
/// when the SDK reports it (a frame later, on the main thread). Nothing waits for it and nothing
/// depends on it. Log lines: "App services dependencies are installed" (and `app` is the SDK's
/// default instance), "Could not resolve all app services dependencies: <status>" for any other
/// status, "The app services dependency check failed without a status" when it ends without one.
/// A result that arrives after the component has gone is still logged.
class AppServicesInit : public Component {
public:
    /// Empty until the check succeeds, then the SDK's default app instance.
    AppInstance* app = nullptr;

protected:
    void onStart() override;  // starts the check
};
