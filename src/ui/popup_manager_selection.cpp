/*
 * Lets the player pick a server or a language in a popup with ok and cancel buttons. Each popup is
 * built once, and each show stores new callbacks, marks the current choice and turns auto-close
 * on. The server choice lives in the tick icons and is read back from them at the end, while the
 * language choice is held in a member and takes effect on ok. Both popups send ok and cancel
 * through one handler, which tells them apart by tag. Showing does nothing before the popup is
 * built.
 */
#include <array>
#include <cstdint>
#include <string>

#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

// The check buttons' tags are server numbers and the language buttons' tags language numbers, so
// a choice is read straight off the pressed or ticked button.

namespace {


constexpr int kServerPanelTag = 130;
constexpr int kServerTitleTag = 131;
constexpr int kServerMenuTag = 132;
constexpr int kServerChecksTag = 133;
// Servers are numbered from 1 to this count, which leaves 0 free to mean that none is ticked.
constexpr int kServerCount = 3;
constexpr const char* kCheckImage = "res/ui/common/common_check_bg_1.png";
constexpr const char* kCheckMarkImage = "res/ui/common/common_check_1.png";

constexpr int kLanguagePanelTag = 140;
constexpr int kLanguageTitleTag = 141;
constexpr int kLanguageMenuTag = 142;
constexpr int kLanguageListTag = 143;
constexpr float kLanguagePanelHeight = 920.0f;
constexpr float kListContainerHeight = 400.0f;

// The number becomes the button's tag, and on ok it is handed to Language::SetLanguage unchanged.
struct LanguageEntry {
    const char* title;
    int language;
};
// Each language under its own name, two to a row.
constexpr std::array<LanguageEntry, 8> kLanguages{{{"한국어", 10},
                                                   {"English", 0},
                                                   {"日本語", 11},
                                                   {"中文(简体)", 2},
                                                   {"中文(繁體)", 1},
                                                   {"Deutsch", 6},
                                                   {"Español", 7},
                                                   {"français", 4}}};

constexpr platform::Color3B kAccentColor{187, 114, 61};

// Returns null and adds nothing when the label can't be made; the popup then works without a
// title, as setting the text checks for it.
ZubNode::ZubLabel* addTitle(platform::Node* panel, int tag, const platform::Color3B& color) {
    ZubNode::ZubLabel* title = system_popup::createLabel("", 40.0f, color);
    if (!title) return nullptr;
    title->setAlignment(platform::TextHAlignment::CENTER);
    const platform::Size& size = panel->getContentSize();
    title->setPosition(size.width * 0.5f, size.height - 80.0f);
    panel->addChild(title, 0, tag);
    return title;
}

void setTitle(platform::Node* panel, int tag, const std::string& text) {
    if (auto* title = panel->getChildByTag<ZubNode::ZubLabel>(tag)) title->setString(text);
}

// Ok on the right, cancel on the left, with the standard texts.
void placeOkAndCancel(platform::Node* panel, int menuTag) {
    // The menu and both buttons must be in the panel already, since the lookups below aren't
    // checked. Both build methods add them under these tags, without text or position.
    const platform::Node* menu = panel->getChildByTag(menuTag);
    const float width = panel->getContentSize().width;
    auto* ok = static_cast<ZubNode::ZubButtonItem*>(menu->getChildByTag(system_popup::kYesTag));
    auto* cancel = static_cast<ZubNode::ZubButtonItem*>(menu->getChildByTag(system_popup::kNoTag));
    ok->setPosition(width * 0.7f, system_popup::kButtonY);
    cancel->setPosition(width * 0.3f, system_popup::kButtonY);
    ok->setVisible(true);
    cancel->setVisible(true);
    system_popup::setButtonText(ok, Language::Lang("common_1733"));
    system_popup::setButtonText(cancel, Language::Lang("common_1507"));
}

// Hides either popup and resets its tag; a sticky one yields to force alone. The stored callbacks
// are kept until the next show replaces them.
void hideSelection(PLayerColor* layer, bool force) {
    if (!layer || (layer->getTag() == system_popup::kSticky && !force)) return;
    layer->setVisible(false);
    layer->setTag(system_popup::kNotSticky);
}

}  // namespace

