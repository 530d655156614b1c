/*
 * Computes where each character of a text goes, using fixed advances per character class. One pass
 * over the code points appends a glyph for each, line breaks included, and moves the tail of a
 * line down when the next character does not fit. A second pass measures the finished lines, since
 * wrapping may still move glyphs during the first.
 */
#include "platform/scene/text_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/unicode.h"

namespace platform {
namespace {

constexpr std::size_t kNoBreak = static_cast<std::size_t>(-1);
// Widths are sums of floats; a line exactly as wide as the limit must still fit.
constexpr float kWidthTolerance = 0.001f;

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool isZeroWidth(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000; }

}  // namespace

float TextLayout::advanceOf(char32_t codePoint, float fontSize) {
    // Tab lies below 0x20, so it must be tested before isZeroWidth, which would give it no width.
    if (codePoint == '\t') return ADVANCE * fontSize;
    if (isZeroWidth(codePoint)) return 0.0f;
    return (isWide(codePoint) ? WIDE_ADVANCE : ADVANCE) * fontSize;
}

TextLayout TextLayout::compute(std::string_view utf8, float fontSize, float maxLineWidth, float lineSpacing,
                               float kerning) {
    TextLayout layout;
    layout.lineHeight = LINE_HEIGHT * fontSize;
    layout.lineSpacing = lineSpacing;
    // An empty text stops here with height 0; past this point there is at least one line.
    if (utf8.empty()) return layout;

    std::vector<Glyph>& glyphs = layout.glyphs;
    // Runs parallel to the glyphs. It differs from `drawn`: a zero-width mark is not drawn, yet is
    // not blank either.
    std::vector<bool> blank;
    std::size_t line = 0;
    std::size_t lineStart = 0;
    std::size_t breakAt = kNoBreak;  // the glyph a wrapped line would start with
    float x = 0.0f;
    std::size_t letter = 0;

    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = unicode::decodeUtf8(utf8, pos);
        std::size_t i = glyphs.size();
        Glyph glyph;
        glyph.letterIndex = letter;
        // Code points from 0x10000 up take a surrogate pair in UTF-16, hence two letters.
        letter += c >= 0x10000 ? 2 : 1;

        if (c == '\n') {
            glyph.line = line;
            // The break belongs to the line it ends. A text ending in '\n' therefore gets one
            // more, empty line.
            glyph.x = x;
            glyphs.push_back(glyph);
            blank.push_back(true);
            ++line;
            x = 0.0f;
            lineStart = i + 1;
            breakAt = kNoBreak;
            continue;
        }
        glyph.advance = advanceOf(c, fontSize);
        bool isBlankGlyph = isBlank(c);
        bool wide = isWide(c);
        glyph.drawn = !isBlankGlyph && glyph.advance > 0.0f;

        // Blanks do not wrap; they may hang past the limit at the end of a line.
        if (!isBlankGlyph) {
            if (wide && i > lineStart) breakAt = i;
            // At size 10 and limit 20, "ab cd" overflows at 'd' (20 + 5). The break is at 'c', x
            // 15, so 'c' moves to x 0 of the next line and 'd' follows at 5. If the moved tail is
            // still too wide, the second round breaks right before this glyph, which ends the
            // loop.
            while (maxLineWidth > 0.0f && glyph.advance > 0.0f && i > lineStart &&
                   x + glyph.advance > maxLineWidth + kWidthTolerance) {
                std::size_t start = breakAt != kNoBreak && breakAt > lineStart ? breakAt : i;
                float shift = start < i ? glyphs[start].x : x;
                for (std::size_t j = start; j < i; ++j) {
                    glyphs[j].line = line + 1;
                    glyphs[j].x -= shift;
                }
                ++line;
                lineStart = start;
                x -= shift;
                breakAt = kNoBreak;
            }
        }
        glyph.line = line;
        glyph.x = x;
        glyphs.push_back(glyph);
        blank.push_back(isBlankGlyph);
        x += glyph.advance + kerning;
        if (isBlankGlyph || wide) breakAt = i + 1;
    }

    layout.letterCount = letter;
    layout.lineWidths.assign(line + 1, 0.0f);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (blank[i]) continue;
        float& width = layout.lineWidths[glyphs[i].line];
        // A maximum, since negative kerning can leave an earlier glyph reaching furthest.
        width = std::max(width, glyphs[i].x + glyphs[i].advance);
    }
    layout.width = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    auto lines = static_cast<float>(layout.lineWidths.size());
    // Three lines of 12 with spacing 4 give 36 + 8 = 44. The floor of 0 is for strongly negative
    // spacing.
    layout.height = std::max(0.0f, lines * layout.lineHeight + (lines - 1.0f) * lineSpacing);
    return layout;
}

}  // namespace platform
