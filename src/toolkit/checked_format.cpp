/*
 * Reads printf-style formats itself and hands snprintf one checked conversion at a time, with a
 * value of the type its directive names. walkFormat is the shared loop: it copies plain text, has
 * parseConversion read what follows a '%', and passes the result to a callback that picks the
 * argument and calls render. checkedFormat and convertingFormat share the callback in formatWith
 * and differ only in how they treat a mismatch, while formatFromLists draws its numbers from two
 * lists. formatTakesExactly runs a loop of its own that tests the arguments and builds no text.
 */
#include "toolkit/checked_format.h"
#include "toolkit/list_format.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

namespace toolkit {
namespace {

struct Conversion {
    std::string flags;
    bool starWidth = false;
    bool starPrecision = false;
    // Here and for the precision, -1 means not given, which is not the same as 0: "%.0f" asks for
    // no decimals, "%f" for the default. A star leaves -1 until formatWith reads the number from
    // the arguments.
    int width = -1;
    int precision = -1;
    std::string length;
    char type = 0;
    std::size_t end = 0;  // index just past the conversion in the format
};

// A leading zero is a flag and not part of the width, so "%05d" parses as flag 0 and width 5.
bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }

// Saturates so that a format such as "%99999999999d" cannot overflow the parse.
int readNumber(std::string_view format, std::size_t& i) {
    long long value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Clamping after each digit keeps value * 10 well within long long. The remaining digits
        // are still consumed, so i ends just past the number.
        value = std::min<long long>(value * 10 + (format[i] - '0'), INT_MAX);
        ++i;
    }
    return static_cast<int>(value);
}

// Parses the conversion starting at the '%' at position start; nullopt when the text there is
// not a conversion this formatter knows (positional arguments included).
std::optional<Conversion> parseConversion(std::string_view format, std::size_t start) {
    Conversion c;
    std::size_t i = start + 1;
    while (i < format.size() && isFlag(format[i])) c.flags += format[i++];
    if (i < format.size() && format[i] == '*') {
        c.starWidth = true;
        ++i;
    } else {
        if (i < format.size() && format[i] >= '0' && format[i] <= '9') c.width = readNumber(format, i);
    }
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (i < format.size() && format[i] == '*') {
            c.starPrecision = true;
            ++i;
        } else {
            // A dot without digits reads as precision 0, as in printf.
            c.precision = readNumber(format, i);
        }
    }
    // "hh" and "ll" must stand before "h" and "l". With "h" first, "%hhd" would match it, take the
    // second h for the type and be rejected.
    static constexpr std::string_view kLengths[] = {"hh", "ll", "h", "l", "j", "z", "t", "q", "L"};
    for (std::string_view length : kLengths) {
        // i may equal format.size() here; substr then gives an empty view, which matches no
        // length.
        if (format.substr(i, length.size()) == length) {
            c.length = length;
            i += length.size();
            break;
        }
    }
    if (i >= format.size()) return std::nullopt;
    c.type = format[i];
    // 'n' is accepted here so that it is handled as one whole conversion; the callers then refuse
    // to carry it out.
    if (std::string_view("diouxXcspfFeEgGaAn").find(c.type) == std::string_view::npos) return std::nullopt;
    c.end = i + 1;
    return c;
}

bool isIntegerConversion(char type) {
    return std::string_view("diouxX").find(type) != std::string_view::npos;
}
bool isFloatingConversion(char type) {
    return std::string_view("fFeEgGaA").find(type) != std::string_view::npos;
}

// Tests the kind of the argument, not its width or sign. That is enough because render widens
// integers itself, so "%d" prints a 64-bit argument whole.
bool argumentFits(const Conversion& c, const FormatArg& arg) {
    if (isIntegerConversion(c.type)) return arg.isInteger() && c.length != "L";
    if (isFloatingConversion(c.type)) {
        return arg.kind() == FormatArg::Kind::Floating &&
               (c.length.empty() || c.length == "l" || c.length == "L");
    }
    if (!c.length.empty()) return false;  // wide characters and strings are not supported
    switch (c.type) {
        case 'c':
            return arg.isInteger();
        case 's':
            return arg.kind() == FormatArg::Kind::Text;
        case 'p':
            return arg.kind() == FormatArg::Kind::Pointer;
        default:
            return false;
    }
}

