/*
 * Runs a popup with a text box, in a general form with one or two buttons and a company name form
 * with a priced confirm button. Both forms share one layer, built on the first show, so each show
 * has to set again what the other may have changed, such as texts, limits and the place and
 * visibility of buttons. A press strips the spaces from the typed text and hands it to the stored
 * callback; the popup then stays open until something hides it. Callers adjust button texts and
 * the auto-close flag after a show, which resets them.
 */
#include <cstdint>
#include <string>

#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

namespace {

using system_popup::kMenuTag;
using system_popup::kPanelTag;

// Under the other system popups, so an alert about the typed text covers the edit popup.
constexpr int kEditZOrder = 999998;
// Has no case of its own in editPopupCB, so a close press falls through to hiding the popup.
constexpr int kCloseTag = 3;
constexpr int kConfirmTag = 4;
// Positions in the menu's child list as well as the order values given to addChild. buttonOf reads
// by position, so a new child has to go after these or shift the numbers with it.
enum ButtonIndex : std::size_t { YES = 0, NO = 1, CLOSE = 2, CONFIRM = 3 };

constexpr int kDefaultMaxLength = 8;
constexpr int kCompanyNameMaxLength = 10;
const platform::Size kWideButtonSize(230.0f, 108.0f);
constexpr platform::Color3B kMessageColor{187, 114, 61};

platform::Node* panelOf(PLayerColor* layer) { return layer->getChildByTag(kPanelTag); }

ZubNode::ZubButtonItem* buttonOf(PLayerColor* layer, ButtonIndex index) {
    const platform::Node* menu = panelOf(layer)->getChildByTag(kMenuTag);
    // The cast is unchecked and holds because initEditPopup adds only button items to this menu.
    return static_cast<ZubNode::ZubButtonItem*>(menu->getChildren().at(index));
}

// The title goes back to the middle of the button, which may have changed its size.
void resizeButton(ZubNode::ZubButtonItem* button, const platform::Size& size) {
    button->setTextureSize(size);
    // A 230 by 108 button puts its title at 115, 59.4, a little above the exact middle.
    if (button->label) button->label->setPosition(size.width * 0.5f, size.height * 0.55f);
}

// The standard button image keeps the green outline; any other image is one of the purple looks.
void relabel(ZubNode::ZubButtonItem* button, const std::string& text, const std::string& image) {
    system_popup::setButtonText(button, text);
    button->setTexture(image);
    if (button->label)
        button->label->enableOutline(
            image == system_popup::kButtonImage ? button_look::kGreenOutline : button_look::kPurpleOutline,
            1);
}

}  // namespace

