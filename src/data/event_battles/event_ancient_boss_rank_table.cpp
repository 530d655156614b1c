/*
 * Turns rows of "event_ancient_boss_rank" into rank tier records of the event battle tables. The
 * columns come from the shared rank tier set, bound here to this record type, and a refresh finds
 * a tier by its index.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/event_rank_columns.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventAncientBossRank> eventAncientBossRankTable() {
    using Tier = InfoEventAncientBossRank;
    return {
        .names = {"event_ancient_boss_rank"},
        .columns = eventRankTierColumns<Tier>(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tier>& {
            return manager.eventBattles().ancientBossRankList;
        },
        .keyOf = &Tier::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_ancient_boss_rank_table) { registerTable(registry, eventAncientBossRankTable()); }
