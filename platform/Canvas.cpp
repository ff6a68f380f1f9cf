/*
 * Looks up the main interface root by its tag.
 */
#include "platform/Canvas.h"

#include "platform/Engine.h"

Object* Canvas::findMain(const Engine& engine) { return engine.findWithTag(mainTag); }
