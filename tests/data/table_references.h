#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/json_row.h"

class TableRegistry;

// The ids the rows of one table name in another, checked against the rows that table holds. The
// columns are those the tables' descriptors read: a reference to a column no descriptor reads is
// itself reported, so a renamed column cannot leave its reference checking nothing.
namespace table_references {

// Columns of `table` naming a row of `target` by its key columns, column for key. A column written
// with "%d" stands for each member of that family the descriptor reads, the same number across
// the columns. 0 and an empty text name nothing.
struct Reference {
    const char* kind;  // what the ids are, for the message: "hero", "text", ...
    const char* table;
    std::vector<const char*> columns;
    const char* target;
    std::vector<const char*> keys;
    // When set, only the rows whose column of this name holds `whenValue`.
    const char* whenColumn = nullptr;
    int whenValue = 0;
    // When set, a text that names nothing either (a toast the screens leave out).
    const char* noneText = nullptr;
};

// A reward's kind and index columns; what the index names depends on the kind.
struct RewardReference {
    const char* table;
    const char* kindColumn;
    const char* indexColumn;
    // The table's loader leaves out a slot whose index is -1, as the guild quests' empty ones.
    bool minusOneIsEmpty = false;
};

// Each shipped table file's rows, by table name.
using Tables = std::map<std::string, JsonDocument>;

// Every table file of `folder` that the registry has a loader for.
Tables readTables(const std::string& folder, const TableRegistry& registry);

// One line per broken reference, naming its table, row (from 1, in file order) and column.
std::vector<std::string> brokenReferences(const Tables& tables, const TableRegistry& registry,
                                          const std::vector<Reference>& references,
                                          const std::vector<RewardReference>& rewards);

// The references of the shipped tables.
const std::vector<Reference>& shippedReferences();
const std::vector<RewardReference>& shippedRewards();

}  // namespace table_references
