#include "ui/game_button.h"

#include <new>

#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/button_look.h"

namespace {

constexpr const char* kBaseImage = "res/ui/common/common_btn_1.png";
constexpr const char* kBaseOffImage = "res/ui/common/common_btn_1_off.png";
constexpr const char* kPriceImage = "res/ui/common/common_btn_price_1.png";
constexpr const char* kPriceOffImage = "res/ui/common/common_btn_price_off.png";
constexpr const char* kAlarmImage = "res/ui/common/common_alarm.png";
// The price look stretches only its middle point, keeping the icon well at the left intact.
const platform::Rect kPriceInsets(58.0f, 22.0f, 1.0f, 1.0f);
constexpr float kFontSize = 28.0f;
constexpr float kPriceFontSize = 26.0f;

void setFontSize(ZubNode::ZubLabel* label, float size) {
    // The origin size too, or the next changed text would put the old size back.
    label->setOriginFontSize(size);
    label->setTTFFontSize(size);
}

ZubNode::ZubLabel* styled(ZubNode::ZubLabel* label) {
    if (!label) return nullptr;
    label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    button_look::shadow(*label);
    return label;
}

}  // namespace

GameButton* GameButton::create(Type type, const platform::Size& size, const Listener& callback) {
    auto* button = new (std::nothrow) GameButton;
    if (!button) return nullptr;
    if (!button->initWithSprite(true, nullptr, kBaseImage, kBaseImage, kBaseOffImage, callback)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    button->initButton(type, size);
    return button;
}

void GameButton::initButton(Type buttonType, const platform::Size& size) {
    type = buttonType;
    const std::string font = Language::CommonFont();
    createLabel("0", font, kFontSize, button_look::kTextColor);
    styled(label);
    createLabel2("0", font, kFontSize, button_look::kTextColor);
    styled(label2);
    // A placeholder until the layout or a caller gives the icon its image.
    createIcon(kAlarmImage);
    icon->setVisible(false);
    createIcon2(kAlarmImage);
    icon2->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    icon2->setPosition(size.width, size.height);
    icon2->setVisible(false);
    setTextureSize(size, kPriceInsets);
    drawButton();
    setEnabled(true);
}

void GameButton::drawButton() {
    if (!label || !label2 || !icon || !icon2) return;
    const platform::Size& size = scale9Sprite ? scale9Sprite->getContentSize() : getContentSize();
    setTexture(kPriceImage, kPriceImage, kPriceOffImage);
    actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    icon2->setVisible(false);

    icon->setTexture(GameManager::GetGoodsIconPath(E_GOODS::GEM, true));
    icon->setScale(0.8f);
    icon->setPosition(36.0f, 42.0f);
    icon->setVisible(true);
    // Whole points, truncated at both steps.
    const int lower = static_cast<int>(size.height - 60.0f);
    const int textY = static_cast<int>(static_cast<float>(lower) * 0.5f + 60.0f);
    label->setPosition(size.width * 0.5f, static_cast<float>(textY));
    label->setVisible(true);
    setFontSize(label2, kPriceFontSize);
    label2->setPosition(size.width * 0.55f, 42.0f);
    label2->setVisible(true);
}

void GameButton::setButtonEffect() {
    if (!label || !label2) return;
    const platform::Color4B outline = isEnabled() ? button_look::kGreenOutline : platform::Color4B::BLACK;
    label->enableOutline(outline, 1);
    label2->enableOutline(outline, 1);
}

void GameButton::setEnabled(bool enabled) {
    ZubSpriteButton::setEnabled(enabled);
    setButtonEffect();
}

void GameButton::setText(const std::string& text, float size) {
    if (!label) return;
    label->setString(text);
    if (size != 0.0f) setFontSize(label, size);
}

void GameButton::setPriceText(const std::string& text, float size) {
    if (!label2) return;
    label2->setString(text);
    if (size != 0.0f) setFontSize(label2, size);
}

void GameButton::setPriceIcon(const std::string& path) {
    if (icon) icon->setTexture(path);
}