// The argument's value at a width in bytes: sign- or zero-extended from that width.
long long signedAt(std::uint64_t bits, int bytes) {
    if (bytes >= 8) return static_cast<long long>(bits);
    // Moves the sign bit of the narrow value up to bit 63, then the right shift copies it back
    // down: the single byte 0xFF is shifted by 56 and comes out as -1.
    const int shift = 64 - 8 * bytes;
    return static_cast<long long>(bits << shift) >> shift;
}

unsigned long long unsignedAt(std::uint64_t bits, int bytes) {
    // Eight bytes need this branch, because shifting a 64-bit value by 64 is undefined.
    if (bytes >= 8) return bits;
    return bits & ((std::uint64_t{1} << (8 * bytes)) - 1);
}

// Reads a star width or precision. Values are clamped, not truncated: 5000000000 gives INT_MAX and
// not its low 32 bits, 705032704. Unsigned values are limited before the cast to long long, which
// could otherwise make a huge one negative.
int intOf(const FormatArg& arg) {
    const long long value = arg.kind() == FormatArg::Kind::Signed
                                ? signedAt(arg.integerBits(), arg.integerBytes())
                                : static_cast<long long>(std::min<unsigned long long>(
                                      unsignedAt(arg.integerBits(), arg.integerBytes()), INT_MAX));
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Applies the width for %c and %s, which do not go through snprintf. The width counts bytes, and
// '-' is the only flag that matters here.
std::string padded(std::string_view body, const Conversion& c) {
    const std::size_t width = c.width > 0 ? static_cast<std::size_t>(c.width) : 0;
    if (body.size() >= width) return std::string(body);
    const std::string fill(width - body.size(), ' ');
    return c.flags.find('-') != std::string::npos ? std::string(body) + fill : fill + std::string(body);
}

// Calls snprintf once without a buffer to learn the length, then again to fill a string of that
// size; the extra byte is the string's own terminator. T must be the type the directive names. An
// error or an empty output gives an empty string.
template <typename T>
std::string printed(const std::string& directive, T value) {
    const int size = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, directive.c_str(), value);
    return out;
}

// The directive handed to snprintf holds only what was validated above, with the widths resolved.
std::string numericDirective(const Conversion& c, std::string_view length) {
    std::string directive = "%" + c.flags;
    if (c.width >= 0) directive += std::to_string(c.width);
    if (c.precision >= 0) directive += "." + std::to_string(c.precision);
    // The length comes from render and not from c.length, since it must describe the type that is
    // really passed.
    directive += length;
    directive += c.type;
    return directive;
}

std::string render(const Conversion& c, const FormatArg& arg) {
    if (isIntegerConversion(c.type)) {
        int bytes = arg.integerBytes();
        // These two lengths narrow the value as printf does: 300 under "%hhd" prints 44. With
        // other lengths the argument's own width decides.
        if (c.length == "hh") bytes = 1;
        if (c.length == "h") bytes = 2;
        const std::string directive = numericDirective(c, "ll");
        if (c.type == 'd' || c.type == 'i') return printed(directive, signedAt(arg.integerBits(), bytes));
        // Zero-extending from the argument's width keeps a four-byte -1 under "%x" at ffffffff
        // instead of sixteen digits.
        return printed(directive, unsignedAt(arg.integerBits(), bytes));
    }
    if (isFloatingConversion(c.type)) {
        if (c.length == "L") return printed(numericDirective(c, "L"), arg.real());
        // Without "L" the directive reads a double, so the stored long double must be converted
        // before the call.
        return printed(numericDirective(c, ""), static_cast<double>(arg.real()));
    }
    switch (c.type) {
        case 'c':
            return padded(std::string(1, static_cast<char>(arg.integerBits())), c);
        case 's': {
            std::string_view text = arg.isNullText() ? std::string_view("(null)") : arg.text();
            // The text is cut before it is padded, so "%5.2s" of "abc" gives three spaces and
            // "ab".
            if (c.precision >= 0) text = text.substr(0, static_cast<std::size_t>(c.precision));
            return padded(text, c);
        }
        default:
            // Only 'p' gets here, as the callers turn 'n' away before rendering.
            return printed(numericDirective(c, ""), arg.pointer());
    }
}

