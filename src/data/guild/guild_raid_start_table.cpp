#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoGuildRaidLevel> guildRaidStartTable() {
    using Level = InfoGuildRaidLevel;
    return {
        .names = {"guild_raid_start"},
        .columns = columnsInOrder<Level>({
            {
                requiredColumn<&Level::setIdx>("idx"),
                requiredColumn<&Level::setPrice>("price"),
                requiredColumn<&Level::setLevel>("level"),
                requiredColumn<&Level::setEvolutionLevel>("e_level"),
                requiredColumn<&Level::setReinforceLevel>("r_level"),
                requiredColumn<&Level::setMaxHp>("hp"),
            },
            interleaved<Level>({
                columnFamily<&Level::setRewardTypeOf>("r_type%d", 1, Level::kRewards, ColumnRule::Nullable),
                columnFamily<&Level::setRewardIdxOf>("r_idx%d", 1, Level::kRewards, ColumnRule::Nullable),
                columnFamily<&Level::setRewardCountOf>("r_cnt%d", 1, Level::kRewards, ColumnRule::Nullable),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildRaidLevel>& {
            return manager.guild().guildRaidLevelList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t idx) { return manager.guild().GetGuildRaidLevelInfo(idx, false); },
    };
}

}  // namespace

GAME_TABLE(guild_raid_start_table) { registerTable(registry, guildRaidStartTable()); }
