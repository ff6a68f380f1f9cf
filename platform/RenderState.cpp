#include "platform/RenderState.h"

RenderState::RenderState(Engine&) {}
