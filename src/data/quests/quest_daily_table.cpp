/*
 * Gathers the rows of "quest_daily" into InfoQuestDaily records, several level rows to one quest,
 * and registers the table. The parent columns identify the quest, the child columns fill one
 * QuestDailyLevel, and add appends that level to its quest in questDailyList.
 */
#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/loading/translated_text.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/tables/pair_key.h"

namespace {

using record_table_detail::intColumn;

// Each row is one level of the quest of its idx and period. The quest is found again in every
// load, so a reload refills its levels and keeps the player's level and count.
GatheredTable<InfoQuestDaily, QuestDailyLevel> questDailyTable() {
    using Level = QuestDailyLevel;
    // Rows with idx 7 and daily_type 1 all become levels of one quest, while idx 7 with daily_type
    // 0 is another quest. parentGroup and rowGroup must build their key from the same two values
    // in the same order, or a row would not meet its quest. clearChildren empties only the levels,
    // which is why the player's level and count survive a reload.
    return {
        .names = {"quest_daily"},
        .rules = {.update = UpdateFlag::Ignored},
        .parentColumns =
            {
                requiredColumn<&InfoQuestDaily::setIdx>("idx"),
                requiredColumn<&InfoQuestDaily::setDailyType>("daily_type"),
            },
        .childColumns = columnsInOrder<Level>({
            {
                requiredColumn<&Level::setTitle, TranslatedText>("quest_title"),
                requiredColumn<&Level::setDesc, TranslatedText>("quest_desc"),
                requiredColumn<&Level::setQuestCount>("quest_count"),
            },
            interleaved<Level>({
                columnFamily<&Level::setRewardType>("reward%d_type", 1, Level::kRewards),
                columnFamily<&Level::setRewardIdx>("reward%d_idx", 1, Level::kRewards),
                columnFamily<&Level::setRewardCount>("reward%d_count", 1, Level::kRewards),
            }),
            {
                requiredColumn<&Level::setQuestType>("quest_type"),
            },
        }),
        .table = [](GameManager& manager, std::string_view) -> RecordList<InfoQuestDaily>& {
            return manager.quests().questDailyList;
        },
        .sameRow =
            [](const InfoQuestDaily& quest, const JsonRow& row) {
                // Must compare the same pair as the group keys; idx alone would mix up quests of
                // different periods.
                return quest.getIdx() == intColumn(row, "idx") &&
                       static_cast<int>(quest.getDailyType()) == intColumn(row, "daily_type");
            },
        .parentGroup =
            [](const InfoQuestDaily& quest) { return pairKey(quest.getIdx(), static_cast<int>(quest.getDailyType())); },
        .rowGroup = [](const RowMembers& row) { return pairKey(intColumn(row, "idx"), intColumn(row, "daily_type")); },
        .add = [](InfoQuestDaily& quest, QuestDailyLevel level) { quest.addLevel(std::move(level)); },
        .clearChildren = [](InfoQuestDaily& quest) { quest.clearLevels(); },
    };
}

}  // namespace

GAME_TABLE(quest_daily_table) { registerTable(registry, questDailyTable()); }
