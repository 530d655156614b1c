/*
 * Runs the event ranking popup with its two tabs, a ranking list fetched from the server and a
 * reward list built once from the game tables. The base class lays out the pages and draws, while
 * the ancient boss and buff-select popups send their own request, decode their own reply type and
 * supply their reward records. Opening the ranking tab puts up the loading popup, hides the old
 * rows and sends the request; the reply is turned into a standing and entries, which drawRanking
 * puts on the rows. Whatever way a request ends, its handler has to take the loading popup down
 * again.
 */
#include "features/event_quests/event_rank_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "event_reward_generated.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/rank_popup_frame.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEventRankScreen = "event ranking popup";
constexpr const char* kEventRankTabKeys[] = {"common_1148", "common_739"};
const platform::Color3B kEventRankOwnLevel(246, 206, 44);

// The standing and the list of either event's reply; both read alike, only the score's width
// differs.
template <class Reply>
void readEventRanking(const Reply& reply, EventRankStanding& own, std::vector<EventRankEntry>& entries) {
    own.rank = reply.my_rank();
    own.level = reply.my_level();
    // Widened so that one field serves both replies; the buff-select row narrows it to 32 bits
    // again before showing it as a time.
    own.score = static_cast<std::uint64_t>(reply.my_score());
    own.percentile = reply.my_percentile();
    own.guildName = rank_row_parts::text(reply.my_guild_name());
    own.emblem0 = reply.my_emblem_edge();
    own.emblem1 = reply.my_emblem_background();
    own.emblem2 = reply.my_emblem_symbol();
    // A reply without a list still fills the standing, so the player's own row is drawn above an
    // empty list.
    if (reply.entries() == nullptr) return;
    for (const auto* entry : *reply.entries()) {
        if (entry == nullptr) continue;
        // The braces fill EventRankEntry by position, so this order has to follow the order of the
        // struct's fields. Entries keep the order of the reply; nothing sorts them here.
        entries.push_back({entry->user_index(), rank_row_parts::text(entry->nickname()), entry->rank(), entry->level(),
                           static_cast<std::uint64_t>(entry->score()), entry->portrait(),
                           rank_row_parts::text(entry->guild_name()), entry->emblem_edge(), entry->emblem_background(),
                           entry->emblem_symbol()});
    }
}

// Reward rows from the table's last record up, so that the first record is at the top.
template <class Record, class Attach>
void reversedEventTierRows(const std::vector<Record*>& records, std::vector<CellArenaGrade*>& made, const platform::Size& page,
                      CellArenaGrade::TYPE kind, Attach attach) {
    // Only the pointers are copied, so reversing them leaves the table's own order alone.
    std::vector<Record*> copy = records;
    // The reversed copy holds the records while the rows are built, and lets go below; not a request hold.
    for (Record* record : copy) record->retain();
    std::reverse(copy.begin(), copy.end());
    for (std::size_t i = 0; i < copy.size(); ++i) {
        // Rows are placed upwards from the bottom by index. Records A, B, C are reversed to C, B,
        // A and get 0, 1, 2, so A lands highest. The reference from new passes to the made list
        // and is given up in the popup's destructor.
        auto* row = new CellArenaGrade(static_cast<int>(i), page, kind);
        // The record has to be on the row before initRewardUI calls drawInfo.
        attach(*row, copy[i]);
        made.push_back(row);
    }
    for (Record* record : copy) record->release();
}

}  // namespace

EventRankPopup::~EventRankPopup() {
    // Covers a popup destroyed without removePopup; after removePopup the pointer is already null.
    if (rankScroll != nullptr) rankScroll->setDelegate(nullptr);
    // Balances the new in reversedEventTierRows; the scroll view's hold on its children is
    // separate.
    for (CellArenaGrade* row : rewardRows) row->release();
}

void EventRankPopup::showPopup() { PopupBase::showPopup(); }

void EventRankPopup::hidePopup() { PopupBase::hidePopup(); }

