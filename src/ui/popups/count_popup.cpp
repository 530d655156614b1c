#include "ui/popups/count_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr float kCountPanelWidth = 600.0f;
constexpr float kCountPanelHeight = 520.0f;
const platform::Size kCountButtonSize{230.0f, 84.0f};

void addCountLabel(platform::Node* parent, ZubNode::ZubLabel* label, float x, float y) {
    if (!label) return;
    label->setPosition(x, y);
    parent->addChild(label);
}

}  // namespace

CountPopup* CountPopup::create(Callback callback) {
    auto* popup = new (std::nothrow) CountPopup;
    if (!popup) return nullptr;
    if (!popup->initCountPopup(std::move(callback))) {
        delete popup;
        return nullptr;
    }
    popup->setName("CountPopup");
    popup->autorelease();
    return popup;
}

// The parts are made here rather than on the first show, so the opener can fill them first.
bool CountPopup::initCountPopup(Callback done) {
    if (!PopupBase::init()) return false;
    callback = std::move(done);
    panel = platform::Scale9Sprite::create("res/ui/common/small_popup/common_spopup_bg_1.png");
    if (!panel) panel = platform::Scale9Sprite::create();
    panel->setContentSize(platform::Size(kCountPanelWidth, kCountPanelHeight));
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);

    const platform::Color3B brown = system_popup::kTextColor;
    titleLabel = system_popup::createLabel("", 30.0f, brown);
    addCountLabel(panel, titleLabel, kCountPanelWidth / 2.0f, kCountPanelHeight - 50.0f);
    messageLabel = system_popup::createLabel("", 24.0f, brown);
    addCountLabel(panel, messageLabel, kCountPanelWidth / 2.0f, kCountPanelHeight - 240.0f);
    nameLabel = system_popup::createLabel("", 26.0f, brown);
    addCountLabel(panel, nameLabel, kCountPanelWidth / 2.0f, kCountPanelHeight - 200.0f);
    countLabel = system_popup::createLabel("", 28.0f, brown);
    addCountLabel(panel, countLabel, kCountPanelWidth / 2.0f, kCountPanelHeight - 280.0f);
    maxLabel = system_popup::createLabel("", 24.0f, brown);
    addCountLabel(panel, maxLabel, kCountPanelWidth - 80.0f, kCountPanelHeight - 280.0f);

    iconSprite = platform::Sprite::create();
    iconSprite->setPosition(kCountPanelWidth / 2.0f, kCountPanelHeight - 130.0f);
    panel->addChild(iconSprite);
    goodsIcon = platform::Sprite::create(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false));
    if (!goodsIcon) goodsIcon = platform::Sprite::create();
    goodsIcon->setPosition(80.0f, kCountPanelHeight - 280.0f);
    goodsIcon->setScale(0.0f);
    panel->addChild(goodsIcon);

    // One step down and up beside the count.
    const struct {
        const char* name;
        const char* image;
        float x;
        void (CountPopup::*press)();
    } steps[] = {{"minus", "res/ui/common/common_btn_minus_1.png", kCountPanelWidth / 2.0f - 130.0f, &CountPopup::onClick_Minus},
                 {"plus", "res/ui/common/common_btn_plus_1.png", kCountPanelWidth / 2.0f + 130.0f, &CountPopup::onClick_Plus}};
    for (const auto& step : steps) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            step.image, [this, press = step.press](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                (this->*press)();
            });
        button->setName(step.name);
        button->setPosition(step.x, kCountPanelHeight - 280.0f);
        panel->addChild(button);
    }

    confirmButton = TextButton::create(TextButton::TYPE_GREEN, kCountButtonSize,
                                       [this](ZubNode::ZubButtonItem*) { onClick_Confirm(); });
    if (confirmButton) {
        confirmButton->setName("confirm");
        confirmButton->setText(Language::Lang("common_1733"), 0.0f);
        confirmButton->setPosition(kCountPanelWidth / 2.0f, 80.0f);
        panel->addChild(confirmButton);
    }
    drawSliderCount();
    drawExtraCount();
    return true;
}

void CountPopup::initUI() {}

void CountPopup::setIsAllowZero(bool allow) {
    allowZero = allow;
    setSliderValue(sliderValue);
}

void CountPopup::setSliderMaximum(int maximum) {
    sliderMaximum = std::max(0, maximum);
    setSliderValue(sliderValue);
    drawExtraCount();
}

void CountPopup::setSliderValue(int value) {
    // With nothing to choose from the value falls to 0, which only an allowed zero confirms.
    sliderValue = std::clamp(value, std::min(lowestCount(), sliderMaximum), sliderMaximum);
    drawSliderCount();
    if (unitValue >= 1) drawExtraCount();
}

void CountPopup::drawSliderCount() {
    if (countLabel) countLabel->setString(ZubUtils::format("x%d", sliderValue));
}

void CountPopup::drawExtraCount() {
    if (!maxLabel) return;
    if (unitValue >= 1) {
        std::string total = std::to_string(unitValue * sliderValue);
        maxLabel->setString(ZubUtils::addCommaToString(total, 3, ','));
        return;
    }
    maxLabel->setString(ZubUtils::toString(std::max(0, sliderMaximum - deduction)));
}

void CountPopup::setNameText(const std::string& text, float maxWidth) {
    if (!nameLabel) return;
    nameLabel->setString(text);
    nameLabel->setMaxScaleWidth(maxWidth);
}

void CountPopup::setIcon(const std::string& file, float scale) {
    iconSprite->setTexture(file);
    iconSprite->setScale(scale);
}

void CountPopup::onClick_Confirm() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (sliderValue <= 0 && !allowZero) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_909"));
        return;
    }
    const Callback done = callback;
    const int chosen = sliderValue;
    retain();
    hidePopup();
    if (done) done(chosen);
    release();
}
