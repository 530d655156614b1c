#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/loading/table_loader.h"

// The loaders of every table, by table name. Each table's file defines its registration with
// GAME_TABLE; the build collects those files and calls every registration once, when the data
// manager is built, so a new table edits no shared list. The loader keeps a copy of the descriptor
// it is given: a file builds it in a function, so no order of static initialisation can hand the
// registry one not built yet.
class TableRegistry {
public:
    // False, and nothing entered, when one of its names already has a loader.
    bool add(std::unique_ptr<TableLoader> loader);
    // Takes the loader of that name out again; for tests that enter their own tables, once the
    // main thread has applied what its refreshes staged.
    void remove(std::string_view table);
    const TableLoader* find(std::string_view table) const;
    // Every table name that has a loader.
    std::vector<std::string_view> names() const;

private:
    std::vector<std::unique_ptr<TableLoader>> loaders;
    // Each name's loader: a pass asks once a table, and a scan compared every name before it.
    std::unordered_map<std::string_view, const TableLoader*> byName;
};

// Enters every table of the game; the definition is generated from the table files.
void registerGameTables(TableRegistry& registry);

// The registration of the table file <stem>.cpp.
#define GAME_TABLE(stem) void registerGameTable_##stem(TableRegistry& registry)
