#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/loading/record_table.h"

namespace {

using GrothSeal = InfoZuvuvorGroth;

// Every row files a new seal whatever the update flag says, so a refresh empties the table first
// rather than holding every seal twice. A row is filed only once all its columns are read.
RecordTable<InfoZuvuvorGroth> zuvuvorGrothTable() {
    return {
        .names = {"zuvuvor_groth"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&GrothSeal::setIdx>("idx"),
                requiredColumn<&GrothSeal::setBuffIdx>("buff_idx"),
                requiredColumn<&GrothSeal::setDefaultValue>("default_value"),
                requiredColumn<&GrothSeal::setStatAddValue>("stat_add_value"),
                requiredColumn<&GrothSeal::setRDefaultValue>("r_default_value"),
                requiredColumn<&GrothSeal::setRDecreaseValue>("r_decrease_value"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoZuvuvorGroth>& {
            return manager.growth().zuvuvorGrothList;
        },
    };
}

}  // namespace

GAME_TABLE(zuvuvor_groth_table) { registerTable(registry, zuvuvorGrothTable()); }
