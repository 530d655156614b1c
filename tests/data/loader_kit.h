#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/table_registry.h"
#include "data/row_json.h"
#include "platform/runtime/main_thread_queue.h"

// The checks every table loader owes, driven by its registered columns and one full example row:
//
//   loader_kit::checkTable<InfoEquip>({"equipment", equipRow(1001),
//       [](GameManager& m) { return m.equipment().GetEquip(1001); },
//       [](const InfoEquip& r) { EXPECT_EQ(r.getIndex(), 1001); ... }});
//
// The row must file a record that shows every column; a refresh of it must keep the record and
// show the same values; each column that must be present fails the row with the row reader's
// exact text when it is missing, null (unless nullable) or of another kind, filing nothing; an
// optional column that is missing, null or of another kind leaves the row accepted.
//
// Each column's rule is the one the test states from the table's description, never the loader's
// own: a case names the columns that are not plain required, and every column it leaves out must
// hold a value. A named column the loader does not read fails the case.
namespace loader_kit {

constexpr int kVersion = 9300;

// The stated rules of the columns that are not plain required, a family given once by its
// member pattern ("reward%d_cnt", 1, 3).
class Rules {
public:
    Rules& nullable(const std::vector<std::string>& columns) { return add(ColumnRule::Nullable, columns); }
    Rules& nullable(const std::string& pattern, int first, int last) {
        return add(ColumnRule::Nullable, members(pattern, first, last));
    }
    Rules& optional(const std::vector<std::string>& columns) { return add(ColumnRule::Optional, columns); }
    Rules& ifPresent(const std::vector<std::string>& columns) { return add(ColumnRule::IfPresent, columns); }

    const std::vector<std::pair<std::string, ColumnRule>>& stated() const { return entries; }
    ColumnRule of(const std::string& column) const {
        for (const auto& [name, rule] : entries) {
            if (name == column) return rule;
        }
        return ColumnRule::Required;
    }

private:
    static std::vector<std::string> members(const std::string& pattern, int first, int last) {
        std::vector<std::string> names;
        const std::size_t at = pattern.find("%d");
        for (int number = first; number <= last; ++number)
            names.push_back(pattern.substr(0, at) + std::to_string(number) + pattern.substr(at + 2));
        return names;
    }
    Rules& add(ColumnRule rule, const std::vector<std::string>& columns) {
        for (const std::string& column : columns) entries.emplace_back(column, rule);
        return *this;
    }

    std::vector<std::pair<std::string, ColumnRule>> entries;
};

template <class Record>
struct TableCase {
    std::string table;
    loader_test::Columns row;  // every column of the table with a value of its kind
    // The record the row files, or null.
    std::function<Record*(GameManager&)> find;
    // Checks the record against the example row.
    std::function<void(const Record&)> expect;
    // What the table's description says of the columns that are not plain required.
    Rules rules = {};
};

// A JSON value of another kind than the one the reader of that name accepts.
inline std::string wrongValue(std::string_view wrongType) {
    if (wrongType == "Not Int" || wrongType == "Not Long" || wrongType == "Not Int64") return "1.5";
    if (wrongType == "Not Uint") return "-1";
    if (wrongType == "Not String" || wrongType == "Not Bool") return "7";
    return "\"text\"";
}

inline std::string without(loader_test::Columns row, const std::string& column) {
    std::erase_if(row, [&](const auto& entry) { return entry.first == column; });
    return loader_test::rowJson(std::move(row), {});
}

inline void drain() { platform::MainThreadQueue::getInstance().drain(); }

// Empties every table, with the releases the main thread owes.
inline void reset() {
    drain();
    GameManager::InitAllData();
    drain();
}

// One row of JSON text through the table's loader, as row 1 of its file.
inline bool loadRow(const std::string& table, bool update, const std::string& json) {
    JsonDocument row;
    row.Parse(json.c_str());
    EXPECT_FALSE(row.HasParseError()) << json;
    GameManager::getInstance().setLoadRowNumber(1);
    return GameManager::getInstance().LoadTableRow(table, update, row);
}

// A full row of a table with some of its columns left out, and the column whose absence the
// rejection must name: the first of them in the table's reading order.
struct FirstFault {
    std::string table;
    loader_test::Columns row;
    std::vector<std::string> missing;
    std::string named;
};

// Each row is rejected naming its first missing column in reading order, filing nothing.
inline void expectFirstFaultNamed(const std::vector<FirstFault>& cases) {
    GameManager& manager = GameManager::getInstance();
    for (const FirstFault& c : cases) {
        SCOPED_TRACE(c.table);
        reset();
        manager.setTableVersion(kVersion);
        loader_test::Columns row = c.row;
        for (const std::string& column : c.missing)
            std::erase_if(row, [&column](const auto& entry) { return entry.first == column; });
        EXPECT_FALSE(loadRow(c.table, false, loader_test::rowJson(row, {})));
        EXPECT_EQ(manager.getLoadErrorMessage(), "[" + c.named + "] is Not Found, version " + std::to_string(kVersion));
    }
    reset();
}

// A whole pass of `table` over a JSON array of rows, a full load or a refresh, with the pipeline's
// emptying first; the rewrites have reached the records when it returns.
inline bool loadPass(const std::string& table, bool full, const std::string& rows) {
    JsonDocument document;
    document.Parse(rows.c_str());
    EXPECT_FALSE(document.HasParseError()) << rows;
    GameManager& manager = GameManager::getInstance();
    const bool wasFull = manager.IsFullLoad();
    manager.SetFullLoad(full);
    const bool accepted = manager.LoadTableRows(table, document);
    manager.SetFullLoad(wasFull);
    manager.SetChangeData(table, false);
    drain();
    return accepted;
}

template <class Record>
class Kit {
public:
    explicit Kit(const TableCase<Record>& c) : c(c) {}