void PopupManager::initSelectServerPopup() {
    selectServerLayer = system_popup::createLayer(currentScene, system_popup::kDim);
    platform::Scale9Sprite* panel = system_popup::createPanel(selectServerLayer, false);
    panel->setTag(kServerPanelTag);
    const platform::Size& size = panel->getContentSize();
    addTitle(panel, kServerTitleTag, kAccentColor);

    // The first server is always offered, the other two by settings. These are read once, while
    // building, so a later change doesn't alter the rows.
    const bool shown[kServerCount] = {
        true, GameManager::GetSettingInt(E_SETTING::SERVER_OPEN_DEDOVIZ) != 0,
        GameManager::GetSettingInt(E_SETTING::SERVER_OPEN_GLOBAL) != 0};
    ZubNode::ZubButton* checks = system_popup::createMenu(panel);
    checks->setTag(kServerChecksTag);
    for (int server = 1; server <= kServerCount; ++server) {
        auto* check = ZubNode::ZubButtonItem::create(
            kCheckImage, [this](ZubNode::ZubButtonItem* sender) { checkSelectServer(sender); });
        check->setTextureSize(platform::Size(100.0f, 100.0f));
        check->setTag(server);
        // Rows are 60 apart, at 150, 210 and 270 below the panel's top edge.
        check->setPosition(size.width * 0.15f, size.height - 150.0f - 60.0f * static_cast<float>(server - 1));
        check->createIcon(kCheckMarkImage);
        check->icon->setVisible(false);
        check->createLabel(GameManager::GetServerName(server, false), Language::CommonFont(), 32.0f,
                           system_popup::kTextColor);
        if (check->label) {
            // Anchored at its left edge, so names of different length start on one line. An icon
            // at x 50 and 40 wide puts that start at 90.
            check->label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            check->label->setPosition(check->icon->getPositionX() + check->icon->getContentSize().width,
                                      check->icon->getPositionY());
        }
        // A server that isn't offered is hidden, not left out. The other rows keep their places,
        // and with the second one closed a gap remains between the first and the third.
        check->setVisible(shown[server - 1]);
        checks->addChild(check, server - 1);
    }

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { selectServerPopupCB(sender); };
    ZubNode::ZubButton* menu = system_popup::createMenu(panel);
    menu->setTag(kServerMenuTag);
    menu->addChild(system_popup::createButton(system_popup::kTallButtonSize, system_popup::kYesTag, "", handler), 0);
    menu->addChild(system_popup::createButton(system_popup::kTallButtonSize, system_popup::kNoTag, "", handler), 1);
}

// Ticks the row whose number is current. A number without a row ticks none, and the callback then
// gets 0 unless the player picks one.
void PopupManager::showSelectServerPopup(const std::string& title, int current, ServerCallback ok,
                                         ServerCallback cancel) {
    if (!selectServerLayer) return;
    selectServerOkCallback = std::move(ok);
    selectServerCancelCallback = std::move(cancel);
    selectServerLayer->setVisible(true);
    selectServerLayer->setTouchEvent(true);
    platform::Node* panel = selectServerLayer->getChildByTag(kServerPanelTag);
    ZubAction::ShowPopup(panel, true);
    setTitle(panel, kServerTitleTag, title);
    // Sets each icon either way, which also clears a tick left from the last time.
    for (platform::Node* check : panel->getChildByTag(kServerChecksTag)->getChildren())
        static_cast<ZubNode::ZubButtonItem*>(check)->icon->setVisible(check->getTag() == current);
    placeOkAndCancel(panel, kServerMenuTag);
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    // Turned on by each show, so an earlier off setting doesn't carry over.
    setSelectServerAutoClose(true);
}

