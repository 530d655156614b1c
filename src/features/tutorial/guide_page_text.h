#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "features/tutorial/guide_popup.h"
#include "toolkit/checked_format.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace guide_text {

// A page's language text filled with numbers. The downloaded text may want another kind of number
// than the page gives, or fewer: the number is converted to the kind the text asks for, and a
// placeholder without a fitting argument prints nothing.
template <typename... Args>
std::string filled(const std::string& key, const Args&... args) {
    const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(args)...};
    return toolkit::convertingFormat(Language::Lang(key.c_str()), list, ZubUtils::kFormatLimit);
}

using Rows = std::vector<GuidePopup::SheetRow>;

// Rows of language texts; a key marked true is a heading.
inline Rows keyed(std::initializer_list<std::pair<const char*, bool>> keys) {
    Rows rows;
    for (const auto& [key, heading] : keys) rows.push_back({Language::Lang(key), heading});
    return rows;
}

}  // namespace guide_text
