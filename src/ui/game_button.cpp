/*
 * Builds a button from a background, two labels and two icons, and arranges them by the button's
 * type. Creation makes the children first, then sets size, type and enabled state. Changes of type
 * or size lead to drawButton, which picks the images and places the parts from a table with one
 * row per type. The outline colour is handled apart in setButtonEffect, because it also depends on
 * whether the button is enabled. Setters for text and icon change the children directly, so a
 * later redraw can override part of what they set.
 */
#include "ui/game_button.h"

#include <new>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/button_look.h"

namespace {

constexpr const char* kGameButtonGreen = "res/ui/common/common_btn_1.png";
constexpr const char* kGameButtonPurple = "res/ui/common/common_btn_2.png";
constexpr const char* kGameButtonOff = "res/ui/common/common_btn_1_off.png";
constexpr const char* kGameButtonPriceOff = "res/ui/common/common_btn_price_off.png";
constexpr const char* kGameButtonAds = "res/ui/common/common_btn_ads.png";
constexpr const char* kGameButtonAlarm = "res/ui/common/common_alarm.png";
constexpr const char* kGameButtonMapAd = "res/ui/movemap/movemap_icon_ads.png";
constexpr float kGameButtonFontSize = 28.0f;

// What a type shows besides the main label; positions are fractions of the button's size unless
// marked absolute, and y of m (H × 0.5 + 6) where `atMiddle` says so.
enum class GameButtonIcon { NONE, GEM, SMALL_GEM, FILE };

// One table row. The initializers below are positional, so a new or moved field means changing
// every row.
struct GameButtonLayout {
    GameButtonIcon icon;
    const char* iconFile;
    float iconScale;
    // Fractions, or points with iconAbsolute; a y of kGameButtonAtMiddle stands at m.
    float iconX, iconY;
    bool iconAbsolute;
    // Fractions; a y of kGameButtonAtMiddle stands at m, one of kGameButtonAtY1 at Y1.
    float labelX, labelY;
    // 0 keeps the font; kGameButtonNoPrice hides the price label.
    float priceFont;
    // x a fraction, y in points or kGameButtonAtMiddle.
    float priceX, priceY;
};

// These marks lie outside the fractions from 0 to 1 used in the table, so they cannot be mistaken
// for a place. They are compared exactly, so rows must use the constants themselves.
constexpr float kGameButtonAtMiddle = -1.0f;
constexpr float kGameButtonAtY1 = 2.0f;
constexpr float kGameButtonNoPrice = -1.0f;

// Types 0 to 10 in order.
constexpr GameButtonLayout kGameButtonLayouts[] = {
    {GameButtonIcon::NONE, nullptr, 1.0f, 0, 0, false, 0.5f, kGameButtonAtMiddle, kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::NONE, nullptr, 1.0f, 0, 0, false, 0.5f, kGameButtonAtY1, 0.0f, 0.5f, 42.0f},
    {GameButtonIcon::GEM, nullptr, 0.9f, 0.25f, kGameButtonAtMiddle, false, 0.65f, kGameButtonAtMiddle,
     kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::GEM, nullptr, 0.9f, 0.25f, kGameButtonAtMiddle, false, 0.65f, kGameButtonAtMiddle,
     kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::GEM, nullptr, 1.0f, 0.65f, kGameButtonAtMiddle, false, 0.32f, kGameButtonAtMiddle, 28.0f,
     0.85f, kGameButtonAtMiddle},
    {GameButtonIcon::GEM, nullptr, 0.7f, 0.52f, kGameButtonAtMiddle, false, 0.2f, kGameButtonAtMiddle, 24.0f,
     0.77f, kGameButtonAtMiddle},
    {GameButtonIcon::SMALL_GEM, nullptr, 0.8f, 36.0f, 42.0f, true, 0.5f, kGameButtonAtY1, 26.0f, 0.55f,
     42.0f},
    {GameButtonIcon::FILE, kGameButtonMapAd, 0.8f, 0.2f, kGameButtonAtMiddle, false, 0.65f,
     kGameButtonAtMiddle, kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::FILE, kGameButtonMapAd, 0.8f, 0.5f, 0.75f, false, 0.5f, 0.3f, kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::FILE, "res/ui/common/common_ad_icon.png", 2.0f, 0.35f, 0.7f, false, 0.7f, 0.6f,
     kGameButtonNoPrice, 0, 0},
    {GameButtonIcon::FILE, "res/ui/common/common_ad_icon_1.png", 2.0f, 0.5f, 0.75f, false, 0.5f, 0.3f,
     kGameButtonNoPrice, 0, 0},
};
// The last row's index, which drawButton checks before it reads the table. It has to grow along
// with the rows.
constexpr int kGameButtonLastType = 10;

struct GameButtonImages {
    const char* normal;
    const char* disabled;
};

// Colour matters for the price type and the default case; the purple gem and the ad types look the
// same in either colour.
GameButtonImages gameButtonImages(int type, bool green) {
    const char* byColor = green ? kGameButtonGreen : kGameButtonPurple;
    switch (type) {
        case GameButton::TYPE_GEM_PURPLE:
            return {kGameButtonPurple, kGameButtonPriceOff};
        case GameButton::TYPE_PRICE:
            return {green ? "res/ui/common/common_btn_price_1.png" : "res/ui/common/common_btn_price_2.png",
                    kGameButtonPriceOff};
        case GameButton::TYPE_ADS:
        case GameButton::TYPE_ADS_STACKED:
        case GameButton::TYPE_ADS_WIDE:
        case GameButton::TYPE_ADS_FREE:
            return {kGameButtonAds, kGameButtonOff};
        default:
            return {byColor, kGameButtonOff};
    }
}

ZubNode::ZubLabel* gameButtonStyled(ZubNode::ZubLabel* label) {
    if (!label) return nullptr;
    label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    button_look::shadow(*label);
    return label;
}

// Both steps truncate toward zero.
float gameButtonY1(float height) {
    // Centres between y 60 and the top edge: a height of 101 gives 41, then 20.5 + 60 = 80.5, so
    // 80.
    const int lower = static_cast<int>(height - 60.0f);
    return static_cast<float>(static_cast<int>(static_cast<float>(lower) * 0.5f + 60.0f));
}

}  // namespace

