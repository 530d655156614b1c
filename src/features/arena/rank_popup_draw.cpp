// The ranking popup's drawing: the header of the player's own standing by kind and tab, the tab
// buttons, the rows of the shown tab and their culling while the list scrolls.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/arena/company_arena_rank_cell.h"
#include "features/arena/rank_popup.h"
#include "features/guild/town_guild_raid_popup.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"
#include "ui/text_button.h"

namespace {

// Row 0 is placed 67 below the top of the list and each further row 134 lower, so the second value
// has to stay half of the first.
constexpr float kRankPopupRowPitch = 134.0f;
constexpr float kRankPopupHalfRow = 67.0f;
constexpr float kCullMargin = 10.0f;
constexpr float kHeaderRightAt = 0.92f;
// Same values as kPairDepths in rank_popup.cpp, where initUI first places the pairs, so the two
// have to change together.
constexpr float kFullDepths[RankPopup::kHeaderPairs] = {60.0f, 110.0f, 160.0f};
constexpr float kCompactDepths[RankPopup::kHeaderPairs] = {30.0f, 55.0f, 80.0f};
constexpr float kFullGap = 50.0f;
constexpr float kCompactGap = 25.0f;
const platform::Size kPlainTab(208.0f, 68.0f);
const platform::Size kWideTab(420.0f, 68.0f);
constexpr float kTabTextY = 39.1f;
constexpr const char* kArenaArt = "res/ui/arena/arena_season_ranking_top.png";
constexpr const char* kPointIcon = "res/ui/arena/arena_icon_point_1.png";
constexpr const char* kDamageFrame = "battle_icon_damage.png";
constexpr int kEggIcon = 101;

// Decides two things at once: whether drawInfo lays the header out through drawPosition, and
// whether drawButton offers all three tabs. Other kinds skip drawPosition and take their tabs from
// the switch in drawButton.
bool compactKind(E_RANKPOPUP kind) {
    switch (kind) {
        case RANKPOPUP_ARENA:
        case RANKPOPUP_EGG:
        case RANKPOPUP_CARROT:
        case RANKPOPUP_GRAND_ARENA:
        case RANKPOPUP_GUILD_ARENA:
        case RANKPOPUP_MONSTER_PARK:
        case RANKPOPUP_NEW_ARENA:
            return true;
        default:
            return false;
    }
}

// The arena type whose standing and grade records an arena kind shows; -1 for other kinds.
int arenaTypeOf(E_RANKPOPUP kind) {
    // These numbers index the standing arrays in UserInfo and select the arena kind in the ranking
    // tables, so the enum value can't stand in for them: RANKPOPUP_NEW_ARENA is 10, but its arena
    // type is 3.
    switch (kind) {
        case RANKPOPUP_ARENA: return 0;
        case RANKPOPUP_GRAND_ARENA: return 1;
        case RANKPOPUP_GUILD_ARENA: return 2;
        case RANKPOPUP_NEW_ARENA: return 3;
        default: return -1;
    }
}

std::string rankText(int rank) { return ZubUtils::format(Language::Lang("common_1330").c_str(), rank); }

}  // namespace

