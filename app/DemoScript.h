#pragma once
#include <string>

/// The script `taxi` plays when it is given none.
std::string demoScript();
