#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "toolkit/zub_utils.h"

// Text helpers of the request URL.
class WebHelper {
public:
    // The longest text format builds; a width or precision past it is cut there.
    static constexpr std::size_t kFormatLimit = std::size_t{1} << 20;

    WebHelper() = delete;

    // Every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex), the zero byte included.
    static std::string UrlEncode(const std::string& text);
    static std::string ToString(std::uint32_t value);

    // printf-style, checked as ZubUtils::format checks it. Starts with room for 255 bytes and
    // doubles the room until the whole text fits.
    template <typename... Args>
    static std::string format(const char* fmt, const Args&... args) {
        const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(args)...};
        return formatChecked(fmt, list);
    }
    // Equal byte for byte; a null text equals only another null.
    static bool Compare(const char* left, const char* right);

private:
    static std::string formatChecked(const char* fmt, std::span<const toolkit::FormatArg> args);
};
