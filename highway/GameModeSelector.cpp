/*
 * Keeps the mode choice in step across the OpenWorldMode flag, the stored integer and the plate
 * colours. At start the flag is read from the store; a choice runs the other way, from flag to
 * store. Both paths then recolour the plates from the flag, so it must be set first.
 */
#include "highway/GameModeSelector.h"

#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace {

constexpr const char* kModeKey = "GameModeSelectOpenW";

Color toColor(GameModeSelector::Color8 c) {
    return {float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(c.a) / 255.0f};
}

}  // namespace

void GameModeSelector::onCreate() {
    operation("SelectOpenWorld", [this] { SelectOpenWorld(); });
    operation("SelectInfiniteHighway", [this] { SelectInfiniteHighway(); });
}

void GameModeSelector::onStart() {
    Store& store = engine().store();
    // A stored 0 is a valid choice, so the key's presence, not its value, decides whether the
    // default is written.
    if (!store.hasKey(kModeKey)) store.setInt(kModeKey, 1);
    OpenWorldMode = store.getInt(kModeKey) != 0;
    toggleGameModeSelect();
}

void GameModeSelector::SelectOpenWorld() {
    OpenWorldMode = true;
    engine().store().setInt(kModeKey, 1);
    toggleGameModeSelect();
}

void GameModeSelector::SelectInfiniteHighway() {
    OpenWorldMode = false;
    engine().store().setInt(kModeKey, 0);
    toggleGameModeSelect();
    SelectInfintyRun.invoke();
}

void GameModeSelector::toggleGameModeSelect() {
    const Color active = toColor(ActiveColor), inactive = toColor(InactiveColor);
    if (OWplate) OWplate->color = OpenWorldMode ? active : inactive;
    if (Highwayplate) Highwayplate->color = OpenWorldMode ? inactive : active;
}

void GameModeSelector::writeState(StateWriter& out) const {
    out.field("mode", OpenWorldMode ? "open_world" : "highway");
}
