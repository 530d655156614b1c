#pragma once
#include "data/json_row.h"
#include "data/loading/column_kind.h"

// How one column read went; the row readers turn a failure into the load-error message.
enum class ColumnRead { Read, NotFound, Null, WrongType };

// The row readers' rules for one column, given the member's value (null when the row lacks it): a
// missing key fails whatever `required` says, a null fails only while required and otherwise
// reads as the type's zero, another kind fails. Nothing is converted.
template <class Out>
ColumnRead checkMemberValue(const JsonRow* value, bool required) {
    if (value == nullptr) {
        return ColumnRead::NotFound;
    }
    if (value->IsNull()) {
        return required ? ColumnRead::Null : ColumnRead::Read;
    }
    if (!ColumnKind<Out>::accepts(*value)) {
        return ColumnRead::WrongType;
    }
    return ColumnRead::Read;
}

// The value of a member that checkMemberValue read, built where the caller puts it.
template <class Out>
Out memberValue(const JsonRow& value) {
    if (value.IsNull()) return Out{};
    return ColumnKind<Out>::convert(value);
}

// The same rules, writing the value read into `out`, which is left as it was on failure.
template <class Out>
ColumnRead readMemberValue(const JsonRow* value, Out& out, bool required) {
    const ColumnRead read = checkMemberValue<Out>(value, required);
    if (read == ColumnRead::Read) out = memberValue<Out>(*value);
    return read;
}

template <class Out>
ColumnRead readColumnValue(const JsonRow& row, const char* key, Out& out, bool required) {
    return readMemberValue(findColumn(row, key), out, required);
}
