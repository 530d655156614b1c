/*
 * Registers the guild quest table. Each row gives a quest's texts, target count and grade,
 * followed by its numbered reward slots, which are settled once the columns are in the record.
 */
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

// The guild's progress and the reply's flag stay with the quest through a refresh.
RecordTable<InfoGuildQuest> guildQuestTable() {
    using Quest = InfoGuildQuest;
    // The three reward families share the bound Quest::kSlots, so a slot's type, index and count
    // stay together.
    return {
        .names = {"guild_quest"},
        .columns = columnsInOrder<Quest>({
            {
                requiredColumn<&Quest::setIdx>("idx"),
                requiredColumn<&Quest::setTitleKey>("title"),
                requiredColumn<&Quest::setDescKey>("desc"),
                requiredColumn<&Quest::setCount>("count"),
                requiredColumn<&Quest::setGrade>("grade"),
            },
            interleaved<Quest>({
                columnFamily<&Quest::setSlotType>("reward%d_type", 1, Quest::kSlots),
                columnFamily<&Quest::setSlotIdx>("reward%d_idx", 1, Quest::kSlots),
                columnFamily<&Quest::setSlotCount>("reward%d_cnt", 1, Quest::kSlots),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildQuest>& {
            // The received flag is cleared in the fresh step, meant for new records; clearing it
            // in finish instead would also wipe it from a quest that a refresh rewrites.
            return manager.guild().guildQuestList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t idx) { return manager.guild().GetGuildQuestInfo(idx); },
        .finish = [](InfoGuildQuest& quest) { quest.settleRewards(); },
        .fresh = [](InfoGuildQuest& quest) { quest.setReceived(false); },
    };
}

}  // namespace

GAME_TABLE(guild_quest_table) { registerTable(registry, guildQuestTable()); }
