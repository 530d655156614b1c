#include "data/loading/record_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/tables/counted_record.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/zub_aes256.h"

namespace {

// The containers of the test tables; the descriptors reach them as game tables reach their family.
RecordList<CountedRecord> plainList;
RecordList<CountedRecord> otherList;
RecordMap<CountedRecord> keyedMap;

const std::vector<Column<CountedRecord>> kCountedColumns{
    requiredColumn<&CountedRecord::key>("key"),
    requiredColumn<&CountedRecord::name>("name"),
};

RecordList<CountedRecord>& plainTable(GameManager&, std::string_view, std::int32_t) { return plainList; }

const RecordTable<CountedRecord> kPlain{
    .names = {"test_plain"},
    .columns = kCountedColumns,
    .table = plainTable,
    .keyColumn = "key",
    .keyOf = &CountedRecord::getKey,
};

const RecordTable<CountedRecord> kCounter{
    .names = {"test_counter"},
    .columns = kCountedColumns,
    .table = plainTable,
    .keyColumn = "key",
    .keyOf = &CountedRecord::getKey,
    .setNumber = &CountedRecord::setNumber,
    .numberOf = &CountedRecord::getNumber,
};

const RecordTable<CountedRecord, RecordMap<CountedRecord>> kMapped{
    .names = {"test_map"},
    .columns = kCountedColumns,
    .table = [](GameManager&, std::string_view, std::int32_t) -> RecordMap<CountedRecord>& {
        return keyedMap;
    },
    .keyColumn = "key",
};

// Rows of "test_by_b", and keys above 999 of either name, go to the other list.
const RecordTable<CountedRecord> kByTable{
    .names = {"test_by_a", "test_by_b"},
    .columns = kCountedColumns,
    .table = [](GameManager&, std::string_view name, std::int32_t key) -> RecordList<CountedRecord>& {
        return name == "test_by_b" || key > 999 ? otherList : plainList;
    },
    .keyColumn = "key",
    .keyOf = &CountedRecord::getKey,
};

const RecordTable<CountedRecord> kRebuilt{
    .names = {"test_rebuilt"},
    .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
    .columns = kCountedColumns,
    .table = plainTable,
    .keyColumn = "key",
    .keyOf = &CountedRecord::getKey,
};

// What the pipeline did before: the flag is ignored and nothing empties the table.
const RecordTable<CountedRecord> kAppended{
    .names = {"test_appended"},
    .rules = {.update = UpdateFlag::Ignored},
    .columns = kCountedColumns,
    .table = plainTable,
    .keyColumn = "key",
    .keyOf = &CountedRecord::getKey,
};

// A parent per key gathering one step per row.
class Group : public platform::Ref {
public:
    int getKey() const { return key; }
    int key = 0;
    std::string title;
    std::vector<std::string> steps;
};

struct Step {
    std::string name;
};

RecordList<Group> groups;

const GatheredTable<Group, Step> kGathered{
    .names = {"test_gathered"},
    .rules = {.update = UpdateFlag::Ignored},
    .parentColumns = {requiredColumn<&Group::key>("key"), requiredColumn<&Group::title>("title")},
    .childColumns = {requiredColumn<&Step::name>("name")},
    .table = [](GameManager&, std::string_view) -> RecordList<Group>& { return groups; },
    .keyColumn = "key",
    .keyOf = &Group::getKey,
    .add = [](Group& group, Step step) { group.steps.push_back(step.name); },
    .clearChildren = [](Group& group) { group.steps.clear(); },
};

// A town of NPCs: the children are records, of a class the row's type chooses.
class Npc : public CountedRecord {};
class ShopNpc : public Npc {};

class Town : public platform::Ref {
public:
    ~Town() override { clear(); }
    int getKey() const { return key; }
    void clear() {
        for (Npc* npc : npcs) npc->release();
        npcs.clear();
    }
    int key = 0;
    std::vector<Npc*> npcs;
};

RecordMap<Town> towns;

const GatheredTable<Town, Npc, RecordMap<Town>> kTowns{
    .names = {"test_towns"},
    .parentColumns = {requiredColumn<&Town::key>("town")},
    .childColumns = {requiredColumn<&Npc::name>("name")},
    .table = [](GameManager&, std::string_view) -> RecordMap<Town>& { return towns; },
    .keyColumn = "town",
    .add = [](Town& town, Npc* npc) { town.npcs.push_back(npc); },
    .clearChildren = [](Town& town) { town.clear(); },
    .makeChild = [](const JsonRow& row) -> Npc* {
        const JsonRow* type = findColumn(row, "type");
        return type != nullptr && type->IsInt() && type->GetInt() == 2 ? new ShopNpc() : new Npc();
    },
};

// A town whose NPCs carry the player's state: a refresh rewrites the NPC of the row's number in
// place, and every row writes the town's title.
class KeptTown : public Town {
public:
    std::string title;
    int rows = 0;
};

RecordMap<KeptTown> keptTowns;

const GatheredTable<KeptTown, Npc, RecordMap<KeptTown>> kKeptTowns{
    .names = {"test_kept_towns"},
    .parentColumns = {requiredColumn<&KeptTown::key>("town"), requiredColumn<&KeptTown::title>("title")},
    .childColumns = {requiredColumn<&Npc::number>("number"), requiredColumn<&Npc::name>("name")},
    .table = [](GameManager&, std::string_view) -> RecordMap<KeptTown>& { return keptTowns; },
    .keyColumn = "town",
    .add = [](KeptTown& town, Npc* npc) { town.npcs.push_back(npc); },
    .clearChildren = [](KeptTown& town) { town.clear(); },
    .findChild = [](const KeptTown& town, const JsonRow& row) -> Npc* {
        const int number = record_table_detail::intColumn(row, "number");
        for (Npc* npc : town.npcs) {
            if (npc->number == number) return npc;
        }
        return nullptr;
    },
    .parentFromEveryRow = true,
    .finishParent = [](KeptTown& town) { ++town.rows; },
};

// A record whose columns take every rule, so that rows of one set of names split their values
// between the read of a value of its kind where the row before had it and the rules' read.
class Mixed : public platform::Ref {
public:
    int getKey() const { return key; }
    void setFixed(int n, int value) { fixed[static_cast<std::size_t>(n - 1)] = value; }
    void setUntil(int n, int value) { until[static_cast<std::size_t>(n - 1)] = value; }
    void setLead(int n, int value) { lead[static_cast<std::size_t>(n - 1)] = value; }
    void setLed(int n, int value) { led[static_cast<std::size_t>(n - 1)] = value; }
    void setWhole(int n, int value) { whole[static_cast<std::size_t>(n - 1)] = value; }
    int key = 0;
    int optional = -1;
    std::string text = "unset";
    std::array<int, 3> fixed{-1, -1, -1};
    std::array<int, 3> until{-1, -1, -1};
    std::array<int, 3> lead{-1, -1, -1};
    std::array<int, 3> led{-1, -1, -1};
    std::array<int, 3> whole{-1, -1, -1};
};

RecordList<Mixed> mixedList;

// The led pair read slot by slot, with a whole led family read after the first slot, when the row
// has counted one member of the lead.
std::vector<Column<Mixed>> ledColumns() {
    std::vector<Column<Mixed>> columns = interleaved<Mixed>(
        {columnFamilyLedBy<&Mixed::setLead>("t%d", "t%d", 1, 3), columnFamilyLedBy<&Mixed::setLed>("v%d", "t%d", 1, 3)});
    columns.insert(columns.begin() + 2, columnFamilyLedBy<&Mixed::setWhole>("w%d", "t%d", 1, 3));
    return columns;
}

const RecordTable<Mixed> kMixed{
    .names = {"test_mixed"},
    .columns = columnsInOrder<Mixed>(
        {{requiredColumn<&Mixed::key>("key"), optionalColumn<&Mixed::optional>("optional"),
          nullableColumn<&Mixed::text>("text"), columnFamily<&Mixed::setFixed>("f%d", 1, 3, ColumnRule::Nullable),
          columnFamily<&Mixed::setUntil>("u%d", 1, 3, ColumnRule::Required, FamilyEnd::UntilMissing),
          checkedColumn<Mixed>("hidden", ColumnRule::Nullable)},
         ledColumns()}),
    .table = [](GameManager&, std::string_view, std::int32_t) -> RecordList<Mixed>& { return mixedList; },
    .keyColumn = "key",
    .keyOf = &Mixed::getKey,
};

class RecordTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue().clear();
        manager.setTableVersion(12);
        savedFullLoad = manager.IsFullLoad();
        for (const char* name : {"test_plain", "test_counter", "test_map", "test_by_a", "test_rebuilt",
                                 "test_appended", "test_gathered", "test_towns", "test_kept_towns", "test_mixed"}) {
            ASSERT_EQ(registry().find(name), nullptr) << name;
        }
        registerTable(registry(), kPlain);
        registerTable(registry(), kCounter);
        registerTable(registry(), kMapped);
        registerTable(registry(), kByTable);
        registerTable(registry(), kRebuilt);
        registerTable(registry(), kAppended);
        registerTable(registry(), kGathered);
        registerTable(registry(), kTowns);
        registerTable(registry(), kKeptTowns);
        registerTable(registry(), kMixed);
    }
    void TearDown() override {
        // Staged rewrites call into their loader.
        queue().drain();
        for (const char* name : {"test_plain", "test_counter", "test_map", "test_by_a", "test_rebuilt",
                                 "test_appended", "test_gathered", "test_towns", "test_kept_towns", "test_mixed"}) {
            registry().remove(name);
        }
        manager.SetFullLoad(savedFullLoad);
        plainList.clear();
        otherList.clear();
        keyedMap.clear();
        groups.clear();
        towns.clear();
        keptTowns.clear();
        mixedList.clear();
        queue().drain();
        EXPECT_EQ(CountedRecord::liveCount.load(), 0);
    }

    static platform::MainThreadQueue& queue() { return platform::MainThreadQueue::getInstance(); }
    TableRegistry& registry() { return manager.tableRegistry(); }

    bool row(const char* table, bool update, const std::string& json) {
        JsonDocument document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        manager.setLoadRowNumber(1);
        return manager.LoadTableRow(table, update, document);
    }

    // A whole table file as one pass of the given kind.
    bool pass(const char* table, bool full, const std::string& json) {
        JsonDocument document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        manager.SetFullLoad(full);
        return manager.LoadTableRows(table, document);
    }

    template <class Table>
    static std::vector<std::string> names(const Table& table) {
        std::vector<std::string> all;
        for (const CountedRecord* record : table.records()) all.push_back(record->name);
        return all;
    }

    GameManager& manager = GameManager::getInstance();
    bool savedFullLoad = false;
};

