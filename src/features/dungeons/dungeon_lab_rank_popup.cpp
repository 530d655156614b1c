/*
 * Shows the lab's rankings per boss on three tabs: the running season, the last season and the
 * rank rewards. The selected boss and the current tab are the shared state; a click changes one of
 * them and then either asks the server for a list or refills the reward rows from local tables.
 * Ranking replies land in onRankList, which reuses pooled cells, and a last season reply also goes
 * through the portrait checks. The popup is the ranking list's scroll delegate, so that link has
 * to be cut before the popup goes.
 */
#include "features/dungeons/dungeon_lab_rank_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_tables.h"
#include "dungeon_entries_generated.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/dungeon_lab_rank_cell.h"
#include "features/dungeons/rank_popup_frame.h"
#include "features/dungeons/rank_row_parts.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRankPopupScreen = "lab ranking popup";
// The order fixes what a tab index means in onClickTab: 0 asks for the running season, 1 for the
// last one, and 2 shows the rewards.
constexpr const char* kLabRankTabKeys[DungeonLabRankPopup::kTabs] = {"common_1148", "common_1405", "common_739"};
// Portrait (title) triggers of the last season's lab ranking.
constexpr int kLastBossPortrait = 112;
// Subtracted from the boss number to get its trigger: 30001 gives 92 and 30004 gives 95.
constexpr int kBossPortraitBase = 29909;
// This is also what 30005 - 29909 would give, which is why boss 30005 has a constant of its own.
constexpr int kLabRankPortraitAny = 96;
constexpr int kLabRankPortraitAll = 113;
const platform::Color3B kRankGold(246, 206, 44);


// Returns an empty name for a boss without a record, so the titles are still drawn, just without
// the name.
std::string labBossName(int boss) {
    const InfoMonster* record = GameManager::getInstance().characters().GetBossInfo(boss);
    return record != nullptr ? record->getName() : std::string();
}



}  // namespace

DungeonLabRankPopup* DungeonLabRankPopup::create() { return initSharedPopup(new DungeonLabRankPopup); }

// Covers a popup destroyed without removePopup, which would have set rankScroll to null already.
DungeonLabRankPopup::~DungeonLabRankPopup() {
    if (rankScroll != nullptr) rankScroll->setDelegate(nullptr);
    // Gives back the reference that `new` left with the popup in fillRewardRows; the scroll view
    // holds its own for its children.
    for (CellArenaGrade* row : rewardRows) row->release();
}

// The popup appears only after the season has been read. Both outcomes take the loading popup down
// and end the opening, but a failed read shows nothing.
void DungeonLabRankPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<DungeonLabRankPopup> opening(this);
    PacketManager::Timers::readUserSeason(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // Tested because the popup may be gone by the time the reply arrives. The base's
            // showPopup is named outright, as the override would start another read.
            if (DungeonLabRankPopup* rank = opening.popup()) rank->PopupBase::showPopup();
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void DungeonLabRankPopup::hidePopup() { PopupBase::hidePopup(); }

// The list may outlive the popup in the release pool: it forgets the popup first.
void DungeonLabRankPopup::removePopup() {
    if (rankScroll != nullptr) rankScroll->setDelegate(nullptr);
    // With the pointer null, a late reply in onRankList or a scroll event returns at once.
    rankScroll = nullptr;
    PopupBase::removePopup();
}

// Boss buttons come before the two panels, whose layouts start from the first button's lower edge.
// The first list is requested last, when the nodes it fills exist.
void DungeonLabRankPopup::initUI() {
    setName(kName);
    const rank_popup_frame::Frame frame = rank_popup_frame::build(*this, kRankPopupScreen, [this] { hidePopup(); });
    platform::Scale9Sprite* sheet = frame.paper;
    paper = sheet;
    const platform::Size page = sheet->getContentSize();

    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* tab = rank_popup_frame::tab(i, kLabRankTabKeys[i],
                                                              [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); });
        // Tabs stand 160 apart, at 20, 180 and 340, and their y is tied to the paper's top edge.
        tab->setPosition(20.0f + 160.0f * static_cast<float>(i), page.height - 2.0f);
        sheet->addChild(tab);
        tabButtons[static_cast<std::size_t>(i)] = tab;
    }
    for (int i = 0; i < parts::kBosses; ++i) {
        ZubNode::ZubSpriteButton* boss = parts::bossButton(i, [this, i](ZubNode::ZubButtonItem*) { onClickBoss(i); });
        // The slot stays null when no button could be made; the panel layouts below test slot 0
        // for that.
        if (boss == nullptr) continue;
        boss->setName(ZubUtils::format("BOSS_%d", i + 1));
        boss->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        boss->setPosition(40.0f + static_cast<float>(i) * (boss->getContentSize().width + 15.0f), page.height - 40.0f);
        sheet->addChild(boss);
        bossButtons[static_cast<std::size_t>(i)] = boss;
    }
    // Both panels cover the whole page and one of them is visible at a time. Tabs and boss buttons
    // belong to the sheet instead, so they stay in view on every tab.
    rankPanel = platform::Node::create();
    rankPanel->setContentSize(page);
    sheet->addChild(rankPanel);
    rewardPanel = platform::Node::create();
    rewardPanel->setContentSize(page);
    sheet->addChild(rewardPanel);
    initRankUI();
    initRewardUI();
    rankPanel->setVisible(true);
    rewardPanel->setVisible(false);
    currentTab = 0;
    drawTab();
    sendRankList(false);
}

