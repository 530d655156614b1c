#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit {

// One printf argument that keeps its type, so each conversion can be checked against it.
// Integers keep their width after the default promotions (bool, char and short count as int).
// Text arguments are referred to, not copied: a FormatArg lives only for one format call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Text, Pointer };

    template <typename T>
    explicit FormatArg(const T& value) {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_enum_v<U>) {
            setInteger(static_cast<std::underlying_type_t<U>>(value));
        } else if constexpr (std::is_integral_v<U>) {
            setInteger(value);
        } else if constexpr (std::is_floating_point_v<U>) {
            kind_ = Kind::Floating;
            real_ = static_cast<long double>(value);
        } else if constexpr (std::is_array_v<U> &&
                             std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
            kind_ = Kind::Text;
            text_ = std::string_view(value, strnlen(value, std::extent_v<U>));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            kind_ = Kind::Text;
            nullText_ = value == nullptr;
            if (value != nullptr) text_ = value;
        } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
            kind_ = Kind::Text;
            text_ = value;
        } else if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>) {
            kind_ = Kind::Pointer;
            pointer_ = static_cast<const void*>(value);
        } else {
            static_assert(std::is_pointer_v<U>, "no printf conversion takes this argument type");
        }
    }

    Kind kind() const { return kind_; }
    bool isInteger() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    int integerBytes() const { return bytes_; }
    std::uint64_t integerBits() const { return bits_; }
    long double real() const { return real_; }
    std::string_view text() const { return text_; }
    bool isNullText() const { return nullText_; }
    const void* pointer() const { return pointer_; }

private:
    template <typename I>
    void setInteger(I value) {
        if constexpr (sizeof(I) < sizeof(int) || std::is_same_v<I, bool>) {
            kind_ = Kind::Signed;
            bytes_ = sizeof(int);
            bits_ = static_cast<std::uint64_t>(static_cast<int>(value));
        } else {
            kind_ = std::is_signed_v<I> ? Kind::Signed : Kind::Unsigned;
            bytes_ = sizeof(I);
            bits_ = static_cast<std::uint64_t>(value);
        }
    }

    Kind kind_ = Kind::Signed;
    int bytes_ = 0;
    std::uint64_t bits_ = 0;  // two's complement, sign-extended to 64 bits
    long double real_ = 0;
    std::string_view text_;
    bool nullText_ = false;
    const void* pointer_ = nullptr;
};

// Formats by the printf rules, but a conversion is carried out only when its argument exists
// and its type fits the conversion; otherwise the conversion stays in the text as written.
// Each conversion still takes its place in the argument list, so the ones after a mismatch
// read the arguments printf would have given them. %n never writes anything and stays as
// written. The result is cut at maxBytes. Formats may come from downloaded tables, so nothing
// here trusts the format to match the arguments. Keeps no state; safe from any thread.
std::string checkedFormat(std::string_view format, std::span<const FormatArg> args, std::size_t maxBytes);
// The same, for pages that hand numbers of one kind to texts that may want the other: an integer
// conversion given a floating value prints its integer part, a floating one given an integer
// prints it as a real number. A conversion without its argument, or whose argument is of no
// fitting kind, prints nothing, and such an argument is never read.
std::string convertingFormat(std::string_view format, std::span<const FormatArg> args, std::size_t maxBytes);
// Whether the format's conversions are exactly the arguments given, one each and each of a
// fitting type: a text that may serve as a key formed from them.
bool formatTakesExactly(std::string_view format, std::span<const FormatArg> args);

}  // namespace toolkit