TEST_F(RecordTableTest, RefreshRewritesTheFirstRecordOfTheKeyOnTheMainThread) {
    ASSERT_TRUE(row("test_plain", false, R"({"key": 1, "name": "a"})"));
    ASSERT_TRUE(row("test_plain", false, R"({"key": 1, "name": "b"})"));
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a", "b"}));
    CountedRecord* borrowed = plainList.find([](const CountedRecord& r) { return r.key == 1; });
    ASSERT_EQ(borrowed->getReferenceCount(), 1u);

    ASSERT_TRUE(row("test_plain", true, R"({"key": 1, "name": "c"})"));
    // Staged: the live record changes only when the main thread drains.
    EXPECT_EQ(borrowed->name, "a");
    queue().drain();
    EXPECT_EQ(borrowed->name, "c");
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"c", "b"}));

    // A key without a record is new, filed at once after the others.
    ASSERT_TRUE(row("test_plain", true, R"({"key": 2, "name": "d"})"));
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"c", "b", "d"}));
    EXPECT_EQ(queue().pendingCount(), 0u);
}

// Rows without a version leave the version's Not Found text; one written between them (a version of
// another kind) is replaced by it again at the next such row.
TEST_F(RecordTableTest, RowsWithoutAVersionLeaveTheirTextOverAnyWrittenBetween) {
    const struct {
        const char* rows;
        const char* message;
    } cases[] = {
        {R"([{"key": 1, "name": "a"}, {"key": 2, "name": "b"}])", "[table_version] is Not Found, version 12"},
        {R"([{"key": 1, "name": "a"}, {"key": 2, "name": "b", "table_version": 5}, {"key": 3, "name": "c"}])",
         "[table_version] is Not Found, version 12"},
        {R"([{"key": 1, "name": "a"}, {"key": 2, "name": "b", "table_version": 5}])",
         "[2][table_version] is Not String, version 12"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.rows);
        plainList.clear();
        ASSERT_TRUE(pass("test_plain", true, one.rows));
        EXPECT_EQ(manager.getLoadErrorMessage(), one.message);
    }
    // A pass starts afresh: the same text after another table's write is written again.
    ASSERT_FALSE(pass("test_plain", true, R"([{"key": 1}])"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[name] is Not Found, version 12");
    manager.setTableVersion(13);
    plainList.clear();
    ASSERT_TRUE(pass("test_plain", true, R"([{"key": 1, "name": "a"}])"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[table_version] is Not Found, version 13");
}

// Rows of the names of the row before read each value as a row read on its own does: a value of
// another kind, a null, a family's end and a lead's gap fall to the rules wherever they come in
// the row.
TEST_F(RecordTableTest, RowsOfOneShapeReadEveryRuleAsARowOnItsOwn) {
    const std::string rows[] = {
        R"({"key": 1, "optional": 5, "text": "a", "f1": 1, "f2": 2, "f3": 3, "u1": 1, "u2": 2, "u3": 3, "hidden": 0, "t1": 1, "v1": 11, "t2": 1, "v2": 12, "t3": 1, "v3": 13, "w1": 101, "w2": 102, "w3": 103})",
        R"({"key": 2, "optional": "x", "text": null, "f1": 1, "f2": null, "f3": 3, "u1": 1, "u2": 2, "u3": 3, "hidden": null, "t1": 1, "v1": 21, "t2": 1, "v2": 22, "t3": 1, "v3": 23, "w1": 201, "w2": 202, "w3": 203})",
        R"({"key": 3, "optional": null, "text": "c", "f1": null, "f2": 2, "f3": null, "u1": 4, "u2": 5, "u3": 6, "hidden": 1, "t1": 1, "v1": 31, "t2": 1, "v2": 32, "t3": 1, "v3": 33, "w1": 301, "w2": 302, "w3": 303})",
        R"({"key": 4, "optional": 7, "text": "d", "f1": 4, "f2": 5, "f3": 6, "u1": 7, "u2": 8, "hidden": 1, "t1": 1, "v1": 41, "t2": 1, "v2": 42, "w1": 401, "w2": 402, "w3": 403})",
        R"({"key": 5, "optional": 8, "text": "e", "f1": 7, "f2": 8, "f3": 9, "u1": 9, "u2": 10, "hidden": 2, "t1": 1, "v1": 51, "t2": 1, "v2": 52, "v3": 53, "w1": 501, "w2": 502})",
    };
    const auto values = [](const Mixed& one) {
        return std::to_string(one.key) + " " + std::to_string(one.optional) + " " + one.text + " " +
               std::to_string(one.fixed[0]) + std::to_string(one.fixed[1]) + std::to_string(one.fixed[2]) + " " +
               std::to_string(one.until[0]) + std::to_string(one.until[1]) + std::to_string(one.until[2]) + " " +
               std::to_string(one.led[0]) + std::to_string(one.led[1]) + std::to_string(one.led[2]) + " " +
               std::to_string(one.whole[0]) + "," + std::to_string(one.whole[1]) + "," + std::to_string(one.whole[2]);
    };
    std::vector<std::string> alone;
    for (const std::string& one : rows) {
        ASSERT_TRUE(row("test_mixed", false, one)) << one;
        alone.push_back(values(*mixedList.records().back()));
    }
    EXPECT_EQ(alone, (std::vector<std::string>{"1 5 a 123 123 111213 101,102,103", "2 -1  103 123 212223 201,202,203",
                                               "3 -1 c 020 456 313233 301,302,303", "4 7 d 456 78-1 4142-1 401,402,-1",
                                               "5 8 e 789 910-1 5152-1 501,502,-1"}));
    mixedList.clear();
    std::string file = "[";
    for (const std::string& one : rows) file += (file.size() > 1 ? "," : "") + one;
    ASSERT_TRUE(pass("test_mixed", true, file + "]"));
    std::vector<std::string> passed;
    for (const Mixed* one : mixedList.records()) passed.push_back(values(*one));
    EXPECT_EQ(passed, alone);

    // A required value of another kind after rows of the same names still rejects its row.
    mixedList.clear();
    ASSERT_FALSE(pass("test_mixed", true, "[" + rows[0] + "," +
                                              R"({"key": 9, "optional": 1, "text": "z", "f1": 1, "f2": 2, "f3": 3, "u1": "one", "u2": 2, "u3": 3, "hidden": 0})" +
                                              "]"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[2][u1] is Not Int, version 12");
    EXPECT_EQ(mixedList.size(), 1u);
}

TEST_F(RecordTableTest, RejectedRowChangesNothingAndStagesNothing) {
    ASSERT_TRUE(row("test_plain", false, R"({"key": 1, "name": "a"})"));
    EXPECT_FALSE(row("test_plain", true, R"({"key": 1, "name": null})"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][name] is Null, version 12");
    EXPECT_FALSE(row("test_plain", false, R"({"key": 2})"));
    EXPECT_EQ(queue().pendingCount(), 0u);
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a"}));
}

TEST_F(RecordTableTest, RefreshFindsTheRecordAgainWhenItIsApplied) {
    ASSERT_TRUE(row("test_plain", false, R"({"key": 1, "name": "a"})"));
    ASSERT_TRUE(row("test_plain", true, R"({"key": 1, "name": "b"})"));
    // A full load empties the table before the staged rewrite lands: it has nothing left to write.
    plainList.clear();
    queue().drain();
    EXPECT_TRUE(plainList.empty());
}

TEST_F(RecordTableTest, CounterNumbersTheRowsOfEachKey) {
    ASSERT_TRUE(pass("test_counter", true, R"([{"key": 7, "name": "a"}, {"key": 3, "name": "b"},
        {"key": 7, "name": "c"}, {"key": 7, "name": "d"}])"));
    std::vector<int> numbers;
    for (const CountedRecord* record : plainList.records()) numbers.push_back(record->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 3}));

    // A refresh matches the key and the number: the second row of key 7 rewrites "c".
    ASSERT_TRUE(pass("test_counter", false, R"([{"key": 3, "name": "b2"}, {"key": 7, "name": "a2"},
        {"key": 7, "name": "c2"}])"));
    queue().drain();
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a2", "b2", "c2", "d"}));
}

// The count of the key last seen is kept at hand: a first key of 0 starts at 1 like any other, and a
// key that comes back after others goes on from its own count.
TEST_F(RecordTableTest, CounterGoesOnFromEachKeysOwnCount) {
    ASSERT_TRUE(pass("test_counter", true, R"([{"key": 0, "name": "a"}, {"key": 0, "name": "b"},
        {"key": 5, "name": "c"}, {"key": 0, "name": "d"}, {"key": 5, "name": "e"}])"));
    std::vector<int> numbers;
    for (const CountedRecord* record : plainList.records()) numbers.push_back(record->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 3, 2}));
}

TEST_F(RecordTableTest, MapReplacesTheKeyInAFullLoadAndRewritesItInARefresh) {
    ASSERT_TRUE(row("test_map", false, R"({"key": 5, "name": "a"})"));
    CountedRecord* first = keyedMap.find(5);
    first->retain();
    ASSERT_TRUE(row("test_map", false, R"({"key": 5, "name": "b"})"));
    CountedRecord* second = keyedMap.find(5);
    EXPECT_NE(second, first);
    EXPECT_EQ(keyedMap.size(), 1u);
    // The replaced record is released on the main thread.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    queue().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();

    ASSERT_TRUE(row("test_map", true, R"({"key": 5, "name": "c"})"));
    queue().drain();
    EXPECT_EQ(keyedMap.find(5), second);
    EXPECT_EQ(second->name, "c");
}

// A full load files its rows once the table ends, each container's in the rows' order also while
// the rows switch between containers, and the rows before a rejected one with them; a key filed
// twice keeps its last row, the first released on the main thread.
TEST_F(RecordTableTest, AFullLoadFilesEachContainersRowsInOrderUpToARejectedRow) {
    EXPECT_FALSE(pass("test_by_a", true, R"([{"key": 1, "name": "a"}, {"key": 1000, "name": "x"},
        {"key": 2, "name": "b"}, {"key": 1001, "name": "y"}, {"key": 3}, {"key": 4, "name": "c"}])"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[name] is Not Found, version 12");
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(otherList), (std::vector<std::string>{"x", "y"}));

    ASSERT_TRUE(pass("test_map", true, R"([{"key": 5, "name": "a"}, {"key": 6, "name": "b"},
        {"key": 5, "name": "c"}])"));
    EXPECT_EQ(names(keyedMap), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(CountedRecord::liveCount.load(), 7);
    queue().drain();
    EXPECT_EQ(CountedRecord::liveCount.load(), 6);
}

// A table file read whole tells its dispatch which rows keep the names of the row before; the rows
// read the same as from their document alone, also where the names change and come back.
TEST_F(RecordTableTest, APreparedTableReadsItsRowsAsItsDocumentAlone) {
    const std::string rows = R"([{"key": 1, "name": "a"}, {"key": 2, "name": "b"}, {"name": "c", "key": 3},
        {"name": "d", "key": 4}, {"key": 5, "name": "e"}, {"key": 6, "name": "f", "name": "g"},
        {"key": 7, "name": "h", "name": "i"}, {"key": 8, "name": "j"}])";
    ASSERT_TRUE(pass("test_plain", true, rows));
    const std::vector<std::string> alone = names(plainList);
    EXPECT_EQ(alone, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "h", "j"}));
    plainList.clear();
    ASSERT_TRUE(manager.LoadTableText("test_plain", ZubAes256::Encrypt(rows)));
    EXPECT_EQ(names(plainList), alone);
    std::vector<int> keys;
    for (const CountedRecord* record : plainList.records()) keys.push_back(record->key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RecordTableTest, ByTableLoaderPicksTheContainerByNameOrKey) {
    ASSERT_TRUE(row("test_by_a", false, R"({"key": 1, "name": "a"})"));
    ASSERT_TRUE(row("test_by_a", false, R"({"key": 1000, "name": "summoned"})"));
    ASSERT_TRUE(row("test_by_b", false, R"({"key": 2, "name": "b"})"));
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a"}));
    EXPECT_EQ(names(otherList), (std::vector<std::string>{"summoned", "b"}));

    ASSERT_TRUE(row("test_by_b", true, R"({"key": 2, "name": "b2"})"));
    queue().drain();
    EXPECT_EQ(names(otherList), (std::vector<std::string>{"summoned", "b2"}));
}

