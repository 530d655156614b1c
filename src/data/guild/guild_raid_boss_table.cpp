/*
 * Registers the guild raid bosses and matches rows to held records by two columns rather than one
 * key.
 */
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

// The fight state the raid reply wrote stays with the boss through a refresh.
RecordTable<InfoGuildRaidBoss> guildRaidBossTable() {
    using Boss = InfoGuildRaidBoss;
    // None of the columns writes fight state, which is what lets it outlast a rewrite of the row.
    return {
        .names = {"guild_raid_boss"},
        .columns =
            {
                requiredColumn<&Boss::setIdx>("idx"),
                requiredColumn<&Boss::setTile>("tile"),
                requiredColumn<&Boss::setLimitType>("limit_type"),
                requiredColumn<&Boss::setLimitIndex>("limit_index"),
                requiredColumn<&Boss::setLimitCount>("limit_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildRaidBoss>& {
            return manager.guild().guildRaidBossList;
        },
        .sameRow =
            [](const InfoGuildRaidBoss& boss, const JsonRow& row) {
                using record_table_detail::intColumn;
                // A boss is identified by idx and tile together: idx 3 on tile 10 and idx 3 on
                // tile 12 are two records, and matching by idx alone would merge them.
                return boss.getIdx() == intColumn(row, "idx") && boss.getTile() == intColumn(row, "tile");
            },
    };
}

}  // namespace

GAME_TABLE(guild_raid_boss_table) { registerTable(registry, guildRaidBossTable()); }
