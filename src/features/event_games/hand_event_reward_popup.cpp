/*
 * Shows the result of an automatic hand-game run: a win counter, a loss counter and a scrolling
 * list of the rewards won. create stores the numbers, initUI builds the frame with zeroed counters
 * and an empty list, and showPopup fills them in. initUI has to run before showPopup, which writes
 * straight to the labels and the list. Rewards are looked up in the hand-event table at show time,
 * so callers pass slot indexes rather than rewards.
 */
#include "features/event_games/hand_event_reward_popup.h"

#include <new>

#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kSummaryScreen = "HandEventRewardPopup";
constexpr const char* kSummaryFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kSummarySize(600.0f, 820.0f);
const platform::Size kSummaryListSize(540.0f, 420.0f);
const platform::Color3B kSummaryWinColour(132, 221, 113);
const platform::Color3B kSummaryLoseColour(239, 146, 153);

}  // namespace

HandEventRewardPopup* HandEventRewardPopup::create(int wins, int losses, const std::vector<int>& wonSlots) {
    HandEventRewardPopup* popup = initSharedPopup(new (std::nothrow) HandEventRewardPopup);
    // Callers get null when the popup could not be made, and must check for it before showing
    // anything.
    if (popup == nullptr) return nullptr;
    popup->wins = wins;
    popup->losses = losses;
    popup->wonSlots = wonSlots;
    return popup;
}

void HandEventRewardPopup::initUI() {
    // The list pointer doubles as the "already built" mark, so a second call adds no second frame.
    if (list != nullptr) return;
    platform::Scale9Sprite* frame =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kSummarySize, kSummaryScreen);
    frame->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(frame);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("event_16_auto_result"), kSummaryFont, 30.0f,
                                               platform::Color3B::WHITE);
    title->setPosition(kSummarySize.width * 0.5f, kSummarySize.height - 40.0f);
    frame->addChild(title);
    const char* captions[] = {"WIN", "LOSE"};
    const platform::Color3B colours[] = {kSummaryWinColour, kSummaryLoseColour};
    // Pass 0 builds the win panel and pass 1 the loss panel, at x 168 and 432 on the 600-wide
    // frame. The captions, the colours and the member assignment at the end all rely on that
    // order.
    for (int i = 0; i < 2; ++i) {
        platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_1.png",
                                                        platform::Size(250.0f, 110.0f), kSummaryScreen);
        panel->setPosition(kSummarySize.width * (i == 0 ? 0.28f : 0.72f), kSummarySize.height - 140.0f);
        frame->addChild(panel);
        ZubNode::ZubLabel* caption =
            ui_nodes::label(captions[i], kSummaryFont, 24.0f, platform::Color3B::WHITE);
        caption->setPosition(125.0f, 80.0f);
        panel->addChild(caption);
        ZubNode::ZubLabel* count = ui_nodes::label("0", kSummaryFont, 34.0f, colours[i]);
        count->setName(captions[i]);
        count->setPosition(125.0f, 35.0f);
        panel->addChild(count);
        (i == 0 ? winLabel : loseLabel) = count;
    }
    ZubNode::ZubLabel* heading =
        ui_nodes::label(Language::Lang("common_2115"), kSummaryFont, 24.0f, platform::Color3B::WHITE);
    heading->setPosition(kSummarySize.width * 0.5f, kSummarySize.height - 225.0f);
    frame->addChild(heading);
    list = platform::ScrollView::create(kSummaryListSize);
    list->setName("REWARDS");
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    // 30 units remain on either side of the list, (600 - 540) / 2, and its top comes to 150 + 420
    // = 570, just under the heading at 595.
    list->setPosition((kSummarySize.width - kSummaryListSize.width) * 0.5f, 150.0f);
    frame->addChild(list);
    TextButton* ok = TextButton::create(TextButton::TYPE{}, platform::Size(220.0f, 80.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Ok(sender); });
    ok->setName("OK");
    ok->setText(Language::Lang("common_1733"), 0.0f);
    ok->setPosition(kSummarySize.width * 0.5f, 80.0f);
    auto* holder = ZubNode::ZubButton::create(ok);
    holder->setPosition(platform::Vec2::ZERO);
    frame->addChild(holder);
}

void HandEventRewardPopup::showPopup() {
    PopupBase::showPopup();
    winLabel->setString(ZubUtils::toString(wins));
    loseLabel->setString(ZubUtils::toString(losses));
    platform::Node* container = list->getContainer();
    // Rows from an earlier show are dropped first; otherwise showing the popup again would stack
    // new rows over old ones.
    container->removeAllChildren();
    std::vector<CellRewardList*> rows;
    EventTables& tables = GameManager::getInstance().events();
    const platform::RefVector<InfoEventHand> slots = tables.GetEventHandByMission(0);
    // A slot won twice gets two rows, since each entry is looked up on its own and nothing merges
    // duplicates.
    for (int slot : wonSlots) {
        const InfoEventHand* found = nullptr;
        for (const InfoEventHand* row : slots) {
            if (row->getIndex() == slot) {
                found = row;
                break;
            }
        }
        // A slot with no record in the table is passed over, so the list can hold fewer rows than
        // the win count above it.
        if (found == nullptr) continue;
        CellRewardList* row = CellRewardList::create();
        if (row == nullptr) continue;
        StructReward reward;
        reward.type = found->getRewardType();
        reward.index = found->getRewardIndex();
        reward.count = found->getRewardCount();
        row->setReward(reward);
        row->setScrollView(list);
        rows.push_back(row);
    }
    // A short list keeps its top on the view's top edge.
    const float height = static_cast<float>(rows.size()) * CellRewardList::kRowHeight;
    list->setContainerSize(platform::Size(kSummaryListSize.width, height));
    // Rows are placed from the top down although y grows upwards. If rows were 100 high, five
    // would make a height of 500 and sit at 400, 300, 200, 100 and 0. The offset set afterwards
    // would be 420 - 500 = -80; for two rows it would be 420 - 200 = 220, which lifts the short
    // content to the top edge.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition(0.0f, height - static_cast<float>(i + 1) * CellRewardList::kRowHeight);
        container->addChild(rows[i]);
    }
    // Scrolled to the top.
    list->setContentOffset(platform::Vec2(0.0f, kSummaryListSize.height - height));
}

void HandEventRewardPopup::onClick_Ok(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
