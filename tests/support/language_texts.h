#pragma once
#include "toolkit/language.h"

namespace testing_support {

// The current texts by key, for a test to add its own to before it puts them back whole with
// Language::SetTextTable.
inline Language::TextTable currentTexts() {
    Language::TextTable texts;
    for (const auto& [key, entry] : Language::GetLanguageMap()) texts[key] = entry->getText();
    return texts;
}

}  // namespace testing_support
