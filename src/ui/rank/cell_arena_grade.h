#pragma once
#include <array>
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoArena;
class InfoBuffSelectReward;
class InfoEventAncientBossRank;
class InfoRaidDailyReward;
class InfoRankReward;

// One row of the reward tables of the ranking screens: the arena grade ladder, the arena season
// rewards and the rank rewards of the season rankings, the lab, the boss raid and two events.
// The owner sets the one record its kind reads, then calls drawInfo. The row's origin is its
// centre.
class CellArenaGrade : public platform::Node {
public:
    enum TYPE : std::int32_t {
        TYPE_ARENA_GRADE = 0,
        TYPE_ARENA_SEASON = 1,
        // 2 and 4 draw as 3.
        TYPE_RANK_REWARD = 3,
        TYPE_LAB_REWARD = 5,
        TYPE_RAID_REWARD = 6,
        TYPE_BUFF_SELECT_REWARD = 7,
        TYPE_ANCIENT_BOSS_REWARD = 8,
    };
    static constexpr int kRewardCells = 8;

    CellArenaGrade(int index, const platform::Size& size, TYPE kind);

    // Draws from the kind's record; without it only the common part.
    void drawInfo();
    // Every reward cell takes the list's drags, so that a drag starting on any of them scrolls.
    void setScrollView(platform::ScrollView* scrollView);

    const char* getTypeName() const override { return "CellArenaGrade"; }

    TYPE kind;
    // Borrowed; the one the kind reads is set by the owner.
    InfoArena* arenaGrade = nullptr;
    InfoRankReward* rankReward = nullptr;
    InfoRaidDailyReward* raidDailyReward = nullptr;
    InfoBuffSelectReward* buffSelectReward = nullptr;
    InfoEventAncientBossRank* ancientBossRank = nullptr;
    int index;

    platform::Sprite* getIcon() const { return icon; }
    platform::Sprite* getReachedMark() const { return reachedMark; }
    ZubNode::ZubLabel* getReachedText() const { return reachedText; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Label* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getPointsLabel() const { return pointsLabel; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    CellItem* getRewardCell(int i) const { return rewardCells[static_cast<std::size_t>(i)]; }

private:
    void build();
    void drawArenaGrade();
    void drawArenaSeason();
    void drawRaidReward();
    void drawPercentReward();
    void drawRankReward();
    void showReward(int cell, int type, int rewardIndex, int count);
    float width() const { return getContentSize().width; }

    platform::Sprite* icon = nullptr;
    platform::Sprite* reachedMark = nullptr;
    ZubNode::ZubLabel* reachedText = nullptr;
    platform::Scale9Sprite* background = nullptr;
    platform::Label* nameLabel = nullptr;
    ZubNode::ZubLabel* pointsLabel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
};
