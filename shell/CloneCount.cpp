/*
 * Counts copies by object name, scanning the engine's object list afresh for each watched
 * template.
 */
#include "shell/CloneCount.h"

#include "platform/Engine.h"

int CloneCount::count(const std::string& templateName) const {
    // The match is exact, so a copy that has been renamed is not counted.
    const std::string clone = templateName + "(Clone)";
    int n = 0;
    for (const auto& o : engine().objects())
        if (o->alive() && !o->destroyPending() && o->name() == clone) ++n;
    return n;
}

void CloneCount::writeState(StateWriter& out) const {
    for (const std::string& name : templates) out.field("count." + name + "(Clone)", count(name));
}
