#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_columns.h"
#include "data/pub/pub_tables.h"

namespace {

// Every row is a new NPC; the pipeline empties the table before each pass, so a refresh never
// doubles them.
RecordTable<InfoPubObject> piruPubObjectTable() {
    using Object = InfoPubObject;
    return {
        .names = {"piru_pub_object"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Object::setPubLV>("level"),
                requiredColumn<&Object::setNpcType>("npc_type"),
                requiredColumn<&Object::setNpcName>("npc_name"),
                requiredColumn<&Object::setPos, pub_columns::UnderscorePosition>("npc_pos"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Object>& {
            return manager.pub().pubObjectList;
        },
        .keyColumn = "level",
        .keyOf = &Object::getPubLV,
    };
}

}  // namespace

GAME_TABLE(piru_pub_object_table) { registerTable(registry, piruPubObjectTable()); }
