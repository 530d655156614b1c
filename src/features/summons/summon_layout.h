#pragma once
#include <string>

#include "platform/core/color.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

// What the summon popups share of their look.
namespace summon_layout {

inline constexpr float kPanelWidth = 724.0f;
inline constexpr float kPanelHeight = 1330.0f;
inline const platform::Color3B kTitle{63, 52, 41};
inline const platform::Color3B kLight{247, 245, 235};
inline const platform::Color3B kConditionText{202, 202, 202};
inline const platform::Color3B kPaperText{94, 72, 50};

// A language text used as a format, through the checked formatter.
template <class... Values>
std::string keyText(const char* key, const Values&... values) {
    return ZubUtils::format(Language::Lang(key).c_str(), values...);
}

}  // namespace summon_layout
