#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/json_row.h"
#include "data/loading/column.h"
#include "data/loading/row_members.h"
#include "data/loading/table_loader.h"
#include "data/loading/table_registry.h"
#include "data/tables/record_list.h"
#include "data/tables/record_map.h"

// What a table file declares: the descriptor of a table whose rows are records. One record per
// row, filed in a record list or under its key in a record map; counter tables number the rows of
// each key; by-table loaders serve several names and pick the container from the name or the key.
//
// A full load files every row as a new record. A refresh rewrites the record the table's lookup
// finds for the row's key, and the player's own copies of it: the loading thread checks the row and
// stages it, the main thread writes it (refresh_batch.h), so a record borrowed before the refresh
// shows the new values after. A row whose key has no record in a refresh is filed as new.
template <class Record, class Container = RecordList<Record>>
struct RecordTable {
    static constexpr bool kMapped = std::is_same_v<Container, RecordMap<Record>>;

    std::vector<const char*> names;
    TableRules rules{};
    // In the table's reading order: a row fails at the first column that fails.
    std::vector<Column<Record>> columns;
    // The container of a row, chosen by the name it was dispatched under or by its key.
    Container& (*table)(GameManager& manager, std::string_view name, std::int32_t key) = nullptr;
    // The row's key: the integer column of this name, or, when set, what `rowKey` makes of the row.
    const char* keyColumn = "idx";
    std::int32_t (*rowKey)(const JsonRow& row) = nullptr;
    // Lists: the record's key, for the lookup of the first record of a key ...
    int (Record::*keyOf)() const = nullptr;
    // ... or, for records known by several columns, whether a record is the row's: the first that
    // is (and, in counter tables, has the row's number) gets rewritten ...
    bool (*sameRow)(const Record& record, const JsonRow& row) = nullptr;
    // ... unless the table's own lookup without fallback finds it.
    Record* (*existing)(GameManager& manager, std::int32_t key) = nullptr;
    // ... or, for tables keyed by more than one column or serving several names, or filed by
    // `tableOfRow`, the lookup of the row's keys in the table of that name.
    Record* (*existingRow)(GameManager& manager, std::string_view name, const JsonRow& row) = nullptr;
    // Counter tables: the record's 1-based number among the rows of its key.
    void (Record::*setNumber)(int number) = nullptr;
    int (Record::*numberOf)() const = nullptr;
    // Before the columns: values a row without their optional column sets back to the default,
    // which a rewrite would otherwise keep from the row before.
    void (*prepare)(Record& record) = nullptr;
    // After the columns: values that depend on several columns.
    void (*finish)(Record& record) = nullptr;
    // A new record only, after `finish`: values a refresh leaves to the player.
    void (*fresh)(Record& record) = nullptr;
    // In a refresh, the player's own copies of the row's key, written with the record (main thread).
    std::vector<Record*> (*playerCopies)(GameManager& manager, std::int32_t key) = nullptr;
    // When set, only the copies this holds for are written.
    bool (*copyOfRow)(const Record& copy, const JsonRow& row) = nullptr;
    // Empties every container of the table; by default the one of key 0.
    void (*emptyTable)(GameManager& manager, std::string_view name) = nullptr;
    // Rows the table accepts and files nowhere (a withdrawn good), asked once the first `skipAfter`
    // columns have passed: the columns after those need not be in such a row.
    bool (*skipRow)(const JsonRow& row) = nullptr;
    std::size_t skipAfter = std::numeric_limits<std::size_t>::max();
    // When more than the key decides it (a package's type and week): the row's container, null to
    // file the row nowhere. In place of `table`; its record is found with `existingRow`.
    Container* (*tableOfRow)(GameManager& manager, const JsonRow& row) = nullptr;
    // On the main thread once the row is filed or rewritten: what the row's key writes outside its
    // table. Only the key is kept for it, not a copy of the row.
    void (*afterRow)(GameManager& manager, std::int32_t key) = nullptr;
};

