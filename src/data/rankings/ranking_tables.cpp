#include "data/rankings/ranking_tables.h"

#include <cstdint>

#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"

namespace {

InfoRankReward* findRankReward(const RecordList<InfoRankReward>& list, int weekIdx, int type, int idx) {
    return list.find([&](const InfoRankReward& reward) {
        return reward.getWeekIdx() == weekIdx && reward.getType() == type && reward.getIdx() == idx;
    });
}

}  // namespace

InfoArena* RankingTables::GetArenaInfo(int kind, int idx) const {
    return arenaList.find([&](const InfoArena& grade) {
        return grade.getIdx() == idx &&
               static_cast<std::int16_t>(grade.getType()) == static_cast<std::int16_t>(kind);
    });
}

InfoRankReward* RankingTables::GetRankReward(int weekIdx, int type, int idx) const {
    return findRankReward(rankRewardList, weekIdx, type, idx);
}

InfoRankReward* RankingTables::GetLabRankReward(int bossIdx, int type, int idx) const {
    return findRankReward(labRankRewardList, bossIdx, type, idx);
}

InfoRaidDailyReward* RankingTables::GetRaidDailyReward(int level) const {
    return raidDailyRewardList.find(
        [level](const InfoRaidDailyReward& step) { return step.getLevel() == level; });
}
