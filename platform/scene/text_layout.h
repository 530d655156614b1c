#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Deterministic text metrics in place of a font rasteriser, so that sizes, fitting and line
// breaks can be tested. With s the font size: a character advances 0.5 s, an East Asian wide or
// full-width character 1.0 s, and line breaks, control characters and zero-width marks 0; a line
// is 1.2 s high. Lines break at '\n' and, given a maximum width, after blanks or around wide
// characters; a word longer than the width breaks between its characters. Bytes that are not
// UTF-8 count as one replacement character each.
struct TextLayout {
    static constexpr float ADVANCE = 0.5f;
    static constexpr float WIDE_ADVANCE = 1.0f;
    static constexpr float LINE_HEIGHT = 1.2f;

    struct Glyph {
        std::size_t letterIndex = 0;  // position in the text's UTF-16 form
        std::size_t line = 0;
        float x = 0.0f;  // left edge from the start of its line
        float advance = 0.0f;
        bool drawn = false;  // false for blanks, line breaks and zero-width marks
    };

    // `maxLineWidth` 0 means no limit; `lineSpacing` is added between two lines and `kerning`
    // between two letters of a line (either may be negative).
    static TextLayout compute(std::string_view utf8, float fontSize, float maxLineWidth, float lineSpacing,
                              float kerning = 0.0f);
    static float advanceOf(char32_t codePoint, float fontSize);

    std::vector<Glyph> glyphs;
    // Without the blanks that end a line.
    std::vector<float> lineWidths;
    float lineHeight = 0.0f;
    float lineSpacing = 0.0f;
    float width = 0.0f;           // the widest line
    float height = 0.0f;          // all lines and the spacing between them; 0 for an empty text
    std::size_t letterCount = 0;  // UTF-16 length of the text
};

}  // namespace platform