GameButton* GameButton::create(Type type, const platform::Size& size, const Listener& callback) {
    return create(type, COLOR_GREEN, size, callback);
}

GameButton* GameButton::create(Type type, Color color, const platform::Size& size, const Listener& callback) {
    auto* button = new (std::nothrow) GameButton;
    if (!button) return nullptr;
    // Green is just the starting look; initButton puts in the images of the real type and colour.
    if (!button->initWithSprite(true, nullptr, kGameButtonGreen, kGameButtonGreen, kGameButtonOff,
                                callback)) {
        // Not yet autoreleased at this point, so a failed button is deleted by hand.
        delete button;
        return nullptr;
    }
    button->autorelease();
    button->initButton(type, color, size);
    return button;
}

void GameButton::initButton(Type buttonType, Color buttonColor, const platform::Size& size) {
    const std::string font = Language::CommonFont();
    createLabel("0", font, kGameButtonFontSize, button_look::kTextColor);
    gameButtonStyled(label);
    createLabel2("0", font, kGameButtonFontSize, button_look::kTextColor);
    gameButtonStyled(label2);
    // A placeholder until the layout or a caller gives the icon its image.
    createIcon(kGameButtonAlarm);
    if (icon) {
        icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        icon->setVisible(false);
    }
    createIcon2(kGameButtonAlarm);
    if (icon2) {
        // Anchored by its top right corner, so it sits inside the button's top right corner.
        icon2->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        icon2->setPosition(size.width, size.height);
        icon2->setVisible(false);
    }
    // The size goes in before the type, because setButtonType reads the background's size back and
    // keeps it.
    setTextureSize(size);
    setButtonType(buttonType, buttonColor);
    setEnabled(true);
}

