#pragma once
#include <cstdint>
#include <string>

// Text helpers of the request URL.
class WebHelper {
public:
    WebHelper() = delete;

    // Every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex), the zero byte included.
    static std::string UrlEncode(const std::string& text);
    static std::string ToString(std::uint32_t value);
};