// Copies the format's plain text, "%%" as "%" and a '%' that starts no known conversion as it
// stands; each conversion goes to `convert` with the text it was written as, to append its output.
// Stops once the output reaches maxBytes, and cuts it there.
template <typename Convert>
std::string walkFormat(std::string_view format, std::size_t maxBytes, Convert convert) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size() && out.size() < maxBytes) {
        if (format[i] != '%') {
            const std::size_t percent = std::min(format.find('%', i), format.size());
            out.append(format.substr(i, percent - i));
            i = percent;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        std::optional<Conversion> parsed = parseConversion(format, i);
        if (!parsed) {
            // Only the '%' is copied and reading resumes right after it, so in "%y%d" the "%d" is
            // still carried out.
            out += '%';
            ++i;
            continue;
        }
        Conversion c = *parsed;
        const std::string_view written = format.substr(i, c.end - i);
        i = c.end;
        convert(c, written, out);
    }
    // The loop tests the size only between pieces, so the last one may have gone past the limit.
    if (out.size() > maxBytes) out.resize(maxBytes);
    return out;
}

// What an argument of the other numeric kind becomes for a conversion; nullopt when it cannot.
std::optional<FormatArg> convertedFor(const Conversion& c, const FormatArg& arg) {
    if (isIntegerConversion(c.type) && arg.kind() == FormatArg::Kind::Floating && c.length != "L") {
        const long double real = arg.real();
        if (real != real) return FormatArg(0LL);  // NaN has no integer part
        const long double clamped = std::clamp<long double>(real, static_cast<long double>(LLONG_MIN),
                                                            static_cast<long double>(LLONG_MAX));
        // The cast drops the fraction toward zero: 2.9 prints as 2 and -2.9 as -2.
        return FormatArg(static_cast<long long>(clamped));
    }
    if (isFloatingConversion(c.type) && arg.isInteger() && (c.length.empty() || c.length == "l")) {
        const long double value = arg.kind() == FormatArg::Kind::Signed
                                      ? static_cast<long double>(signedAt(arg.integerBits(), arg.integerBytes()))
                                      : static_cast<long double>(unsignedAt(arg.integerBits(), arg.integerBytes()));
        return FormatArg(static_cast<double>(value));
    }
    return std::nullopt;
}

// How formatWith treats a conversion whose argument does not fit. KeepWritten leaves its text in
// place; Convert tries convertedFor and drops the conversion if that fails too.
enum class OnMismatch { KeepWritten, Convert };