// Redraws the popup from what it and UserInfo already hold. The shared nodes are first reset to a
// plain state, then come the compact layout, the kind's header, the tab's container, the buttons
// and the list. The reset matters because the same nodes serve all kinds and tabs, and a header
// method sets just what differs. Does nothing before initUI has made the panel.
void RankPopup::drawInfo() {
    if (panel == nullptr) return;
    setVisible(true);
    noticeLabel->setVisible(false);
    titleLabel->setScale(1.0f);
    for (int pair = 0; pair < kHeaderPairs; ++pair) {
        headerIcons[static_cast<std::size_t>(pair)]->setScale(1.0f);
        headerLabels[static_cast<std::size_t>(pair)]->setScale(1.0f);
        headerIcons[static_cast<std::size_t>(pair)]->setVisible(true);
        headerLabels[static_cast<std::size_t>(pair)]->setVisible(true);
    }
    for (platform::Node* container : containers) container->setVisible(false);
    // Just the arena kinds use the third pair; drawArenaHeader turns it back on.
    headerIcons[HEADER_POINT]->setVisible(false);
    headerLabels[HEADER_POINT]->setVisible(false);
    headerIcons[HEADER_MIDDLE]->setPositionY(titleLabel->getPositionY() - kFullDepths[HEADER_MIDDLE]);

    // Has to come before the header methods, which replace the icon scale of 0.5 set here with
    // their own, such as 0.38 for a grade icon.
    if (compactKind(kind)) drawPosition();
    const int arenaType = arenaTypeOf(kind);
    const UserInfo& user = UserInfo::getInstance();
    if (arenaType >= 0) {
        drawArenaHeader(arenaType);
    } else if (kind == RANKPOPUP_EGG) {
        headerArt->setTexture("res/ui/pet/pet_rank_art_1.png");
        headerIcons[HEADER_MIDDLE]->setTexture(GameManager::GetPetEggIconPath(kEggIcon));
        const DungeonRanks& egg = user.eggDungeonRanks;
        drawPetHeader(egg.rank, egg.score, egg.prevRank, egg.prevScore);
    } else if (kind == RANKPOPUP_CARROT) {
        headerArt->setTexture("res/ui/pet/pet_rank_art_2.png");
        headerIcons[HEADER_MIDDLE]->setTexture("res/ui/pet/pet_carrot.png");
        const DungeonRanks& carrot = user.carrotDungeonRanks;
        drawPetHeader(carrot.rank, carrot.score, carrot.prevRank, carrot.prevScore);
    } else if (kind == RANKPOPUP_MONSTER_PARK) {
        drawParkHeader();
    } else if (kind == RANKPOPUP_GUILD_RAID || kind == RANKPOPUP_GUILD_RAID_REWARD) {
        drawRaidHeader();
    } else if (kind == RANKPOPUP_UNLUCKY_EVENT) {
        drawEventHeader();
    }

    // The clamp keeps a tab number outside 0 to 2 from throwing in at(): 5 would show the last
    // container.
    if (platform::Node* shown = containers.at(static_cast<std::size_t>(std::clamp(currentTab, 0, kTabs - 1))))
        shown->setVisible(true);
    drawButton();
    drawList();
}

// Doubles the art and halves the scale of what lies on it, so text and icons keep their size while
// the art grows. The offsets are halved for the same reason: a gap of 25 between label and icon
// shows as 50, and a depth of 30 as 60.
void RankPopup::drawPosition() {
    headerArt->setScale(2.0f);
    const platform::Size art = headerArt->getContentSize();
    titleLabel->setScale(0.5f);
    titleLabel->setPosition(art.width * kHeaderRightAt, art.height * 0.8f);
    for (int pair = 0; pair < kHeaderPairs; ++pair) {
        const auto at = static_cast<std::size_t>(pair);
        headerIcons[at]->setScale(0.5f);
        headerLabels[at]->setScale(0.5f);
        headerIcons[at]->setPosition(art.width * kHeaderRightAt, titleLabel->getPositionY() - kCompactDepths[at]);
        headerLabels[at]->setPosition(headerIcons[at]->getPositionX() - kCompactGap, headerIcons[at]->getPositionY());
    }
}