// Needs currentScene; both shows test it before they call here.
void PopupManager::initEditPopup() {
    editLayer = PLayerColor::create(platform::Color4B(0, 0, 0, system_popup::kDim));
    editLayer->setVisible(false);
    currentScene->addChild(editLayer, kEditZOrder);
    platform::Scale9Sprite* panel = system_popup::createPanel(editLayer, false);
    const platform::Size size = panel->getContentSize();
    const float centreX = size.width * 0.5f;

    if (ZubNode::ZubLabel* title = system_popup::createLabel("", 40.0f, system_popup::kTextColor)) {
        title->setAlignment(platform::TextHAlignment::CENTER);
        title->setPosition(centreX, size.height - 80.0f);
        title->setMaxScaleWidth(size.width - 80.0f);
        panel->addChild(title, 0, system_popup::kTitleTag);
    }
    if (ZubNode::ZubLabel* message = system_popup::createLabel("", 24.0f, kMessageColor)) {
        message->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        message->setPosition(centreX, size.height * 0.675f);
        message->setMaxScaleWidth(size.width - 80.0f);
        panel->addChild(message, 0, system_popup::kBodyTag);
    }

    editBox = platform::EditBox::create(platform::Size(514.0f, 78.0f), "res/ui/arena/arena_search_bg.png");
    // Named so a scenario can tap it.
    editBox->setName("EDIT_BOX");
    editBox->setPosition(centreX, size.height * 0.5f - 4.0f);
    editBox->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    editBox->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    editBox->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    // Only a starting value, as each show sets its own limit and placeholder.
    editBox->setMaxLength(kDefaultMaxLength);
    editBox->setFontSize(26);
    editBox->setFontColor(platform::Color3B::WHITE);
    editBox->setPlaceHolder("Input...");
    editBox->setPlaceholderFontSize(26);
    editBox->setPlaceholderFontColor(platform::Color3B(225, 225, 225));
    editBox->setTextHorizontalAlignment(platform::EditBox::TextAlignment::CENTER);
    panel->addChild(editBox);

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { editPopupCB(sender); };
    ZubNode::ZubButton* menu = system_popup::createMenu(panel);
    menu->addChild(system_popup::createButton(system_popup::kButtonSize, system_popup::kYesTag, "", handler), YES);
    menu->addChild(system_popup::createButton(system_popup::kButtonSize, system_popup::kNoTag, "", handler), NO);

    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", handler);
    close->setTag(kCloseTag);
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    system_popup::pressEffect(*close);
    menu->addChild(close, CLOSE);

    // Confirm goes straight to onEditConfirm and does not pass through editPopupCB.
    GameButton* confirm = GameButton::create(GameButton::TYPE_PRICE, kWideButtonSize,
                                             [this](ZubNode::ZubButtonItem*) { onEditConfirm(); });
    confirm->setTag(kConfirmTag);
    confirm->setText(Language::Lang("common_726"), 0.0f);
    confirm->setPriceIcon("res/ui/guild/guild_point_s.png");
    // Read when the popup is built, so a later change of the setting does not alter the price on
    // an existing popup.
    confirm->setPriceText(ZubUtils::toString(GameManager::GetSettingValue(E_SETTING::RENAME_COMPANY_PRICE)),
                          0.0f);
    system_popup::pressEffect(*confirm);
    menu->addChild(confirm, CONFIRM);
}

// Without a layer and a scene to build one in, the call ends silently and neither callback is
// stored or run.
void PopupManager::showEditPopup(TYPE type, const std::string& title, const std::string& message,
                                 const std::string& placeholder, int maxLength, TextCallback yes,
                                 TextCallback no, bool closeButton) {
    if (!editLayer) {
        if (!currentScene) return;
        initEditPopup();
    }
    editYesCallback = std::move(yes);
    editNoCallback = std::move(no);
    editLayer->setVisible(true);
    editLayer->setTouchEvent(true);
    editBox->setPlaceHolder(placeholder);
    editBox->setMaxLength(maxLength);
    editBox->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    platform::Node* panel = panelOf(editLayer);
    ZubAction::ShowPopup(panel, true);

    auto* titleLabel = panel->getChildByTag<ZubNode::ZubLabel>(system_popup::kTitleTag);
    auto* messageLabel = panel->getChildByTag<ZubNode::ZubLabel>(system_popup::kBodyTag);
    // The message of the last show tells whether this is the same question: if it matches, the
    // typed text stays, otherwise the box is emptied. The comparison has to come before setString
    // below, which would make the two equal each time.
    if (!messageLabel || messageLabel->getString() != message) {
        editBox->setText("");
    } else {
        // Text kept from a show with a longer limit must keep to this one.
        editBox->setText(editBox->getText());
    }
    if (titleLabel) titleLabel->setString(title);
    if (messageLabel) messageLabel->setString(message);

    ZubNode::ZubButtonItem* yesButton = buttonOf(editLayer, YES);
    ZubNode::ZubButtonItem* noButton = buttonOf(editLayer, NO);
    const float width = panel->getContentSize().width;
    // A company name show before this one may have left Confirm visible and Yes hidden.
    buttonOf(editLayer, CONFIRM)->setVisible(false);
    yesButton->setVisible(true);
    // Only one and two buttons exist; anything else gets the one, so the popup can always answer.
    if (type == TYPE_TWO_BUTTON) {
        yesButton->setPosition(width * 0.3f, system_popup::kButtonY);
        noButton->setPosition(width * 0.7f, system_popup::kButtonY);
        noButton->setVisible(true);
        buttonOf(editLayer, CLOSE)->setVisible(closeButton);
    } else {
        yesButton->setPosition(width * 0.5f, system_popup::kButtonY);
        noButton->setVisible(false);
        // With one button the closeButton argument is ignored.
        buttonOf(editLayer, CLOSE)->setVisible(false);
    }
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    // isEditPopup answers false while this flag is off, so a caller that wants it off sets it
    // after the show.
    setEditAutoClose(true);
    setEditButtonYes(Language::Lang("common_1733"), system_popup::kButtonImage);
    // Also brings No back to the standard size after a company name show has resized it.
    setEditButtonNo(Language::Lang("common_1507"), system_popup::kButtonImage);
}

