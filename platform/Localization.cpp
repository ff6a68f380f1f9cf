#include "platform/Localization.h"

Localization::Localization(Engine&) {}
