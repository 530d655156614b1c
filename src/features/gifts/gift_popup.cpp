/*
 * Runs the mailbox: two tabs, each with its own scroll view and row pool, one for posts still to
 * receive and one for those received. showPopup asks the server for the posts, and the answer
 * leads to drawUI, which sorts them into two lists and draws the current tab. Tab presses redraw
 * from the posts already held, without a new read. The advert row sits on top of the first tab,
 * and its tick is stopped whenever the popup hides or redraws.
 */
#include "features/gifts/gift_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "data/mail/info_gift.h"
#include "features/gifts/gift_ads_item.h"
#include "features/gifts/gift_item.h"
#include "net/messages/packet_manager_mail.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

// Exists only for its initialiser, which registers the factory under the popup's name during
// static initialisation, before anything asks the scene for the mailbox.
const bool giftPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(GiftPopup::kName, []() -> platform::Node* { return GiftPopup::create(); });
    return true;
}();

const platform::Size kMailboxBackground(724.0f, 1280.0f);
const platform::Size kMailboxBottomBar(700.0f, 120.0f);
constexpr float kMailboxBottomBarY = 33.0f;
constexpr float kMailboxTabWidth = 354.0f;
const platform::Color3B kMailboxTitle(85, 81, 75);
const platform::Color3B kMailboxLightText(247, 245, 235);
const platform::Color3B kMailboxInactiveTab(169, 178, 193);

// Gives a plain nine-patch if the image fails to load, so the window keeps its layout and callers
// need no check.
platform::Scale9Sprite* mailboxNinePatch(const std::string& file, const platform::Size& size) {
    platform::Scale9Sprite* patch = platform::Scale9Sprite::create(file);
    if (patch == nullptr) patch = platform::Scale9Sprite::create();
    patch->setContentSize(size);
    return patch;
}

}  // namespace

GiftPopup* GiftPopup::create() { return initSharedPopup(new (std::nothrow) GiftPopup); }

GiftPopup::~GiftPopup() = default;

void GiftPopup::initUI() {
    currentTab = kUnreceivedTab;
    platform::Scale9Sprite* background = mailboxNinePatch("res/ui/common/popup/common_popup_bg_1.png", kMailboxBackground);
    background->setName("background");
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    const float w = kMailboxBackground.width;
    const float h = kMailboxBackground.height;

    if (ZubNode::ZubLabel* title = system_popup::createLabel(Language::Lang("common_861"), 32.0f, kMailboxTitle)) {
        title->setPosition(w / 2.0f, h - 40.0f);
        background->addChild(title);
    }
    emptyLabel = system_popup::createLabel("", 28.0f, kMailboxLightText);
    if (emptyLabel != nullptr) {
        emptyLabel->setPosition(w / 2.0f, h * 0.55f);
        emptyLabel->setVisible(false);
        background->addChild(emptyLabel, 1);
    }
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClick_Close(); });
    if (closeButton != nullptr) {
        closeButton->setName("close");
        const platform::Size size = closeButton->getContentSize();
        closeButton->setPosition(w - size.width / 2.0f, h - size.height / 2.0f);
        background->addChild(closeButton, 2);
    }
    platform::Scale9Sprite* bottomBar = mailboxNinePatch("res/ui/common/popup/common_popup_bottom_1.png", kMailboxBottomBar);
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(w / 2.0f, kMailboxBottomBarY);
    background->addChild(bottomBar);
    allButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(252.0f, 84.0f),
                                   [this](ZubNode::ZubButtonItem*) { onClick_All(); });
    if (allButton != nullptr) {
        allButton->setName("receive_all");
        allButton->setText(Language::Lang("common_653"), 32.0f);
        allButton->setPosition(kMailboxBottomBar.width / 2.0f, kMailboxBottomBar.height / 2.0f - 8.0f);
        bottomBar->addChild(allButton);
    }

    // One parent holds both tab buttons. Placed at the origin with a zero anchor, it lets them use
    // the background's coordinates.
    ZubNode::ZubButton* tabs = ZubNode::ZubButton::create();
    tabs->setAnchorPoint(platform::Vec2::ZERO);
    tabs->setPosition(0.0f, 0.0f);
    background->addChild(tabs, 1);
    const char* tabKeys[2] = {"common_861", "common_701"};
    for (int tab = 0; tab < 2; ++tab) {
        // The "on" picture is given for the third state too, because drawUI marks the current tab
        // by disabling its button.
        ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png", "res/ui/common/common_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        button->setTextureSize(platform::Size(kMailboxTabWidth, button->getContentSize().height));
        button->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // The tabs adjoin without a gap: 8 + 354 = 362.
        button->setPosition(tab == 0 ? 8.0f : 362.0f, h - 84.0f);
        // Tags start at 1 while the arrays start at 0; onClick_Tab relies on tag 1 being the
        // unreceived tab.
        button->setTag(tab + 1);
        button->createLabel(Language::Lang(tabKeys[tab]), Language::CommonFont(), 24.0f, platform::Color3B(255, 255, 255));
        tabs->addChild(button);
        tabButtons[static_cast<std::size_t>(tab)] = button;
    }

    const float barTop = kMailboxBottomBarY + kMailboxBottomBar.height;
    // With the bar's top at 33 + 120 = 153, the height is 1280 - 153 - 154 = 973. The width of
    // about 695 has room for rows of 688.
    const platform::Size viewSize(w * 0.96f, h - barTop - 154.0f);
    for (int tab = 0; tab < 2; ++tab) {
        platform::ScrollView* view = platform::ScrollView::create(viewSize);
        view->setName(tab == 0 ? "unreceived" : "received");
        view->setDirection(platform::ScrollView::Direction::VERTICAL);
        view->setPosition(w * 0.014f, barTop + 2.0f);
        view->setVisible(false);
        background->addChild(view);
        scrollViews[static_cast<std::size_t>(tab)] = view;
    }
}

