#pragma once
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// Numbers that untrusted bytes carry (a server reply, a table row, a stored file, a chat message)
// change kind or width only through here: a conversion out of range is undefined in C++, and the
// bytes may hold any value. A count or a time is clamped into range; an index or an enumeration is
// refused. Either way one log line names where the value came from and the field.

// Where a value came from: the message or table, and its field.
struct NumberSource {
    std::string_view where;
    std::string_view field;
};

namespace checked_number {

template <class T>
constexpr bool kNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Whether `value` converts to `To` exactly enough: an integer keeps its value, a float truncates
// toward zero into the range. NaN and the infinities fit no integer.
template <class To, class From>
constexpr bool fits(From value) {
    static_assert(kNumber<To> && kNumber<From>);
    if constexpr (std::is_floating_point_v<To>) {
        // Any integer converts to a float; a float only narrows when it exceeds the smaller range,
        // which gives an infinity rather than undefined behaviour but is still no real value.
        if constexpr (std::is_floating_point_v<From> && sizeof(From) > sizeof(To)) {
            return !std::isfinite(value) || (value >= -static_cast<From>(std::numeric_limits<To>::max()) &&
                                             value <= static_cast<From>(std::numeric_limits<To>::max()));
        }
        return true;
    } else if constexpr (std::is_integral_v<From>) {
        return std::in_range<To>(value);
    } else {
        if (!std::isfinite(value)) return false;
        // 2^digits is exact in any float kind, unlike the integer's maximum.
        const From above = std::ldexp(From{1}, std::numeric_limits<To>::digits);
        if constexpr (std::is_signed_v<To>)
            return value >= -above && value < above;
        else
            return value > From{-1} && value < above;
    }
}

// The nearest value of `To`: NaN gives 0.
template <class To, class From>
constexpr To clampedValue(From value) {
    if (fits<To>(value)) return static_cast<To>(value);
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) return To{};
    }
    return value < From{} ? std::numeric_limits<To>::lowest() : std::numeric_limits<To>::max();
}

// One warning line: "<where>: <field> <value> is out of range, <what>".
void report(NumberSource source, long double value, std::string_view what);

// An enumerator as the number it holds, any other number as itself.
template <class From>
constexpr auto numberOf(From value) {
    if constexpr (std::is_enum_v<From>)
        return static_cast<std::underlying_type_t<From>>(value);
    else
        return value;
}

}  // namespace checked_number

// A count, an amount, a level or a time: the nearest value of `To`, logged when it differs.
template <class To, class From>
To clampedNumber(From value, NumberSource source) {
    if constexpr (std::is_enum_v<From>) {
        return clampedNumber<To>(checked_number::numberOf(value), source);
    } else {
        if (checked_number::fits<To>(value)) return static_cast<To>(value);
        const To clamped = checked_number::clampedValue<To>(value);
        checked_number::report(source, static_cast<long double>(value), "clamped");
        return clamped;
    }
}

// An index, a key or a position: the value when `To` holds it, otherwise nothing, logged; the
// caller refuses the reply or the row.
template <class To, class From>
std::optional<To> exactNumber(From value, NumberSource source) {
    if constexpr (std::is_enum_v<From>) {
        return exactNumber<To>(checked_number::numberOf(value), source);
    } else {
        if (checked_number::fits<To>(value)) return static_cast<To>(value);
        checked_number::report(source, static_cast<long double>(value), "refused");
        return std::nullopt;
    }
}

// An enumeration whose values run from 0 to `last`: the enumerator, or nothing, logged.
template <class Enum, class From>
std::optional<Enum> checkedEnum(From value, Enum last, NumberSource source) {
    static_assert(std::is_enum_v<Enum>);
    if constexpr (std::is_enum_v<From>) {
        return checkedEnum(checked_number::numberOf(value), last, source);
    } else {
        using Underlying = std::underlying_type_t<Enum>;
        const bool inside = checked_number::fits<Underlying>(value) && value >= From{} &&
                            static_cast<Underlying>(value) <= static_cast<Underlying>(last);
        if (inside) return static_cast<Enum>(static_cast<Underlying>(value));
        checked_number::report(source, static_cast<long double>(value), "refused");
        return std::nullopt;
    }
}

// Tables write some counts as floats that the records keep as ints: truncated toward zero, a value
// beyond the int range clamped, NaN read as 0. Silent, as a setting read on every frame would
// otherwise log on every frame.
inline int truncatedInt(float value) { return checked_number::clampedValue<int>(value); }

// What is left of a limit once `used` is taken from it, both as replies give them: taken wide and
// clamped to int, so that counts at the ends of the range give an end rather than an overflow.
inline int countLeft(long long limit, long long used) { return checked_number::clampedValue<int>(limit - used); }

// A count a reply set, counted once more: it stays at int's end rather than overflow.
inline int oneMore(int count) { return checked_number::clampedValue<int>(static_cast<long long>(count) + 1); }
