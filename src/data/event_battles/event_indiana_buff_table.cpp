#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_buff.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A buff may have several rows; they are numbered per buff in file order, so a refresh rewrites
// the row of the same buff and number instead of adding the table again.
RecordTable<InfoIndianaBuff> eventIndianaBuffTable() {
    using Buff = InfoIndianaBuff;
    return {
        .names = {"event_indiana_buff"},
        .columns =
            {
                requiredColumn<&Buff::setBuffIdx>("buff_idx"),
                requiredColumn<&Buff::setBuffVal>("buff_val"),
                requiredColumn<&Buff::setBuffProb>("buff_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Buff>& {
            return manager.eventBattles().indianaBuffList;
        },
        .keyColumn = "buff_idx",
        .keyOf = &Buff::getBuffIdx,
        .setNumber = &Buff::setNum,
        .numberOf = &Buff::getNum,
    };
}

}  // namespace

GAME_TABLE(event_indiana_buff_table) { registerTable(registry, eventIndianaBuffTable()); }