TEST_F(RecordTableTest, FlagIgnoringTableEmptiedOnRefreshHoldsItsRowsOnce) {
    const std::string rows = R"([{"key": 1, "name": "a"}, {"key": 2, "name": "b"}])";
    ASSERT_TRUE(pass("test_rebuilt", true, rows));
    CountedRecord* borrowed = plainList.find([](const CountedRecord& r) { return r.key == 1; });
    ASSERT_TRUE(pass("test_rebuilt", false, rows));
    EXPECT_EQ(names(plainList), (std::vector<std::string>{"a", "b"}));
    // The emptied records stay readable until the main thread drains.
    EXPECT_EQ(borrowed->name, "a");
    EXPECT_EQ(CountedRecord::liveCount.load(), 4);
    queue().drain();
    EXPECT_EQ(CountedRecord::liveCount.load(), 2);

    // Without the emptying the refresh holds every row twice.
    plainList.clear();
    ASSERT_TRUE(pass("test_appended", true, rows));
    ASSERT_TRUE(pass("test_appended", false, rows));
    EXPECT_EQ(plainList.size(), 4u);
}

TEST_F(RecordTableTest, GatheredRowsFillOneParentAndARefreshReplacesItsChildren) {
    ASSERT_TRUE(pass("test_gathered", true, R"([{"key": 1, "title": "one", "name": "a"},
        {"key": 2, "title": "two", "name": "b"}, {"key": 1, "title": "ignored", "name": "c"}])"));
    ASSERT_EQ(groups.size(), 2u);
    Group* first = groups.find([](const Group& g) { return g.key == 1; });
    EXPECT_EQ(first->title, "one");
    EXPECT_EQ(first->steps, (std::vector<std::string>{"a", "c"}));

    ASSERT_TRUE(pass("test_gathered", false, R"([{"key": 1, "title": "uno", "name": "d"},
        {"key": 3, "title": "three", "name": "e"}, {"key": 1, "title": "x", "name": "f"}])"));
    // The new parent is filed at the end of the table; the filed one waits for the main thread.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(first->steps, (std::vector<std::string>{"a", "c"}));
    queue().drain();
    EXPECT_EQ(groups.find([](const Group& g) { return g.key == 1; }), first);
    EXPECT_EQ(first->title, "uno");
    EXPECT_EQ(first->steps, (std::vector<std::string>{"d", "f"}));
    EXPECT_EQ(groups.find([](const Group& g) { return g.key == 2; })->steps, (std::vector<std::string>{"b"}));
    EXPECT_EQ(groups.find([](const Group& g) { return g.key == 3; })->steps, (std::vector<std::string>{"e"}));
}

