/*
 * Binds one button operation to a wipe of the whole store.
 */
#include "shell/ResetSavedData.h"

#include "platform/Engine.h"

ResetSavedData::ResetSavedData() {
    operation("DeleteData", [this] { DeleteData(); });
}

void ResetSavedData::DeleteData() { engine().store().deleteAll(); }
