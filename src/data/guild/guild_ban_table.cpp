/*
 * Registers the guild ban table, whose rows carry a fixed number of type and index pairs next to
 * their idx.
 */
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoGuildBan> guildBanTable() {
    using Ban = InfoGuildBan;
    // Both column families share the bound Ban::kPairs, so each type keeps its index partner. The
    // finish step calls settleBans on the record, so a change to the pairs has to be checked
    // against that method too.
    return {
        .names = {"guild_ban"},
        .columns = columnsInOrder<Ban>({
            {
                requiredColumn<&Ban::setIdx>("idx"),
            },
            interleaved<Ban>({
                columnFamily<&Ban::setBanType>("ban_type%d", 1, Ban::kPairs),
                columnFamily<&Ban::setBanIdx>("ban_idx%d", 1, Ban::kPairs),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildBan>& {
            return manager.guild().guildBanList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t idx) { return manager.guild().GetGuildBanInfo(idx); },
        .finish = [](InfoGuildBan& ban) { ban.settleBans(); },
    };
}

}  // namespace

GAME_TABLE(guild_ban_table) { registerTable(registry, guildBanTable()); }