// Keeps a single tick: the pressed row gets it and the others lose it. Pressing the ticked row
// again leaves it ticked, so a choice can't be undone to none.
void PopupManager::checkSelectServer(ZubNode::ZubButtonItem* sender) {
    if (!selectServerLayer || !sender) return;
    const platform::Node* checks =
        selectServerLayer->getChildByTag(kServerPanelTag)->getChildByTag(kServerChecksTag);
    for (platform::Node* check : checks->getChildren())
        static_cast<ZubNode::ZubButtonItem*>(check)->icon->setVisible(check->getTag() == sender->getTag());
}

// Handles both buttons. Cancel gets the ticked server number too, and a null sender counts as
// cancel.
void PopupManager::selectServerPopupCB(ZubNode::ZubButtonItem* sender) {
    if (!selectServerLayer) return;
    // With auto-close off the popup stays up after the press, and hiding it is left to others.
    if (getSelectServerAutoClose()) hideClosePopup();
    int server = 0;
    const platform::Node* checks =
        selectServerLayer->getChildByTag(kServerPanelTag)->getChildByTag(kServerChecksTag);
    for (platform::Node* check : checks->getChildren()) {
        if (static_cast<ZubNode::ZubButtonItem*>(check)->icon->isVisible()) server = check->getTag();
    }
    // A copy: the callback may show the popup again, which replaces the stored ones.
    const ServerCallback callback = sender && sender->getTag() == system_popup::kYesTag
                                        ? selectServerOkCallback
                                        : selectServerCancelCallback;
    if (callback) callback(server);
}

void PopupManager::hideSelectServerPopup(bool force) { hideSelection(selectServerLayer, force); }

// Reports false while auto-close is off, even when the popup is on the screen.
bool PopupManager::isSelectServerPopup() const {
    return getSelectServerAutoClose() && selectServerLayer && selectServerLayer->isVisible();
}

void PopupManager::initSelectLanguagePopup() {
    selectLanguageLayer = system_popup::createLayer(currentScene, system_popup::kDim);
    platform::Scale9Sprite* panel = system_popup::createPanel(selectLanguageLayer, true);
    panel->setTag(kLanguagePanelTag);
    panel->setContentSize(platform::Size(panel->getContentSize().width, kLanguagePanelHeight));
    const platform::Size& size = panel->getContentSize();
    addTitle(panel, kLanguageTitleTag, system_popup::kTextColor);

    const float titleY = size.height - 80.0f;
    // With a panel height of 920 the title is at 840 and the list 590 high. Placed at 200, it ends
    // at 790, which is 50 below the title's centre.
    platform::ScrollView* list =
        platform::ScrollView::create(platform::Size(size.width - 30.0f, titleY - 250.0f));
    list->setPosition(15.0f, 200.0f);
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setBounceable(false);
    panel->addChild(list, 0, kLanguageListTag);
    // The height of 400 holds four rows of 100, just enough for eight languages; a ninth would
    // need a taller container.
    const platform::Size containerSize(list->getViewSize().width, kListContainerHeight);
    list->setContainerSize(containerSize);

    const auto check = [this](ZubNode::ZubButtonItem* sender) { checkSelectLanguage(sender); };
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        auto* button =
            ZubNode::ZubSpriteButton::create(list, system_popup::kButtonImage, system_popup::kButtonImage,
                                             system_popup::kButtonOffImage, check);
        system_popup::styleButton(*button, platform::Size(230.0f, 90.0f));
        system_popup::setButtonText(button, kLanguages[i].title);
        button->setTag(kLanguages[i].language);
        // Even entries go to 0.3 of the width and odd ones to 0.7. The row is the whole part of i
        // / 2, so entries 0 and 1 are at height 355 and entries 6 and 7 at 55.
        const float column = 0.3f + 0.4f * static_cast<float>(i % 2);
        button->setPosition(column * containerSize.width,
                            containerSize.height - 100.0f * static_cast<float>(i / 2) - 45.0f);
        list->getContainer()->addChild(button);
    }
    list->setContentOffset(list->getMinContainerOffset());

    const auto handler = [this](ZubNode::ZubButtonItem* sender) { selectLanguagePopupCB(sender); };
    ZubNode::ZubButton* menu = system_popup::createMenu(panel);
    menu->setTag(kLanguageMenuTag);
    for (const int tag : {system_popup::kYesTag, system_popup::kNoTag}) {
        auto* button = ZubNode::ZubSpriteButton::create(
            system_popup::kButtonImage, system_popup::kButtonImage, system_popup::kButtonOffImage, handler);
        system_popup::styleButton(*button, system_popup::kTallButtonSize);
        button->setTag(tag);
        menu->addChild(button, tag - 1);
    }
}