// The list may outlive the popup in the release pool: it forgets the popup first.
void EventRankPopup::removePopup() {
    if (rankScroll != nullptr) rankScroll->setDelegate(nullptr);
    // The null also tells a late reply that the list is gone: drawRanking returns at once when it
    // sees it.
    rankScroll = nullptr;
    PopupBase::removePopup();
}

// The order matters: the frame gives the paper and background that the rest is placed on, the
// pages must exist before their visibility is set, and the request goes out last, when the list
// and the player's own row are ready for its reply.
void EventRankPopup::initUI() {
    const rank_popup_frame::Frame frame = rank_popup_frame::build(*this, kEventRankScreen, [this] { hidePopup(); });
    background = frame.background;
    paper = frame.paper;
    const platform::Size bg = background->getContentSize();
    const platform::Size page = paper->getContentSize();

    for (int i = 0; i < 2; ++i) {
        ZubNode::ZubSpriteButton* tab = rank_popup_frame::tab(i, kEventRankTabKeys[i],
                                                              [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); });
        // Tabs run from 20 with gaps of 10: a tab 150 wide would put them at 20 and 180.
        tab->setPosition((tab->getContentSize().width + 10.0f) * static_cast<float>(i) + 20.0f, page.height - 2.0f);
        if (tab->label != nullptr) {
            tab->label->enableOutline(platform::Color4B::BLACK, 1);
            tab->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
        paper->addChild(tab);
        tabButtons[static_cast<std::size_t>(i)] = tab;
    }

    bottomPanel = ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(630.0f, 152.0f), kEventRankScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(bg.width / 2.0f, 47.5f);
    background->addChild(bottomPanel);
    // The subclass chooses the kind of row. Null is tolerated, here and in drawRanking, and the
    // popup then simply has no row for the player.
    myRow = makeRow();
    if (myRow != nullptr) {
        myRow->setName("myRank");
        // The row passes its owner on when its record button is tapped, so it is set before the
        // row can be used.
        myRow->setOwner(this);
        myRow->setPosition(bottomPanel->getContentSize().width / 2.0f, bottomPanel->getContentSize().height / 2.0f);
        bottomPanel->addChild(myRow);
    }

    initRankUI();
    initRewardUI();
    rankPage->setVisible(true);
    rewardPage->setVisible(false);
    drawTab();
    sendRankList();
}

// The page starts 159 up the paper and is 162 shorter, which leaves the bottom panel's area free
// and a margin of 3 at the top.
void EventRankPopup::initRankUI() {
    const platform::Size page = paper->getContentSize();
    rankPage = platform::Node::create();
    rankPage->setContentSize(platform::Size(page.width, page.height - 162.0f));
    rankPage->setPosition(0.0f, 159.0f);
    paper->addChild(rankPage);
    const platform::Size size = rankPage->getContentSize();
    titleLabel = parts::label("TOP 50", 26.0f, parts::kLight, true, true);
    titleLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    titleLabel->setPosition(size.width / 2.0f, size.height - 35.0f);
    rankPage->addChild(titleLabel);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kEventRankScreen);
    divider->setScale(1.1f);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Measured from the title's lower edge, so the title must already have its text, anchor and
    // position.
    divider->setPosition(size.width / 2.0f, parts::bottomOf(titleLabel) - 25.0f);
    rankPage->addChild(divider);
    // The 110 taken off the height is the room for the title and divider above the list.
    rankScroll = platform::ScrollView::create(platform::Size(size.width, size.height - 110.0f));
    rankScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rankScroll->setBounceable(false);
    rankScroll->setPosition(0.0f, 0.0f);
    // The popup listens to this list only, to hide and show rows as it moves; the reward list has
    // no delegate.
    rankScroll->setDelegate(this);
    // The content starts as wide as the list and keeps that width; the replies set its height.
    rankScroll->setContainerSize(platform::Size(rankScroll->getViewSize().width, 0.0f));
    rankPage->addChild(rankScroll);
}

