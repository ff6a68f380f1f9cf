#pragma once
#include "platform/Component.h"

/// The wipe button (operation "DeleteData"). It asks nothing itself: a confirmation is the
/// scene's panel in front of it.
class ResetSavedData : public Component {
public:
    ResetSavedData();

    /// Deletes every key of the store, progress and settings alike. Nothing else happens: no
    /// scene is reloaded, and the running components and services keep the values they hold and
    /// store them again when they next change them. The next launch is a first launch.
    void DeleteData();
};
