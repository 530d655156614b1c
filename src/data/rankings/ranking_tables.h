#pragma once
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
    // Season rows and event boss raid levels (week -1, type 8).
    InfoRankReward* GetRankReward(int weekIdx, int type, int idx) const;
    InfoRankReward* GetLabRankReward(int bossIdx, int type, int idx) const;
    InfoRaidDailyReward* GetRaidDailyReward(int level) const;

    // The containers, for the table descriptors.
    RecordList<InfoArena> arenaList;
    // "season_rank_reward" and "event_boss_raid" rows side by side.
    RecordList<InfoRankReward> rankRewardList;
    RecordList<InfoRankReward> labRankRewardList;
    RecordList<InfoRaidDailyReward> raidDailyRewardList;
};
