/*
 * Puts a result code into a localized text. The text serves as a format when it takes exactly one
 * integer; otherwise the code is appended after a space, so both "Error %d" and "Error" give
 * "Error 108" for 108.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "net/messages/frame/result_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Whether the format's conversions are exactly one integer one ("%%" is no conversion).
bool takesOneInteger(std::string_view format) {
    int integers = 0;
    int others = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') continue;
        ++at;
        if (at < format.size() && format[at] == '%') continue;
        // Skips flags, width, precision and length, so "%05d" is judged by its d.
        while (at < format.size() && std::string_view("-+ #0123456789.hlLqjzt").find(format[at]) !=
                                         std::string_view::npos)
            ++at;
        if (at < format.size() && std::string_view("diu").find(format[at]) != std::string_view::npos) {
            ++integers;
        } else {
            // A lone "%" at the end also lands here, which sends "100%" to the appending branch.
            ++others;
        }
    }
    return integers == 1 && others == 0;
}

}  // namespace

std::string ResultTexts::codeText(std::int32_t code, const char* key) {
    const std::string format = Language::Lang(key);
    if (takesOneInteger(format)) return ZubUtils::format(format.c_str(), code);
    return format + " " + std::to_string(code);
}