// Needs no request: the rows come from the game tables and stay for the popup's life, so switching
// tabs only shows or hides them.
void EventRankPopup::initRewardUI() {
    const platform::Size page = paper->getContentSize();
    rewardPage = platform::Node::create();
    rewardPage->setContentSize(platform::Size(page.width - 20.0f, page.height - 162.0f));
    rewardPage->setPosition(10.0f, 159.0f);
    paper->addChild(rewardPage);
    const platform::Size size = rewardPage->getContentSize();
    rewardScroll = platform::ScrollView::create(size);
    rewardScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardScroll->setBounceable(false);
    rewardPage->addChild(rewardScroll);
    fillRewardRecords(rewardRows, size);
    const float width = rewardScroll->getViewSize().width;
    // The content is exactly as tall as its rows, so this has to follow fillRewardRecords.
    rewardScroll->setContainerSize(platform::Size(width, static_cast<float>(rewardRows.size()) * kRewardRowPitch));
    for (CellArenaGrade* row : rewardRows) {
        // Row 0 sits 50 above the bottom and row 2 two pitches above that.
        row->setPosition(width / 2.0f, static_cast<float>(row->index) * kRewardRowPitch + 50.0f);
        row->setScrollView(rewardScroll);
        row->drawInfo();
        rewardScroll->addChild(row);
    }
    // The lowest offset brings the top of the content into view, so the list opens on the table's
    // first record instead of its last.
    rewardScroll->setContentOffset(rewardScroll->getMinContainerOffset(), false);
}

void EventRankPopup::drawTab() { rank_popup_frame::drawTabs(tabButtons, selectedTab); }

void EventRankPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    // The sound plays even for the tab already open, but nothing else happens, so repeated taps
    // don't send the request again.
    if (sender == nullptr || sender->getTag() == selectedTab) return;
    const int tag = sender->getTag();
    // Tags are the tab's index, 0 for the ranking and 1 for the rewards. Another value is dropped
    // before it can become selectedTab.
    if (tag < 0 || tag > 1) return;
    selectedTab = tag;
    drawTab();
    if (tag == 1) {
        rankPage->setVisible(false);
        rewardPage->setVisible(true);
        return;
    }
    rankPage->setVisible(true);
    rewardPage->setVisible(false);
    // Coming back to the ranking always asks the server again, so the list is not left as it was
    // when the player switched away.
    sendRankList();
}

void EventRankPopup::sendRankList() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The old rows go before the request is sent, so if it fails the list stays empty and shows no
    // outdated placings.
    rows.hideAll();
    requestRanking();
}

void EventRankPopup::drawRanking(const EventRankStanding& own, const std::vector<EventRankEntry>& entries) {
    // A reply can arrive after removePopup has let go of the list.
    if (rankScroll == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    if (myRow != nullptr) {
        // The tag is the user index that the row's record button uses to look up the team.
        myRow->setTag(user.getUserIdx());
        // Name and portrait come from the local user data, since the standing read from the reply
        // carries neither.
        myRow->setData(user.getNickname(), own.guildName, own.level, own.rank, own.score, own.emblem0, own.emblem1,
                       own.emblem2, user.getPortraitIdx(), own.percentile);
        // The player's own level has a fixed colour and does not go through colourListLevel as the
        // list rows do.
        myRow->getLevelLabel()->setColor(kEventRankOwnLevel);
    }
    std::size_t shown = 0;
    for (const EventRankEntry& entry : entries) {
        // Rows are asked for by position and the lambda is the way to make one, so it also sets
        // the owner that the record button needs.
        EventRankCell* row = rows.shownAt(shown, *rankScroll, [this] {
            EventRankCell* made = makeRow();
            if (made != nullptr) made->setOwner(this);
            return made;
        });
        // Stopping here keeps shown equal to the number of rows really filled, which is the count
        // the layout below works with.
        if (row == nullptr) break;
        row->setTag(entry.userIndex);
        // The zero percentile makes setData keep the placing; only the player's own row can show a
        // percentage.
        row->setData(entry.nickname, entry.guildName, entry.level, entry.rank, entry.score, entry.emblem0, entry.emblem1,
                     entry.emblem2, entry.portrait, 0.0f);
        colourListLevel(*row, entry.level);
        ++shown;
    }
    // The content keeps its width.
    rows.lay(*rankScroll, shown, kRankRowPitch, rankScroll->getContainerSize().width);
}

void EventRankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view != rankScroll || rankScroll == nullptr) return;
    // The pitch must be the one drawRanking lays the rows out with, or the wrong rows would be
    // hidden.
    rows.cull(*rankScroll, kRankRowPitch);
}