namespace record_table_detail {

inline std::int32_t intColumn(const RowMembers& row, const char* key) {
    int value = 0;
    readMemberValue(row.findMember(key, RowMembers::kSingle, column_detail::ColumnKey{key}), value, false);
    return value;
}

// Checks the row with the row readers' messages and, given a record, writes it in the same pass.
template <class Record>
bool check(const std::vector<Column<Record>>& columns, const RowMembers& row, Record* record = nullptr) {
    for (const Column<Record>& column : columns) {
        if (!column.read(column, row, record, true)) return false;
    }
    return true;
}

enum class RowCheck { Rejected, Skipped, Passed };

// Checks the row with the row readers' messages and, given a record, writes it in the same pass.
template <class Record, class Container>
RowCheck checkRow(const RecordTable<Record, Container>& descriptor, const RowMembers& row,
                  Record* record = nullptr) {
    // Taken before the loop: the reads are calls through pointers, after which the compiler would
    // load the list's bounds and the skip rule again for every column.
    const Column<Record>* const columns = descriptor.columns.data();
    const std::size_t count = descriptor.columns.size();
    const std::size_t skipAt = descriptor.skipRow != nullptr ? std::min(descriptor.skipAfter, count) : count + 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i == skipAt && descriptor.skipRow(row.json())) return RowCheck::Skipped;
        if (!columns[i].read(columns[i], row, record, true)) return RowCheck::Rejected;
    }
    if (skipAt == count && descriptor.skipRow(row.json())) return RowCheck::Skipped;
    return RowCheck::Passed;
}

// Writes a checked row; no message, as it may run on the main thread while a load goes on.
template <class Record>
void write(const std::vector<Column<Record>>& columns, const RowMembers& row, Record& record) {
    for (const Column<Record>& column : columns) column.read(column, row, &record, false);
}

template <class Record, class Container>
std::int32_t keyOfRow(const RecordTable<Record, Container>& descriptor, const RowMembers& row) {
    return descriptor.rowKey != nullptr ? descriptor.rowKey(row.json())
                                        : intColumn(row, descriptor.keyColumn);
}

template <class Record, class Container>
Container* containerOf(const RecordTable<Record, Container>& descriptor, GameManager& manager, std::string_view name,
                       std::int32_t key, const JsonRow& row) {
    if (descriptor.tableOfRow != nullptr) return descriptor.tableOfRow(manager, row);
    return &descriptor.table(manager, name, key);
}

template <class Record, class Container>
Record* find(const RecordTable<Record, Container>& descriptor, GameManager& manager, std::string_view name,
             Container& table, std::int32_t key, int number, const JsonRow& row) {
    if (descriptor.existingRow != nullptr) return descriptor.existingRow(manager, name, row);
    if (descriptor.existing != nullptr) return descriptor.existing(manager, key);
    if constexpr (RecordTable<Record, Container>::kMapped) {
        return table.find(key);
    } else {
        if (descriptor.sameRow != nullptr) {
            return table.find([&descriptor, &row, number](const Record& one) {
                return descriptor.sameRow(one, row) &&
                       (descriptor.numberOf == nullptr || (one.*descriptor.numberOf)() == number);
            });
        }
        return table.find([&descriptor, key, number](const Record& record) {
            return (record.*descriptor.keyOf)() == key &&
                   (descriptor.numberOf == nullptr || (record.*descriptor.numberOf)() == number);
        });
    }
}

template <class Record, class Container>
class Loader final : public TableLoader {
public:
    explicit Loader(const RecordTable<Record, Container>& descriptor)
        : TableLoader(descriptor.names, descriptor.rules), descriptor(descriptor) {}

    bool loadRow(TableLoad& load, const JsonRow& json) const override {
        const RowMembers row(json, load.memberNames);
        // A full load files every row as a new record, so the check writes it as it goes; a refresh
        // checks first, as the row may rewrite a live record instead.
        std::unique_ptr<Record, ReleaseRecord> built(load.update ? nullptr : newRecord());
        const RowCheck checked = checkRow(descriptor, row, built.get());
        if (checked != RowCheck::Passed) return checked == RowCheck::Skipped;
        const std::int32_t key = keyOfRow(descriptor, row);
        const int number = descriptor.setNumber != nullptr ? load.counter.next(key) : 0;
        Container* const chosen = containerOf(descriptor, load.manager, load.table, key, json);
        if (chosen == nullptr) return true;
        Container& table = *chosen;
        if (load.update && find(descriptor, load.manager, load.table, table, key, number, json) != nullptr) {
            stage(load, json, key, number, true);
            return true;
        }
        if (!built) {
            built.reset(newRecord());
            write(descriptor.columns, row, *built);
        }
        Record* const record = built.release();
        if (descriptor.setNumber != nullptr) (record->*descriptor.setNumber)(number);
        if (descriptor.finish != nullptr) descriptor.finish(*record);
        if (descriptor.fresh != nullptr) descriptor.fresh(*record);
        if (load.update) {
            // A later row of the refresh may find this record and rewrite it.
            if constexpr (RecordTable<Record, Container>::kMapped) {
                table.adopt(key, record);
            } else {
                table.adopt(record);
            }
        } else {
            buildAside(load, table, key, record);
        }
        if (load.update && descriptor.playerCopies != nullptr) {
            stage(load, json, key, number, false);
        } else if (descriptor.afterRow != nullptr) {
            load.batch.stage(descriptor.afterRow, load.manager, key);
        }
        return true;
    }

