#pragma once
#include "platform/Engine.h"
#include "platform/ProcessWide.h"

/// For a service component of which one instance lives at a time (a sound manager, an
/// experience service): call first thing in its onCreate. When no instance of T is live, makes
/// `self` the live one (processWide::liveInstance<T>), keeps its object across scene loads when
/// `keepAcrossLoads`, and returns true. Otherwise removes `self`'s object and returns false: the
/// copy that a later scene brings takes no further part. The engine is locked while onCreate
/// runs, so the object goes once the build or frame is done, never under its own hook.
template <class T>
bool claimLiveInstance(T& self, bool keepAcrossLoads) {
    Handle<T>& live = processWide::liveInstance<T>;
    if (live) {
        self.engine().destroy(self.object());
        return false;
    }
    live = Handle<T>(&self);
    if (keepAcrossLoads) self.engine().keepAcrossLoads(self.object());
    return true;
}