void PopupManager::showSelectLanguagePopup(const std::string& title, LanguageCallback ok, Callback cancel) {
    if (!selectLanguageLayer) return;
    // Starts from the language in use, so ok without a new choice counts as no change.
    selectedLanguage = Language::GetLanguage();
    selectLanguageOkCallback = std::move(ok);
    selectLanguageCancelCallback = std::move(cancel);
    selectLanguageLayer->setVisible(true);
    selectLanguageLayer->setTouchEvent(true);
    platform::Node* panel = selectLanguageLayer->getChildByTag(kLanguagePanelTag);
    ZubAction::ShowPopup(panel, true);
    setTitle(panel, kLanguageTitleTag, title);
    placeOkAndCancel(panel, kLanguageMenuTag);
    SoundManager::SoundEffectStart(system_popup::kOpenSound);
    setSelectLanguageAutoClose(true);
    // Without a sender this keeps the choice and just refreshes the marks, which may still show an
    // earlier one.
    checkSelectLanguage(nullptr);
}

void PopupManager::checkSelectLanguage(ZubNode::ZubButtonItem* sender) {
    if (!selectLanguageLayer) return;
    // Notes the choice only; the language is switched when ok is pressed.
    if (sender) selectedLanguage = sender->getTag();
    const auto* list = selectLanguageLayer->getChildByTag(kLanguagePanelTag)
                           ->getChildByTag<platform::ScrollView>(kLanguageListTag);
    // The disabled button marks the current choice.
    for (platform::Node* button : list->getContainer()->getChildren())
        static_cast<ZubNode::ZubButtonItem*>(button)->setEnabled(button->getTag() != selectedLanguage);
}

void PopupManager::selectLanguagePopupCB(ZubNode::ZubButtonItem* sender) {
    if (!selectLanguageLayer) return;
    if (getSelectLanguageAutoClose()) hideClosePopup();
    // Cancel, like a null sender, leaves the language as it is. The noted choice needs no reset,
    // as the next show overwrites it.
    if (!sender || sender->getTag() != system_popup::kYesTag) {
        if (const Callback cancel = selectLanguageCancelCallback) cancel();
        return;
    }
    // Copied like the cancel callback above, so that showing the popup again from inside it can't
    // replace the function being run.
    const LanguageCallback ok = selectLanguageOkCallback;
    if (!ok) return;
    // The callback learns whether anything changed: false for the language already in use, true
    // after a switch.
    if (selectedLanguage == Language::GetLanguage()) {
        ok(false);
        return;
    }
    // Switched before the callback, so code run from there already works with the new language.
    Language::SetLanguage(selectedLanguage);
    ok(true);
}

void PopupManager::hideSelectLanguagePopup(bool force) { hideSelection(selectLanguageLayer, force); }

// As with the server popup, the answer is false while auto-close is off.
bool PopupManager::isSelectLanguagePopup() const {
    return getSelectLanguageAutoClose() && selectLanguageLayer && selectLanguageLayer->isVisible();
}
