#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>
#include <locale>
#include <sstream>

#include "toolkit/zub_utils.h"

namespace {

template <typename T>
std::string streamed(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// As stream extraction reads it: leading blanks skipped, one sign, digits up to the first
// non-digit; an out-of-range value gives the type's nearest limit, text without digits 0. Read
// without a stream, as the tables read numbers out of texts of every row.
template <typename T>
T extracted(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && (*at == ' ' || (*at >= '\t' && *at <= '\r'))) ++at;
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+')) ++at;
    if (at == end || *at < '0' || *at > '9') return 0;
    // A minus sign is read with the digits, so that the type's minimum is reached.
    const char* const first = negative ? at - 1 : at;
    while (at < end && *at >= '0' && *at <= '9') ++at;
    T value = 0;
    const auto read = std::from_chars(first, at, value);
    if (read.ec == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return value;
}

}  // namespace

template <>
std::string ZubUtils::toString<int>(int value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<unsigned int>(unsigned int value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<long>(long value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<long long>(long long value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<unsigned long>(unsigned long value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<float>(float value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<double>(double value) {
    return streamed(value);
}
template <>
std::string ZubUtils::toString<std::string>(std::string value) {
    return value;
}
template <>
std::string ZubUtils::toString<const char*>(const char* value) {
    return value != nullptr ? std::string(value) : std::string();
}

template <>
std::string ZubUtils::toString<GameWeb::Document::Protocol::Definition::E_SlotType>(
    GameWeb::Document::Protocol::Definition::E_SlotType value) {
    // Widened first: a one-byte number would be streamed as a character.
    return streamed(static_cast<unsigned int>(value));
}

int ZubUtils::toInt(std::string_view text) { return extracted<int>(text); }

long long ZubUtils::toLongLong(std::string_view text) { return extracted<long long>(text); }

std::string ZubUtils::addCommaToString(std::string& text, int groupSize, char separator) {
    // A group size below 1 would never move the insertion point towards the start.
    if (groupSize < 1) return text;
    // An existing ',' marks the end of the integer part, whatever separator is asked for.
    const std::size_t comma = text.find(',');
    long long point = static_cast<long long>(comma != std::string::npos ? comma : text.size()) - groupSize;
    while (point > 0) {
        text.insert(static_cast<std::size_t>(point), 1, separator);
        point -= groupSize;
    }
    return text;
}

std::string ZubUtils::convertNumberToShort(std::string& text, bool /*flag*/) {
    // Digits are cut, never rounded: 1999 reads 1.9K.
    if (text.size() >= 7) {
        text.erase(text.size() - 5);
        text.insert(text.size() - 1, 1, '.');
        text += 'M';
    } else if (text.size() >= 4) {
        text.erase(text.size() - 2);
        text.insert(text.size() - 1, 1, '.');
        text += 'K';
    }
    return text;
}

std::string ZubUtils::doubleToString(double value) {
    // printf rounds to the nearest whole number with exact halves to even (2.5 reads 2). The
    // largest double needs 309 digits.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}
