/*
 * Draws one row of a reward table, with its parts placed around the row's centre. The constructor
 * builds the nodes that the row's kind needs, and drawInfo later fills them from the record the
 * owner has set. drawInfo first puts the shared parts back to a common state and then passes on to
 * the draw method of the kind, which shows rewards through showReward. A draw method whose record
 * is null returns at once, leaving the reward cells hidden.
 */
#include "ui/rank/cell_arena_grade.h"

#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/game_manager.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kScreen = "CellArenaGrade";
constexpr float kRowHeight = 120.0f;
// Height of the background alone when rewards reach the second row; the row's own content size
// does not change.
constexpr float kTallRowHeight = 300.0f;
constexpr float kCellScale = 0.45f;
// The lab's cell spacing shrinks in step with this scale: 76.5 is to 81 as 0.425 is to 0.45.
constexpr float kLabCellScale = 0.425f;
const platform::Color3B kLight(247, 245, 235);
const platform::Color3B kName(94, 72, 50);
const platform::Color3B kReached(172, 244, 88);

// The grade the player holds in the arena kind now selected; 0 for a kind out of range.
int playerGradeIndex() {
    const UserInfo& user = UserInfo::getInstance();
    const int kind = user.getArenaSelectType();
    // Checked before the cast below, which would turn a negative kind into a huge array index.
    if (kind < 0 || kind >= UserInfo::kArenaTypes) return 0;
    return user.arenaStanding.grade[static_cast<std::size_t>(kind)];
}

}  // namespace

CellArenaGrade::CellArenaGrade(int rowIndex, const platform::Size& size, TYPE rowKind) : kind(rowKind), index(rowIndex) {
    init();
    // Has to come before build, which derives its positions from the content size through width().
    setContentSize(size);
    build();
}

void CellArenaGrade::build() {
    const float w = width();
    background = ui_nodes::panel("res/ui/arena/arena_list_bg_1.png", platform::Size(w, kRowHeight), kScreen);
    background->setPosition(8.0f, 0.0f);
    // Only every other row gets a visible background: rows 0, 2, 4 show it, rows 1, 3, 5 do not.
    background->setVisible(index % 2 != 1);
    addChild(background);

    icon = platform::Sprite::create();
    // Positions count from the centre, so the left edge is -w / 2. For a width of 600 the icon
    // lies at -240 and the name starts at -180.
    icon->setPosition(-w / 2.0f + 60.0f, 0.0f);
    icon->setScale(1.3f);
    addChild(icon);

    nameLabel = platform::Label::createWithSystemFont("", "", 24.0f);
    nameLabel->setColor(kName);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    nameLabel->setPosition(icon->getPositionX() + 0.1f * w, 0.0f);
    addChild(nameLabel);

    // Cells are made once, hidden, and reused by each draw. Cell 0 is the rightmost and higher
    // numbers go to the left. drawInfo sets the positions again before anything is shown.
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        cell->setScale(kCellScale);
        cell->setPosition(w / 2.0f - 48.6f - 10.0f - 81.0f * static_cast<float>(i), 0.0f);
        cell->setVisible(false);
        addChild(cell);
        rewardCells[static_cast<std::size_t>(i)] = cell;
    }

    // The kind decides which of the following parts exist. The points and the reached mark belong
    // to the grade ladder alone, the title to the kinds other than ladder and season, and the rest
    // stay null. The draw methods use their parts unchecked, so a row has to keep the kind it was
    // built with.
    if (kind == TYPE_ARENA_GRADE) {
        nameLabel->setPositionY(20.0f);
        platform::Sprite* pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kScreen);
        pointIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        pointIcon->setPosition(nameLabel->getPositionX(), -20.0f);
        pointIcon->setScale(0.65f);
        addChild(pointIcon);

        pointsLabel = ui_nodes::outlinedLabel("", 24.0f, kLight);
        pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        pointsLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        pointsLabel->setPosition(pointIcon->getPositionX() + pointIcon->getContentSize().width + 2.0f,
                                 pointIcon->getPositionY());
        addChild(pointsLabel);

        reachedMark = ui_nodes::sprite("res/ui/common/common_check_1.png", kScreen);
        reachedMark->setPosition(0.175f * w, 0.0f);
        reachedMark->setVisible(false);
        addChild(reachedMark);

        reachedText = ui_nodes::outlinedLabel(Language::Lang("common_750"), 24.0f, kReached);
        reachedText->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        reachedText->setMaxScaleWidth(160.0f);
        reachedText->setPosition(reachedMark->getPositionX() + 30.0f, reachedMark->getPositionY());
        reachedText->setVisible(false);
        addChild(reachedText);
    } else if (kind != TYPE_ARENA_SEASON) {
        title = ui_nodes::outlinedLabel(Language::Lang("common_1329"), 24.0f, kLight);
        title->setName("title");
        title->setPosition(icon->getPositionX() + 5.0f, icon->getPositionY());
        // Anchored at the left because drawRaidReward puts the reward's name here, and a long one
        // should grow to the right only.
        if (kind == TYPE_RAID_REWARD) title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        addChild(title);
    }
}

