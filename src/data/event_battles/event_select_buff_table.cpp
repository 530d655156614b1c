/*
 * Registers how the waves of the buff-select event are loaded, one record per wave index, into the
 * list kept by the event battles. The monster columns feed five separate fields, and the reward
 * columns fill the wave's single reward although their names end in 1.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoBuffSelect> eventSelectBuffTable() {
    using Wave = InfoBuffSelect;
    // The key is named twice: keyColumn gives the column in the row and keyOf reads the same value
    // from a record. Both must keep meaning the wave index, or rows and records would be matched
    // on different values.
    return {
        .names = {"event_select_buff"},
        .columns =
            {
                requiredColumn<&Wave::setWaveIdx>("wave_idx"),
                requiredColumn<&Wave::setLv>("lv"),
                requiredColumn<&Wave::setELv>("e_lv"),
                requiredColumn<&Wave::setRLv>("r_lv"),
                requiredColumn<&Wave::setMonM1>("mon_m1"),
                requiredColumn<&Wave::setMonM2>("mon_m2"),
                requiredColumn<&Wave::setMonM3>("mon_m3"),
                requiredColumn<&Wave::setMonM4>("mon_m4"),
                requiredColumn<&Wave::setMonM5>("mon_m5"),
                requiredColumn<&Wave::setRewardType>("reward_type1"),
                requiredColumn<&Wave::setRewardIdx>("reward_idx1"),
                requiredColumn<&Wave::setRewardCount>("reward_count1"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Wave>& {
            return manager.eventBattles().buffSelectList;
        },
        .keyColumn = "wave_idx",
        .keyOf = &Wave::getWaveIdx,
    };
}

}  // namespace

GAME_TABLE(event_select_buff_table) { registerTable(registry, eventSelectBuffTable()); }
