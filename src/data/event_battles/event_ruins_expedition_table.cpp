/*
 * Describes to the table loader how rows of event_ruins_expedition become the plates of the
 * ruins-expedition board, and registers that description. Each column is bound to a setter of the
 * plate, the list that holds the plates is reached through the game manager, and a plate is
 * identified by its index. The description holds no rows itself; it only says where values come
 * from and where they go.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A refresh rewrites a plate's columns only: the playable and cleared flags and the boss's
// remaining health, which the board took from the server, stay as they are.
RecordTable<InfoRuinsExpedition> eventRuinsExpeditionTable() {
    using Plate = InfoRuinsExpedition;
    // Designated initializers must follow the order in which RecordTable declares its members, so
    // a new entry has to go in its declared place. A column added here for a flag or the remaining
    // health would let a refresh overwrite the player's progress.
    return {
        .names = {"event_ruins_expedition"},
        .columns =
            {
                requiredColumn<&Plate::setIdx>("idx"),
                requiredColumn<&Plate::setGroup>("group"),
                requiredColumn<&Plate::setNextIdx1>("next_idx1"),
                requiredColumn<&Plate::setNextIdx2>("next_idx2"),
                requiredColumn<&Plate::setNextIdx3>("next_idx3"),
                requiredColumn<&Plate::setObjNum>("obj_num"),
                requiredColumn<&Plate::setFieldType>("f_type"),
                requiredColumn<&Plate::setFieldIdx>("f_idx"),
                requiredColumn<&Plate::setLv>("lv"),
                requiredColumn<&Plate::setELv>("e_lv"),
                requiredColumn<&Plate::setRLv>("r_lv"),
                requiredColumn<&Plate::setRewardType>("reward_type"),
                requiredColumn<&Plate::setRewardIdx>("reward_idx"),
                requiredColumn<&Plate::setRewardValue>("reward_value"),
                requiredColumn<&Plate::setRewardFrame>("reward_frame"),
                requiredColumn<&Plate::setMIdx1>("m1"),
                requiredColumn<&Plate::setMIdx2>("m2"),
                requiredColumn<&Plate::setMIdx3>("m3"),
                requiredColumn<&Plate::setHp>("m_hp"),
                requiredColumn<&Plate::setPlatePosition>("position"),
                requiredColumn<&Plate::setPlateLeft>("left"),
                requiredColumn<&Plate::setPlateMid>("mid"),
                requiredColumn<&Plate::setPlateRight>("right"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Plate>& {
            // The list is returned by reference, so the loader works on the board's own plates and
            // not on a copy.
            return manager.eventBattles().ruinsExpeditionList;
        },
        .keyOf = &Plate::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_ruins_expedition_table) { registerTable(registry, eventRuinsExpeditionTable()); }
