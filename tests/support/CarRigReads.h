#pragma once
// What a hand-built car rig shows, read the same way by the garage and the car-look tests.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

/// The index of the one model shown; -1 for none, -2 for more than one.
inline int shownModel(const std::vector<Object*>& models) {
    int shown = -1;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
    return shown;
}

/// What hangs on a mount past this frame: a copy's rim mesh, or the name of an object the scene
/// put there.
inline std::vector<std::string> rimsOn(const Object& mount) {
    std::vector<std::string> out;
    for (Transform* c : mount.transform().children()) {
        if (!c->object().alive() || c->object().destroyPending()) continue;
        auto* r = c->object().getComponent<Renderer>();
        out.push_back(r ? r->mesh : c->object().name());
    }
    return out;
}