void CellArenaGrade::setScrollView(platform::ScrollView* scrollView) {
    for (CellItem* cell : rewardCells) {
        // A cell without a button is passed over.
        if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setScrollView(scrollView);
    }
}

// The cell number is not checked, so callers keep it from 0 to kRewardCells - 1. drawInfo has
// hidden all cells beforehand, so a cell not passed here stays hidden.
void CellArenaGrade::showReward(int cell, int type, int rewardIndex, int count) {
    CellItem* shown = rewardCells[static_cast<std::size_t>(cell)];
    shown->setReward(type, rewardIndex, count);
    shown->setVisible(true);
}

void CellArenaGrade::drawInfo() {
    const float w = width();
    // Undoes the taller background that drawRankReward may have set on an earlier draw.
    background->setContentSize(platform::Size(w, kRowHeight));
    // Lies below the centre line, by half a cell's unscaled height less 5: a height of 170 gives
    // -80.
    const float secondRow = 5.0f - rewardCells[0]->getContentSize().height / 2.0f;
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = rewardCells[static_cast<std::size_t>(i)];
        cell->setVisible(false);
        cell->setScale(kCellScale);
        // Four cells to a row, filled from the right. For a width of 600, cell 0 is at 236.4 and
        // cell 1 at 155.4, while cell 4 is at 236.4 again, one row lower.
        cell->setPosition(w / 2.0f - 48.6f - 15.0f - 81.0f * static_cast<float>(i % 4), i < 4 ? 0.0f : secondRow);
    }
    nameLabel->setVisible(true);

    switch (kind) {
        case TYPE_ARENA_GRADE:
            drawArenaGrade();
            break;
        case TYPE_ARENA_SEASON:
            drawArenaSeason();
            break;
        case TYPE_RAID_REWARD:
            drawRaidReward();
            break;
        case TYPE_BUFF_SELECT_REWARD:
        case TYPE_ANCIENT_BOSS_REWARD:
            drawPercentReward();
            break;
        default:
            drawRankReward();
            break;
    }
}

void CellArenaGrade::drawArenaGrade() {
    if (arenaGrade == nullptr) return;
    icon->setTexture(GameManager::GetArenaGradeIconPath(arenaGrade->getIcon(), true, false));
    nameLabel->setString(arenaGrade->getName());
    pointsLabel->setString(std::to_string(arenaGrade->getScore()));
    // A grade the player already holds or has passed shows the reached mark in place of its
    // rewards. For a player at grade 3, rows 1 to 3 are marked and row 4 lists what it gives.
    const bool ahead = arenaGrade->getIdx() > playerGradeIndex();
    reachedMark->setVisible(!ahead);
    reachedText->setVisible(!ahead);
    if (!ahead) return;
    for (int i = 0; i < InfoArena::kRewards; ++i)
        showReward(i, arenaGrade->getCRewardType(i), arenaGrade->getCRewardIdx(i), arenaGrade->getCRewardCount(i));
}

void CellArenaGrade::drawArenaSeason() {
    if (arenaGrade == nullptr) return;
    icon->setTexture(GameManager::GetArenaGradeIconPath(arenaGrade->getIcon(), true, false));
    nameLabel->setString(arenaGrade->getName());
    for (int i = 0; i < InfoArena::kRewards; ++i)
        showReward(i, arenaGrade->getSRewardType(i), arenaGrade->getSRewardIdx(i), arenaGrade->getSRewardCount(i));
}