    void endTable(TableLoad& load) const override { fileBuiltAside(load); }

    void empty(GameManager& manager, std::string_view name) const override {
        if (descriptor.emptyTable != nullptr) {
            descriptor.emptyTable(manager, name);
        } else {
            descriptor.table(manager, name, 0).clearOnLoadingThread();
        }
    }

    std::vector<ColumnInfo> columns() const override {
        std::vector<ColumnInfo> info;
        describeColumns(descriptor.columns, info);
        return info;
    }

private:
    // A full load's rows are filed together when the table ends, or when a row picks another
    // container, so each container keeps the rows' order. Nothing in a full load looks up the
    // records of the table it is loading.
    static void buildAside(TableLoad& load, Container& table, std::int32_t key, Record* record) {
        if (load.builtInto != &table) {
            fileBuiltAside(load);
            load.builtInto = &table;
        }
        load.builtAside.emplace_back(key, record);
    }

    static void fileBuiltAside(TableLoad& load) {
        if (!load.builtAside.empty()) static_cast<Container*>(load.builtInto)->adoptAll(load.builtAside);
        load.builtAside.clear();
        load.builtInto = nullptr;
    }

    // A new record with what an absent optional column leaves at its default set back.
    Record* newRecord() const {
        auto* record = new Record();
        if (descriptor.prepare != nullptr) descriptor.prepare(*record);
        return record;
    }

    // A record built for a row that is then rejected or filed nowhere.
    struct ReleaseRecord {
        void operator()(Record* record) const { static_cast<platform::Ref*>(record)->release(); }
    };

    void writeRecord(const JsonRow& row, Record& record) const {
        if (descriptor.prepare != nullptr) descriptor.prepare(record);
        write(descriptor.columns, row, record);
        if (descriptor.finish != nullptr) descriptor.finish(record);
    }

    // Main thread, later: the record is looked up again, as the table may have been emptied since.
    void stage(TableLoad& load, const JsonRow& row, std::int32_t key, int number, bool rewrite) const {
        GameManager* manager = &load.manager;
        load.batch.stage(row, [this, manager, table = std::string(load.table), key, number, rewrite,
                               update = load.update](const JsonRow& staged) {
            if (rewrite) {
                Container* container = containerOf(descriptor, *manager, table, key, staged);
                Record* record = container != nullptr
                                     ? find(descriptor, *manager, table, *container, key, number, staged)
                                     : nullptr;
                if (record != nullptr) {
                    writeRecord(staged, *record);
                    // The rewrite may have moved the record to another key of an index on the list.
                    if constexpr (!RecordTable<Record, Container>::kMapped) container->noteRewrite();
                }
            }
            if (update && descriptor.playerCopies != nullptr) {
                for (Record* copy : descriptor.playerCopies(*manager, key)) {
                    if (descriptor.copyOfRow == nullptr || descriptor.copyOfRow(*copy, staged))
                        writeRecord(staged, *copy);
                }
            }
            if (descriptor.afterRow != nullptr) descriptor.afterRow(*manager, key);
        });
    }

    const RecordTable<Record, Container> descriptor;
};

}  // namespace record_table_detail

template <class Record, class Container>
void registerTable(TableRegistry& registry, const RecordTable<Record, Container>& descriptor) {
    registry.add(std::make_unique<record_table_detail::Loader<Record, Container>>(descriptor));
}
