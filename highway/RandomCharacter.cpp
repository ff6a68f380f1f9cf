#include "highway/RandomCharacter.h"

#include "platform/Engine.h"

void RandomCharacter::onStart() {
    // An empty list is a scene fault: the figure stays as it is rather than reading past the list.
    if (Characters.empty()) {
        engine().log("RandomCharacter: " + object().path() + " has no Characters");
        return;
    }
    int k = engine().random().range(0, int(Characters.size()));
    const Handle<Object>& pick = Characters[size_t(k)];
    if (require(pick, "RandomCharacter: the chosen character")) pick->setActive(true);
}
