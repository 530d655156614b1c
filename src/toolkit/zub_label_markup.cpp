/*
 * Removes colour and link tags from a label's text and records what they meant for the letters
 * that remain. stripSymbols walks the text and hands each '[' to parseSymbol, which either steps
 * over a tag, changing markupColor and linkActive, or leaves the position alone so that the
 * bracket stays as an ordinary letter. Each letter kept then stores the current colour in
 * letterColors and, inside a link, its index in linkLetters.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "toolkit/zub_label.h"

namespace ZubNode {
namespace {

using platform::Color3B;

// Bytes that follow a lead byte, by the lead byte's high bits; the walk never checks that they
// really are continuation bytes.
std::size_t continuationBytes(unsigned char lead) {
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    if (lead < 0xFE) return 5;
    return lead == 0xFE ? 6 : 7;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlnum(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Up to `length` characters from `start`, fewer at the end of the text.
std::string field(const std::string& text, std::size_t start, std::size_t length) {
    if (start >= text.size()) return {};
    return text.substr(start, length);
}

// strtol stops at the first character that is no digit, so a field without a number gives 0; "300"
// wraps to 44.
std::uint8_t decimalComponent(const std::string& text, std::size_t start) {
    const std::string digits = field(text, start, 3);
    // Blanks and a sign may lead; "999" keeps its lowest byte, as the colour always did.
    return static_cast<std::uint8_t>(std::strtol(digits.c_str(), nullptr, 10));
}

std::uint8_t hexComponent(const std::string& text, std::size_t start) {
    const std::string digits = field(text, start, 2);
    // Stays 0 when the pair does not begin with a hex digit: "GG" gives 0 and "1G" gives 1. This
    // matters because parseSymbol lets any ASCII letter through.
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string ZubLabel::stripSymbols(std::string text) {
    linkActive = {};
    for (auto& letters : linkLetters) letters.clear();
    int count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] == '[') {
            std::size_t end = position;
            if (parseSymbol(text, end)) {
                // The position stays put after the erase, so a tag right behind this one is parsed
                // next.
                text.erase(position, end - position);
                continue;
            }
        }
        const std::size_t skip = continuationBytes(static_cast<unsigned char>(text[position]));
        // A character cut off at the end of the text cannot carry the position past it.
        position += 1 + std::min(skip, text.size() - position - 1);
        letterColors.push_back(markupColor);
        for (int group = 0; group < kLinkGroups; ++group) {
            if (linkActive[group]) {
                linkLetters[group].push_back(count);
                break;
            }
        }
        ++count;
    }
    return text;
}

bool ZubLabel::parseSymbol(const std::string& text, std::size_t& position) {
    if (position >= text.size() || text[position] != '[') return false;
    const std::size_t size = text.size() - position;
    if (size < 3) return false;
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[position + i]); };
    if (at(1) & 0x80) return false;

    // Only "[-]" closes links; the colour tags below leave them open.
    if (at(1) == '-' && at(2) == ']') {
        markupColor = getColor();
        linkActive = {};
        position += 3;
        return true;
    }
    // The 15-byte link form: "[cb2:255128000]" opens group 1 and sets the colour 255, 128, 0. The
    // byte at 4 may be anything, and a byte at 3 outside '1' to '3' sets only the colour.
    if (size >= 15 && at(14) == ']' && (at(1) == 'c' || at(1) == 'C') && (at(2) == 'b' || at(2) == 'B')) {
        // A link opens its group without closing the others; group 0 wins while several are open.
        if (at(3) >= '1' && at(3) <= '3') linkActive[at(3) - '1'] = true;
        markupColor = parseColor3B_10(text, position + 5);
        position += 15;
        return true;
    }
    if (size < 8) return false;
    // The hex form: "[FF8000]" gives 255, 128, 0.
    if (at(7) == ']') {
        for (std::size_t i = 1; i <= 6; ++i) {
            if (!isAsciiAlnum(at(i))) return false;
        }
        markupColor = parseColor3B_16(text, position + 1);
        position += 8;
        return true;
    }
    if (size < 11 || at(10) != ']') return false;
    for (std::size_t i = 1; i <= 9; ++i) {
        if (!isDigit(at(i))) return false;
    }
    markupColor = parseColor3B_10(text, position + 1);
    position += 11;
    return true;
}

Color3B ZubLabel::parseColor3B_10(const std::string& text, std::size_t position) const {
    return Color3B(decimalComponent(text, position), decimalComponent(text, position + 3),
                   decimalComponent(text, position + 6));
}

Color3B ZubLabel::parseColor3B_16(const std::string& text, std::size_t position) const {
    return Color3B(hexComponent(text, position), hexComponent(text, position + 2),
                   hexComponent(text, position + 4));
}

}  // namespace ZubNode
