#pragma once
#include <vector>

#include "collection_store.h"
#include "data_folder.h"
#include "route_table.h"

// The option change and grade change of a data chip, in the inventory or in a socket of a piece,
// drawn from a generator of fixed seed by the "equipment_data_chip" rows and the settings.
std::vector<Route> dataChipChangeRoutes(const CollectionStore& store, const DataFolder& data);