    void run() {
        const TableLoader* loader = manager.tableRegistry().find(c.table);
        ASSERT_NE(loader, nullptr) << c.table;
        manager.setTableVersion(kVersion);
        reset();
        Record* const none = c.find(manager);

        ASSERT_TRUE(load(false, loader_test::rowJson(c.row, {}))) << manager.getLoadErrorMessage();
        Record* record = c.find(manager);
        ASSERT_NE(record, none) << "the row filed no record";
        c.expect(*record);
        if (loader->rules().update == UpdateFlag::Given) {
            SCOPED_TRACE("refresh");
            ASSERT_TRUE(load(true, loader_test::rowJson(c.row, {})));
            drain();
            EXPECT_EQ(c.find(manager), record) << "a refresh must rewrite the record in place";
            c.expect(*record);
        }

        const std::vector<ColumnInfo> columns = loader->columns();
        for (const auto& [name, stated] : c.rules.stated()) {
            const bool read = std::any_of(columns.begin(), columns.end(),
                                          [&name](const ColumnInfo& column) { return column.name == name; });
            EXPECT_TRUE(read) << "the loader reads no column " << name;
        }
        for (const ColumnInfo& column : columns) {
            SCOPED_TRACE(column.name);
            const ColumnRule rule = c.rules.of(column.name);
            // A family that ends early, or a column read only with another, may be missing
            // whatever its rule.
            const bool mustBePresent = rule != ColumnRule::IfPresent &&
                                       (column.mustBePresent || column.rule == ColumnRule::IfPresent);
            if (rule == ColumnRule::Optional) {
                for (const std::string& json :
                     {without(c.row, column.name), loader_test::rowJson(c.row, {{column.name, "null"}}),
                      loader_test::rowJson(c.row, {{column.name, wrongValue(column.wrongType)}})}) {
                    reset();
                    EXPECT_TRUE(load(false, json)) << json;
                }
                continue;
            }
            if (mustBePresent) {
                rejects(without(c.row, column.name), "[" + column.name + "] is Not Found", none);
            } else if (rule == ColumnRule::IfPresent) {
                reset();
                EXPECT_TRUE(load(false, without(c.row, column.name)));
            }
            if (rule == ColumnRule::Required || rule == ColumnRule::IfPresent) {
                rejects(loader_test::rowJson(c.row, {{column.name, "null"}}),
                        "[1][" + column.name + "] is Null", none);
            } else {
                reset();
                EXPECT_TRUE(load(false, loader_test::rowJson(c.row, {{column.name, "null"}})));
            }
            rejects(loader_test::rowJson(c.row, {{column.name, wrongValue(column.wrongType)}}),
                    "[1][" + column.name + "] is " + std::string(column.wrongType), none);
        }
        reset();
    }

private:
    bool load(bool update, const std::string& json) { return loadRow(c.table, update, json); }

    void rejects(const std::string& json, const std::string& message, Record* none) {
        reset();
        EXPECT_FALSE(load(false, json)) << json;
        EXPECT_EQ(manager.getLoadErrorMessage(), message + ", version " + std::to_string(kVersion)) << json;
        EXPECT_EQ(c.find(manager), none) << "a rejected row filed a record: " << json;
    }

    const TableCase<Record>& c;
    GameManager& manager = GameManager::getInstance();
};

template <class Record>
void checkTable(const TableCase<Record>& c) {
    Kit<Record>(c).run();
}

// The fixture of a table's own tests: emptied tables, and one-row loads whose refresh rewrites have
// reached the records when they return.
class TableTest : public ::testing::Test {
protected:
    explicit TableTest(std::string table) : table(std::move(table)) {}

    void SetUp() override {
        reset();
        manager.setTableVersion(kVersion);
    }
    void TearDown() override { reset(); }

    bool load(bool update, const std::string& json) {
        const bool accepted = loadRow(table, update, json);
        drain();
        return accepted;
    }

    // A whole pass of `table` over a JSON array of rows, a full load or a refresh, with the
    // pipeline's emptying first; the rewrites have reached the records when it returns.
    bool loadPass(const std::string& name, bool full, const std::string& rows) {
        return loader_kit::loadPass(name, full, rows);
    }
    // The fixture's own table as one file of a full load or a refresh.
    bool pass(bool full, const std::string& json) { return loadPass(table, full, json); }

    struct Rejection {
        std::string json;
        std::string message;
    };
    // Each row is rejected with its message.
    void expectRejected(const std::vector<Rejection>& rows) {
        for (const Rejection& row : rows) {
            SCOPED_TRACE(row.json);
            EXPECT_FALSE(load(false, row.json));
            EXPECT_EQ(manager.getLoadErrorMessage(), row.message);
        }
    }

    GameManager& manager = GameManager::getInstance();
    const std::string table;
};

}  // namespace loader_kit
