/*
 * Describes how rows of the chapter pass table become InfoChapterPass records: which setter takes
 * which column, which list holds them, and how a refresh finds the record to rewrite. The
 * description is handed to registerTable at the end.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/pass_tables.h"

namespace {

// Known by its type: in a refresh every row of a type rewrites the first pass of that type.
RecordTable<InfoChapterPass> chapterPassTable() {
    using Pass = InfoChapterPass;
    // The names are matched as text, so the capital W in end_Warning_idx has to stay as the data
    // spells it.
    return {
        .names = {"chapter_pass_info"},
        .columns =
            {
                requiredColumn<&Pass::setType>("pass_type"),
                requiredColumn<&Pass::setIdx>("pass_idx"),
                requiredColumn<&Pass::setStartQuest>("start_quest"),
                requiredColumn<&Pass::setEndQuest>("end_quest"),
                requiredColumn<&Pass::setEndWarningIdx>("end_Warning_idx"),
                requiredColumn<&Pass::setMainTitle>("main_title"),
                requiredColumn<&Pass::setValue>("value"),
                requiredColumn<&Pass::setSheetKey>("sheet_key"),
                requiredColumn<&Pass::setShopID>("shop_id"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoChapterPass>& {
            // The lambda spells out its reference return type; a deduced one would be a copy, not
            // the list the lookups read.
            return manager.passes().chapterPassList;
        },
        .keyColumn = "pass_type",
        .existing = [](GameManager& manager,
                       std::int32_t type) { return manager.passes().GetInfoChapterPass(type); },
    };
}

}  // namespace

GAME_TABLE(chapter_pass_info_table) { registerTable(registry, chapterPassTable()); }