// Fills all three pairs for one arena type from the player's stored standing. Only TAB_PREVIOUS is
// tested, so the reward tab shows the current season's figures.
void RankPopup::drawArenaHeader(int arenaType) {
    const auto at = static_cast<std::size_t>(arenaType);
    headerArt->setTexture(kArenaArt);
    headerIcons[HEADER_POINT]->setTexture(kPointIcon);
    headerIcons[HEADER_POINT]->setScale(0.4f);
    headerIcons[HEADER_POINT]->setVisible(true);
    headerLabels[HEADER_POINT]->setVisible(true);
    headerIcons[HEADER_MIDDLE]->setScale(0.38f);
    const UserInfo& user = UserInfo::getInstance();
    const bool previous = currentTab == TAB_PREVIOUS;
    titleLabel->setString(Language::Lang(previous ? "common_1170" : "common_1715"));
    const int rank = previous ? user.arenaPrevStanding.rank[at] : user.arenaStanding.rank[at];
    const int score = previous ? user.arenaPrevStanding.point[at] : user.arenaStanding.point[at];
    const int grade = previous ? user.arenaPrevStanding.grade[at] : user.arenaStanding.grade[at];
    // A rank below 1 counts as no standing: all three values become dashes and the icon falls back
    // to number 1, whatever points or grade are stored.
    if (rank < 1) {
        for (ZubNode::ZubLabel* label : headerLabels) label->setString("-");
        headerIcons[HEADER_MIDDLE]->setTexture(GameManager::GetArenaGradeIconPath(1, true, false));
        return;
    }
    headerLabels[HEADER_RANK]->setString(rankText(rank));
    std::string points = std::to_string(score);
    headerLabels[HEADER_POINT]->setString(ZubUtils::addCommaToString(points, 3, ','));
    // The kind's own arena: the guild arena opens from the guild screens whatever the chooser stored.
    const RankingTables& grades = GameManager::getInstance().rankings();
    if (const InfoArena* record = grades.GetArenaInfo(arenaType, grade)) {
        headerLabels[HEADER_MIDDLE]->setString(record->getName());
        headerIcons[HEADER_MIDDLE]->setTexture(GameManager::GetArenaGradeIconPath(record->getIcon(), true, false));
        return;
    }
    // A grade missing from the table borrows the name of grade 0, or stays blank without that, and
    // shows icon 1, the same fallback as in new_arena_grade.
    const InfoArena* first = grades.GetArenaInfo(arenaType, 0);
    headerLabels[HEADER_MIDDLE]->setString(first != nullptr ? first->getName() : std::string());
    headerIcons[HEADER_MIDDLE]->setTexture(GameManager::GetArenaGradeIconPath(1, true, false));
}

// Shared by the egg and carrot dungeons: drawInfo has already set the art and the icon, and this
// adds the icon's scale and the texts. The reward tab shows the current season.
void RankPopup::drawPetHeader(int rank, int score, int prevRank, int prevScore) {
    headerIcons[HEADER_MIDDLE]->setScale(0.25f);
    const bool previous = currentTab == TAB_PREVIOUS;
    titleLabel->setString(Language::Lang(previous ? "common_1169" : "common_1709"));
    headerLabels[HEADER_MIDDLE]->setString(
        ZubUtils::format(Language::Lang("common_125").c_str(), previous ? prevScore : score));
    headerLabels[HEADER_RANK]->setString(rankText(previous ? prevRank : rank));
}

void RankPopup::drawParkHeader() {
    headerArt->setTexture("res/ui/zuvuvor_park/zuvuvor_rank_art_1.png");
    headerIcons[HEADER_MIDDLE]->setTexture("res/ui/zuvuvor_park/semiconductor_icon.png");
    // Set before the reward tab's early return, since drawInfo and drawPosition reset the scale on
    // each draw, whichever tab is open.
    headerIcons[HEADER_MIDDLE]->setScale(0.75f);
    // The reward tab keeps what the last ranking tab drew.
    if (currentTab == TAB_REWARD) return;
    const UserInfo& user = UserInfo::getInstance();
    const bool previous = currentTab == TAB_PREVIOUS;
    titleLabel->setString(Language::Lang(previous ? "common_1169" : "common_1709"));
    headerLabels[HEADER_RANK]->setString(
        rankText(previous ? user.getZuvuvorRankingPrevRank() : user.getZuvuvorRankingRank()));
    headerLabels[HEADER_MIDDLE]->setString(
        ZubUtils::format("%d", previous ? user.getZuvuvorRankingPrevScore() : user.getZuvuvorRankingScore()));
}

