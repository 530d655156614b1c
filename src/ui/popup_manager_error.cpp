/*
 * Shows an error message with one or two buttons on a layer that has to be built beforehand. A
 * show is refused while another error is on screen, so the first one keeps its texts and
 * callbacks. Each accepted show resets the button texts and the auto-close flag and stops a
 * running timer, so callers change these only after it returns true. A press or the timer leads to
 * a stored callback.
 */
#include <algorithm>
#include <cstdint>

#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

namespace {

using system_popup::kBodyTag;
using system_popup::kMenuTag;
using system_popup::kPanelTag;
using system_popup::kTitleTag;

constexpr std::uint8_t kErrorDim = 100;
const platform::Size kErrorPanelSize(658.0f, 488.0f);

// Index 0 is Yes and 1 is No, the order in which initErrorPopup adds them.
ZubNode::ZubButtonItem* errorButton(PLayerColor* layer, int index) {
    const platform::Node* menu = layer->getChildByTag(kPanelTag)->getChildByTag(kMenuTag);
    return static_cast<ZubNode::ZubButtonItem*>(menu->getChildren().at(static_cast<std::size_t>(index)));
}

}  // namespace

void PopupManager::initErrorPopup() {
    errorLayer = system_popup::createLayer(currentScene, kErrorDim);
    platform::Scale9Sprite* panel = system_popup::createPanel(errorLayer, true);
    panel->setContentSize(kErrorPanelSize);
    const float centreX = kErrorPanelSize.width * 0.5f;

    if (auto* title = system_popup::createLabel("", 40.0f, system_popup::kTextColor)) {
        // Anchored at the top, so a taller title grows downwards from its position.
        title->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        title->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::TOP);
        title->setPosition(centreX, kErrorPanelSize.height - 80.0f);
        title->setMaxScaleWidth(kErrorPanelSize.width - 80.0f);
        panel->addChild(title, 0, kTitleTag);
    }
    if (auto* body = system_popup::createLabel("", 26.0f, system_popup::kTextColor)) {
        body->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        body->setPosition(centreX, kErrorPanelSize.height * 0.58f);
        body->setMaxLineWidth(480.0f);
        body->setMaxScaleWidth(kErrorPanelSize.width - 80.0f);
        panel->addChild(body, 0, kBodyTag);
    }

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { errorPopupCB(sender); };
    ZubNode::ZubButton* menu = system_popup::createMenu(panel);
    menu->addChild(system_popup::createButton(system_popup::kButtonSize, system_popup::kYesTag, "", handler), 0);
    menu->addChild(system_popup::createButton(system_popup::kButtonSize, system_popup::kNoTag, "", handler), 1);
}

bool PopupManager::showErrorPopup(TYPE type, const std::string& title, const std::string& body, Callback yes,
                                  Callback no) {
    // Tests the layer itself, not isErrorPopup, so an error shown with auto-close off still blocks
    // a new one.
    if (!errorLayer || errorLayer->isVisible()) return false;
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    errorYesCallback = std::move(yes);
    errorNoCallback = std::move(no);
    errorLayer->setVisible(true);
    errorLayer->stopAllActions();
    auto* panel = errorLayer->getChildByTag<platform::Scale9Sprite>(kPanelTag);
    ZubAction::ShowPopup(panel, true);

    auto* titleLabel = panel->getChildByTag<ZubNode::ZubLabel>(kTitleTag);
    auto* bodyLabel = panel->getChildByTag<ZubNode::ZubLabel>(kBodyTag);
    if (titleLabel) titleLabel->setString(title);
    if (bodyLabel) bodyLabel->setString(body);

    ZubNode::ZubButtonItem* yesButton = errorButton(errorLayer, 0);
    ZubNode::ZubButtonItem* noButton = errorButton(errorLayer, 1);
    noButton->setVisible(false);
    const float width = panel->getContentSize().width;
    // Only one and two buttons exist; anything else gets the one, so the popup can always close.
    yesButton->setVisible(true);
    if (type == TYPE_TWO_BUTTON) {
        yesButton->setPositionX(width * 0.7f);
        noButton->setVisible(true);
        noButton->setPositionX(width * 0.3f);
    } else {
        yesButton->setPositionX(width * 0.5f);
    }
    setErrorAutoClose(true);
    system_popup::setButtonText(yesButton, Language::Lang("common_1733"));
    system_popup::setButtonText(noButton, Language::Lang("common_959"));

    const int t = system_popup::textHeight(titleLabel);
    // The panel grows with its texts, and 200 is the least room for the body. A title of 40 and a
    // body of 120 give a panel of 530, the title's top at 470 and the body at 300; that leaves 200
    // below the body's room for the buttons and 30 between it and the title.
    const int b = std::max(system_popup::textHeight(bodyLabel), 200);
    panel->setContentSize(platform::Size(width, static_cast<float>(t + b + 290)));
    if (titleLabel) titleLabel->setPositionY(static_cast<float>(t + b + 230));
    if (bodyLabel) bodyLabel->setPositionY(200.0f + static_cast<float>(b) / 2.0f);
    yesButton->setPositionY(system_popup::kButtonY);
    noButton->setPositionY(system_popup::kButtonY);
    return true;
}

void PopupManager::setErrorButtonYes(const std::string& text) {
    if (errorLayer) system_popup::setButtonText(errorButton(errorLayer, 0), text);
}

void PopupManager::setErrorButtonNo(const std::string& text) {
    if (errorLayer) system_popup::setButtonText(errorButton(errorLayer, 1), text);
}

void PopupManager::setErrorTimeCallback(float delay, Callback callback) {
    if (!errorLayer) return;
    errorTimeCallback = std::move(callback);
    // Only one timer runs at a time: a new one cancels the former, whose callback is then never
    // called.
    errorLayer->stopAllActions();
    errorLayer->runAction(
        platform::Sequence::create(platform::DelayTime::create(delay), platform::CallFunc::create([this] {
                                       // Taken out and cleared before the call, because the
                                       // callback may set a new timer; clearing afterwards would
                                       // wipe the new callback.
                                       Callback due = std::move(errorTimeCallback);
                                       errorTimeCallback = nullptr;
                                       if (due) due();
                                   })));
}

void PopupManager::hideErrorPopup() {
    if (!errorLayer) return;
    errorLayer->setVisible(false);
    // A pending timer must not fire for a popup already closed.
    errorLayer->stopAllActions();
}

bool PopupManager::isErrorPopup() const {
    // False with auto-close off even while the error is visible.
    return getErrorAutoClose() && errorLayer && errorLayer->isVisible();
}

void PopupManager::errorPopupCB(ZubNode::ZubButtonItem* sender) {
    // Hiding comes first so that the callback may show another error, which showErrorPopup would
    // refuse while the layer is visible. With auto-close off the popup stays open and the callback
    // has to hide it itself.
    if (getErrorAutoClose()) hideErrorPopup();
    // A copy: the callback may show the popup again, which replaces the stored ones.
    const Callback callback =
        sender && sender->getTag() == system_popup::kYesTag ? errorYesCallback : errorNoCallback;
    // A null sender or any tag but Yes leads to the No callback; either one may be empty.
    if (callback) callback();
}
