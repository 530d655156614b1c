/*
 * Describes the daily quest steps of the event boss raid, held in raidDailyRewardList and keyed by
 * level, and registers that description. The finish hook calls settleTitle, which needs both
 * quest_title and quest_count in place to build the title.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"

namespace {

RecordTable<InfoRaidDailyReward> raidDailyRewardTable() {
    using Step = InfoRaidDailyReward;
    // The level is the whole key: GetRaidDailyReward looks for nothing else, so each step needs a
    // level of its own to be reached.
    return {
        .names = {"event_boss_raid_quest"},
        .columns =
            {
                requiredColumn<&Step::setLevel>("level"),
                requiredColumn<&Step::setTitleKey>("quest_title"),
                requiredColumn<&Step::setQuestCount>("quest_count"),
                requiredColumn<&Step::setRewardType>("reward_type"),
                requiredColumn<&Step::setRewardIdx>("reward_idx"),
                requiredColumn<&Step::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoRaidDailyReward>& { return manager.rankings().raidDailyRewardList; },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.rankings().GetRaidDailyReward(level); },
        .finish = [](InfoRaidDailyReward& step) { step.settleTitle(); },
    };
}

}  // namespace

GAME_TABLE(event_boss_raid_quest_table) { registerTable(registry, raidDailyRewardTable()); }