// Lays the panel out from both ends: dividers and title go down from the boss buttons, the
// player's own row sits on the bottom sheet, and the scroll view takes the height left between
// them.
void DungeonLabRankPopup::initRankUI() {
    // Set first, because the title below is made from it. The focus on button 0 has to name the
    // same boss.
    selectedBoss = parts::kFirstBoss;
    parts::focusBoss(bossButtons, 0);
    const platform::Size panel = rankPanel->getContentSize();
    // The panel has the page's size and sits at its origin, so a button's edge on the sheet can be
    // used here unchanged. Without a first button, the layout starts at the height where the
    // buttons' tops would be.
    const float bossBottom = bossButtons[0] != nullptr ? parts::bottomOf(bossButtons[0]) : panel.height - 40.0f;
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kRankPopupScreen);
    divider->setScale(1.1f);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(panel.width / 2.0f, bossBottom - 30.0f);
    rankPanel->addChild(divider);
    titleLabel = parts::label("", 26.0f, parts::kLight, true, true);
    titleLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    titleLabel->setPosition(panel.width / 2.0f, parts::bottomOf(divider) - 15.0f);
    rankPanel->addChild(titleLabel);
    // The text is set before the second divider is placed, since that divider is measured from the
    // label's lower edge.
    titleLabel->setString(ZubUtils::format("%s TOP 50", labBossName(selectedBoss).c_str()));
    platform::Sprite* second = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kRankPopupScreen);
    second->setScale(1.1f);
    second->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    second->setPosition(panel.width / 2.0f, parts::bottomOf(titleLabel) - 15.0f);
    rankPanel->addChild(second);
    platform::Scale9Sprite* bottomSheet =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(630.0f, 152.0f), kRankPopupScreen);
    bottomSheet->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomSheet->setPosition(panel.width / 2.0f, 17.5f);
    rankPanel->addChild(bottomSheet);
    // The player's own row lies outside the scroll view, so it stays put while the list moves.
    myRankCell = DungeonLabRankCell::create();
    if (myRankCell != nullptr) {
        myRankCell->setName("myRank");
        myRankCell->setOwner(this);
        myRankCell->setPosition(bottomSheet->getContentSize().width / 2.0f, bottomSheet->getContentSize().height / 2.0f);
        bottomSheet->addChild(myRankCell);
    }
    // The sheet's top is at 17.5 + 152 = 169.5; with the second divider's bottom at 800 the view
    // is 630.5 high.
    rankScroll = platform::ScrollView::create(platform::Size(panel.width, parts::bottomOf(second) - parts::topOf(bottomSheet)));
    rankScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rankScroll->setPosition(0.0f, parts::topOf(bottomSheet));
    // Needed for culling while scrolling. The pointer back to this popup is cleared in removePopup
    // and in the destructor.
    rankScroll->setDelegate(this);
    rankPanel->addChild(rankScroll);
}

void DungeonLabRankPopup::initRewardUI() {
    const platform::Size panel = rewardPanel->getContentSize();
    // `b` is the boss buttons' lower edge, and everything on this panel hangs from it.
    const float b = bossButtons[0] != nullptr ? parts::bottomOf(bossButtons[0]) : panel.height - 40.0f;
    rewardTitleLabel = parts::label("", 34.0f, parts::kDarkBrown, false, false);
    rewardTitleLabel->setMaxLineWidth(panel.width - 60.0f);
    rewardTitleLabel->setPosition(panel.width / 2.0f, b - 46.0f);
    rewardPanel->addChild(rewardTitleLabel);
    ZubNode::ZubLabel* caption = parts::label(Language::Lang("common_866"), 22.0f, parts::kOrangeBrown, false, false);
    caption->setMaxLineWidth(panel.width - 60.0f);
    caption->setPosition(panel.width / 2.0f, b - 93.0f);
    rewardPanel->addChild(caption);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kRankPopupScreen);
    divider->setPosition(panel.width / 2.0f, b - 132.0f);
    rewardPanel->addChild(divider);
    // The view starts at y 25 and is b - 160 high, so its top is at b - 135, just under the
    // divider at b - 132.
    rewardScroll = platform::ScrollView::create(platform::Size(panel.width - 30.0f, b - 160.0f));
    rewardScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardScroll->setPosition(15.0f, 25.0f);
    rewardPanel->addChild(rewardScroll);
    // Both titles exist by now, and fillRewardRows needs the scroll view created above.
    drawBossTitles();
    fillRewardRows();
}

