#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"

namespace {

// Rows are numbered per pattern in file order; a refresh rewrites the row of the same pattern and
// number.
RecordTable<InfoWorldMapPattern> worldmapPatternTable() {
    using Pattern = InfoWorldMapPattern;
    return {
        .names = {"worldmap_pattern"},
        .columns =
            {
                requiredColumn<&Pattern::setIdx>("idx"),
                requiredColumn<&Pattern::setPosition>("position"),
                requiredColumn<&Pattern::setMonsterId>("monster_id"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Pattern>& {
            return manager.world().worldMapPatternList;
        },
        .keyOf = &Pattern::getIdx,
        .setNumber = &Pattern::setNum,
        .numberOf = &Pattern::getNum,
    };
}

}  // namespace

GAME_TABLE(worldmap_pattern_table) { registerTable(registry, worldmapPatternTable()); }
