#pragma once
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoArena;
class InfoRaidDailyReward;
class InfoRankReward;

// The arena grades and the tables that reward by rank or progress, reached as
// GameManager::getInstance().rankings(). Lookups hand out borrowed records, valid until their table
// is emptied.
class RankingTables {
public:
    explicit RankingTables(TableSet& set)
        : arenaList(set), rankRewardList(set), labRankRewardList(set), raidDailyRewardList(set) {}

    const RecordList<InfoArena>& GetArenaInfo() const { return arenaList; }
    // The kind is compared in 16 bits.
    InfoArena* GetArenaInfo(int kind, int idx) const;
    // The grades of that kind, in table order.
    std::vector<InfoArena*> GetArenaInfo(int kind) const;
    // Season rows and event boss raid levels (week -1, type 8).
    InfoRankReward* GetRankReward(int weekIdx, int type, int idx) const;
    // The rows of that week and type, in table order.
    std::vector<InfoRankReward*> GetRankReward(int weekIdx, int type) const;
    InfoRankReward* GetLabRankReward(int bossIdx, int type, int idx) const;
    // The rows of that boss and type, the last row of the table first.
    std::vector<InfoRankReward*> GetLabRankReward(int bossIdx, int type) const;
    InfoRaidDailyReward* GetRaidDailyReward(int level) const;
    // Every step, in table order.
    std::vector<InfoRaidDailyReward*> GetRaidDailyReward() const;

    // The containers, for the table descriptors.
    RecordList<InfoArena> arenaList;
    // "season_rank_reward" and "event_boss_raid" rows side by side.
    RecordList<InfoRankReward> rankRewardList;
    RecordList<InfoRankReward> labRankRewardList;
    RecordList<InfoRaidDailyReward> raidDailyRewardList;
};
