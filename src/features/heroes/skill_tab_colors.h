#pragma once
#include "platform/core/color.h"

// The skill tab's colours: row names, the cool-time and state lines; the skill's name, values and
// description; a skill not learned yet or an empty creature passive.
namespace skill_tab {

inline const platform::Color3B kLabelColor(187, 114, 61);
inline const platform::Color3B kTextColor(94, 72, 50);
inline const platform::Color3B kWarningColor(255, 106, 73);

}  // namespace skill_tab
