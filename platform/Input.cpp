#include "platform/Input.h"

Input::Input(Engine&) {}
