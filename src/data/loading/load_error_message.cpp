#include "data/loading/load_error_message.h"

#include <charconv>
#include <utility>

namespace {

void appendNumber(std::string& out, std::int32_t number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

}  // namespace

void LoadErrorMessage::assign(std::string text) {
    message = std::move(text);
    notFound = false;
}

// Written over the message in place rather than through the formatter: rows without an optional
// column write these messages once a row, which made formatting a measurable part of a table load.
void LoadErrorMessage::assignRow(std::int32_t rowNumber, std::string_view key, std::string_view failure,
                                 std::int32_t version) {
    message.assign(1, '[');
    appendNumber(message, rowNumber);
    message.append("][").append(key).append("] is ").append(failure).append(", version ");
    appendNumber(message, version);
    notFound = false;
}

void LoadErrorMessage::assignNotFound(std::string_view key, std::int32_t version) {
    if (holdsNotFound(key, version)) return;
    message.assign(1, '[');
    message.append(key).append("] is Not Found, version ");
    appendNumber(message, version);
    notFound = true;
    notFoundKeySize = key.size();
    notFoundVersion = version;
}