void GameButton::setButtonType(Type buttonType, Color buttonColor) {
    type = buttonType;
    // Any value other than green is stored as purple.
    color = buttonColor == COLOR_GREEN ? COLOR_GREEN : COLOR_PURPLE;
    const platform::Rect insets(58.0f, type == TYPE_PRICE ? 22.0f : 30.0f, 1.0f, 1.0f);
    // The present size is passed on again, so a change of type or colour brings new insets without
    // resizing the button.
    const platform::Node* back = background();
    setTextureSize(back ? back->getContentSize() : getContentSize(), insets);
    drawButton();
    setButtonEffect();
}

void GameButton::setButtonType(Type buttonType) { setButtonType(buttonType, color); }

void GameButton::setButtonType(Color buttonColor) { setButtonType(type, buttonColor); }

// Most places are fractions of the size, so the parts are laid out again after the base has
// resized.
void GameButton::setContentSize(const platform::Size& size) {
    ZubSpriteButton::setContentSize(size);
    drawButton();
}

// Texts survive a redraw, but where the type has an icon, its image, scale and place return to the
// table's. A caller's own icon therefore has to be set after the type and size.
void GameButton::drawButton() {
    // The base resizes while it is still being built.
    if (!label || !label2 || !icon || !icon2) return;
    const platform::Node* back = background();
    const platform::Size size = back ? back->getContentSize() : getContentSize();
    const GameButtonImages images = gameButtonImages(type, isGreen());
    setTexture(images.normal, images.normal, images.disabled);
    actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    // Everything is hidden first, so parts of the previous type do not linger; the layout shows
    // again only what it uses.
    icon->setVisible(false);
    icon2->setVisible(false);
    label->setVisible(false);
    label2->setVisible(false);

    // For a height of 100 this is 56, slightly above the centre.
    const float middle = size.height * 0.5f + 6.0f;
    // A type outside the table shows the main label alone and moves only its y. Returning here
    // also keeps the index below in range.
    if (type < 0 || type > kGameButtonLastType) {
        label->setPositionY(middle);
        label->setVisible(true);
        return;
    }
    const GameButtonLayout& layout = kGameButtonLayouts[type];
    switch (layout.icon) {
        case GameButtonIcon::GEM:
            icon->setTexture(GameManager::GetGoodsIconPath(E_GOODS::GEM, false));
            break;
        case GameButtonIcon::SMALL_GEM:
            icon->setTexture(GameManager::GetGoodsIconPath(E_GOODS::GEM, true));
            break;
        case GameButtonIcon::FILE:
            icon->setTexture(layout.iconFile);
            break;
        case GameButtonIcon::NONE:
            break;
    }
    if (layout.icon != GameButtonIcon::NONE) {
        icon->setScale(layout.iconScale);
        if (layout.iconAbsolute) {
            icon->setPosition(layout.iconX, layout.iconY);
        } else {
            // On a 200 by 100 button, a row with x 0.25 and the middle mark puts the icon at (50,
            // 56).
            icon->setPosition(size.width * layout.iconX,
                              layout.iconY == kGameButtonAtMiddle ? middle : size.height * layout.iconY);
        }
        icon->setVisible(true);
    }
    const float labelY = layout.labelY == kGameButtonAtMiddle ? middle
                         : layout.labelY == kGameButtonAtY1   ? gameButtonY1(size.height)
                                                              : size.height * layout.labelY;
    label->setPosition(size.width * layout.labelX, labelY);
    label->setVisible(true);
    // Rows without a price leave the second label hidden, as set above.
    if (layout.priceFont != kGameButtonNoPrice) {
        // A row with its own font size applies it on every redraw, so a size from setPriceTextSize
        // lasts only until the next one. A row with 0 leaves that size alone.
        if (layout.priceFont > 0.0f) button_look::setFontSize(*label2, layout.priceFont);
        label2->setPosition(size.width * layout.priceX,
                            layout.priceY == kGameButtonAtMiddle ? middle : layout.priceY);
        label2->setVisible(true);
    }
}

