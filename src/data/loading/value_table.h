#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "data/loading/column.h"
#include "data/loading/table_loader.h"
#include "data/loading/table_registry.h"

// The descriptor of a table whose rows are no records: each row's values go to a store of the data
// manager ("setting") or of another service. `Values` is a plain struct of the row's values.
template <class Values>
struct ValueTable {
    std::vector<const char*> names;
    TableRules rules{};
    std::vector<Column<Values>> columns;
    // Loading thread; false rejects the row.
    bool (*consume)(GameManager& manager, const Values& values) = nullptr;
    // Empties the store, when the rules ask for it.
    void (*emptyTable)(GameManager& manager) = nullptr;
};

namespace value_table_detail {

template <class Values>
class Loader final : public TableLoader {
public:
    explicit Loader(const ValueTable<Values>& descriptor) : TableLoader(descriptor.names, descriptor.rules), descriptor(descriptor) {}

    bool loadRow(TableLoad& load, const JsonRow& row) const override {
        Values values{};
        const RowMembers members(row, load.memberNames);
        for (const Column<Values>& column : descriptor.columns) {
            if (!column.read(column, members, &values, true)) return false;
        }
        return descriptor.consume(load.manager, values);
    }

    void empty(GameManager& manager, std::string_view) const override {
        if (descriptor.emptyTable != nullptr) descriptor.emptyTable(manager);
    }

    std::vector<ColumnInfo> columns() const override {
        std::vector<ColumnInfo> info;
        describeColumns(descriptor.columns, info);
        return info;
    }

private:
    const ValueTable<Values> descriptor;
};

}  // namespace value_table_detail

template <class Values>
void registerTable(TableRegistry& registry, const ValueTable<Values>& descriptor) {
    registry.add(std::make_unique<value_table_detail::Loader<Values>>(descriptor));
}
