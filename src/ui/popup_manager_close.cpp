/*
 * Builds and runs the quit confirmation popup on its own dimmed layer. The layer is built up front
 * and afterwards only shown and hidden, so while it does not exist a show or hide does nothing and
 * the visibility query answers false. Both buttons lead to one callback, which tells them apart by
 * tag and either ends the application or closes the popup.
 */
#include <cstdint>

#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr std::uint8_t kExitDim = 180;

}  // namespace

void PopupManager::initClosePopup() {
    using namespace system_popup;
    exitLayer = createLayer(currentScene, kExitDim);
    // Each show turns it on again.
    exitLayer->setTouchEvent(false);
    platform::Scale9Sprite* panel = createPanel(exitLayer, false);
    const platform::Size& size = panel->getContentSize();

    // Label creation may give null; the popup then goes without that text but keeps its buttons.
    if (ZubNode::ZubLabel* title = createLabel(Language::Lang("common_356"), 40.0f, kTextColor)) {
        title->setAlignment(platform::TextHAlignment::CENTER);
        title->setPosition(size.width * 0.5f, size.height - 80.0f);
        title->setMaxScaleWidth(size.width - 80.0f);
        panel->addChild(title, 0, kTitleTag);
    }
    if (ZubNode::ZubLabel* message = createLabel(Language::Lang("common_354"), 26.0f, kTextColor)) {
        message->setAlignment(platform::TextHAlignment::CENTER);
        message->setMaxLineWidth(480.0f);
        message->setPosition(size.width * 0.5f, size.height * 0.58f);
        panel->addChild(message, 0, kBodyTag);
    }

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { closePopupCB(sender); };
    const platform::Size buttonSize(230.0f, 84.0f);
    ZubNode::ZubButtonItem* yes = createButton(buttonSize, kYesTag, "", handler);
    setButtonText(yes, Language::Lang("common_1050"));
    // Yes stands on the right and No on the left, the same sides as in the error popup but the
    // reverse of the two-button edit popup.
    yes->setPosition(size.width * 0.7f, size.height * 0.25f);
    ZubNode::ZubButtonItem* no = createButton(buttonSize, kNoTag, "", handler);
    setButtonText(no, Language::Lang("common_959"));
    no->setPosition(size.width * 0.3f, size.height * 0.25f);
    ZubNode::ZubButton* menu = createMenu(panel);
    menu->addChild(yes, 0);
    menu->addChild(no, 1);
}

void PopupManager::showClosePopup() {
    if (!exitLayer) return;
    exitLayer->setVisible(true);
    exitLayer->setTouchEvent(true);
    ZubAction::ShowPopup(exitLayer->getChildByTag(system_popup::kPanelTag), true);
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
}

void PopupManager::hideClosePopup() {
    if (exitLayer) exitLayer->setVisible(false);
}

bool PopupManager::isClosePopup() const { return exitLayer && exitLayer->isVisible(); }

// Anything but the Yes tag, a null sender included, counts as a refusal to quit: the button sound
// plays and the popup hides.
void PopupManager::closePopupCB(ZubNode::ZubButtonItem* sender) {
    if (sender && sender->getTag() == system_popup::kYesTag) {
        // Nothing runs after the end, so the device values are written first.
        UserInfo::getInstance().saveLocalData();
        platform::Director::getInstance()->end();
        return;
    }
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    hideClosePopup();
}
