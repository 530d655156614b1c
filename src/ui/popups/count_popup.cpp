/*
 * Lets the player pick a quantity on a slider and hands the pick to the opener's callback.
 * buildPanel creates the widgets, and the slider holds the only copy of the pick: dragging, the
 * step buttons and the setters change it there, and the two draw methods turn it into text. The
 * unit price decides whether the second text shows a cost or a deduction. Confirming calls the
 * callback and then hides the popup, while a tap outside the panel hides it without an answer. The
 * slider must exist before its value or maximum is used.
 */
#include "ui/popups/count_popup.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr float kPanelHeight = 428.0f;
const platform::Color3B kHeading(187, 114, 61);
const platform::Color3B kDarkText(94, 72, 50);
const platform::Color3B kWarning(255, 106, 73);

// A picture, or an empty sprite where the picture is missing, so the layout still stands.
platform::Sprite* pictureOr(const std::string& file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

// The size is set on the fallback too, so children placed by the box size land in the same spots
// when the picture is missing.
platform::Scale9Sprite* ninePatch(const std::string& file, const platform::Size& size) {
    platform::Scale9Sprite* patch = platform::Scale9Sprite::create(file);
    if (patch == nullptr) patch = platform::Scale9Sprite::create();
    patch->setContentSize(size);
    return patch;
}

// On null nothing is added to the parent, so label members filled from here can be null and are
// checked before use.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color,
                         platform::Node* parent, const platform::Vec2& anchor, const platform::Vec2& at) {
    ZubNode::ZubLabel* made = system_popup::createLabel(text, size, color);
    if (made == nullptr) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

}  // namespace

CountPopup* CountPopup::create(Callback callback) {
    auto* popup = new (std::nothrow) CountPopup;
    if (!popup) return nullptr;
    // A popup that fails here is deleted directly, as it is not in the autorelease pool yet. After
    // autorelease the caller owns no reference and has to add the popup to a parent or retain it.
    if (!popup->initCountPopup(std::move(callback))) {
        delete popup;
        return nullptr;
    }
    popup->setName("CountPopup");
    popup->autorelease();
    return popup;
}

CountPopup::~CountPopup() = default;

// The widgets are built by the first show; openers write them after adding the chooser, shown,
// to the HUD.
bool CountPopup::initCountPopup(Callback done) {
    if (!PopupBase::init()) return false;
    // Zero selects the deduction display in drawExtraCount until an opener sets a price.
    unitPrice = 0;
    plusCallback = nullptr;
    countCallback = std::move(done);
    return true;
}

void CountPopup::initUI() {
    // Must come first, since setting the value goes through the slider made here. That first
    // redraw replaces the placeholder texts: with the starting maximum of 100 they read "x0" and
    // "100".
    buildPanel();
    // An opener that sets no value starts from 0, which only an opener that allows it may confirm.
    setSliderValue(0);
}

