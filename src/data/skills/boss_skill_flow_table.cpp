/*
 * Describes how boss_skill_flow rows become InfoBossSkillFlow records, found again by idx, and
 * registers it. The columns are the idx and a skill and time pair for each step.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/skill_tables.h"

namespace {

using BossFlow = InfoBossSkillFlow;

RecordTable<InfoBossSkillFlow> bossSkillFlowTable() {
    std::vector<Column<BossFlow>> columns = {requiredColumn<&BossFlow::setIdx>("idx")};
    // Step by step, each step's skill before its time; an empty step may hold nulls.
    for (int step = 1; step <= BossFlow::kSteps; ++step) {
        // Table steps count from 1, as the setters expect: step 3 adds order3_idx and then
        // order3_time.
        columns.push_back(
            columnFamily<&BossFlow::setOrderSkill>("order%d_idx", step, step, ColumnRule::Nullable));
        columns.push_back(
            columnFamily<&BossFlow::setOrderTime>("order%d_time", step, step, ColumnRule::Nullable));
    }
    // The finish hook derives the order max from the stored skills, so it has to follow the
    // columns. With skills in table steps 1 to 4 it becomes 3.
    return {
        .names = {"boss_skill_flow"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoBossSkillFlow>& {
            return manager.skills().bossSkillFlowList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t idx) { return manager.skills().GetBossSkillFlow(idx); },
        .finish = [](BossFlow& record) { record.settleOrderMax(); },
    };
}

}  // namespace

GAME_TABLE(boss_skill_flow_table) { registerTable(registry, bossSkillFlowTable()); }
