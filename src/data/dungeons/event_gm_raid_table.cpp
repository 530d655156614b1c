/*
 * Describes how rows of "event_GM_raid" become InfoGMRaid records in gmRaidList. Single columns
 * are read first, then the rewards one by one. No single column identifies a row, so a loaded
 * record is found from the row itself and not from one integer key.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using RaidStage = InfoGMRaid;

// Keyed by day and stage; a full load keeps rows that repeat a pair, and the lookup finds the first.
RecordTable<RaidStage> eventGMRaidTable() {
    // The reward group runs reward_type1, reward_idx1, reward_count1, then reward_type2, so each
    // reward is complete before the next one begins.
    return {
        .names = {"event_GM_raid"},
        .columns = columnsInOrder<RaidStage>({
            {
                requiredColumn<&RaidStage::setDay>("day"),
                requiredColumn<&RaidStage::setStage>("stage"),
                requiredColumn<&RaidStage::setExceptIdx>("except_idx"),
                requiredColumn<&RaidStage::setFinalClassIdx1>("final_class_idx1"),
                requiredColumn<&RaidStage::setFinalClassIdx1Name>("final_class_idx1_name"),
                requiredColumn<&RaidStage::setFinalClassIdx2>("final_class_idx2"),
                requiredColumn<&RaidStage::setFinalClassIdx2Name>("final_class_idx2_name"),
                requiredColumn<&RaidStage::setDefaultLv>("default_lv"),
                requiredColumn<&RaidStage::setEvolutionLv>("evolution_lv"),
                requiredColumn<&RaidStage::setReinforceLv>("reinforce_lv"),
                requiredColumn<&RaidStage::setHp>("hp"),
            },
            interleaved<RaidStage>({
                columnFamily<&RaidStage::setRewardTypeOf>("reward_type%d", 1, RaidStage::kRewards),
                columnFamily<&RaidStage::setRewardIdxOf>("reward_idx%d", 1, RaidStage::kRewards),
                columnFamily<&RaidStage::setRewardCountOf>("reward_count%d", 1, RaidStage::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<RaidStage>& {
            return manager.dungeons().gmRaidList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Both halves of the key are read from the incoming row. Stage 2 of day 1 and
                // stage 2 of day 3 are different records, so a lookup by stage alone would refresh
                // the wrong day. A pair that is not loaded gives null.
                return manager.dungeons().GetInfoGMRaid(record_table_detail::intColumn(row, "day"),
                                                        record_table_detail::intColumn(row, "stage"));
            },
    };
}

}  // namespace

GAME_TABLE(event_gm_raid_table) { registerTable(registry, eventGMRaidTable()); }
