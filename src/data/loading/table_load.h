#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/loading/refresh_batch.h"
#include "data/loading/row_members.h"
#include "data/loading/running_counter.h"
#include "platform/core/ref.h"

class GameManager;

// What one table's loading pass hands its loader, row after row, on the loading thread.
struct TableLoad {
    GameManager& manager;
    std::string_view table;   // the name the rows were dispatched under
    bool update = false;      // the update flag the loader is told
    RunningCounter counter;   // counter loaders only
    MemberNames memberNames;  // the names of the last row, for its lookups
    RefreshBatch batch;       // rewrites of live records, for the main thread
    // Records built aside under their key, filed when the table ends: a gathered table's parents,
    // so no other thread sees one before its last row is in, and a full load's records, so that a
    // table's rows take its container's lock once.
    std::vector<std::pair<std::int32_t, platform::Ref*>> builtAside;
    void* builtInto = nullptr;  // record tables: the container of the records built aside
    // Each key's place in builtAside: the row key, or a gathered table's group of several columns.
    std::unordered_map<std::int64_t, std::size_t> builtAt;
    // Gathered tables: the filed parents this pass has started over, on the main thread.
    std::shared_ptr<std::set<const platform::Ref*>> startedParents;
};
