#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"

namespace {

// The record class of an NPC by its type.
InfoNpc* makeTownNpc(const JsonRow& row) {
    switch (static_cast<E_NPCTYPE>(record_table_detail::intColumn(row, "npc_type"))) {
        case E_NPCTYPE::QUEST:
            return new InfoNpcQuest();
        case E_NPCTYPE::SHOP:
        case E_NPCTYPE::SHOP2:
            return new InfoNpcShop();
        default:
            return new InfoNpc();
    }
}

// One town per "town_idx", one NPC per row in file order; every row of a town marks it unvisited.
// A refresh rewrites the NPC of the row's type and number in place, keeping its quest state, and
// adds an NPC for a type and number the town lacks.
GatheredTable<InfoTown, InfoNpc, RecordMap<InfoTown>> townTable() {
    return {
        .names = {"town"},
        .parentColumns = {requiredColumn<&InfoTown::setTownIdx>("town_idx")},
        .childColumns =
            {
                requiredColumn<&InfoNpc::setTownIdx>("town_idx"),
                requiredColumn<&InfoNpc::setNpcType>("npc_type"),
                requiredColumn<&InfoNpc::setNpcNum>("npc_num"),
                requiredColumn<&InfoNpc::setNameKey>("npc_name"),
                nullableColumn<&InfoNpc::setAirshipTarget>("airship_target"),
                nullableColumn<&InfoNpc::setSpineId>("spine_id"),
                requiredColumn<&InfoNpc::setPosText>("npc_pos"),
                requiredColumn<&InfoNpc::setOrder>("npc_order"),
            },
        .table = [](GameManager& manager, std::string_view) -> RecordMap<InfoTown>& {
            return manager.world().townMap;
        },
        .keyColumn = "town_idx",
        .add = [](InfoTown& town, InfoNpc* npc) { town.addNpc(npc); },
        .clearChildren = [](InfoTown& town) { town.clearNpcs(); },
        .makeChild = makeTownNpc,
        .findChild = [](const InfoTown& town, const JsonRow& row) -> InfoNpc* {
            return town.findNpc(record_table_detail::intColumn(row, "npc_type"),
                                record_table_detail::intColumn(row, "npc_num"));
        },
        .parentFromEveryRow = true,
        .finishParent = [](InfoTown& town) { town.setIsVisit(false); },
    };
}

}  // namespace

GAME_TABLE(town_table) { registerTable(registry, townTable()); }