// Updates the titles of both panels together, so changing tabs needs no redraw of them.
void DungeonLabRankPopup::drawBossTitles() {
    const std::string name = labBossName(selectedBoss);
    if (titleLabel != nullptr) titleLabel->setString(ZubUtils::format("%s TOP 50", name.c_str()));
    if (rewardTitleLabel != nullptr)
        rewardTitleLabel->setString(ZubUtils::format(Language::Lang("common_190").c_str(), name.c_str()));
}

// Shows the selected boss's rewards with rows that are kept and reused. Going from 8 records to 10
// creates two rows; going on to 6 hides the last four.
void DungeonLabRankPopup::fillRewardRows() {
    const RankingTables& rankings = GameManager::getInstance().rankings();
    // The reward table counts bosses from 1: 30003 becomes 3.
    const int boss = selectedBoss - 30000;
    // Bottom up: the type-2 rows, then the type-1 rows, each as the table lookup returns them (last
    // first), so that the list reads from the top in table order.
    std::vector<InfoRankReward*> records = rankings.GetLabRankReward(boss, 2);
    const std::vector<InfoRankReward*> first = rankings.GetLabRankReward(boss, 1);
    records.insert(records.end(), first.begin(), first.end());
    const platform::Size width = rewardScroll->getViewSize();
    // The height follows the record count and is set before the container's size is read for
    // placing the rows.
    rewardScroll->setContainerSize(platform::Size(width.width, static_cast<float>(records.size()) * kRewardRowPitch));
    const platform::Size container = rewardScroll->getContainerSize();
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k >= rewardRows.size()) {
            // The row is not handed to the release pool: the popup keeps this reference for reuse
            // and drops it in the destructor.
            auto* row = new CellArenaGrade(static_cast<int>(k), rewardPanel->getContentSize(), CellArenaGrade::TYPE_LAB_REWARD);
            row->setScrollView(rewardScroll);
            rewardScroll->addChild(row);
            rewardRows.push_back(row);
        }
        CellArenaGrade* row = rewardRows[k];
        // The record has to be in place before drawInfo, as a reused row still holds the one from
        // its last use.
        row->rankReward = records[k];
        row->drawInfo();
        row->setVisible(true);
        // y grows upwards, so row 0 is the lowest, centred 60 above the container's bottom, and
        // the last record ends up at the top.
        row->setPosition(container.width / 2.0f, 60.0f + kRewardRowPitch * static_cast<float>(k));
    }
    for (std::size_t k = records.size(); k < rewardRows.size(); ++k) {
        // Spare rows let go of their record, so a hidden row does not keep pointing at another
        // boss's reward.
        rewardRows[k]->rankReward = nullptr;
        rewardRows[k]->setVisible(false);
    }
    // The smallest offset shows the top of the container, so the list opens on the first reward.
    // It depends on the new container size and is therefore set last.
    rewardScroll->setContentOffset(rewardScroll->getMinContainerOffset(), false);
}

void DungeonLabRankPopup::drawTab() { rank_popup_frame::drawTabs(tabButtons, currentTab); }

// The sender's tag is taken as the tab index. A click on the current tab makes its sound and
// nothing more, so it sends no second request.
void DungeonLabRankPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    if (sender == nullptr || sender->getTag() == currentTab) return;
    const int tag = sender->getTag();
    // Keeps a tag outside 0 to 2 from becoming currentTab, which the drawing and the choice below
    // rely on.
    if (tag < 0 || tag >= kTabs) return;
    currentTab = tag;
    drawTab();
    if (tag == 2) {
        // Filled again on entering, which also takes the list back to its top. This tab needs no
        // request.
        fillRewardRows();
        rankPanel->setVisible(false);
        rewardPanel->setVisible(true);
        return;
    }
    rankPanel->setVisible(true);
    rewardPanel->setVisible(false);
    sendRankList(tag == 1);
}

// Unlike a tab, a boss that is already selected loads again when clicked.
void DungeonLabRankPopup::onClickBoss(int i) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    // Comes first because the titles, the reward rows and the request all read it.
    selectedBoss = parts::kFirstBoss + i;
    drawBossTitles();
    parts::focusBoss(bossButtons, i);
    if (currentTab == 2) {
        fillRewardRows();
        return;
    }
    // The tab stays as it is, so the new boss's list is for the season already in view.
    sendRankList(currentTab == 1);
}