// A row rejected at its child's column adds no child to the parent built before it, and the rows
// after it are not read.
TEST_F(RecordTableTest, GatheredRowRejectedAtItsChildAddsNoChild) {
    EXPECT_FALSE(pass("test_gathered", true, R"([{"key": 1, "title": "one", "name": "a"},
        {"key": 1, "title": "one", "name": 7}, {"key": 1, "title": "one", "name": "b"}])"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[2][name] is Not String, version 12");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.find([](const Group& g) { return g.key == 1; })->steps, (std::vector<std::string>{"a"}));
}

TEST_F(RecordTableTest, ChildRecordsOfTheRowsClassFileInsideTheirParent) {
    ASSERT_TRUE(pass("test_towns", true, R"([{"town": 4, "name": "guard", "type": 1},
        {"town": 4, "name": "seller", "type": 2}])"));
    Town* town = towns.find(4);
    ASSERT_NE(town, nullptr);
    ASSERT_EQ(town->npcs.size(), 2u);
    EXPECT_EQ(dynamic_cast<ShopNpc*>(town->npcs[0]), nullptr);
    EXPECT_NE(dynamic_cast<ShopNpc*>(town->npcs[1]), nullptr);
    EXPECT_EQ(town->npcs[1]->name, "seller");
    EXPECT_EQ(town->npcs[1]->getReferenceCount(), 1u);

    ASSERT_TRUE(pass("test_towns", false, R"([{"town": 4, "name": "smith", "type": 2}])"));
    queue().drain();
    ASSERT_EQ(town->npcs.size(), 1u);
    EXPECT_EQ(town->npcs[0]->name, "smith");
    // The replaced NPCs are gone: the guard, the seller, and no more.
    EXPECT_EQ(CountedRecord::liveCount.load(), 1);
}

