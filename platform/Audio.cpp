#include "platform/Audio.h"

Audio::Audio(Engine&) {}
