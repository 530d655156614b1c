#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/text_layout.h"

namespace platform {

class Sprite;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A TrueType font by file and size; the style flags are kept, not rendered.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    int outlineSize = 0;
    bool italics = false;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    TTFConfig() = default;
    TTFConfig(const std::string& file, float size) : fontFilePath(file), fontSize(size) {}
};

// Text in a system font, a TrueType font or a bitmap font, measured by TextLayout. The content
// size follows the text unless dimensions are set: a dimension above 0 fixes that side, and a
// fixed width also wraps lines (before the maximum line width does). Alignment places the lines
// inside the content.
//
// Letters are addressed by their position in the text's UTF-16 form; a character outside the
// basic plane takes two positions and has its letter at the first. Blanks, line breaks and
// zero-width marks have no letter. A letter is a child sprite made on first request, with the
// label's colour at that moment; it keeps its own colour and opacity from then on and follows
// the label's opacity. A later text or layout change moves the letters that still exist and
// removes the others.
class Label : public Node {
public:
    enum class Type { SYSTEM_FONT, TTF, BMFONT };
    enum class Effect { OUTLINE, SHADOW, ALL };

    // Bitmap fonts are measured at this size unless a size is given.
    static constexpr float BMFONT_DEFAULT_SIZE = 24.0f;
    static constexpr float SYSTEM_FONT_DEFAULT_SIZE = 12.0f;

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file is missing.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.0f);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT,
                                   float maxLineWidth = 0.0f, const Vec2& imageOffset = Vec2::ZERO);

    bool init() override;

    // Makes this a TTF label. False, changing nothing, when the file is missing or the size is
    // not above 0.
    virtual bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return ttfConfig_; }
    // Makes this a bitmap-font label and empties the TTF configuration. A size of 0 means
    // BMFONT_DEFAULT_SIZE. False, changing nothing, when the file is missing.
    virtual bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO,
                                   float fontSize = 0.0f);
    const std::string& getBMFontFilePath() const { return bmFontFile_; }
    const Vec2& getBMFontImageOffset() const { return bmImageOffset_; }
    float getBMFontSize() const { return bmFontSize_; }
    // Kept always; they take effect while the label uses the system font (neither TTF nor bitmap).
    virtual void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return systemFontName_; }
    virtual void setSystemFontSize(float size);
    float getSystemFontSize() const { return systemFontSize_; }
    Type getLabelType() const { return type_; }
    // The size the metrics use for the current font kind.
    float getRenderingFontSize() const;

    // An unchanged text changes nothing.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // In UTF-16 units: the number of letter positions.
    std::size_t getStringLength() const { return layout_.letterCount; }
    std::size_t getStringNumLines() const { return layout_.lineWidths.size(); }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // Extra points between two lines; may be negative.
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing_; }
    // Extra points between two letters of a line; may be negative.
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return kerning_; }
    float getLineHeight() const { return layout_.lineHeight; }

    // Effects are recorded and do not change the metrics. A non-positive size turns the outline off.
    void enableOutline(const Color4B& color, int outlineSize = 1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    void disableEffect() { disableEffect(Effect::ALL); }
    void disableEffect(Effect effect);
    bool isOutlineEnabled() const { return outlineSize_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlurRadius_; }

    // Null for a position without a letter or outside the text.
    Sprite* getLetter(int index);

    void removeChild(Node* child, bool cleanup = true) override;

    void draw() override;
    const char* getTypeName() const override { return "Label"; }
    std::string getDescription() const override;

protected:
    Label() = default;
    ~Label() override = default;

private:
    static Label* finish(Label* created, bool ok);
    void relayout();
    void placeLetter(Sprite* letter, const TextLayout::Glyph& glyph) const;
    // The glyph of a letter position, or null.
    const TextLayout::Glyph* drawnGlyphAt(std::size_t index) const;

    Type type_ = Type::SYSTEM_FONT;
    std::string text_;
    TTFConfig ttfConfig_;
    std::string bmFontFile_;
    Vec2 bmImageOffset_;
    float bmFontSize_ = BMFONT_DEFAULT_SIZE;
    std::string systemFontName_;
    float systemFontSize_ = SYSTEM_FONT_DEFAULT_SIZE;

    Size dimensions_;
    float maxLineWidth_ = 0.0f;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    float lineSpacing_ = 0.0f;
    float kerning_ = 0.0f;

    int outlineSize_ = 0;
    Color4B outlineColor_;
    bool shadowEnabled_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_;
    int shadowBlurRadius_ = 0;

    TextLayout layout_;
    // Letter position to glyph index, -1 where there is none.
    std::vector<long> glyphOfLetter_;
    // Children of this label, by letter position.
    std::map<std::size_t, Sprite*> letters_;
};

}  // namespace platform
