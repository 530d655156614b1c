/*
 * Builds a button that carries a title, a price and a currency icon, in one of two layouts picked
 * by its type. create sets up the base and then has initButton make and place the parts, which the
 * setters change afterwards. A setter skips a part that is absent. setFreeButton switches between
 * the priced and the free arrangement, and setEnabled recolours the text outlines to match the
 * state.
 */
#include "ui/price_button.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/button_look.h"

namespace {

struct Images {
    const char* normal;
    const char* disabled;
};

// A value outside the four named types falls to the default and gets the pictures of
// TYPE_PLAIN_PURPLE, so neither path is ever null.
Images imagesOf(PriceButton::TYPE type) {
    switch (type) {
        case PriceButton::TYPE_PRICE_GREEN:
            return {"res/ui/common/common_btn_price_1.png", "res/ui/common/common_btn_price_off.png"};
        case PriceButton::TYPE_PRICE_PURPLE:
            return {"res/ui/common/common_btn_price_2.png", "res/ui/common/common_btn_price_off.png"};
        case PriceButton::TYPE_PLAIN_GREEN:
            return {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png"};
        default:
            return {"res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png"};
    }
}

// The price looks stretch only their middle point, keeping the coin well at the left intact.
const platform::Rect kPriceLookInsets(58.0f, 22.0f, 1.0f, 1.0f);

// A button lower than 85 would otherwise get a title size of 0 or less.
float priceLookTitleSize(int c) { return static_cast<float>(std::max(c - 24, 1)); }

}  // namespace

// The button comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it. A failed allocation also gives null, since this new does not throw.
PriceButton* PriceButton::create(TYPE type, const platform::Size& size, const Listener& callback) {
    auto* button = new (std::nothrow) PriceButton;
    if (!button) return nullptr;
    const Images images = imagesOf(type);
    if (!button->initWithSprite(true, nullptr, images.normal, images.normal, images.disabled, callback)) {
        // The autorelease pool does not hold the button yet, so it is deleted directly here.
        delete button;
        return nullptr;
    }
    button->autorelease();
    button->initButton(type, size);
    return button;
}

void PriceButton::initButton(TYPE buttonType, const platform::Size& size) {
    // Stored before anything else, because isPriceLook below and setEnabled at the end both read
    // it.
    type = buttonType;
    const std::string font = Language::CommonFont();
    const std::string gold = GameManager::GetGoodsIconPath(E_GOODS::GOLD, false);
    if (isPriceLook()) {
        setTextureSize(size, kPriceLookInsets);
        // The lowest 60 units hold the price row, and c is the height left above them for the
        // title. For a height of 120, c is 60, the title size is 36 and its centre lies at 60 / 2
        // + 60 = 90. The halving is done on integers, so a c of 65 gives 32.
        const int c = static_cast<int>(size.height - 60.0f);
        createLabel("", font, priceLookTitleSize(c), button_look::kTextColor);
        if (label) label->setPosition(size.width * 0.5f, static_cast<float>(c / 2 + 60));
        createIcon2(gold);
        if (icon2) icon2->setPosition(36.0f, 40.0f);
        createLabel2("", font, 26.0f, button_look::kTextColor);
        if (label2) label2->setPosition(size.width * 0.55f, 42.0f);
    } else {
        setTextureSize(size);
        createLabel("", font, 28.0f, button_look::kTextColor);
        if (label) label->setPosition(size.width * 0.3f, size.height * 0.575f);
        createIcon2(gold);
        if (icon2) icon2->setPosition(size.width * 0.65f, size.height * 0.575f);
        createLabel2("", font, 26.0f, button_look::kTextColor);
        if (label2) label2->setPosition(size.width * 0.85f, size.height * 0.575f);
    }
    if (label) button_look::shadow(*label);
    if (label2) button_look::shadow(*label2);
    button_look::addAlarmDot(*this);
    actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Comes last because setEnabled can only outline the labels once both exist.
    setEnabled(true);
}

void PriceButton::setTitleText(const std::string& text, float size) {
    if (!label) return;
    label->setString(text);
    if (size != 0.0f) button_look::setFontSize(*label, size);
}

void PriceButton::setPriceText(const std::string& text, float size) {
    if (!label2) return;
    label2->setString(text);
    if (size != 0.0f) button_look::setFontSize(*label2, size);
}

void PriceButton::setPriceIcon(E_GOODS goods) {
    if (!icon2) return;
    icon2->setTexture(GameManager::GetGoodsIconPath(goods, false));
    // A plain look keeps whatever scale the icon has.
    if (isPriceLook()) icon2->setScale(0.8f);
}

// Here a size of 0 is passed on; it does not mean "keep the size" as in setTitleText.
void PriceButton::setTitleTextSize(float size) {
    if (label) button_look::setFontSize(*label, size);
}

void PriceButton::setPriceTextSize(float size) {
    if (label2) button_look::setFontSize(*label2, size);
}

void PriceButton::setPriceIconScale(float scale) {
    if (icon2) icon2->setScale(scale);
}

void PriceButton::setPriceData(int rewardType, int index, int amount) {
    if (label2) label2->setString(std::to_string(amount));
    if (!icon2) return;
    // Replaces a scale given earlier through setPriceIconScale, so a custom scale has to be set
    // after this call.
    icon2->setScale(isPriceLook() ? 0.8f : 1.0f);
    button_look::showRewardIcon(*icon2, rewardType, index, type >= TYPE_PLAIN_GREEN);
}

// Can be called repeatedly in either direction: the price and icon are only hidden, so they keep
// their content for the way back.
void PriceButton::setFreeButton(bool free) {
    if (type > TYPE_PLAIN_PURPLE) return;
    const platform::Size& size = getContentSize();
    if (isPriceLook()) {
        if (free) {
            if (type == TYPE_PRICE_GREEN) {
                setTexture("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                           "res/ui/common/common_btn_1_off.png");
            } else {
                setTexture("res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png",
                           "res/ui/common/common_btn_2_off.png");
            }
        } else {
            const Images images = imagesOf(type);
            setTexture(images.normal, images.normal, images.disabled);
        }
        // The same split as in initButton, so leaving the free look returns the title to its first
        // place. At a height of 120 it sits at 69 when free and at 90 when priced.
        const int c = static_cast<int>(size.height - 60.0f);
        if (label) label->setPositionY(free ? size.height * 0.575f : static_cast<float>(c / 2 + 60));
    } else if (label) {
        // With the price hidden the title moves to the centre: at a width of 200, from 60 to 100.
        label->setPositionX(size.width * (free ? 0.5f : 0.3f));
    }
    if (icon2) icon2->setVisible(!free);
    if (label2) label2->setVisible(!free);
}

void PriceButton::setEnabled(bool enabled) {
    ZubSpriteButton::setEnabled(enabled);
    if (!label || !label2) return;
    const platform::Color4B outline = !enabled                   ? platform::Color4B::BLACK
                                      : type == TYPE_PRICE_GREEN ? button_look::kGreenOutline
                                                                 : button_look::kPurpleOutline;
    label->enableOutline(outline, 1);
    label2->enableOutline(outline, 1);
}
