/*
 * Registers the guild investment table, whose records are keyed by the item they name.
 */
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

// Built anew in every pass, so the pipeline empties it first.
RecordTable<InfoGuildInvestItem> guildInvestTable() {
    using Item = InfoGuildInvestItem;
    // No lookup for a held record is given, because the list is empty when a pass begins.
    // keyColumn and keyOf must go on naming the same field, item_idx, one in the row and the other
    // in the record.
    return {
        .names = {"guild_invest"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Item::setItemType>("item_type"),
                requiredColumn<&Item::setItemIdx>("item_idx"),
                requiredColumn<&Item::setCount>("count"),
                requiredColumn<&Item::setGuildMoney>("get_guildmoney"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoGuildInvestItem>& { return manager.guild().guildInvestList; },
        .keyColumn = "item_idx",
        .keyOf = &InfoGuildInvestItem::getItemIdx,
    };
}

}  // namespace

GAME_TABLE(guild_invest_table) { registerTable(registry, guildInvestTable()); }
