#pragma once
#include <string>

/// The shortest text that reads back as the same float: 0.4f gives "0.4", 1.0f "1",
/// 100000.0f "100000", 1e-7f "1e-07". Plain notation for magnitudes from 1e-4 up to 1e9,
/// exponent notation outside; -0 prints as "0", and inf and nan as "inf", "-inf", "nan".
std::string formatFloat(float value);
/// The same for doubles, with plain notation up to 1e16.
std::string formatDouble(double value);