void CountPopup::buildPanel() {
    const platform::Size screen = getContentSize();
    const platform::Vec2 centre(screen.width / 2.0f, screen.height / 2.0f);

    // Under the panel: a tap on the dim area dismisses without an answer.
    dimButton = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(system_popup::kButtonSound);
        hidePopup();
    });
    if (dimButton != nullptr) {
        dimButton->setName("dim");
        dimButton->setTextureSize(screen);
        dimButton->setOpacity(0);
        dimButton->setPosition(centre);
        addChild(dimButton);
    }

    // The panel takes its own taps so they never reach the dim area.
    panelButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_toast_popup_2.png", [](ZubNode::ZubButtonItem*) {});
    // A screen 720 wide gives a panel 690 wide, which leaves 15 free on either side.
    const platform::Size panelSize(screen.width - 30.0f, kPanelHeight);
    panelButton->setName("panel");
    panelButton->setTextureSize(panelSize);
    panelButton->setPosition(centre);
    addChild(panelButton);
    platform::Node* panel = panelButton;

    platform::Scale9Sprite* divider = ninePatch("res/ui/common/common_toast_popup_2_line1.png", platform::Size(508.0f, 6.0f));
    divider->setPosition(panelSize.width / 2.0f, panelSize.height - 78.0f);
    panel->addChild(divider);
    titleLabel = label("", 30.0f, kHeading, panel, platform::Vec2(0.5f, 0.5f),
                       platform::Vec2(panelSize.width / 2.0f, panelSize.height - 39.0f));

    platform::Sprite* gauge = pictureOr("res/ui/common/common_gauge_bg_sell_1.png");
    gauge->setPosition(panelSize.width * 0.43f, panelSize.height * 0.65f);
    panel->addChild(gauge);
    const platform::Size gaugeSize = gauge->getContentSize();
    platform::Sprite* countBox = pictureOr("res/ui/common/common_gauge_bg_sell_2.png");
    countBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    countBox->setPosition(gaugeSize.width, gaugeSize.height / 2.0f);
    gauge->addChild(countBox);
    // Measured from the gauge's left edge, because the count box is a child of the gauge and
    // starts at its right end. A gauge of 300 and a box of 80 give 380, and the count text then
    // ends at 365.
    const float countBoxRight = gaugeSize.width + countBox->getContentSize().width;

    slider = platform::Slider::create("res/ui/common/common_gauge_sell.png", "res/ui/common/common_gauge_sell_bar.png",
                                      "res/ui/common/common_gauge_sell.png");
    if (slider == nullptr) slider = platform::Slider::create();
    slider->setName("slider");
    // The slider's percent is used as the count itself, not as a share: a maximum of 250 means
    // picks from 0 to 250.
    slider->setMaxPercent(kStartMaximum);
    slider->setMaximumAllowedPercent(kStartMaximum);
    slider->setPosition(gaugeSize.width * 0.51f, gaugeSize.height / 2.0f);
    // The event type is ignored, so both texts are redrawn on every slider event.
    slider->addEventListener([this](platform::Slider*, platform::Slider::EventType) {
        drawSliderCount();
        drawExtraCount();
    });
    gauge->addChild(slider);
    sliderCountLabel = label("x0", 24.0f, platform::Color3B(255, 255, 255), gauge, platform::Vec2(1.0f, 0.5f),
                             platform::Vec2(countBoxRight - 15.0f, gaugeSize.height / 2.0f + 2.0f));
    if (sliderCountLabel != nullptr) sliderCountLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);

    const platform::Size boxSize(484.0f, 40.0f);
    platform::Scale9Sprite* textBox = ninePatch("res/ui/common/common_toast_popup_2_textbg1.png", boxSize);
    textBox->setPosition(panelSize.width / 2.0f, panelSize.height * 0.45f);
    panel->addChild(textBox);
    platform::Sprite* warning = pictureOr("res/ui/common/common_icon_warning_1.png");
    warning->setPosition(boxSize.width * 0.05f, boxSize.height / 2.0f);
    textBox->addChild(warning);
    descLabel = label("", 22.0f, kHeading, textBox, platform::Vec2(0.0f, 0.5f),
                      platform::Vec2(boxSize.width * 0.1f, boxSize.height / 2.0f));
    if (descLabel != nullptr) descLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    // Gold is only the starting picture; setIcon and setIconFrame replace both the picture and
    // this scale.
    iconSprite = pictureOr(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false));
    iconSprite->setScale(0.5f);
    iconSprite->setPosition(boxSize.width * 0.95f, boxSize.height / 2.0f);
    textBox->addChild(iconSprite);
    // Anchored at its right end, about 421 of the 484 wide box, so longer numbers grow to the left
    // and stay clear of the icon centred near 460.
    extraCountLabel = label("0", 22.0f, kDarkText, textBox, platform::Vec2(1.0f, 0.5f),
                            platform::Vec2(boxSize.width * 0.87f, boxSize.height / 2.0f));
    if (extraCountLabel != nullptr) extraCountLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    messageLabel = label("", 20.0f, kDarkText, panel, platform::Vec2(0.5f, 0.5f),
                         platform::Vec2(panelSize.width / 2.0f, panelSize.height * 0.35f));

    okButton = TextButton::create(TextButton::TYPE_GREEN, "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png",
                                  "res/ui/common/common_btn_2.png", platform::Size(230.0f, 84.0f),
                                  [this](ZubNode::ZubButtonItem*) { onClick_Confirm(); });
    if (okButton != nullptr) {
        okButton->setName("confirm");
        okButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        okButton->setText(Language::Lang("common_1733"), 32.0f);
        if (ZubNode::ZubLabel* title = okButton->label) {
            title->setColor(platform::Color3B(247, 245, 235));
            title->enableOutline(platform::Color4B(62, 51, 109, 255), 1);
            title->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0.0f, -2.0f));
            title->setPosition(okButton->getContentSize().width * 0.5f, okButton->getContentSize().height * 0.55f);
        }
        okButton->setPosition(panelSize.width / 2.0f, panelSize.height * 0.2f);
        panel->addChild(okButton);
    }

    // The step buttons are children of the panel, so gauge positions are converted by adding the
    // gauge's left edge. With the gauge centred at 300, 300 wide and a box of 80, the left edge is
    // 150: minus ends at 135 and plus starts at 150 + 380 + 15 = 545.
    const float gaugeLeft = gauge->getPositionX() - gaugeSize.width / 2.0f;
    const struct {
        const char* name;
        const char* image;
        platform::Vec2 anchor;
        float x;
        void (CountPopup::*press)();
    } steps[] = {{"minus", "res/ui/common/common_btn_minus_1.png", {1.0f, 0.5f}, gaugeLeft - 15.0f, &CountPopup::onClick_Minus},
                 {"plus", "res/ui/common/common_btn_plus_1.png", {0.0f, 0.5f}, gaugeLeft + countBoxRight + 15.0f,
                  &CountPopup::onClick_Plus}};
    for (const auto& step : steps) {
        // The method pointer is captured by value because the steps array is gone once buildPanel
        // returns, long before a press.
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            step.image, [this, press = step.press](ZubNode::ZubButtonItem*) {
                // The sound belongs to the button, so calling onClick_Plus or onClick_Minus
                // directly is silent; onClick_Confirm plays its own.
                SoundManager::SoundEffectStart(system_popup::kButtonSound);
                (this->*press)();
            });
        // A button that cannot be made is left out, and the other one is still built.
        if (button == nullptr) continue;
        button->setName(step.name);
        button->setAnchorPoint(step.anchor);
        button->setPosition(step.x, gauge->getPositionY());
        panel->addChild(button);
    }
}

