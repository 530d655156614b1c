#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/json_row.h"
#include "data/loading/row_members.h"

// Which JSON values a column of each C++ type accepts, and how they convert. The tests use
// RapidJSON's classification of the parsed number, not its digits: 1.0 is a double and fails the
// int column, 2147483648 is no int but an unsigned and a 64-bit integer.
template <class T>
struct ColumnKind;

template <>
struct ColumnKind<int> {
    static constexpr std::string_view kWrongType = "Not Int";
    static bool accepts(const JsonRow& value) { return value.IsInt(); }
    static int convert(const JsonRow& value) { return value.GetInt(); }
};

template <>
struct ColumnKind<unsigned int> {
    static constexpr std::string_view kWrongType = "Not Uint";
    static bool accepts(const JsonRow& value) { return value.IsUint(); }
    static unsigned int convert(const JsonRow& value) { return value.GetUint(); }
};

template <>
struct ColumnKind<std::string> {
    static constexpr std::string_view kWrongType = "Not String";
    static bool accepts(const JsonRow& value) { return value.IsString(); }
    // A text ends at its first zero byte: whatever follows an escaped \u0000 is dropped. The search
    // stays within the parsed length, which the text is built from.
    static std::string convert(const JsonRow& value) {
        const char* text = value.GetString();
        return std::string(text, lengthToZero(text, value.GetStringLength()));
    }

private:
    // Most texts hold no zero: eight bytes are tested at once, inline, as a library search costs
    // more than the short texts of a row.
    static std::size_t lengthToZero(const char* text, std::size_t length) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        std::size_t at = 0;
        for (; at + 8 <= length; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text + at, sizeof word);
            if (((word - kOnes) & ~word & kHighs) != 0) break;
        }
        while (at < length && text[at] != '\0') ++at;
        return at;
    }
};

template <>
struct ColumnKind<float> {
    static constexpr std::string_view kWrongType = "Not Float";
    // A little inside the largest float, so narrowing an accepted double never overflows.
    static constexpr double kLimit = 3.4028234e38;
    static bool accepts(const JsonRow& value) {
        return value.IsInt() ||
               (value.IsDouble() && value.GetDouble() >= -kLimit && value.GetDouble() <= kLimit);
    }
    static float convert(const JsonRow& value) { return static_cast<float>(value.GetDouble()); }
};

template <>
struct ColumnKind<double> {
    static constexpr std::string_view kWrongType = "Not Double";
    static bool accepts(const JsonRow& value) { return value.IsDouble() || value.IsInt(); }
    static double convert(const JsonRow& value) { return value.GetDouble(); }
};

template <>
struct ColumnKind<bool> {
    static constexpr std::string_view kWrongType = "Not Bool";
    static bool accepts(const JsonRow& value) { return value.IsBool(); }
    static bool convert(const JsonRow& value) { return value.GetBool(); }
};

template <>
struct ColumnKind<long> {
    static constexpr std::string_view kWrongType = "Not Long";
    static bool accepts(const JsonRow& value) { return value.IsInt64(); }
    static long convert(const JsonRow& value) { return value.GetInt64(); }
};

template <>
struct ColumnKind<long long> {
    static constexpr std::string_view kWrongType = "Not Int64";
    static bool accepts(const JsonRow& value) { return value.IsInt64(); }
    static long long convert(const JsonRow& value) { return value.GetInt64(); }
};

// The member's value, or null when the row is no object or lacks the member.
inline const JsonRow* findColumn(const JsonRow& row, const char* key) { return RowMembers(row).find(key); }
