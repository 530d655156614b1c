/*
 * Builds the alert once per scene, then refills that same layer on every show: texts, button
 * layout, panel height and an optional countdown on the yes button. Showing resets the buttons to
 * their defaults, so a caller changes their texts or asks for a price only after the show. A tap
 * ends in alertPopupCB, which closes the alert and runs the stored callback. The methods find the
 * parts by tag, and the buttons by their index in the menu, which the build order fixes.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"

namespace {

using system_popup::kBodyTag;
using system_popup::kMenuTag;
using system_popup::kPanelTag;
using system_popup::kSubTextTag;
using system_popup::kTitleTag;

constexpr std::uint8_t kAlertDim = 100;
const platform::Size kPanelSize(658.0f, 488.0f);
constexpr platform::Color3B kDefaultSubTextColor{255, 106, 73};
// A countdown this close to 0 has run out; repeated subtraction of steps like 0.1 leaves crumbs.
constexpr double kCountdownSlack = 1e-9;

// Ticks of a countdown: the total over the step, to the nearest whole number. A step that does not
// divide the total stops the ticks before the time is used up, and the yes button stays as it is.
unsigned countdownTicks(double totalSeconds, double stepSeconds) {
    // Rounding matters because the quotient can fall just under a whole number: 0.3 / 0.1 gives
    // 2.9999999999999996, which truncation would turn into 2 ticks, leaving the button disabled
    // with 0.1 s to go. The step must not be 0; showAlertPopup checks that before it calls this.
    return static_cast<unsigned>(std::llround(totalSeconds / stepSeconds));
}

// Text heights are whole points.
ZubNode::ZubLabel* addLabel(platform::Node* panel, int tag, float fontSize, const platform::Vec2& anchor,
                            platform::TextVAlignment vAlignment, bool markup) {
    ZubNode::ZubLabel* label = system_popup::createLabel("", fontSize, system_popup::kTextColor);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setAlignment(platform::TextHAlignment::CENTER, vAlignment);
    label->setBBCode(markup);
    panel->addChild(label, 0, tag);
    return label;
}

}  // namespace

// The heights set here are only a start: each show runs resizeAlertPopup, which replaces the
// panel's height and the vertical positions. The width and the horizontal centring of the texts
// stay as built.
void PopupManager::initAlertPopup() {
    alertLayer = system_popup::createLayer(currentScene, kAlertDim);
    platform::Scale9Sprite* panel = system_popup::createPanel(alertLayer, true);
    panel->setContentSize(kPanelSize);
    const float width = kPanelSize.width;
    const float centreX = width * 0.5f;

    if (auto* title = addLabel(panel, kTitleTag, 40.0f, platform::Vec2(0.5f, 1.0f),
                               platform::TextVAlignment::TOP, true)) {
        title->setPosition(centreX, kPanelSize.height - 80.0f);
        title->setMaxScaleWidth(width - 80.0f);
    }
    const platform::Vec2 bodyPosition(centreX, kPanelSize.height * 0.58f);
    if (auto* body = addLabel(panel, kBodyTag, 26.0f, platform::Vec2::ANCHOR_MIDDLE,
                              platform::TextVAlignment::CENTER, true)) {
        body->setPosition(bodyPosition);
        body->setMaxLineWidth(width * 0.8f);
        body->setMaxScaleWidth(width - 80.0f);
    }
    if (auto* sub = addLabel(panel, kSubTextTag, 24.0f, platform::Vec2(0.5f, 1.0f),
                             platform::TextVAlignment::TOP, false)) {
        sub->setPosition(centreX, bodyPosition.y - 30.0f);
        sub->setMaxLineWidth(width * 0.8f);
        sub->setMaxScaleWidth(width - 80.0f);
        sub->setVisible(false);
    }

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { alertPopupCB(sender); };
    alertButtonYes = system_popup::createButton(system_popup::kTallButtonSize, system_popup::kYesTag,
                                                system_popup::kButtonOffImage, handler);
    ZubNode::ZubButtonItem* no = system_popup::createButton(system_popup::kTallButtonSize, system_popup::kNoTag, "", handler);
    PriceButton* price = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, system_popup::kTallButtonSize, handler);
    // The price button carries the same tag as the plain yes button, so alertPopupCB runs the yes
    // callback for either.
    price->setTag(system_popup::kYesTag);
    system_popup::pressEffect(*price);
    ZubNode::ZubButton* menu = system_popup::createMenu(panel);
    // The other methods reach these by index: 0 is yes, 1 is no, 2 is price. The rising z-orders
    // match that order, so sorting the children by z-order leaves the indices as they are.
    menu->addChild(alertButtonYes, 0);
    menu->addChild(no, 1);
    menu->addChild(price, 2);
}

void PopupManager::showAlertPopup(TYPE type, const std::string& title, const std::string& body, Callback yes,
                                  Callback no, bool countdown, double totalSeconds, double stepSeconds) {
    // The colour is only a filler here, as an empty sub text hides its label before any colour is
    // applied.
    showAlertPopup(type, title, body, "", kDefaultSubTextColor, std::move(yes), std::move(no), countdown,
                   totalSeconds, stepSeconds);
}

void PopupManager::showAlertPopup(TYPE type, const std::string& title, const std::string& body,
                                  const std::string& subText, const platform::Color3B& subTextColor,
                                  Callback yes, Callback no, bool countdown, double totalSeconds,
                                  double stepSeconds) {
    // Without a layer the request is dropped, and neither callback is stored or run.
    if (!alertLayer) return;
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    alertYesCallback = std::move(yes);
    alertNoCallback = std::move(no);
    // Ends the countdown of an alert that is being replaced; its ticks would otherwise go on
    // subtracting from the new one's remaining time.
    alertLayer->stopAllActions();
    alertLayer->setVisible(true);
    alertLayer->setTouchEvent(true);

    platform::Node* panel = alertLayer->getChildByTag(kPanelTag);
    if (ZubNode::ZubLabel* label = getAlertTitleLable()) label->setString(title);
    if (ZubNode::ZubLabel* label = getAlertContentLable()) label->setString(body);
    if (auto* sub = panel->getChildByTag<ZubNode::ZubLabel>(kSubTextTag)) {
        sub->setVisible(!subText.empty());
        if (!subText.empty()) {
            sub->setColor(subTextColor);
            sub->setString(subText);
        }
    }

    const platform::Node* menu = panel->getChildByTag(kMenuTag);
    // Also hides the price button that an earlier alert may have left showing.
    for (platform::Node* button : menu->getChildren()) button->setVisible(false);
    const float width = panel->getContentSize().width;
    // Only one and two buttons exist; anything else gets the one, so the alert can always close.
    if (type == TYPE_TWO_BUTTON) {
        alertButtonYes->setVisible(true);
        alertButtonYes->setPositionX(width * 0.7f);
        menu->getChildren().at(1)->setVisible(true);
        menu->getChildren().at(1)->setPositionX(width * 0.3f);
    } else {
        alertButtonYes->setVisible(true);
        alertButtonYes->setPositionX(width * 0.5f);
    }
    // Has to follow the sub text's visibility and the new strings, since the height is computed
    // from them.
    resizeAlertPopup();
    setAlertAutoClose(true);
    setAlertButtonNo(Language::Lang("common_1507"));
    ZubAction::ShowPopup(panel, true);

    // A zero or negative time falls back to the plain enabled button, which also keeps the
    // division in countdownTicks valid.
    if (countdown && totalSeconds > 0.0 && stepSeconds > 0.0) {
        alertCountdownRemaining = totalSeconds;
        alertCountdownStep = stepSeconds;
        alertButtonYes->setEnabled(false);
        system_popup::setButtonText(alertButtonYes, ZubUtils::toString(alertCountdownRemaining));
        auto* tick =
            platform::Sequence::create(platform::DelayTime::create(static_cast<float>(stepSeconds)),
                                       platform::CallFunc::create([this] { alertPopupTimerCounting(); }));
        // The first tick comes one step after the show. With 5 s and a step of 1 the button starts
        // at 5, counts down to 1, and the fifth tick enables it.
        alertLayer->runAction(platform::Repeat::create(tick, countdownTicks(totalSeconds, stepSeconds)));
    } else {
        alertButtonYes->setEnabled(true);
        system_popup::setButtonText(alertButtonYes, Language::Lang("common_1733"));
    }
}

void PopupManager::alertPopupTimerCounting() {
    alertCountdownRemaining -= alertCountdownStep;
    // Comparing with the slack instead of 0 lets the last tick count: taking 0.1 from 1.0 ten
    // times leaves about 1.4e-16, and no further tick would come to finish it.
    if (alertCountdownRemaining <= kCountdownSlack) {
        alertCountdownRemaining = 0.0;
        alertLayer->stopAllActions();
        alertButtonYes->setEnabled(true);
        system_popup::setButtonText(alertButtonYes, Language::Lang("common_1733"));
        return;
    }
    system_popup::setButtonText(alertButtonYes, ZubUtils::toString(alertCountdownRemaining));
}

void PopupManager::resizeAlertPopup() {
    if (!alertLayer) return;
    auto* panel = alertLayer->getChildByTag<platform::Scale9Sprite>(kPanelTag);
    ZubNode::ZubLabel* title = getAlertTitleLable();
    ZubNode::ZubLabel* body = getAlertContentLable();
    auto* sub = panel->getChildByTag<ZubNode::ZubLabel>(kSubTextTag);
    const bool subShown = sub && sub->isVisible();

    const int t = system_popup::textHeight(title);
    // The body gets a minimum height, so a short message does not collapse the panel; the minimum
    // is lower when a sub text helps to fill it.
    const int b = std::max(system_popup::textHeight(body), subShown ? 100 : 180);
    const int s = subShown ? system_popup::textHeight(sub) + 20 : 0;
    // Example without sub text: a title of 48 and a body of 60 give b = 180 and m = 228, so the
    // panel is 518 high. The title's top sits at 458, 60 below the panel's top edge, and the body
    // is centred at 290, filling 200 to 380.
    const int m = t + b + s;
    panel->setContentSize(platform::Size(panel->getContentSize().width, static_cast<float>(m + 290)));
    if (title) title->setPositionY(static_cast<float>(m + 230));
    if (body) body->setPositionY(static_cast<float>(m + 200 - t) - static_cast<float>(b) / 2.0f);
    // The body's area ends at s + 200, so the sub text's top lies 20 below it. The 20 added to s
    // makes room for that gap.
    if (subShown) sub->setPositionY(static_cast<float>(s + 180));
    for (platform::Node* button : panel->getChildByTag(kMenuTag)->getChildren())
        button->setPositionY(system_popup::kButtonY);
}

// Call it after the show, which hides the price button again and rewrites the yes text.
void PopupManager::setAlertButtonYes(const std::string& text, E_GOODS goods, int count) {
    if (!alertLayer) return;
    const platform::Node* menu = alertLayer->getChildByTag(kPanelTag)->getChildByTag(kMenuTag);
    auto* price = static_cast<PriceButton*>(menu->getChildren().at(2));
    if (goods == E_GOODS::NONE) {
        price->setVisible(false);
        alertButtonYes->setVisible(true);
        system_popup::setButtonText(alertButtonYes, text);
        return;
    }
    alertButtonYes->setVisible(false);
    price->setVisible(true);
    // Copies the place the show gave the yes button, so the price fits both the one-button and the
    // two-button layout.
    price->setPosition(alertButtonYes->getPosition());
    price->setTitleText(text, 0.0f);
    price->setPriceIcon(goods);
    price->setPriceText(ZubUtils::toString(count), 0.0f);
}

void PopupManager::setAlertButtonNo(const std::string& text) {
    if (!alertLayer) return;
    const platform::Node* menu = alertLayer->getChildByTag(kPanelTag)->getChildByTag(kMenuTag);
    system_popup::setButtonText(static_cast<ZubNode::ZubButtonItem*>(menu->getChildren().at(1)), text);
}

void PopupManager::hideAlertPopup() {
    if (!alertLayer) return;
    // Stops a running countdown, so no tick touches the buttons of a hidden alert.
    alertLayer->stopAllActions();
    alertLayer->setVisible(false);
    // A hidden alert lets go of what its buttons would have run, so the screen that asked is freed.
    alertYesCallback = {};
    alertNoCallback = {};
}

bool PopupManager::isAlertPopup() const {
    // With auto-close off this answers false even while the alert is on screen.
    return getAlertAutoClose() && alertLayer && alertLayer->isVisible();
}

ZubNode::ZubButtonItem* PopupManager::getAlertButtonYes() const {
    if (!alertLayer) return nullptr;
    const platform::Node* menu = alertLayer->getChildByTag(kPanelTag)->getChildByTag(kMenuTag);
    // This is the plain button, even while the price button stands in its place.
    return static_cast<ZubNode::ZubButtonItem*>(menu->getChildren().at(0));
}

ZubNode::ZubLabel* PopupManager::getAlertButtonYesLable() const {
    ZubNode::ZubButtonItem* yes = getAlertButtonYes();
    return yes ? yes->label : nullptr;
}

ZubNode::ZubLabel* PopupManager::getAlertTitleLable() const {
    if (!alertLayer) return nullptr;
    return alertLayer->getChildByTag(kPanelTag)->getChildByTag<ZubNode::ZubLabel>(kTitleTag);
}

ZubNode::ZubLabel* PopupManager::getAlertContentLable() const {
    if (!alertLayer) return nullptr;
    return alertLayer->getChildByTag(kPanelTag)->getChildByTag<ZubNode::ZubLabel>(kBodyTag);
}

void PopupManager::setAlertTitleFontSize(float size) {
    if (ZubNode::ZubLabel* title = getAlertTitleLable()) title->setTTFFontSize(size);
}

void PopupManager::alertPopupCB(ZubNode::ZubButtonItem* sender) {
    // A copy taken before closing, which drops the stored ones; the callback may show the alert again.
    const Callback callback =
        sender && sender->getTag() == system_popup::kYesTag ? alertYesCallback : alertNoCallback;
    // With auto-close off the alert stays up and keeps both callbacks, so a further tap runs them
    // again. Hiding comes before the callback, because hiding afterwards would close an alert the
    // callback had just opened.
    if (getAlertAutoClose()) hideAlertPopup();
    if (callback) callback();
}
