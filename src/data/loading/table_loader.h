#pragma once
#include <cstdint>
#include <optional>

#include "data/json_row.h"
#include "data/loading/row_columns.h"
#include "data/loading/running_counter.h"
#include "data/tables/record_list.h"
#include "data/tables/record_map.h"

// The common form of a table loader, declared once per table: the columns of its rows and how a
// row's values go into a record. A rejected row changes no record. A new record is filled before
// it is filed, so a refresh never shows the main thread a half-written one; a refresh rewrites an
// existing record in place, so records borrowed before it show the new values.
template <class Values, class Record>
struct TableLoader {
    RowColumns<Values> columns;
    void (*store)(Record& record, const Values& values);
    // Counter loaders only: the column whose rows are counted, and the value that receives the
    // row's 1-based number among the rows of its key.
    std::int32_t Values::*countedBy = nullptr;
    std::int32_t Values::*rowNumber = nullptr;

    // `existing(values)` is the table's keyed lookup without fallback, asked only in a refresh;
    // a loader that ignores the update flag passes false.
    template <class Existing>
    bool load(RecordList<Record>& table, bool update, const JsonRow& row, Existing existing) const {
        const std::optional<Values> values = columns.read(row);
        if (!values) {
            return false;
        }
        file(table, update ? existing(*values) : nullptr, *values);
        return true;
    }

    // Counter loaders: `existing` matches on the key and the row's number.
    template <class Existing>
    bool load(RecordList<Record>& table, RunningCounter& counter, bool update, const JsonRow& row,
              Existing existing) const {
        std::optional<Values> values = columns.read(row);
        if (!values) {
            return false;
        }
        (*values).*rowNumber = ++counter[(*values).*countedBy];
        file(table, update ? existing(*values) : nullptr, *values);
        return true;
    }

    // Record maps: a refresh rewrites the record under the row's key; otherwise a new record is
    // filed under it, replacing any record of the same key.
    template <class KeyOf>
    bool load(RecordMap<Record>& table, bool update, const JsonRow& row, KeyOf keyOf) const {
        const std::optional<Values> values = columns.read(row);
        if (!values) {
            return false;
        }
        const typename RecordMap<Record>::Key key = keyOf(*values);
        if (Record* record = update ? table.find(key) : nullptr) {
            store(*record, *values);
            return true;
        }
        Record* record = new Record();
        store(*record, *values);
        table.insert(key, record);
        record->release();
        return true;
    }

    // Rewrites `existing` when given, else files a new record at the end of the table. For loaders
    // that go on reading after their record is filed.
    Record* file(RecordList<Record>& table, Record* existing, const Values& values) const {
        if (existing != nullptr) {
            store(*existing, values);
            return existing;
        }
        Record* record = new Record();
        store(*record, values);
        table.append(record);
        // The table now holds the only reference.
        record->release();
        return record;
    }
};
