#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "net/frame/message.h"

// The one way a failure code becomes what the player reads: the message's known codes first, then
// the text of "common_1004" used as a format with the code.
struct ResultTexts {
    struct Report {
        ResultReport report = ResultReport::Toast;
        std::string title;  // empty for toasts
        std::string text;
    };

    ResultTexts() = delete;

    static Report reportOf(std::span<const ResultText> known, std::int32_t code,
                           const char* unknownKey = "common_1004");
    // The text of the key (by default "common_1004") formatted with the code. The format comes from
    // the downloaded language table: unless it takes exactly one integer, it is shown as it is, then
    // a space and the code.
    static std::string codeText(std::int32_t code, const char* key = "common_1004");
};