std::string formatWith(std::string_view format, std::span<const FormatArg> args, std::size_t maxBytes,
                       OnMismatch mismatch) {
    // Widths and precisions beyond the cut could only produce text that is cut away.
    const int cap = static_cast<int>(std::min<std::size_t>(maxBytes, INT_MAX));
    std::size_t next = 0;
    std::string result = walkFormat(format, maxBytes, [&](Conversion c, std::string_view written, std::string& out) {
        // Stars take their arguments ahead of the value, so "%*.*f" needs three: width, precision
        // and number.
        const std::size_t needed = (c.starWidth ? 1 : 0) + (c.starPrecision ? 1 : 0) + 1;
        const std::size_t first = next;
        // Advanced before any check, since the early return below would otherwise leave next
        // behind. It stops at args.size(), from where later conversions find no argument.
        next = std::min(next + needed, args.size());
        bool usable = c.type != 'n' && first + needed <= args.size();
        std::size_t at = first;
        if (usable && c.starWidth) {
            const FormatArg& w = args[at++];
            usable = w.isInteger();
            if (usable) {
                const int width = intOf(w);
                // As in printf, a negative star width means left alignment: -8 becomes the '-'
                // flag and width 8. INT_MIN has no positive counterpart in an int, so it becomes
                // INT_MAX.
                if (width < 0) c.flags += '-';
                c.width = width == INT_MIN ? INT_MAX : (width < 0 ? -width : width);
            }
        }
        if (usable && c.starPrecision) {
            const FormatArg& p = args[at++];
            usable = p.isInteger();
            // Negative precisions become -1, which counts as none given, as in printf.
            if (usable) c.precision = std::max(intOf(p), -1);
        }
        std::optional<FormatArg> converted;
        // By now at has moved past the star arguments and points to the value itself.
        if (usable && !argumentFits(c, args[at])) {
            if (mismatch == OnMismatch::Convert) converted = convertedFor(c, args[at]);
            usable = converted.has_value();
        }
        if (!usable) {
            if (mismatch == OnMismatch::KeepWritten) out.append(written);
            return;
        }
        // The cap is never negative, so a width or precision of -1 stays -1 and still counts as
        // not given.
        c.width = std::min(c.width, cap);
        c.precision = std::min(c.precision, cap);
        out += render(c, converted ? *converted : args[at]);
    });
    // A formatted NUL character ends the text, as it would end a C buffer.
    const std::size_t nul = result.find('\0');
    if (nul != std::string::npos) result.resize(nul);
    return result;
}

}  // namespace

std::string checkedFormat(std::string_view format, std::span<const FormatArg> args, std::size_t maxBytes) {
    return formatWith(format, args, maxBytes, OnMismatch::KeepWritten);
}

std::string convertingFormat(std::string_view format, std::span<const FormatArg> args, std::size_t maxBytes) {
    return formatWith(format, args, maxBytes, OnMismatch::Convert);
}

}  // namespace toolkit

namespace toolkit {

// Uses the same parsing and fitting test as checkedFormat, so true means that call would find a
// usable argument for each conversion. "%d_%s" passes with an integer followed by a text, and
// fails with the two swapped.
bool formatTakesExactly(std::string_view format, std::span<const FormatArg> args) {
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            i += 2;
            continue;
        }
        const std::optional<Conversion> parsed = parseConversion(format, i);
        if (!parsed) {
            // A '%' that starts no conversion is plain text and uses up no argument.
            ++i;
            continue;
        }
        // Star widths and %n take arguments no caller of this test means to give.
        if (parsed->starWidth || parsed->starPrecision || parsed->type == 'n') return false;
        if (used >= args.size() || !argumentFits(*parsed, args[used])) return false;
        ++used;
        i = parsed->end;
    }
    // Leftover arguments also fail the test, so a format without conversions passes only with an
    // empty list.
    return used == args.size();
}

}  // namespace toolkit

namespace toolkit {

// Each list has its own position, so "%d %f %d" takes integers[0], floats[0] and integers[1]; how
// the two kinds are mixed in the format does not matter to the caller.
std::string formatFromLists(std::string_view format, std::span<const double> floats,
                            std::span<const long long> integers, std::size_t maxBytes) {
    const int cap = static_cast<int>(std::min<std::size_t>(maxBytes, INT_MAX));
    std::size_t nextFloat = 0;
    std::size_t nextInteger = 0;
    return walkFormat(format, maxBytes, [&](Conversion c, std::string_view written, std::string& out) {
        const bool floating = isFloatingConversion(c.type) && (c.length.empty() || c.length == "l");
        const bool integer = isIntegerConversion(c.type) && c.length != "L";
        // Conversions that neither list can serve stay as written and use up no number.
        if (c.starWidth || c.starPrecision || (!floating && !integer)) {
            out.append(written);
            return;
        }
        c.width = std::min(c.width, cap);
        c.precision = std::min(c.precision, cap);
        if (floating && nextFloat < floats.size()) {
            out += render(c, FormatArg(floats[nextFloat++]));
        } else if (integer && nextInteger < integers.size()) {
            out += render(c, FormatArg(integers[nextInteger++]));
        } else {
            // When the list has run out, a bare 0 is printed without width or precision, so "%5d"
            // yields a single character.
            out += '0';
        }
    });
}

}  // namespace toolkit
