#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "data/json_row.h"
#include "data/loading/column.h"
#include "data/loading/table_load.h"
#include "data/loading/table_rules.h"

class GameManager;

// A table's loader as the pipeline sees it: built from the table's descriptor and entered into the
// registry under each name it serves.
class TableLoader {
public:
    TableLoader(std::vector<const char*> names, TableRules rules) : names_(std::move(names)), rules_(rules) {}
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;
    virtual ~TableLoader() = default;

    const std::vector<const char*>& names() const { return names_; }
    const TableRules& rules() const { return rules_; }

    // Loading thread. False when the row is rejected; the load-error detail says why.
    virtual bool loadRow(TableLoad& load, const JsonRow& row) const = 0;
    // Loading thread, after the table's last row (rejected or not): files what was built aside.
    virtual void endTable(TableLoad&) const {}
    // Loading thread, before the rows, as the rules ask: drops the table's records, whose release
    // waits for the main thread.
    virtual void empty(GameManager& manager, std::string_view table) const = 0;
    // The table's columns in reading order, for the loader tests.
    virtual std::vector<ColumnInfo> columns() const = 0;

private:
    std::vector<const char*> names_;
    TableRules rules_;
};