void RankPopup::drawRaidHeader() {
    headerArt->setTexture("res/ui/guild_raid/raid_rank_art.png");
    headerIcons[HEADER_MIDDLE]->setSpriteFrame(kDamageFrame);
    headerIcons[HEADER_MIDDLE]->setScale(0.8f);
    const Battle* battle = Battle::getInstance();
    titleLabel->setString(
        ZubUtils::format(Language::Lang("common_1773").c_str(), battle != nullptr ? battle->getGuildRaidIndex() : 0));
    // The raid figures come from this popup's own fields, not from UserInfo. A rank of 0 stands
    // for no result, and the damage is then replaced by dashes too, even if it isn't 0.
    if (ownRaidRank != 0) {
        headerLabels[HEADER_RANK]->setString(rankText(ownRaidRank));
        std::string damage = std::to_string(ownRaidDamage);
        headerLabels[HEADER_MIDDLE]->setString(ZubUtils::convertNumberToShort(damage, false));
    } else {
        headerLabels[HEADER_RANK]->setString("---");
        headerLabels[HEADER_MIDDLE]->setString("---");
    }
    if (kind != RANKPOPUP_GUILD_RAID_REWARD) return;
    titleLabel->setString(Language::Lang("common_592"));
    noticeLabel->setString(ZubUtils::format(Language::Lang("common_450").c_str(), raidLevel()));
    noticeLabel->setVisible(true);
    // drawInfo made the first two pairs visible, so they are hidden again here; the reward kind
    // keeps just its title and the notice with the level.
    for (int pair = 0; pair < kHeaderPairs; ++pair) {
        headerIcons[static_cast<std::size_t>(pair)]->setVisible(false);
        headerLabels[static_cast<std::size_t>(pair)]->setVisible(false);
    }
}

void RankPopup::drawEventHeader() {
    headerArt->setTexture("res/ui/event/event_rank_bg_christmas.png");
    const auto item = GameManager::GetSettingInt(E_SETTING::UNLUCKY_EVENT_ITEM);
    headerIcons[HEADER_MIDDLE]->setTexture(GameManager::GetItemIconPath(item, false));
    headerIcons[HEADER_MIDDLE]->setScale(0.55f);
    headerIcons[HEADER_MIDDLE]->setPositionX(headerArt->getContentSize().width * 0.94f);
    if (currentTab == TAB_REWARD) return;
    const UserInfo& user = UserInfo::getInstance();
    titleLabel->setString(Language::Lang("common_448"));
    headerLabels[HEADER_MIDDLE]->setString(ZubUtils::format(Language::Lang("common_1121").c_str(), user.unluckyEventScore));
    headerLabels[HEADER_RANK]->setString(rankText(user.unluckyEventRank));
}

// Takes the level selected in the HUD's guild raid popup, or 1 when the HUD or that popup is
// absent. The notice and the reward list both ask here, so they agree on the level.
int RankPopup::raidLevel() const {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TownGuildRaidPopup* raid = hud != nullptr ? hud->getGuildRaidPopup() : nullptr;
    return raid != nullptr ? raid->getSelectIndex() : 1;
}

