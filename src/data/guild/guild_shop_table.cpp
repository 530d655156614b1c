#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoGuildShopItem> guildShopTable() {
    using Item = InfoGuildShopItem;
    return {
        .names = {"guild_shop"},
        .columns =
            {
                requiredColumn<&Item::setIdx>("idx"),
                requiredColumn<&Item::setPCount>("p_count"),
                requiredColumn<&Item::setRewardType>("r_type"),
                requiredColumn<&Item::setRewardIdx>("r_idx"),
                requiredColumn<&Item::setRewardCount>("r_cnt"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildShopItem>& {
            return manager.guild().guildShopList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t idx) { return manager.guild().GetGuildShopItemInfo(idx); },
    };
}

}  // namespace

GAME_TABLE(guild_shop_table) { registerTable(registry, guildShopTable()); }
