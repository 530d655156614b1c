/*
 * Registers the guild experience table, one record per guild level.
 */
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

// Level is the key as well as a stored value: keyColumn names it, and the lookup takes it to find
// the record that a refresh rewrites.
RecordTable<InfoGuildExp> guildExpTable() {
    return {
        .names = {"guild_exp"},
        .columns = {requiredColumn<&InfoGuildExp::setLevel>("level"),
                    requiredColumn<&InfoGuildExp::setExp>("exp")},
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildExp>& {
            return manager.guild().guildExpList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.guild().GetGuildExpInfo(level); },
    };
}

}  // namespace

GAME_TABLE(guild_exp_table) { registerTable(registry, guildExpTable()); }