// Hides the tabs, then brings back those the kind offers. The first tab gets its plain size,
// anchor and place back each time, because the unlucky event stretches it. A kind without a case,
// such as the raid reward, ends with no tabs.
void RankPopup::drawButton() {
    for (TextButton* button : tabButtons) {
        if (button != nullptr) button->setVisible(false);
    }
    TextButton* first = tabButtons[TAB_CURRENT];
    if (first == nullptr) return;
    const platform::Size size = panel->getContentSize();
    const float lineY = first->getPositionY();
    first->setTextureSize(kPlainTab);
    first->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    first->setPosition(size.width * 0.22f, lineY);
    if (first->label != nullptr) first->label->setPosition(kPlainTab.width * 0.5f, kTabTextY);

    std::vector<int> shown;
    if (compactKind(kind)) {
        shown = {TAB_CURRENT, TAB_PREVIOUS, TAB_REWARD};
        first->setText(Language::Lang("common_1714"), 0.0f);
    } else {
        switch (kind) {
            case RANKPOPUP_GUILD_RAID:
                shown = {TAB_CURRENT, TAB_REWARD};
                first->setText(Language::Lang("common_914"), 0.0f);
                break;
            case RANKPOPUP_UNLUCKY_EVENT:
                shown = {TAB_CURRENT, TAB_REWARD};
                first->setText(Language::Lang("common_1072"), 0.0f);
                // The wide tab is anchored at its left edge and runs from 50 to 470, over the
                // place of the previous tab, which this kind doesn't show. The text moves to 210,
                // half of 420.
                first->setTextureSize(kWideTab);
                first->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
                first->setPosition(50.0f, lineY);
                if (first->label != nullptr) first->label->setPosition(kWideTab.width * 0.5f, kTabTextY);
                break;
            default:
                return;
        }
    }
    for (int tab : shown) {
        TextButton* button = tabButtons[static_cast<std::size_t>(tab)];
        if (button == nullptr) continue;
        button->setVisible(true);
        // The tab on show can't be pressed again; leaving it enables it on the next draw.
        button->setEnabled(tab != currentTab);
    }
    // A guild whose raid is closed offers neither tab.
    if (kind == RANKPOPUP_GUILD_RAID && UserInfo::getInstance().getGuildInfo()->getRaidState() == 0) {
        for (int tab : shown) tabButtons[static_cast<std::size_t>(tab)]->setEnabled(false);
    }
}

// Places the current tab's existing rows from the top down and fits the container to them. Since y
// grows upward, 3 rows give a height of 402 and positions of 335, 201 and 67.
void RankPopup::drawList() {
    const float width = scrollView->getViewSize().width;
    float height = 0.0f;
    if (currentTab == TAB_REWARD) {
        drawRewardList();
        return;
    }
    const bool previous = currentTab == TAB_PREVIOUS;
    if (kind == RANKPOPUP_GUILD_ARENA) {
        const platform::RefVector<CompanyArenaRankCell>& rows = previous ? guildPreviousRows : guildCurrentRows;
        height = kRankPopupRowPitch * static_cast<float>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows.at(i)->setPosition(width * 0.5f, height - kRankPopupHalfRow - kRankPopupRowPitch * static_cast<float>(i));
    } else {
        const platform::RefVector<CellRankList>& rows = previous ? previousRows : currentRows;
        // Rows without a nickname add no height. With 3 named rows out of 5 the height is 402, so
        // row 3 lands at -67 and row 4 at -201, under the container; this relies on the nameless
        // rows coming last.
        std::size_t named = 0;
        for (const CellRankList* row : rows) named += row->getNickname().empty() ? 0 : 1;
        height = kRankPopupRowPitch * static_cast<float>(named);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows.at(i)->setPosition(width * 0.5f, height - kRankPopupHalfRow - kRankPopupRowPitch * static_cast<float>(i));
    }
    scrollView->setContainerSize(platform::Size(width, height));
    // Row 0 has the greatest y, so the lowest offset brings it into view: 10 rows are 1340 high,
    // and in a view of 516 the top edges meet at 516 - 1340 = -824.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
    // Called by hand once size and offset are final, so the rows get their visibility now and not
    // just at the next scroll.
    scrollViewDidScroll(scrollView);
}

