#pragma once
#include <vector>

#include "data/equipment/info_making.h"
#include "data/loading/column.h"

// The columns "making" and "equipment_upgrade" share, in reading order; each table's own follow.
inline std::vector<Column<InfoMaking>> sharedMakingColumns() {
    // The materials are read material by material: type, index and count of 1, then of 2, ...
    return columnsInOrder<InfoMaking>({
        {
            requiredColumn<&InfoMaking::setResultIdx>("e_idx"),
            requiredColumn<&InfoMaking::setPrice>("price"),
            requiredColumn<&InfoMaking::setCount>("count"),
            ifPresentColumn<&InfoMaking::setExp>("exp"),
        },
        interleaved<InfoMaking>({
            columnFamily<&InfoMaking::setMaterialType>("mtype%d", 1, InfoMaking::kMaterials,
                                                       ColumnRule::Nullable),
            columnFamily<&InfoMaking::setMaterialIdx>("midx%d", 1, InfoMaking::kMaterials,
                                                      ColumnRule::Nullable),
            columnFamily<&InfoMaking::setMaterialCount>("mcnt%d", 1, InfoMaking::kMaterials,
                                                        ColumnRule::Nullable),
        }),
    });
}

// A row without "exp" needs none, also when it rewrites a recipe that needed some.
inline void clearMakingExp(InfoMaking& record) { record.setExp(0); }

// A column list followed by more columns.
inline std::vector<Column<InfoMaking>> withMakingColumns(std::vector<Column<InfoMaking>> columns,
                                                         std::initializer_list<Column<InfoMaking>> more) {
    columns.insert(columns.end(), more);
    return columns;
}
