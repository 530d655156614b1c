#pragma once
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/loading/column_kind.h"

// A table's columns, declared once as a list of (name, member of the row's values, rule) and read
// in that order. Each loader keeps its row's values in a plain struct whose member initialisers
// are the column defaults.
template <class Values>
struct Column {
    const char* name;
    bool (*read)(const JsonRow& row, const char* name, Values& values);
};

namespace column_detail {

template <class Member>
struct MemberOf;

template <class Owner, class Type>
struct MemberOf<Type Owner::*> {
    using Values = Owner;
};

template <auto Member>
using ValuesOf = typename MemberOf<decltype(Member)>::Values;

}  // namespace column_detail

// The column must hold a value of its type; a null fails the row.
template <auto Member>
constexpr Column<column_detail::ValuesOf<Member>> requiredColumn(const char* name) {
    return {name, [](const JsonRow& row, const char* key, column_detail::ValuesOf<Member>& values) {
                return GameManager::FindData(row, key, values.*Member, true);
            }};
}

// The column must be present; a null reads as the type's zero.
template <auto Member>
constexpr Column<column_detail::ValuesOf<Member>> nullableColumn(const char* name) {
    return {name, [](const JsonRow& row, const char* key, column_detail::ValuesOf<Member>& values) {
                return GameManager::FindData(row, key, values.*Member, false);
            }};
}

// A table file may lack the column entirely: when it is absent, null or of another kind the
// default stays. Never fails the row and never touches the load-error message.
template <auto Member>
constexpr Column<column_detail::ValuesOf<Member>> optionalColumn(const char* name) {
    return {name, [](const JsonRow& row, const char* key, column_detail::ValuesOf<Member>& values) {
                using Type = std::remove_reference_t<decltype(values.*Member)>;
                const JsonRow* value = findColumn(row, key);
                if (value != nullptr && ColumnKind<Type>::accepts(*value)) {
                    values.*Member = ColumnKind<Type>::convert(*value);
                }
                return true;
            }};
}

template <class Values>
class RowColumns {
public:
    RowColumns(std::initializer_list<Column<Values>> columns) : columns_(columns) {}

    // The row's values, or nullopt at the first column that fails (its reader has written the
    // load-error message), so a rejected row leaves nothing behind.
    std::optional<Values> read(const JsonRow& row) const {
        Values values{};
        for (const Column<Values>& column : columns_) {
            if (!column.read(row, column.name, values)) {
                return std::nullopt;
            }
        }
        return values;
    }

private:
    std::vector<Column<Values>> columns_;
};
