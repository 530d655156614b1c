#pragma once
#include <string>

#include "platform/core/color.h"

// The texts and colours the upgrade popup's pages share.
namespace upgrade_texts {

inline const platform::Color3B kLight(247, 245, 235);
inline const platform::Color3B kWarning(255, 106, 73);
inline const platform::Color3B kOptionGreen(172, 244, 88);

// The key's text used as a format for the warning colour written "%03d%03d%03d".
std::string warning(const char* key);
// "common_316" and the chance in per cent, with as many decimals as a small chance needs.
std::string chance(float rate);
// The option text of a kind and a value.
std::string option(int kind, float value);

}  // namespace upgrade_texts