// Asks for the selected boss's list, `previous` meaning last season. The loading popup opened here
// is taken down on success and on failure alike.
void DungeonLabRankPopup::sendRankList(bool previous) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Old rows go at once, so another boss's players are not seen under the new title during the
    // wait, or after a failed read.
    rankCells.hideAll();
    PacketManager::Dungeons::readLabRankList(
        previous, selectedBoss - 30000,
        [self = platform::RefPtr<DungeonLabRankPopup>(this), previous](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The captured reference keeps the object valid until the reply, but the rows are
            // drawn only while the HUD still lists the popup.
            if (hudLists(self.get())) self->onRankList(reply);
            // The titles earned by last season's rank count even once the list is closed.
            if (previous) self->checkLastSeasonPortraits(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Fills the player's own row from the reply's head and the list from its entries. A null reply, or
// a list already dropped by removePopup, changes nothing.
void DungeonLabRankPopup::onRankList(const char* reply) {
    const auto* ranking = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readDungeonLabRankingReply>(reply) : nullptr;
    if (ranking == nullptr || rankScroll == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    if (myRankCell != nullptr) {
        // The row's record button sends this tag as the player to look up.
        myRankCell->setTag(user.getUserIdx());
        // Name and portrait come from the local user data; guild, stage, rank, time and emblem
        // come from the reply.
        myRankCell->setData(user.getNickname(), rank_row_parts::text(ranking->guild_name()), ranking->stage(),
                            ranking->rank(), ranking->time_ms(), ranking->emblem_edge(), ranking->emblem_background(),
                            ranking->emblem_symbol(), user.getPortraitIdx());
        // The player's own stage is always gold, while the list below colours stages by their
        // band.
        myRankCell->getStageLabel()->setColor(kRankGold);
    }
    // Counts rows placed rather than entries read: for A, null, B the rows used are 0 and 1, with
    // no gap.
    std::size_t shown = 0;
    if (const auto* entries = ranking->entries()) {
        for (const proto::proto_labRankEntry* entry : *entries) {
            if (entry == nullptr) continue;
            DungeonLabRankCell* cell = rankCells.shownAt(shown, *rankScroll, [this] {
                // A row made for the pool gets its owner here, once; its tag and data are set
                // again on each use.
                DungeonLabRankCell* made = DungeonLabRankCell::create();
                if (made != nullptr) made->setOwner(this);
                return made;
            });
            // Without a cell the filling stops, and the rows placed so far are still laid out
            // below.
            if (cell == nullptr) break;
            cell->setTag(entry->user_index());
            cell->setData(rank_row_parts::text(entry->nickname()), rank_row_parts::text(entry->guild_name()), entry->stage(), entry->rank(),
                          entry->time_ms(), entry->emblem_edge(), entry->emblem_background(), entry->emblem_symbol(),
                          entry->portrait());
            cell->getStageLabel()->setColor(rank_row_parts::levelBandColour(entry->stage()));
            ++shown;
        }
    }
    // Also runs with no entries, when `shown` is 0, so the layout matches an empty list.
    rankCells.lay(*rankScroll, shown, kRankRowPitch, rankScroll->getViewSize().width);
}

// Reports last season's result to the scene, which judges the conditions. It uses the reply and
// the selected boss but no nodes, so it can run after the popup has closed.
void DungeonLabRankPopup::checkLastSeasonPortraits(const char* reply) const {
    const auto* ranking = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readDungeonLabRankingReply>(reply) : nullptr;
    GameScene* scene = GameScene::getInstance();
    if (ranking == nullptr || scene == nullptr) return;
    // Boss 30002 gives 30002 - 29909 = 93. Boss 30005 is taken out first, since the subtraction
    // would give 96, the trigger reported separately below.
    const int trigger = selectedBoss == 30005 ? kLastBossPortrait : selectedBoss - kBossPortraitBase;
    scene->checkPortraitCondition(trigger, ranking->rank(), 0);
    // The two general triggers pass 0 where the boss's own trigger passes the rank.
    scene->checkPortraitCondition(kLabRankPortraitAny, 0, 0);
    scene->checkPortraitCondition(kLabRankPortraitAll, 0, 0);
}

void DungeonLabRankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    // Ignores other views, and also events that arrive before rankScroll is set or after it is
    // cleared.
    if (view != rankScroll || rankScroll == nullptr) return;
    // The pitch must be the one onRankList lays the rows with, or the culling would work from
    // wrong row positions.
    rankCells.cull(*rankScroll, kRankRowPitch);
}
