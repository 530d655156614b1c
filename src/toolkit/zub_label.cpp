/*
 * Creates labels from system, TTF or bitmap fonts and sets their text with colour markup and width
 * fitting. The factories share allocate() and hand the label to autorelease only once it is fully
 * set up. setString() works in a fixed order: restore the font size, set the text without its
 * tags, colour the letters, then fit the width.
 */
#include "toolkit/zub_label.h"

#include <new>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/io/file_utils.h"
#include "platform/scene/sprite.h"

namespace ZubNode {

using platform::TTFConfig;

// The label comes back without autorelease, so a factory may still delete it when its font is
// refused.
ZubLabel* ZubLabel::allocate() {
    auto* label = new (std::nothrow) ZubLabel;
    if (label && !label->init()) {
        delete label;
        return nullptr;
    }
    return label;
}

ZubLabel* ZubLabel::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                         const platform::Size& dimensions, platform::TextHAlignment hAlign,
                                         platform::TextVAlignment vAlign) {
    ZubLabel* label = allocate();
    if (!label) return nullptr;
    label->setAlignment(hAlign, vAlign);
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    // The engine's setter is named explicitly to skip this class's markup and fitting.
    label->Label::setString(text);
    label->autorelease();
    return label;
}

ZubLabel* ZubLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                  const platform::Size& dimensions, platform::TextHAlignment,
                                  platform::TextVAlignment) {
    if (!platform::FileUtils::getInstance().isFileExist(fontFile)) return nullptr;
    ZubLabel* label = allocate();
    if (!label) return nullptr;
    if (!label->setTTFConfig(TTFConfig(fontFile, fontSize))) {
        delete label;
        return nullptr;
    }
    // Must precede setString(), which computes the font size from it; with the default of 1 the
    // text would be drawn at size 1.
    label->originFontSize = fontSize;
    label->setDimensions(dimensions.width, dimensions.height);
    label->setString(text);
    label->autorelease();
    return label;
}

ZubLabel* ZubLabel::createWithBMFont(const std::string& text, const std::string& fontFile,
                                     platform::TextHAlignment, int maxLineWidth,
                                     const platform::Vec2& imageOffset) {
    ZubLabel* label = allocate();
    if (!label) return nullptr;
    if (!label->setBMFontFilePath(fontFile, imageOffset, 0.0f)) {
        delete label;
        return nullptr;
    }
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->Label::setString(text);
    label->autorelease();
    return label;
}

ZubLabel::~ZubLabel() {
    if (touchListener) {
        // Taken out of the dispatcher first, so that no touch is delivered to a label being
        // destroyed; then the label's own hold is dropped.
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
    }
}

void ZubLabel::setString(std::string text) {
    if (text == getString()) return;
    if (!getTTFConfig().fontFilePath.empty()) {
        TTFConfig config = getTTFConfig();
        // Starting from the origin size undoes earlier shrinking, so repeated changes do not add
        // up. An origin size of 20 at scale 1.5 gives 30.
        config.fontSize = originFontSize * getScale();
        // A label scaled to 0 (popups open from there) has no font size to apply.
        if (config.fontSize > 0.0f) setTTFConfig(config);
    }
    if (!bbCode) {
        Label::setString(text);
    } else {
        // The letter sprites carry the colours of the previous text.
        removeAllChildrenWithCleanup(true);
        // Colours and markup colour are reset before stripSymbols() runs, so nothing carries over
        // from the previous text.
        letterColors.clear();
        markupColor = getColor();
        Label::setString(stripSymbols(std::move(text)));
        // Has to follow Label::setString(), because the colour count is checked against the length
        // of the new text.
        applyLetterColors();
    }
    // Comes last because it measures the width of the new text at the restored size.
    setFontSizeByMaxScaleWidth();
}

void ZubLabel::applyLetterColors() {
    // Characters outside the basic plane take two letter positions but were counted once; the
    // colours would land on the wrong letters, so none is coloured.
    if (letterColors.empty() || letterColors.size() != getStringLength()) return;
    for (std::size_t i = 0; i < letterColors.size(); ++i) {
        if (platform::Sprite* letter = getLetter(static_cast<int>(i))) {
            letter->setColor(letterColors[i]);
            letter->setOpacity(255);
        }
    }
}

void ZubLabel::setMaxScaleWidth(float width) {
    maxScaleWidth = width;
    setFontSizeByMaxScaleWidth();
}

void ZubLabel::setFontSizeByMaxScaleWidth() {
    const float width = getContentSize().width;
    if (maxScaleWidth <= 0.0f || width <= maxScaleWidth) return;
    // With a limit of 100 and content 125 wide the ratio is 0.8, and a font of 30 becomes 24. The
    // result is not measured again.
    const float ratio = maxScaleWidth / width;
    if (!getTTFConfig().fontFilePath.empty()) {
        TTFConfig config = getTTFConfig();
        config.fontSize *= ratio;
        setTTFConfig(config);
    } else if (getLabelType() == Type::SYSTEM_FONT && getSystemFontSize() > 0.0f) {
        // A bitmap font draws at its own size and is left as it is.
        setSystemFontSize(getSystemFontSize() * ratio);
    }
}

// Applies the size as given, without the label's scale and without fitting it to `maxScaleWidth`.
void ZubLabel::setTTFFontSize(float size) {
    TTFConfig config = getTTFConfig();
    config.fontSize = size;
    setTTFConfig(config);
}

}  // namespace ZubNode
