/*
 * Describes how rows of the chapter pass mission table become InfoChapterPassMission records and
 * hands that description to registerTable. Unlike the chapter pass table, which is keyed by one
 * column, it compares two columns to recognise a row.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"

namespace {

RecordTable<InfoChapterPassMission> chapterPassMissionTable() {
    using Step = InfoChapterPassMission;
    return {
        .names = {"chapter_pass_mission"},
        .columns =
            {
                requiredColumn<&Step::setIdx>("idx"),
                requiredColumn<&Step::setOrder>("order"),
                requiredColumn<&Step::setQuestTitle>("quest_title"),
                requiredColumn<&Step::setQuestIdx>("quest_idx"),
                requiredColumn<&Step::setRewardType>("reward_type"),
                requiredColumn<&Step::setRewardIdx>("reward_idx"),
                requiredColumn<&Step::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoChapterPassMission>& { return manager.passes().chapterPassMissionList; },
        // A step is known by its chapter pass and its place in it.
        .sameRow =
            [](const InfoChapterPassMission& step, const JsonRow& row) {
                using record_table_detail::intColumn;
                // Both parts are needed: the steps of one pass share idx, so idx 3 with order 1
                // and idx 3 with order 2 are different records. Comparing idx alone would make the
                // second row match the first step.
                return step.getIdx() == intColumn(row, "idx") && step.getOrder() == intColumn(row, "order");
            },
    };
}

}  // namespace

GAME_TABLE(chapter_pass_mission_table) { registerTable(registry, chapterPassMissionTable()); }
