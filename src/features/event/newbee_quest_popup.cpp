/*
 * Drives a quest list whose tabs open one by one: initUI builds the fixed parts, showPopup asks
 * the server for the quests, and recvRead puts the popup on screen and derives the tab numbers
 * from the records. drawTabs and drawInfo then paint what openTab and selectedTab say, so both
 * numbers must be set before either is called. A collected row comes back through checkTabReward,
 * which may show the tab's completion reward and, once that toast closes, move on to the next tab.
 */
#include "features/event/newbee_quest_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "event_reward_generated.h"
#include "features/event/event_popup.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_frame.h"
#include "features/event/quest_list_results.h"
#include "features/event/quest_tab_bar.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

constexpr const char* kNewbeeScreen = "NewbeeQuestPopup";
constexpr const char* kNewbeeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kNewbeeSound = "sound/ui/ui_button.mp3";
constexpr float kNewbeeUpperHeight = 430.0f;
// Distance from one row to the next: the row's own height plus a gap of 10.
constexpr float kNewbeeRowPitch = NewbeeQuestCell::kHeight + 10.0f;

// Copies the pointers, not the records, so a mark set through one of them is seen by the next
// caller. The order of the table is kept.
std::vector<InfoEventQuest*> newbeeRows() {
    const auto& records = GameManager::getInstance().eventRewards().GetInfoInternQuest().records();
    return {records.begin(), records.end()};
}

void newbeeLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

NewbeeQuestPopup* NewbeeQuestPopup::create() {
    auto* popup = new (std::nothrow) NewbeeQuestPopup;
    if (popup != nullptr) {
        popup->selectedTab = 1;
        popup->openTab = 1;
        popup->tabCount = 1;
    }
    return initSharedPopup(popup);
}

void NewbeeQuestPopup::initUI() {
    setName(kName);
    const quest_list_frame::Frame frame =
        quest_list_frame::build(*this, {kEvent, "event_46_bottom", "res/ui/event/event_46_inside.png", kNewbeeScreen},
                                [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    panel = frame.panel;
    upperArea = frame.upperArea;
    banner = frame.banner;
    questList = frame.questList;
    const float width = upperArea->getContentSize().width;
    platform::Scale9Sprite* strip = ui_nodes::panel("res/ui/common/common_text_bg_6.png", platform::Size(width, 50.0f), kNewbeeScreen);
    strip->setAnchorPoint(platform::Vec2::ZERO);
    // The strip is anchored at its corner, so this places its lower left. The label inside sits at
    // 25, half of the strip's height of 50.
    strip->setPosition(0.0f, 100.0f);
    upperArea->addChild(strip, 1);
    ZubNode::ZubLabel* stripText = ui_nodes::label(Language::Lang("common_2792"), kNewbeeFont, 30.0f, platform::Color3B::WHITE);
    stripText->setMaxScaleWidth(width * 0.9f);
    stripText->enableOutline(platform::Color4B::BLACK, 2);
    stripText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -1.0f));
    stripText->setPosition(width / 2.0f, 25.0f);
    strip->addChild(stripText);
    // The tab rewards, lower tabs on top of the pile.
    const std::vector<InfoEventQuest*> rows = newbeeRows();
    std::vector<std::pair<int, StructReward>> rewards;
    for (const InfoEventQuest* quest : rows) {
        if (quest->getCategory() != kTabRewardCategory) continue;
        StructReward reward;
        reward.type = quest->getRewardType();
        reward.index = quest->getRewardIdx();
        reward.count = quest->getRewardCount();
        rewards.emplace_back(quest->getQuestIdx1(), reward);
    }
    // drawInfo finds a tab's reward by its place in this order, so the sort is needed. Being
    // stable, it keeps table order for rows that name the same tab.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto pile = static_cast<int>(rewards.size());
    for (int i = 0; i < pile; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (cell == nullptr) continue;
        cell->setName("tabReward_" + std::to_string(rewards[static_cast<std::size_t>(i)].first));
        cell->setReward(rewards[static_cast<std::size_t>(i)].second, true);
        // The z-order falls as the tab number rises: with three rewards the cells get 3, 2 and 1,
        // so the first tab's reward covers the later ones.
        upperArea->addChild(cell, pile - i);
        tabRewardCells.pushBack(cell);
    }
    rewardFrame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kNewbeeScreen);
    rewardFrame->setName("rewardFrame");
    rewardFrame->setScale(2.0f);
    rewardFrame->setPosition(width * 0.2f, kNewbeeUpperHeight * 0.62f);
    upperArea->addChild(rewardFrame, 3);
    platform::Sprite* caption = ui_nodes::sprite("res/ui/event/event_text_5.png", kNewbeeScreen);
    caption->setScale(1.3f, 1.2f);
    caption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The frame is drawn at scale 2, so its unscaled height equals half its drawn height. With a
    // height of 100 the caption's bottom lies 94 above the frame's position, overlapping the upper
    // edge by 6.
    caption->setPosition(rewardFrame->getPositionX(),
                         rewardFrame->getPositionY() + rewardFrame->getContentSize().height - 6.0f);
    upperArea->addChild(caption, 4);
    ZubNode::ZubLabel* captionText = ui_nodes::outlinedLabel(Language::Lang("common_2056"), 27.0f, platform::Color3B::YELLOW);
    captionText->setMaxScaleWidth(caption->getContentSize().width - 13.0f);
    captionText->setPosition(caption->getContentSize().width / 2.0f, caption->getContentSize().height / 2.0f);
    caption->addChild(captionText);

    // The highest category is the number of tabs; the completion rewards have category 0 and so
    // never raise it.
    int highest = 0;
    for (const InfoEventQuest* quest : rows) highest = std::max(highest, quest->getCategory());
    quest_tab_bar::build(*upperArea, highest,
                         {{"common_2810", "common_2811", "common_2812"}, 0.9f, kNewbeeScreen},
                         [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); }, tabButtons);

}

void NewbeeQuestPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<NewbeeQuestPopup> opening(this);
    PacketManager::EventRewards::readEventInternEquipQuest(
        [opening](const char* reply) {
            if (NewbeeQuestPopup* quests = opening.popup()) {
                // recvRead takes the loading cover down itself on success and on refusal, so only
                // the branch without a popup has to do it here.
                quests->recvRead(reply);
            } else {
                newbeeLoaded();
            }
            opening.end();
        },
        // A read the transport gives up is its to report; only the cover goes.
        [opening] {
            newbeeLoaded();
            opening.end();
        });
}

void NewbeeQuestPopup::recvRead(const char* reply) {
    if (results::resultOf<proto::proto_readEventInternEquipQuestReply>(reply) != results::kSuccess) {
        results::readRefused();
        newbeeLoaded();
        return;
    }
    // The base version is named explicitly: a plain call would enter this class's override and
    // send the read again.
    PopupBase::showPopup();
    openTab = 1;
    tabCount = 1;
    // The open tab is the one after the highest completion reward already taken. With three tabs
    // and the rewards of 1 and 2 taken it is 3; with all three taken it would be 4, and the clamp
    // below brings it back to 3. The clamp must follow the loop, as tabCount is still growing
    // inside it.
    for (const InfoEventQuest* quest : newbeeRows()) {
        if (quest->getCategory() == kTabRewardCategory && quest->getIsReward())
            openTab = std::max(openTab, quest->getQuestIdx1() + 1);
        tabCount = std::max(tabCount, quest->getCategory());
    }
    openTab = std::min(openTab, tabCount);
    selectedTab = openTab;
    drawTabs();
    drawInfo();
    newbeeLoaded();
}

void NewbeeQuestPopup::hidePopup() {
    stopAllActions();
    PopupBase::hidePopup();
}

void NewbeeQuestPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kNewbeeSound);
    hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The event list is created only when there is a HUD to add it to, and only after this popup
    // is hidden.
    if (EventPopup* events = hud != nullptr ? EventPopup::create() : nullptr) hud->addPopup(events, true);
}

void NewbeeQuestPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kNewbeeSound);
    // On false the screen stays as it is and nothing is redrawn.
    if (!quest_tab_bar::select(sender, openTab, selectedTab)) return;
    drawTabs();
    drawInfo();
}