// Also used by GiftADSItem to refresh a mailbox that is already open. The loading cover is taken
// down on success and on failure; a failed read leaves the last drawing as it was.
void GiftPopup::showPopup() {
    PopupBase::showPopup();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const auto redraw = [] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // Looked up again: the scene may have gone, or the mailbox closed, while the read was out.
        auto* popup = hudPrebuiltPopup<GiftPopup>(kName);
        if (popup != nullptr && popup->isVisible()) popup->drawUI(false);
    };
    PacketManager::Mail::readNewGift([redraw](const char*) { redraw(); },
                                     [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void GiftPopup::hidePopup() {
    PopupBase::hidePopup();
    // The popup can be shown again later, so the advert row's tick would otherwise run on unseen.
    // The next draw of the first tab starts it again.
    if (adsItem != nullptr) adsItem->stopTimer();
}

void GiftPopup::removePopup() { PopupBase::removePopup(); }

platform::ScrollView* GiftPopup::getScrollView(int tab) const {
    return tab == kUnreceivedTab || tab == kReceivedTab ? scrollViews[static_cast<std::size_t>(tab)] : nullptr;
}

ZubNode::ZubButtonItem* GiftPopup::getTabButton(int tab) const {
    return tab == kUnreceivedTab || tab == kReceivedTab ? tabButtons[static_cast<std::size_t>(tab)] : nullptr;
}

// Pools keep spare rows hidden, so visibility tells which rows stand for a post. They come in list
// order, top row first.
std::vector<GiftItem*> GiftPopup::getShownRows(int tab) const {
    std::vector<GiftItem*> rows;
    if (tab != kUnreceivedTab && tab != kReceivedTab) return rows;
    for (GiftItem* row : rowPools[static_cast<std::size_t>(tab)])
        if (row->isVisible()) rows.push_back(row);
    return rows;
}

void GiftPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // A null sender counts as the received tab.
    currentTab = sender != nullptr && sender->getTag() == 1 ? kUnreceivedTab : kReceivedTab;
    drawUI(false);
}

void GiftPopup::onClick_Close() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    hidePopup();
}

void GiftPopup::drawUI(bool keepOffset) {
    // Nothing to draw before initUI has made the views.
    if (scrollViews[0] == nullptr) return;
    for (std::size_t tab = 0; tab < 2; ++tab) {
        // Both tabs are reset first, then the current one is set apart, so it doesn't matter which
        // was shown before.
        scrollViews[tab]->setVisible(false);
        tabButtons[tab]->setEnabled(true);
        if (tabButtons[tab]->label != nullptr) tabButtons[tab]->label->setColor(kMailboxInactiveTab);
    }
    // The received tab has no advert row to keep up to date; on the other tab drawInfo starts the
    // tick again further down.
    if (adsItem != nullptr) adsItem->stopTimer();
    ZubNode::ZubButtonItem* current = tabButtons[static_cast<std::size_t>(currentTab)];
    current->setEnabled(false);
    if (current->label != nullptr) current->label->setColor(kMailboxLightText);

    // Has to come before the button, the rows and the empty notice, which all read the two lists.
    sortPosts();
    if (allButton != nullptr) {
        allButton->setVisible(currentTab == kUnreceivedTab);
        allButton->setEnabled(currentTab == kUnreceivedTab && !unreceived.empty());
    }
    platform::ScrollView* view = scrollViews[static_cast<std::size_t>(currentTab)];
    view->setVisible(true);
    // Taken before the rows are drawn, as drawSelectScrollView jumps back to the top.
    const platform::Vec2 offset = view->getContentOffset();
    drawSelectScrollView();
    if (keepOffset) view->setContentOffset(offset, false);
    drawEmptyNotice();
}

