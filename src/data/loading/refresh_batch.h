#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/json_row.h"

// The rewrites of one table's refresh, staged on the loading thread and applied on the main thread
// in one task: live records and the player's own copies are main-thread state, so the loading
// thread only checks the rows and keeps a copy of each.
class RefreshBatch {
public:
    // Runs on the main thread with the staged copy of the row.
    using Apply = std::function<void(const JsonRow& row)>;

    RefreshBatch();

    void stage(const JsonRow& row, Apply apply);
    bool empty() const { return applies.empty(); }
    // Posts one main-thread task that applies every staged row in row order, and starts afresh.
    void post();

private:
    std::shared_ptr<JsonDocument> rows;
    std::vector<Apply> applies;
};
