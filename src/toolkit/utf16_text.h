#pragma once
#include <string>
#include <string_view>

namespace toolkit {

// Label letters are numbered by UTF-16 unit, so positions in a label's text are UTF-16 indexes.
// A byte that is not part of well-formed UTF-8 becomes one U+FFFD, as the label's layout counts it.
std::u16string toUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace toolkit
