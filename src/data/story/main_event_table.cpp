/*
 * Describes how rows of "main_event" become story lines: which column feeds which setter, which
 * list receives the records and how a row finds the record it replaces. The speaker's name is
 * stored as a key and translated when asked for, while the line's text goes through TranslatedText
 * and is stored already translated. After a change of language the names therefore follow at once,
 * but the texts stay as they were until they are loaded again.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/loading/translated_text.h"
#include "data/story/info_main_event.h"
#include "data/story/story_tables.h"

namespace {

// A refresh rewrites the line of the same quest, scene and step.
RecordTable<InfoMainEvent> mainEventTable() {
    using Line = InfoMainEvent;
    // The quest index from keyOf is shared by the lines of a quest, so it cannot tell them apart.
    // existingRow therefore looks up all three numbers: rows 5, 1, 1 and 5, 1, 2 are two steps of
    // one scene and stay two records.
    return {
        .names = {"main_event"},
        .columns =
            {
                requiredColumn<&Line::setIdx>("idx"),
                requiredColumn<&Line::setType>("type"),
                requiredColumn<&Line::setNum>("num"),
                nullableColumn<&Line::setTargetType>("target_type"),
                nullableColumn<&Line::setTargetIdx>("target_idx"),
                nullableColumn<&Line::setTargetLr>("target_lr"),
                columnFamily<&Line::setObjState>("obj_state%d", 1, InfoMainEvent::kStates, ColumnRule::Nullable),
                nullableColumn<&Line::setNameKey>("name"),
                nullableColumn<&Line::setFeel>("feel"),
                requiredColumn<&Line::setDesc, TranslatedText>("desc"),
                requiredColumn<&Line::setIllustration>("obj_illustraition"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Line>& {
            return manager.story().mainEventList;
        },
        .keyOf = &Line::getIdx,
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                return manager.story().GetMainEvent(record_table_detail::intColumn(row, "idx"),
                                                    record_table_detail::intColumn(row, "type"),
                                                    record_table_detail::intColumn(row, "num"));
            },
    };
}

}  // namespace

GAME_TABLE(main_event_table) { registerTable(registry, mainEventTable()); }
