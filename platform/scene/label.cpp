/*
 * Builds text nodes in one of three font kinds and keeps their measured layout current. Setters
 * that change measurement or placement store their value and run relayout(), which recomputes the
 * layout, sets the content size and re-places or removes the letter sprites already handed out.
 * getLetter() makes such sprites on demand and records them in letters_, whose plain pointers stay
 * valid because removeChild() drops the entry together with the child.
 */
#include "platform/scene/label.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/render_texture.h"
#include "platform/scene/sprite.h"

namespace platform {

// Takes over a freshly made label: a failed one is deleted directly, as nothing else refers to it
// yet, and a good one is autoreleased, so a caller that keeps it must retain it or add it to a
// parent.
Label* Label::finish(Label* label, bool ok) {
    if (!ok) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::create() {
    auto* label = new Label;
    return finish(label, label->init());
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    auto* label = new Label;
    if (!label->init()) return finish(label, false);
    label->setSystemFontName(font);
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    // The text goes in last, so the earlier setters only lay out an empty string and the real text
    // is measured once, with its final size and alignment.
    label->setString(text);
    return finish(label, true);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label;
    // init() must come first; a size of 0 or a missing file makes setTTFConfig() refuse and the
    // whole call return null.
    if (!label->init() || !label->setTTFConfig(TTFConfig(fontFile, fontSize))) return finish(label, false);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return finish(label, true);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    auto* label = new Label;
    if (!label->init() || !label->setTTFConfig(config)) return finish(label, false);
    label->setMaxLineWidth(maxLineWidth);
    label->setAlignment(hAlignment);
    label->setString(text);
    return finish(label, true);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth, const Vec2& imageOffset) {
    auto* label = new Label;
    if (!label->init() || !label->setBMFontFilePath(fntFile, imageOffset)) return finish(label, false);
    label->setMaxLineWidth(maxLineWidth);
    label->setAlignment(hAlignment);
    label->setString(text);
    return finish(label, true);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // Laying out the empty text fills layout_ and the content size before the first setString(),
    // which returns early for an empty string.
    relayout();
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    if (config.fontSize <= 0.0f) {
        Log::error("Label: TTF font size must be above 0");
        return false;
    }
    if (!FileUtils::getInstance().isFileExist(config.fontFilePath)) {
        reportMissing(ResourceKind::Font, config.fontFilePath, "Label: no font file \"" + config.fontFilePath + "\"");
        return false;
    }
    ttfConfig_ = config;
    type_ = Type::TTF;
    bmFontFile_.clear();
    relayout();
    return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset, float fontSize) {
    if (!FileUtils::getInstance().isFileExist(fntFile)) {
        reportMissing(ResourceKind::Font, fntFile, "Label: no bitmap font \"" + fntFile + "\"");
        return false;
    }
    bmFontFile_ = fntFile;
    bmImageOffset_ = imageOffset;
    bmFontSize_ = fontSize > 0.0f ? fontSize : BMFONT_DEFAULT_SIZE;
    ttfConfig_ = TTFConfig();
    type_ = Type::BMFONT;
    relayout();
    return true;
}

// No relayout: the metrics are computed from the size alone, and the name is not passed to
// TextLayout.
void Label::setSystemFontName(const std::string& name) { systemFontName_ = name; }

void Label::setSystemFontSize(float size) {
    systemFontSize_ = size;
    if (type_ == Type::SYSTEM_FONT) relayout();
}

float Label::getRenderingFontSize() const {
    switch (type_) {
        case Type::TTF:
            return ttfConfig_.fontSize;
        case Type::BMFONT:
            return bmFontSize_;
        case Type::SYSTEM_FONT:
            break;
    }
    // A negative system size is measured as 0; the TTF and bitmap sizes are already kept above 0
    // by their setters.
    return systemFontSize_ > 0.0f ? systemFontSize_ : 0.0f;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    hAlignment_ = hAlignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    vAlignment_ = vAlignment;
    relayout();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    relayout();
}

void Label::setAdditionalKerning(float kerning) {
    kerning_ = kerning;
    relayout();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    outlineColor_ = color;
    outlineSize_ = outlineSize > 0 ? outlineSize : 0;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlurRadius_ = blurRadius;
}

void Label::disableEffect(Effect effect) {
    if (effect == Effect::OUTLINE || effect == Effect::ALL) outlineSize_ = 0;
    if (effect == Effect::SHADOW || effect == Effect::ALL) shadowEnabled_ = false;
}

void Label::relayout() {
    // With dimensions 200 wide and a maximum line width of 150, lines wrap at 200; with a
    // dimension width of 0 they wrap at 150.
    float wrapWidth = dimensions_.width > 0.0f ? dimensions_.width : maxLineWidth_;
    layout_ = TextLayout::compute(text_, getRenderingFontSize(), wrapWidth, lineSpacing_, kerning_);
    glyphOfLetter_.assign(layout_.letterCount, -1);
    // Positions that no glyph claims keep -1, which drawnGlyphAt() turns into null. The table must
    // match the new layout_ before the letters are visited below.
    for (std::size_t i = 0; i < layout_.glyphs.size(); ++i) {
        glyphOfLetter_[layout_.glyphs[i].letterIndex] = static_cast<long>(i);
    }
    Node::setContentSize(Size(dimensions_.width > 0.0f ? dimensions_.width : layout_.width,
                              dimensions_.height > 0.0f ? dimensions_.height : layout_.height));

    // Letters are collected first and removed after the loop, because removeChild() erases from
    // letters_ and would invalidate the iterator in use.
    std::vector<Sprite*> gone;
    for (auto& [index, letter] : letters_) {
        if (const TextLayout::Glyph* glyph = drawnGlyphAt(index)) {
            placeLetter(letter, *glyph);
        } else {
            gone.push_back(letter);
        }
    }
    for (Sprite* letter : gone) removeChild(letter);
}

// Null covers three cases: a position past the text, one without a glyph, and a glyph that is not
// drawn. The pointer leads into layout_ and goes stale at the next relayout().
const TextLayout::Glyph* Label::drawnGlyphAt(std::size_t index) const {
    if (index >= glyphOfLetter_.size() || glyphOfLetter_[index] < 0) return nullptr;
    const TextLayout::Glyph& glyph = layout_.glyphs[static_cast<std::size_t>(glyphOfLetter_[index])];
    return glyph.drawn ? &glyph : nullptr;
}

void Label::placeLetter(Sprite* letter, const TextLayout::Glyph& glyph) const {
    const Size& size = getContentSize();
    float lineWidth = layout_.lineWidths[glyph.line];
    float left = 0.0f;
    if (hAlignment_ == TextHAlignment::CENTER) left = (size.width - lineWidth) / 2.0f;
    if (hAlignment_ == TextHAlignment::RIGHT) left = size.width - lineWidth;
    float below = 0.0f;
    if (vAlignment_ == TextVAlignment::CENTER) below = (size.height - layout_.height) / 2.0f;
    if (vAlignment_ == TextVAlignment::BOTTOM) below = size.height - layout_.height;
    // y grows upwards, so lines are counted down from the top edge. In a content of 100 by 50 with
    // one 20-high line of width 40, centred both ways, left is 30, below is 15, lineTop is 35 and
    // the sprite's y is 25.
    float lineTop =
        size.height - below - static_cast<float>(glyph.line) * (layout_.lineHeight + layout_.lineSpacing);
    letter->setContentSize(Size(glyph.advance, layout_.lineHeight));
    letter->setPosition(left + glyph.x + glyph.advance / 2.0f, lineTop - layout_.lineHeight / 2.0f);
}

Sprite* Label::getLetter(int index) {
    // A negative index must be turned away before the cast, which would make it a huge unsigned
    // position.
    if (index < 0) return nullptr;
    auto position = static_cast<std::size_t>(index);
    const TextLayout::Glyph* glyph = drawnGlyphAt(position);
    if (!glyph) return nullptr;
    if (auto it = letters_.find(position); it != letters_.end()) return it->second;
    Sprite* letter = Sprite::create();
    letter->setColor(getColor());
    placeLetter(letter, *glyph);
    addChild(letter);
    // The child list keeps the sprite alive; this entry lets a later call return the same sprite
    // instead of a second one.
    letters_.emplace(position, letter);
    return letter;
}

// Forgets the sprite before the base class lets go of it. Removal by tag, by name, of all children
// and from the child's side also pass through this override, so letters_ follows them too; a
// letter asked for again is then made anew.
void Label::removeChild(Node* child, bool cleanup) {
    for (auto it = letters_.begin(); it != letters_.end(); ++it) {
        if (it->second == child) {
            letters_.erase(it);
            break;
        }
    }
    Node::removeChild(child, cleanup);
}

void Label::draw() { RenderTexture::recordDraw(this); }

std::string Label::getDescription() const { return Node::getDescription() + " text=\"" + text_ + "\""; }

}  // namespace platform
