/*
 * Answers lookups in the arena, rank reward and raid quest lists by handing each list a predicate.
 * Season and lab lookups share the two helpers at the top, the lab passing its boss index as the
 * week. With an idx a lookup gives one record, without it every match.
 */
#include "data/rankings/ranking_tables.h"

#include <algorithm>
#include <cstdint>

#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"

namespace {

InfoRankReward* findRankReward(const RecordList<InfoRankReward>& list, int weekIdx, int type, int idx) {
    return list.find([&](const InfoRankReward& reward) {
        return reward.getWeekIdx() == weekIdx && reward.getType() == type && reward.getIdx() == idx;
    });
}

std::vector<InfoRankReward*> findRankRewards(const RecordList<InfoRankReward>& list, int weekIdx, int type) {
    return list.findAll(
        [&](const InfoRankReward& reward) { return reward.getWeekIdx() == weekIdx && reward.getType() == type; });
}

// Both sides are cut to 16 bits, so 65537 finds the grades of kind 1. The arena table's sameRow
// cuts the same way, which keeps loading and lookup agreed on which grade is which.
bool sameArenaKind(const InfoArena& grade, int kind) {
    return static_cast<std::int16_t>(grade.getType()) == static_cast<std::int16_t>(kind);
}

}  // namespace

InfoArena* RankingTables::GetArenaInfo(int kind, int idx) const {
    return arenaList.find([&](const InfoArena& grade) {
        return grade.getIdx() == idx && sameArenaKind(grade, kind);
    });
}

std::vector<InfoArena*> RankingTables::GetArenaInfo(int kind) const {
    return arenaList.findAll([kind](const InfoArena& grade) { return sameArenaKind(grade, kind); });
}

InfoRankReward* RankingTables::GetRankReward(int weekIdx, int type, int idx) const {
    return findRankReward(rankRewardList, weekIdx, type, idx);
}

std::vector<InfoRankReward*> RankingTables::GetRankReward(int weekIdx, int type) const {
    return findRankRewards(rankRewardList, weekIdx, type);
}

InfoRankReward* RankingTables::GetLabRankReward(int bossIdx, int type, int idx) const {
    return findRankReward(labRankRewardList, bossIdx, type, idx);
}

// The lab's ranking screen lists the rows from the last one up.
std::vector<InfoRankReward*> RankingTables::GetLabRankReward(int bossIdx, int type) const {
    std::vector<InfoRankReward*> rows = findRankRewards(labRankRewardList, bossIdx, type);
    // Only this local vector of pointers is turned round; the list keeps table order. Rows stored
    // as idx 1, 2, 3 come back as 3, 2, 1.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

InfoRaidDailyReward* RankingTables::GetRaidDailyReward(int level) const {
    return raidDailyRewardList.find(
        [level](const InfoRaidDailyReward& step) { return step.getLevel() == level; });
}

std::vector<InfoRaidDailyReward*> RankingTables::GetRaidDailyReward() const { return raidDailyRewardList.records(); }
