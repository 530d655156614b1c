#pragma once
#include "data/json_row.h"
#include "data/loading/column_kind.h"

// How one column read went; the row readers turn a failure into the load-error message.
enum class ColumnRead { Read, NotFound, Null, WrongType };

// The row readers' rules for one column, given the member's value (null when the row lacks it): a
// missing key fails whatever `required` says, a null fails only while required and otherwise
// writes the type's zero, another kind fails. `out` is left as it was on failure.
template <class Out>
ColumnRead readMemberValue(const JsonRow* value, Out& out, bool required) {
    if (value == nullptr) {
        return ColumnRead::NotFound;
    }
    if (value->IsNull()) {
        if (required) {
            return ColumnRead::Null;
        }
        out = Out{};
        return ColumnRead::Read;
    }
    if (!ColumnKind<Out>::accepts(*value)) {
        return ColumnRead::WrongType;
    }
    out = ColumnKind<Out>::convert(*value);
    return ColumnRead::Read;
}

template <class Out>
ColumnRead readColumnValue(const JsonRow& row, const char* key, Out& out, bool required) {
    return readMemberValue(findColumn(row, key), out, required);
}