AncientBossRankPopup* AncientBossRankPopup::create() { return initSharedPopup(new AncientBossRankPopup); }

void AncientBossRankPopup::requestRanking() {
    // Both the reply handler and this function hold a counted reference, so the popup's memory
    // outlives the request even if the player closes it meanwhile.
    const platform::RefPtr<AncientBossRankPopup> self(this);
    PacketManager::EventDungeons::readAncientBossEventRankingList(
        [self](const char* body) {
            // Being alive is not enough: the popup may have left the screen, so the reply is
            // dropped unless it is still listed. The loading popup is taken down here because
            // recvRankList, which otherwise does it, is skipped.
            if (!hudLists(self.get())) {
                PopupManager::getInstance()->hideLoadingPopup(false);
                return;
            }
            self->recvRankList(body);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void AncientBossRankPopup::recvRankList(const char* body) {
    // Comes before the null test so that an empty reply can't leave the loading popup up.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (body == nullptr) return;
    EventRankStanding own;
    std::vector<EventRankEntry> entries;
    readEventRanking(*flatbuffers::GetRoot<proto::proto_ancientBossRankingListReply>(body), own, entries);
    drawRanking(own, entries);
}

void AncientBossRankPopup::fillRewardRecords(std::vector<CellArenaGrade*>& made, const platform::Size& page) {
    // The row type and the field set by the lambda belong together: the type tells the row which
    // table it shows, so change both or neither.
    reversedEventTierRows(GameManager::getInstance().eventBattles().GetInfoEventAncientBossRank().records(), made, page,
                     CellArenaGrade::TYPE_ANCIENT_BOSS_REWARD,
                     [](CellArenaGrade& row, InfoEventAncientBossRank* record) { row.ancientBossRank = record; });
}

BuffSelectRankPopup* BuffSelectRankPopup::create() { return initSharedPopup(new BuffSelectRankPopup); }

void BuffSelectRankPopup::requestRanking() {
    const platform::RefPtr<BuffSelectRankPopup> self(this);
    PacketManager::EventRewards::readSelectBuffRankingList(
        [self](const char* body) {
            // Taken down first, so both early exits below may simply return.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (body == nullptr || !hudLists(self.get())) return;
            EventRankStanding own;
            std::vector<EventRankEntry> entries;
            readEventRanking(*flatbuffers::GetRoot<proto::proto_selectBuffRankingListReply>(body), own, entries);
            // As with the ancient boss, the decoded standing and entries are locals that last only
            // for this call; drawRanking writes them straight into the rows.
            self->drawRanking(own, entries);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void BuffSelectRankPopup::fillRewardRecords(std::vector<CellArenaGrade*>& made, const platform::Size& page) {
    // Same reversal as for the ancient boss, with the buff-select record put in its own field to
    // match the row type.
    reversedEventTierRows(GameManager::getInstance().eventBattles().GetInfoBuffSelectReward().records(), made, page,
                     CellArenaGrade::TYPE_BUFF_SELECT_REWARD,
                     [](CellArenaGrade& row, InfoBuffSelectReward* record) { row.buffSelectReward = record; });
}

void BuffSelectRankPopup::colourListLevel(EventRankCell& row, int level) const {
    // The colour follows the level band of each entry, so rows of one band look alike. It is set
    // again on every fill because rows are reused for other players.
    row.getLevelLabel()->setColor(rank_row_parts::levelBandColour(level));
}
