/*
 * Shows the saved teams as a scrolling column of DeckListBar rows and passes the chosen team's
 * index to the caller. initUI builds the rows and the scroll area once; showPopup refills each row
 * from the player state and scrolls to the team in use for the given slot type. Row k stands for
 * team index k throughout, which ties the layout, the refill and the scrolling together. A row's
 * button leads through onSelectDeck to the callback stored by the latest showPopup, and then the
 * popup closes.
 */
#include "features/team_editing/deck_list_popup.h"

#include <algorithm>
#include <new>
#include <utility>

#include "data/game_manager.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

namespace parts_ = deck_view_parts;

constexpr float kDeckListWidth = 750.0f;
constexpr float kDeckListHeight = 1264.0f;
constexpr float kDeckListBarGap = 10.0f;

}  // namespace

DeckListPopup* DeckListPopup::create() { return initSharedPopup(new (std::nothrow) DeckListPopup); }

DeckListPopup* DeckListPopup::shared() { return hudSharedPopup<DeckListPopup>(); }

DeckListPopup::~DeckListPopup() {
    // The scroll view holds this popup as its delegate and could still call it while the popup is
    // being torn down. The pointer is null if initUI never ran.
    if (scrollView != nullptr) scrollView->setDelegate(nullptr);
}

void DeckListPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* background =
        parts_::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kDeckListWidth, kDeckListHeight));
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             deck_view_rules::buttonSound();
                                                             hidePopup();
                                                         });
    closeButton->setName("CLOSE");
    closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(0.94f * kDeckListWidth, kDeckListHeight - 40.0f);
    background->addChild(closeButton);

    ZubNode::ZubLabel* title = parts_::label(Language::Lang("common_2662"), 34.0f, platform::Color3B(85, 81, 75));
    title->setPosition(kDeckListWidth / 2.0f, kDeckListHeight - 40.0f);
    background->addChild(title);

    const int count = GameManager::GetSettingInt(E_SETTING::DECK_SLOT_MAXIMUM);
    for (int k = 0; k < count; ++k) {
        DeckListBar* bar = DeckListBar::create();
        // A bar that cannot be made ends the column early; the code below and showPopup go by
        // bars.size(), not by the setting.
        if (bar == nullptr) break;
        bar->selectCallback = [this](int deckIdx) { onSelectDeck(deckIdx); };
        bars.pushBack(bar);
    }

    const platform::Size barSize(DeckListBar::kWidth, DeckListBar::kHeaderHeight + DeckListBar::kPartyHeight);
    const platform::Size viewSize(barSize.width, kDeckListHeight - 124.0f);
    scrollView = platform::ScrollView::create(viewSize);
    scrollView->setPosition((kDeckListWidth - barSize.width) / 2.0f, 30.0f);
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setDelegate(this);
    background->addChild(scrollView, 0);

    // One row takes 470 + 10 = 480. Five rows make a container 2400 high, while two rows need only
    // 960 and get the view's 1140, so that a short list still starts at the top.
    const int step = static_cast<int>(barSize.height + kDeckListBarGap);
    const float height = std::max(static_cast<float>(step * static_cast<int>(bars.size())),
                                  static_cast<float>(static_cast<int>(viewSize.height)));
    scrollView->setContainerSize(platform::Size(viewSize.width, height));
    for (std::size_t k = 0; k < bars.size(); ++k) {
        DeckListBar* bar = bars.at(k);
        // A bar hangs below its origin, so its y is its top edge: with five rows, bar 0 is at 2400
        // and bar 1 at 1920.
        bar->setPosition(0.0f, height - static_cast<float>(k) * static_cast<float>(step));
        scrollView->getContainer()->addChild(bar);
    }
    // The lowest offset, 1140 - 2400 = -1260 for five rows, brings the top of the column into
    // view.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
}

void DeckListPopup::showPopup(int slotType, std::function<void(int)> onSelect) {
    selectCallback = std::move(onSelect);
    PopupBase::showPopup();
    // The list is built on the first show, so the scroll view is looked at only after the base
    // call.
    if (scrollView == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    for (std::size_t k = 0; k < bars.size(); ++k) {
        DeckListBar* bar = bars.at(k);
        DeckInfo* deck = user.getDeckInfoByIdx(static_cast<int>(k));
        // A team the player's list does not hold has no bar to show.
        bar->setVisible(deck != nullptr);
        bar->setData(deck);
    }
    const DeckInfo* used = user.getDeckInfo(slotType);
    const int current = used != nullptr ? used->getDeckIdx() : -1;
    const platform::Vec2 lowest = scrollView->getMinContainerOffset();
    if (current < 0 || current >= static_cast<int>(bars.size())) {
        scrollView->setContentOffset(lowest, false);
        return;
    }
    const platform::Vec2 highest = scrollView->getMaxContainerOffset();
    // Brings the used team's top edge to the top of the view. With five rows, team 1 at y 1920
    // gives 1140 - 1920 = -780; team 4 at y 480 gives 660 and is clamped to the highest offset.
    // std::clamp needs lowest.y not above highest.y, which holds because initUI never makes the
    // container shorter than the view.
    const float wanted = scrollView->getViewSize().height - bars.at(static_cast<std::size_t>(current))->getPositionY();
    scrollView->setContentOffset(platform::Vec2(0.0f, std::clamp(wanted, lowest.y, highest.y)), false);
}

void DeckListPopup::onSelectDeck(int deckIdx) {
    // A copy: the callback may show the list again.
    const std::function<void(int)> chosen = selectCallback;
    // Showing the list again replaces selectCallback, which without the copy would destroy the
    // function still running. The popup is hidden afterwards even if no callback was given.
    if (chosen) chosen(deckIdx);
    hidePopup();
}

namespace {

// The team editor's saved-team list, which every new HUD builds once.
const bool deckListPopupInstalled = [] {
    // Runs during static initialisation, so the factory is registered without anyone calling into
    // this code; the bool only gives the lambda a place to run.
    GameSceneUI::SetPrebuiltFactory("DeckListPopup", &makeHudPrebuilt<DeckListPopup>);
    return true;
}();

}  // namespace
