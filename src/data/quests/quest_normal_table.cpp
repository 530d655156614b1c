/*
 * Describes how each row of "quest_normal" becomes one InfoQuestNormal and registers the table.
 * Titles and descriptions pass through TranslatedText, so the records hold display text rather
 * than language keys. The records go to questNormalList, where GetQuestNormal finds them by the
 * three numbers that sameRow compares.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/loading/translated_text.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"

namespace {

RecordTable<InfoQuestNormal> questNormalTable() {
    using Quest = InfoQuestNormal;
    // quest_idx is the one column declared nullable; getTargetName uses it only for quest types 1
    // to 4. The reward families run from 1 to kRewards, so "reward1_type" to "reward3_type" fill
    // the slots that getRewardType reads as 0 to 2.
    return {
        .names = {"quest_normal"},
        .columns = columnsInOrder<Quest>({
            {
                requiredColumn<&Quest::setTownIdx>("town_idx"),
                requiredColumn<&Quest::setNpcNum>("npc_num"),
                requiredColumn<&Quest::setQuestNum>("quest_num"),
                requiredColumn<&Quest::setTitle, TranslatedText>("quest_title"),
                requiredColumn<&Quest::setDesc, TranslatedText>("quest_desc"),
                requiredColumn<&Quest::setRare>("rare"),
                requiredColumn<&Quest::setQuestType>("quest_type"),
                requiredColumn<&Quest::setQuestCount>("quest_count"),
                nullableColumn<&Quest::setQuestIdx>("quest_idx"),
            },
            interleaved<Quest>({
                columnFamily<&Quest::setRewardType>("reward%d_type", 1, Quest::kRewards),
                columnFamily<&Quest::setRewardIdx>("reward%d_idx", 1, Quest::kRewards),
                columnFamily<&Quest::setRewardCount>("reward%d_count", 1, Quest::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoQuestNormal>& {
            return manager.quests().questNormalList;
        },
        // A quest is known by its town, its NPC and its number at that NPC.
        .sameRow =
            [](const InfoQuestNormal& quest, const JsonRow& row) {
                using record_table_detail::intColumn;
                // All three numbers are needed, as NPC and quest numbers are only compared within
                // a town. Progress takes no part, since it comes from the server and not from the
                // row.
                return quest.getTownIdx() == intColumn(row, "town_idx") &&
                       quest.getNpcNum() == intColumn(row, "npc_num") &&
                       quest.getQuestNum() == intColumn(row, "quest_num");
            },
    };
}

}  // namespace

GAME_TABLE(quest_normal_table) { registerTable(registry, questNormalTable()); }