void NewbeeQuestPopup::drawTabs() {
    quest_tab_bar::draw(tabButtons, selectedTab, openTab, newbeeRows(), kTabRewardCategory);
}

// Rebuilds the quest rows from nothing, but only moves, shows or hides the reward cells that
// initUI made. The pile follows openTab while the rows follow selectedTab, so looking back at an
// earlier tab leaves the pile unchanged.
void NewbeeQuestPopup::drawInfo() {
    if (questList == nullptr) return;
    // questCells still holds the rows while they leave the list. A removed row can live on after
    // the clear, because sendTake's reply handler keeps its own reference.
    for (NewbeeQuestCell* cell : questCells) cell->removeFromParent();
    questCells.clear();

    for (CellItem* cell : tabRewardCells) cell->setVisible(false);
    // openTab is checked against 1 before the casts, since zero or a negative number would wrap to
    // a huge index.
    if (openTab >= 1 && tabRewardCells.size() >= static_cast<std::size_t>(openTab)) {
        platform::Vec2 at = rewardFrame->getPosition() + platform::Vec2(0.0f, 2.0f);
        for (std::size_t i = static_cast<std::size_t>(openTab - 1); i < tabRewardCells.size(); ++i) {
            const std::size_t behind = i - static_cast<std::size_t>(openTab - 1);
            // The steps add up from cell to cell. With openTab 2 and four cells, the first is
            // hidden and the others stand at (0, 2), (20, 24) and (38, 42) from the frame.
            if (behind == 1) at += platform::Vec2(20.0f, 22.0f);
            if (behind > 1) at += platform::Vec2(18.0f, 18.0f);
            tabRewardCells.at(i)->setPosition(at);
            tabRewardCells.at(i)->setVisible(true);
        }
    }

    for (InfoEventQuest* quest : quest_tab_bar::rowsOf(newbeeRows(), selectedTab)) {
        NewbeeQuestCell* cell = NewbeeQuestCell::create();
        if (cell == nullptr) continue;
        cell->setData(quest);
        cell->setName("row_" + std::to_string(questCells.size()));
        questList->addChild(cell);
        questCells.pushBack(cell);
    }
    quest_list_frame::placeRows(*questList, {questCells.begin(), questCells.end()}, kNewbeeRowPitch, platform::Vec2::ZERO);
}

// Called after a row of the tab has been marked as taken, since a single unmarked row ends it at
// once. The completion reward is found by quest type and first target; without a matching row no
// toast is shown and the next tab does not open from here.
void NewbeeQuestPopup::checkTabReward(int tab) {
    const std::vector<InfoEventQuest*> rows = newbeeRows();
    for (const InfoEventQuest* quest : rows)
        if (quest->getCategory() == tab && !quest->getIsReward()) return;
    const UserInfo& user = UserInfo::getInstance();
    for (InfoEventQuest* quest : rows) {
        if (!user.isEvent(quest->getEventIdx()) || quest->getQuestType() != kTabRewardType || quest->getQuestIdx1() != tab ||
            quest->getIsReward())
            continue;
        // Shown once: the server reports the mark on later reads.
        quest->setIsReward(true);
        PopupManager::getInstance()->showTouchToastRewardPopup(
            Language::Lang("common_755"), {quest->getRewardType()}, {quest->getRewardIdx()}, {quest->getRewardCount()},
            false, true, true, [self = platform::RefPtr<NewbeeQuestPopup>(this)] {
                // The reference keeps the popup alive until the toast closes, but it may have left
                // the HUD by then, hence the check before touching the tabs.
                if (hudLists(self.get())) self->onTabRewardClosed();
            });
        return;
    }
}

// With three tabs, closing the toast while tab 1 is the open one opens and selects tab 2. On the
// last tab openTab goes to 4 and is set back to 3, and the selection stays where it was.
void NewbeeQuestPopup::onTabRewardClosed() {
    const int before = openTab;
    openTab = before + 1;
    if (before < tabCount) {
        selectedTab = before + 1;
        drawTabs();
        drawInfo();
    } else {
        openTab = tabCount;
    }
}
