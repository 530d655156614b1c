/*
 * Describes how rows of "quest_main" become quest records, matched by quest index. The column list
 * is built by a function because the reward columns are added in a loop after the fixed ones.
 * Title and both descriptions go through TranslatedText, so the records hold finished text and
 * need a new load after a change of language. The goal's type and the completion's type and index
 * are required, while the goal's details, the monster values and the rewards may be null.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/loading/translated_text.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"

namespace {

// Starts with the single columns and then appends three for each reward, nine in all with kRewards
// at 3.
std::vector<Column<InfoMainQuest>> questMainColumns() {
    using Quest = InfoMainQuest;
    std::vector<Column<Quest>> columns{
        requiredColumn<&Quest::setIdx>("idx"),
        requiredColumn<&Quest::setChapterIdx>("chapter_idx"),
        requiredColumn<&Quest::setChapterNum>("chapter_num"),
        requiredColumn<&Quest::setTitle, TranslatedText>("quest_title"),
        requiredColumn<&Quest::setDesc, TranslatedText>("quest_desc"),
        requiredColumn<&Quest::setDesc2, TranslatedText>("quest_desc2"),
        requiredColumn<&Quest::setQuestType>("quest_type"),
        nullableColumn<&Quest::setQuestIdx>("quest_idx"),
        nullableColumn<&Quest::setQuestCount>("quest_count"),
        nullableColumn<&Quest::setQuestPer>("quest_per"),
        nullableColumn<&Quest::setQuestX>("quest_x"),
        nullableColumn<&Quest::setQuestY>("quest_y"),
        requiredColumn<&Quest::setCompleteType>("complete_type"),
        requiredColumn<&Quest::setCompleteIdx>("complete_idx"),
        nullableColumn<&Quest::setCompleteX>("complete_x"),
        nullableColumn<&Quest::setCompleteY>("complete_y"),
        nullableColumn<&Quest::setMobHp>("mob_hp"),
        nullableColumn<&Quest::setMobAtk>("mob_atk"),
    };
    // The three columns of each reward in turn.
    for (int n = 1; n <= InfoMainQuest::kRewards; ++n) {
        // Passing n as both first and last number makes a family of one column, so n = 2 adds only
        // "reward2_type". A family from 1 to kRewards would put all types before the first index
        // and break the order of type, index, count per reward.
        columns.push_back(columnFamily<&Quest::setRewardType>("reward%d_type", n, n, ColumnRule::Nullable));
        columns.push_back(columnFamily<&Quest::setRewardIdx>("reward%d_idx", n, n, ColumnRule::Nullable));
        columns.push_back(columnFamily<&Quest::setRewardCount>("reward%d_count", n, n, ColumnRule::Nullable));
    }
    return columns;
}

// A refresh rewrites the first quest of the row's index.
RecordTable<InfoMainQuest> questMainTable() {
    // No separate row lookup is needed here, as the quest index alone identifies a quest.
    return {
        .names = {"quest_main"},
        .columns = questMainColumns(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoMainQuest>& {
            return manager.story().mainQuestList;
        },
        .keyOf = &InfoMainQuest::getIdx,
    };
}

}  // namespace

GAME_TABLE(quest_main_table) { registerTable(registry, questMainTable()); }