void CellArenaGrade::drawRaidReward() {
    if (rankReward == nullptr && raidDailyReward == nullptr) return;
    nameLabel->setVisible(false);
    icon->setVisible(false);
    nameLabel->setPositionX(icon->getPositionX() + 0.1f * width());
    // The rank record wins when both records are set; the daily one is read only without it.
    if (rankReward != nullptr) {
        title->setString(rankReward->getName());
        // Only the first four slots are drawn, which keeps a raid row to a single line. An empty
        // slot leaves its cell hidden and the gap open.
        for (int i = 0; i < 4; ++i) {
            const int type = rankReward->getRewardType(i);
            if (type != 0) showReward(i, type, rankReward->getRewardIdx(i), rankReward->getRewardCount(i));
        }
        return;
    }
    title->setString(raidDailyReward->getTitle());
    showReward(0, raidDailyReward->getRewardType(), raidDailyReward->getRewardIdx(), raidDailyReward->getRewardCount());
}

void CellArenaGrade::drawPercentReward() {
    // Both event records are handled as the tier type they share, so one drawing path serves both
    // kinds. A record belonging to the other kind is ignored.
    const EventRankTier* tier = nullptr;
    if (kind == TYPE_BUFF_SELECT_REWARD) tier = buffSelectReward;
    if (kind == TYPE_ANCIENT_BOSS_REWARD) tier = ancientBossRank;
    if (tier == nullptr) return;
    // The doubled percent sign prints one: a tier from 1 to 5 reads "1~5%".
    title->setString(ZubUtils::format("%d~%d%%", tier->getRankMin(), tier->getRankMax()));
    nameLabel->setPositionX(icon->getPositionX() + 0.1f * width());
    // The tiers number their rewards from 1.
    for (int i = 0; i < EventRankTier::kRewards; ++i) {
        // An empty reward is told by its index here, not by its type as in the rank records.
        if (tier->getRewardIdx(i + 1) == 0) continue;
        showReward(i, tier->getRewardType(i + 1), tier->getRewardIdx(i + 1), tier->getRewardCount(i + 1));
    }
}

void CellArenaGrade::drawRankReward() {
    if (rankReward == nullptr) return;
    const float w = width();
    icon->setVisible(false);
    nameLabel->setString(rankReward->getName());
    if (kind == TYPE_LAB_REWARD) {
        title->setVisible(false);
        nameLabel->setPositionX(-w / 2.0f + 13.0f);
        // Walked from the last slot so that the rewards read left to right in slot order and end
        // at the right edge.
        int k = 0;
        // k counts the cells in use, so empty slots leave no gap. With only slots 0 and 2 filled,
        // slot 2 takes cell 0 at the right edge and slot 0 takes cell 1 to its left.
        for (int slot = InfoRankReward::kRewards - 1; slot >= 0; --slot) {
            const int type = rankReward->getRewardType(slot);
            if (type == 0) continue;
            showReward(k, type, rankReward->getRewardIdx(slot), rankReward->getRewardCount(slot));
            CellItem* cell = rewardCells[static_cast<std::size_t>(k)];
            cell->setScale(kLabCellScale);
            cell->setPosition(w / 2.0f - 45.9f - 10.0f - 76.5f * static_cast<float>(k), 0.0f);
            ++k;
        }
        return;
    }
    title->setVisible(true);
    nameLabel->setPositionX(icon->getPositionX() + 0.05f * w);
    bool secondRow = false;
    // Here the slot number is also the cell number, so an empty slot leaves a gap. Slots 4 to 7
    // land in the lower row, and a single reward there is enough to need the tall background.
    for (int i = 0; i < kRewardCells; ++i) {
        const int type = rankReward->getRewardType(i);
        if (type == 0) continue;
        showReward(i, type, rankReward->getRewardIdx(i), rankReward->getRewardCount(i));
        secondRow = secondRow || i >= 4;
    }
    if (secondRow) background->setContentSize(platform::Size(w, kTallRowHeight));
}