void GiftPopup::sortPosts() {
    // The received tab keeps the split made by the last draw of the unreceived tab, so a post
    // changes lists only when that tab is drawn again.
    if (currentTab != kUnreceivedTab) return;
    UserInfo& user = UserInfo::getInstance();
    // The last post of the player's list comes first.
    const platform::RefVector<InfoGift>& posts = user.getNewGifts();
    // The lists hold the mails that the rows only borrow, so after this the shown rows need theirs
    // set again, which drawSelectScrollView does.
    unreceived.clear();
    received.clear();
    // Walks backwards: for posts A, B, C with only B received, `unreceived` becomes C, A and
    // `received` becomes B.
    for (auto it = posts.end(); it != posts.begin();) {
        InfoGift* post = *--it;
        (post->getIsReceived() ? received : unreceived).pushBack(post);
    }
    if (unreceived.empty()) user.setExistGift(0);
}

// Tells of a tab with nothing to list: no post to receive, or none received yet.
void GiftPopup::drawEmptyNotice() {
    if (emptyLabel == nullptr) return;
    const bool unreceivedTab = currentTab == kUnreceivedTab;
    emptyLabel->setString(Language::Lang(unreceivedTab ? "common_1712" : "common_1711"));
    // The advert row doesn't count as a post, so the notice can appear together with it.
    emptyLabel->setVisible(unreceivedTab ? unreceived.empty() : received.empty());
}

// Draws in two passes: the first fills the rows and adds up their heights, the second places them
// from the top down. Positions count from the bottom, so the total must be known before the first
// row can be placed.
void GiftPopup::drawSelectScrollView() {
    const std::size_t tab = static_cast<std::size_t>(currentTab);
    platform::ScrollView* view = scrollViews[tab];
    const platform::RefVector<InfoGift>& list = currentTab == kUnreceivedTab ? unreceived : received;
    if (currentTab == kUnreceivedTab) {
        // Made on the first draw of this tab and kept from then on; later draws only refresh it.
        if (adsItem == nullptr) {
            adsItem = GiftADSItem::create();
            if (adsItem != nullptr) {
                adsItem->initUI();
                adsItem->setAnchorPoint(platform::Vec2::ZERO);
                view->addChild(adsItem);
            }
        }
        if (adsItem != nullptr) adsItem->drawInfo();
    }
    platform::RefVector<GiftItem>& pool = rowPools[tab];
    for (GiftItem* row : pool) row->setVisible(false);
    // The pool grows to the longest list seen and never shrinks. If a row can't be made, the loop
    // ends and only as many posts as there are rows get drawn.
    while (pool.size() < list.size()) {
        GiftItem* row = GiftItem::create([this](InfoGift* gift) { onClick_One(gift); });
        if (row == nullptr) break;
        row->setView(view);
        row->setAnchorPoint(platform::Vec2::ZERO);
        view->addChild(row);
        pool.pushBack(row);
    }
    // The advert's height is included for both tabs. With two short rows the total is 250 + 298 +
    // 298 = 846.
    float total = GiftADSItem::kHeight;
    const std::size_t shown = std::min(pool.size(), list.size());
    for (std::size_t k = 0; k < shown; ++k) {
        GiftItem* row = pool.at(k);
        row->setVisible(true);
        row->setGift(list.at(k));
        row->drawUI();
        total += row->getContentSize().height;
    }
    view->setContainerSize(platform::Size(GiftItem::kWidth, total));
    view->setContentOffset(view->getMinContainerOffset(), false);
    // In that example the advert sits at 596 and the rows at 298 and 0. On the received tab the
    // rows start from the full height, at 548 and 250.
    float y = total - GiftADSItem::kHeight;
    if (currentTab == kUnreceivedTab && adsItem != nullptr) {
        adsItem->setPosition(0.0f, y);
    } else {
        y = total;
    }
    for (std::size_t k = 0; k < shown; ++k) {
        GiftItem* row = pool.at(k);
        // A zero anchor puts a row's lower left corner at its position, so its height is taken off
        // before it is placed.
        y -= row->getContentSize().height;
        row->setPosition(0.0f, y);
    }
}