// Fills the reward tab from table records, reusing the row nodes of earlier draws and making new
// ones just when they run short. With 5 rows kept and 3 records, rows 3 and 4 stay hidden by the
// first loop and the height is 402.
void RankPopup::drawRewardList() {
    for (CellArenaGrade* row : rewardRows) row->setVisible(false);
    std::vector<InfoRankReward*> records;
    const RankingTables& rankings = GameManager::getInstance().rankings();
    switch (kind) {
        case RANKPOPUP_ARENA:
        case RANKPOPUP_EGG:
        case RANKPOPUP_CARROT:
            // For these three the enum value is also the reward type. That doesn't hold for all
            // kinds: the grand arena is 6 in the enum but asks for 4.
            records = rankings.GetRankReward(rewardWeek, static_cast<int>(kind));
            break;
        case RANKPOPUP_GRAND_ARENA: records = rankings.GetRankReward(rewardWeek, 4); break;
        // Uses week 0 in place of rewardWeek, so the season's week has no effect on this kind's
        // rewards.
        case RANKPOPUP_UNLUCKY_EVENT: records = rankings.GetRankReward(0, 5); break;
        case RANKPOPUP_GUILD_ARENA: records = rankings.GetRankReward(rewardWeek, 6); break;
        case RANKPOPUP_MONSTER_PARK: records = rankings.GetRankReward(rewardWeek, 9); break;
        case RANKPOPUP_NEW_ARENA: records = rankings.GetRankReward(rewardWeek, 10); break;
        case RANKPOPUP_GUILD_RAID:
        case RANKPOPUP_GUILD_RAID_REWARD:
            records = GameManager::getInstance().guild().GetGuildRaidRewardInfo(raidLevel());
            break;
        default:
            break;
    }
    platform::Node* container = containers[TAB_REWARD];
    for (std::size_t i = 0; i < records.size(); ++i) {
        CellArenaGrade* row = nullptr;
        if (i < rewardRows.size()) {
            row = rewardRows.at(i);
        } else {
            row = new CellArenaGrade(static_cast<int>(i), scrollView->getViewSize(), CellArenaGrade::TYPE_RANK_REWARD);
            row->setScrollView(scrollView);
            container->addChild(row);
            rewardRows.pushBack(row);
            // The container and rewardRows each hold a reference by now, so this drops the one
            // from new; without it the row would never be freed.
            row->release();
        }
        row->rankReward = records[i];
        row->drawInfo();
        row->setVisible(true);
    }
    const float width = scrollView->getViewSize().width;
    const float height = kRankPopupRowPitch * static_cast<float>(records.size());
    for (std::size_t i = 0; i < rewardRows.size(); ++i)
        rewardRows.at(i)->setPosition(width * 0.5f, height - kRankPopupHalfRow - kRankPopupRowPitch * static_cast<float>(i));
    scrollView->setContainerSize(platform::Size(width, height));
    // No culling call follows, because scrollViewDidScroll skips the reward tab; the filled rows
    // all stay visible.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
}

// Hides ranking rows that lie outside the view. The scroll view calls it as its delegate, and
// drawList calls it directly. The reward tab is left out, since drawRewardList sets visibility
// itself.
void RankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr || view != scrollView || currentTab == TAB_REWARD) return;
    const float offset = scrollView->getContentOffset().y;
    const float viewHeight = scrollView->getViewSize().height;
    const auto visibleAt = [&](const platform::Node& row) {
        const float y = offset + row.getPositionY();
        // y is the row's position measured from the view's lower edge. The upper limit is the
        // looser one: with a view 516 high and a row 134 high, rows from -67 up to 660 stay.
        return y >= -kRankPopupHalfRow && y <= viewHeight + row.getContentSize().height + kCullMargin;
    };
    const bool previous = currentTab == TAB_PREVIOUS;
    if (kind == RANKPOPUP_GUILD_ARENA) {
        for (CompanyArenaRankCell* row : previous ? guildPreviousRows : guildCurrentRows) row->setVisible(visibleAt(*row));
        return;
    }
    for (CellRankList* row : previous ? previousRows : currentRows) {
        // A nameless row is hidden when out of range but never shown here; in range it keeps the
        // visibility it had.
        if (!visibleAt(*row)) {
            row->setVisible(false);
        } else if (!row->getNickname().empty()) {
            row->setVisible(true);
        }
    }
}