void GameButton::setButtonEffect() {
    if (!label || !label2) return;
    // The ad types are tested as a numeric range, so a type numbered between these two gets the
    // black outline as well.
    const bool dark = type == TYPE_GEM_PURPLE || (type >= TYPE_ADS && type <= TYPE_ADS_FREE);
    platform::Color4B outline = platform::Color4B::BLACK;
    // The coloured outline is for enabled buttons of the other types; a disabled button is
    // outlined in black whatever its colour.
    if (isEnabled() && !dark) outline = isGreen() ? button_look::kGreenOutline : button_look::kPurpleOutline;
    label->enableOutline(outline, 1);
    label2->enableOutline(outline, 1);
}

void GameButton::setEnabled(bool enabled) {
    // The base has to store the state first, because setButtonEffect reads it back through
    // isEnabled().
    ZubSpriteButton::setEnabled(enabled);
    setButtonEffect();
}

void GameButton::setText(const std::string& text, float size) {
    if (!label) return;
    label->setString(text);
    // A size of 0 keeps the current font size.
    if (size != 0.0f) button_look::setFontSize(*label, size);
}

void GameButton::setTextSize(float size) {
    if (label) button_look::setFontSize(*label, size);
}

void GameButton::setPriceText(const std::string& text, float size) {
    // For these two types an amount of 5 is shown as "x5".
    const std::string shown =
        (type == TYPE_TEXT_GEM_AMOUNT || type == TYPE_TEXT_GEM_AMOUNT_SMALL) ? "x" + text : text;
    // The two gem types carry the price in the main label, so it replaces a text given to setText
    // and the other way round.
    ZubNode::ZubLabel* target = (type == TYPE_GEM || type == TYPE_GEM_PURPLE) ? label : label2;
    if (target) target->setString(shown);
    if (size != 0.0f && label2) button_look::setFontSize(*label2, size);
}

void GameButton::setPriceText(std::uint32_t amount, float size) {
    // Plain digits without separators: 12500 becomes "12500".
    setPriceText(std::to_string(amount), size);
}

void GameButton::setPriceTextSize(float size) {
    if (label2) button_look::setFontSize(*label2, size);
}

void GameButton::setPriceData(int rewardType, int index, std::uint32_t amount) {
    // The 0 leaves the font size as it is.
    setPriceText(amount, 0.0f);
    setPriceIcon(rewardType, index);
}

void GameButton::setPriceIcon(int rewardType, int index) {
    if (icon) button_look::showRewardIcon(*icon, rewardType, index, false);
}

void GameButton::setPriceIcon(const std::string& path) {
    // Only the image changes; on a type without an icon it stays hidden.
    if (icon) icon->setTexture(path);
}

void GameButton::setIcon(const std::string& path, float scale) {
    if (!icon) return;
    icon->setTexture(path);
    // Exactly -1 means keep the present scale, which after a redraw is the one from the type's
    // row.
    if (scale != -1.0f) icon->setScale(scale);
}

void GameButton::setSpriteFrameIcon(const std::string& frameName, float scale) {
    platform::Sprite* fresh = platform::Sprite::createWithSpriteFrameName(frameName);
    // An unknown frame name leaves the old icon in place.
    if (!fresh) return;
    if (icon) {
        // The new sprite takes over anchor, position and drawing order, but not scale or
        // visibility. These are read before the old icon is removed, since the removal may free
        // it.
        fresh->setAnchorPoint(icon->getAnchorPoint());
        fresh->setPosition(icon->getPosition());
        addChild(fresh, icon->getLocalZOrder());
        icon->removeFromParent();
    } else {
        addChild(fresh);
    }
    // The member must point to the new child, because later redraws and setters work through it.
    icon = fresh;
    if (scale != -1.0f) icon->setScale(scale);
}

void GameButton::setIconSize(float scale) {
    // Here -1 has no special meaning and is applied like any other scale, unlike in setIcon.
    if (icon) icon->setScale(scale);
}
