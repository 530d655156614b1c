#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/json_row.h"
#include "data/loading/running_counter.h"

class GameManager;

// What a table's loader is told about updating: the pass's own flag, or always "no update" for
// loaders that build every row anew.
enum class UpdateArgument { Given, AlwaysFalse };

// One row loader of any of the three loader forms; the form decides which of table name and
// counter it reads.
using TableRowLoader = bool (*)(GameManager& manager, const std::string& table, RunningCounter& counter,
                                bool update, const JsonRow& row);
// Empties what a table's loader only ever appends to, before its rows are read.
using TableClear = void (*)(GameManager& manager);

struct TableDispatch {
    const char* name;
    UpdateArgument update = UpdateArgument::Given;
    bool inFullList = true;
    TableRowLoader loader = nullptr;
    TableClear clearFirst = nullptr;
};

// The table of that exact name, or null.
const TableDispatch* findTableDispatch(std::string_view name);

// The 166 tables of a full load, in loading order; "language" comes first, so the loaders that
// translate texts find them.
const std::vector<std::string>& fullTableList();
