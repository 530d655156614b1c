/*
 * Describes how rows of the season pass mission table become InfoPass records and hands that
 * description to registerTable. A row is recognised by its pass and order together, so a refresh
 * can find the step that already carries the player's progress.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"

namespace {

// A refresh rewrites the step's columns and leaves the player's progress on it as it was.
RecordTable<InfoPass> passTable() {
    // The progress setters are left out of the columns on purpose of the refresh rule above: a
    // column bound to one of them would overwrite what the player has reached.
    return {
        .names = {"seasonpass_mission"},
        .columns =
            {
                requiredColumn<&InfoPass::setIdx>("idx"),
                requiredColumn<&InfoPass::setOrder>("order"),
                requiredColumn<&InfoPass::setQuestType>("quest_type"),
                requiredColumn<&InfoPass::setQuestCount>("quest_count"),
                requiredColumn<&InfoPass::setRewardType>("reward_type"),
                requiredColumn<&InfoPass::setRewardIdx>("reward_idx"),
                requiredColumn<&InfoPass::setRewardCount>("reward_count"),
                requiredColumn<&InfoPass::setPassRewardType>("pass_reward_type"),
                requiredColumn<&InfoPass::setPassRewardIdx>("pass_reward_idx"),
                requiredColumn<&InfoPass::setPassRewardCount>("pass_reward_count"),
                requiredColumn<&InfoPass::setQuestTitle>("quest_title"),
                requiredColumn<&InfoPass::setMainReward>("main_reward"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoPass>& {
            // Returned by reference, so rows go into the list that PassTables searches and not
            // into a copy.
            return manager.passes().passList;
        },
        .sameRow =
            [](const InfoPass& pass, const JsonRow& row) {
                using record_table_detail::intColumn;
                // The same pair that GetInfoPass(idx, order) searches by. If a row's order changes
                // in the data, it no longer matches its former step, and the progress stays with
                // the old pair.
                return pass.getIdx() == intColumn(row, "idx") && pass.getOrder() == intColumn(row, "order");
            },
    };
}

}  // namespace

GAME_TABLE(seasonpass_mission_table) { registerTable(registry, passTable()); }
