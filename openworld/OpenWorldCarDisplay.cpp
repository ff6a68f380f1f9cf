/*
 * Looks at the store once, at start, so a key that changes later leaves the car on show until
 * then.
 */
#include "openworld/OpenWorldCarDisplay.h"

#include "platform/Engine.h"

void OpenWorldCarDisplay::onStart() {
    if (engine().store().getInt(SaveKeyName) != 0 && Self) engine().destroy(*Self);
}