void PopupManager::showEditCompanyNamePopup(TextCallback yes) {
    if (!editLayer) {
        if (!currentScene) return;
        initEditPopup();
    }
    editYesCallback = std::move(yes);
    // With no callback stored, No just hides the popup in editPopupCB.
    editNoCallback = nullptr;
    editLayer->setVisible(true);
    editLayer->setTouchEvent(true);
    editBox->setText("");
    editBox->setMaxLength(kCompanyNameMaxLength);
    editBox->setPlaceHolder(Language::Lang("common_1781"));
    editBox->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    platform::Node* panel = panelOf(editLayer);
    ZubAction::ShowPopup(panel, true);
    if (auto* title = panel->getChildByTag<ZubNode::ZubLabel>(system_popup::kTitleTag))
        title->setString(Language::Lang("common_1779"));
    if (auto* message = panel->getChildByTag<ZubNode::ZubLabel>(system_popup::kBodyTag))
        message->setString(Language::Lang("common_732"));

    const float width = panel->getContentSize().width;
    // Confirm takes the place of Yes and delivers to the same editYesCallback.
    buttonOf(editLayer, YES)->setVisible(false);
    ZubNode::ZubButtonItem* noButton = buttonOf(editLayer, NO);
    noButton->setPosition(width * 0.3f, system_popup::kButtonY);
    noButton->setVisible(true);
    buttonOf(editLayer, CLOSE)->setVisible(true);
    ZubNode::ZubButtonItem* confirm = buttonOf(editLayer, CONFIRM);
    confirm->setPosition(width * 0.7f, system_popup::kButtonY);
    confirm->setVisible(true);

    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    setEditAutoClose(true);
    // setEditButtonNo sets the standard size, so the wide size has to come after it.
    setEditButtonNo(Language::Lang("common_1507"), system_popup::kButtonImage);
    // As tall as the confirm button beside it.
    resizeButton(noButton, kWideButtonSize);
}

void PopupManager::setEditButtonYes(const std::string& text, const std::string& image) {
    if (editLayer) relabel(buttonOf(editLayer, YES), text, image);
}

void PopupManager::setEditButtonNo(const std::string& text, const std::string& image) {
    if (!editLayer) return;
    ZubNode::ZubButtonItem* no = buttonOf(editLayer, NO);
    relabel(no, text, image);
    resizeButton(no, system_popup::kButtonSize);
}

void PopupManager::hideEditPopup() {
    // Text and callbacks stay, so a repeated show with the same message finds the typed text
    // again.
    if (editLayer) editLayer->setVisible(false);
}

bool PopupManager::isEditPopup() const { return editLayer && getEditAutoClose() && editLayer->isVisible(); }

// Expects a non-empty callback, which its callers check. A box holding only spaces gives the
// callback an empty string, so that case is the callback's to handle.
void PopupManager::deliverEditText(const TextCallback& callback) {
    std::string text = editBox->getText();
    // Every caller gets the text without spaces, and sees it so in the box.
    ZubUtils::eraseCharcter(text, ' ');
    editBox->setText(text);
    // A copy: the callback may show the popup again, which replaces the stored ones.
    const TextCallback due = callback;
    due(text);
}

// Yes without a callback does nothing and leaves the popup open; No without one, the close button
// and any other tag hide it. A delivered text does not hide it, so the callback can refuse the
// text and keep the popup.
void PopupManager::editPopupCB(ZubNode::ZubButtonItem* sender) {
    if (!editLayer || !sender) return;
    switch (sender->getTag()) {
        case system_popup::kYesTag:
            if (editYesCallback) deliverEditText(editYesCallback);
            return;
        case system_popup::kNoTag:
            if (editNoCallback) {
                deliverEditText(editNoCallback);
                return;
            }
            break;
        default:
            break;
    }
    hideEditPopup();
}

void PopupManager::onEditConfirm() {
    if (editYesCallback) deliverEditText(editYesCallback);
}