TEST_F(RecordTableTest, ChildrenTheRowFindsAreRewrittenInPlace) {
    ASSERT_TRUE(pass("test_kept_towns", true, R"([{"town": 4, "title": "a", "number": 1, "name": "guard"},
        {"town": 4, "title": "b", "number": 1, "name": "twin"}, {"town": 4, "title": "c", "number": 2, "name": "seller"}])"));
    KeptTown* town = keptTowns.find(4);
    ASSERT_NE(town, nullptr);
    // A full load adds a child per row, even for a number the town has.
    ASSERT_EQ(town->npcs.size(), 3u);
    EXPECT_EQ(town->title, "c");
    EXPECT_EQ(town->rows, 3);
    Npc* guard = town->npcs[0];

    // A refresh: a new town gets one child per number, a filed one keeps its children and adds
    // only what it lacks.
    ASSERT_TRUE(pass("test_kept_towns", false, R"([{"town": 4, "title": "d", "number": 1, "name": "captain"},
        {"town": 5, "title": "e", "number": 1, "name": "x"}, {"town": 5, "title": "f", "number": 1, "name": "y"},
        {"town": 4, "title": "g", "number": 3, "name": "smith"}])"));
    EXPECT_EQ(town->npcs[0], guard);
    EXPECT_EQ(guard->name, "guard");  // still waiting for the main thread
    queue().drain();
    ASSERT_EQ(town->npcs.size(), 4u);
    EXPECT_EQ(town->npcs[0], guard);
    EXPECT_EQ(guard->name, "captain");
    EXPECT_EQ(town->npcs[3]->name, "smith");
    EXPECT_EQ(town->title, "g");
    ASSERT_EQ(keptTowns.find(5)->npcs.size(), 1u);
    EXPECT_EQ(keptTowns.find(5)->npcs[0]->name, "y");
    EXPECT_EQ(keptTowns.find(5)->title, "f");
}

TEST_F(RecordTableTest, NameWithALoaderAlreadyIsRefused) {
    const RecordTable<CountedRecord> again{.names = {"test_other", "test_plain"},
                                           .columns = kCountedColumns,
                                           .table = plainTable,
                                           .keyOf = &CountedRecord::getKey};
    registerTable(registry(), again);
    EXPECT_EQ(registry().find("test_other"), nullptr);
}

}  // namespace