void CountPopup::showPopup() {
    isAllowZero = false;
    PopupBase::showPopup();
}

void CountPopup::hidePopup() { PopupBase::hidePopup(); }

void CountPopup::removePopup() { PopupBase::removePopup(); }

void CountPopup::setSliderMaximum(int maximum) {
    // The pick is read before the range changes and set again afterwards, so raising the maximum
    // from 50 to 100 keeps a pick of 30. A negative maximum counts as 0.
    const int value = slider->getPercent();
    slider->setMaxPercent(std::max(0, maximum));
    slider->setMaximumAllowedPercent(std::max(0, maximum));
    slider->setPercent(value);
    redraw();
}

int CountPopup::getSliderMaximum() const { return slider->getMaxPercent(); }

void CountPopup::setSliderValue(int value) {
    slider->setPercent(value);
    redraw();
}

int CountPopup::getSliderValue() const { return slider->getPercent(); }

// Both texts depend on the pick, so code that changes the slider value has to come through here or
// the texts go stale.
void CountPopup::redraw() {
    drawSliderCount();
    drawExtraCount();
}

void CountPopup::drawSliderCount() {
    if (sliderCountLabel != nullptr) sliderCountLabel->setString(ZubUtils::format("x%d", getSliderValue()));
}

void CountPopup::drawExtraCount() {
    if (extraCountLabel == nullptr) return;
    const int value = getSliderValue();
    // A pick of 3 at a price of 1500 shows "4,500". The cast widens the pick before the
    // multiplication, and the product of two 32-bit values fits in 64 bits.
    if (unitPrice >= 1) {
        // 64 bits: a large maximum times a large price must not wrap.
        std::string total = std::to_string(static_cast<long long>(value) * unitPrice);
        extraCountLabel->setString(ZubUtils::addCommaToString(total, 3, ','));
        return;
    }
    const int maximum = getSliderMaximum();
    // At zero the bare maximum is shown, and the dark colour is set again because an earlier pick
    // may have left the warning colour on the label.
    if (value == 0) {
        extraCountLabel->setColor(kDarkText);
        extraCountLabel->setString(ZubUtils::format("%d", maximum));
        return;
    }
    // The subtraction is displayed, not carried out: a maximum of 100 with a pick of 30 reads
    // "100(-30)". The same "(-30)" is then passed on with the warning colour.
    extraCountLabel->setString(ZubUtils::format("%d(-%d)", maximum, value));
    ZubUtils::ChangeLabel(extraCountLabel, ZubUtils::format("(-%d)", value), kWarning, false, true);
}

void CountPopup::setNameText(const std::string& text, float maxWidth) {
    if (descLabel == nullptr) return;
    descLabel->setString(text);
    descLabel->setMaxScaleWidth(maxWidth);
}

void CountPopup::setIcon(const std::string& file, float scale) {
    iconSprite->setTexture(file);
    iconSprite->setScale(scale);
}

void CountPopup::setIconFrame(const std::string& frame, float scale) {
    iconSprite->setSpriteFrame(frame);
    iconSprite->setScale(scale);
}

void CountPopup::setUnitValue(long long value) {
    // Clamped before the narrowing cast, so 5000000000 becomes 2147483647 instead of wrapping.
    // Zero and negative prices are kept and leave the deduction display on. The pick does not
    // change, so only the second text is redrawn.
    unitPrice = static_cast<std::int32_t>(
        std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    drawExtraCount();
}

void CountPopup::onClick_Confirm() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    const int chosen = getSliderValue();
    // A refused zero shows a toast and leaves the chooser open, so the player can pick again.
    if (chosen <= 0 && !isAllowZero) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_909"));
        return;
    }
    // The answer may open another screen; this chooser stays alive until its own hide.
    retain();
    // Works on a copy, so a callback that replaces countCallback does not destroy the function
    // while it is running. The pick was read earlier, so changes the callback makes to the slider
    // do not affect the answer.
    if (const Callback done = countCallback) done(chosen);
    hidePopup();
    release();
}

void CountPopup::onClick_Plus() {
    const int value = getSliderValue();
    // Called before the maximum is read, so the callback can still raise it. At 100 of 100 it is
    // told 101; the pick stays at 100, or becomes 101 if the callback raised the maximum to 150.
    if (plusCallback) plusCallback(value + 1);
    const int maximum = getSliderMaximum();
    setSliderValue(value >= maximum ? maximum : value + 1);
}

// Stops at 0 and, unlike plus, tells no callback.
void CountPopup::onClick_Minus() { setSliderValue(std::max(0, getSliderValue() - 1)); }
