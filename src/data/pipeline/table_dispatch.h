#pragma once
#include <string>
#include <string_view>
#include <vector>

class GameManager;

// Empties state that belongs to a table but not to its loader, before the table's rows are read.
using TableClear = void (*)(GameManager& manager);

// A table the pipeline knows: the server may offer it, and a refresh may list it. Its loader, when
// built, is entered into the data manager's table registry by the table's own file.
struct TableDispatch {
    std::string_view name;
    bool inFullList = true;
    TableClear clearFirst = nullptr;
};

// The table of that exact name, or null.
const TableDispatch* findTableDispatch(std::string_view name);

// The 166 tables of a full load, in loading order; "language" comes first, so the loaders that
// translate texts find them.
const std::vector<std::string>& fullTableList();
