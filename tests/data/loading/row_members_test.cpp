#include "data/loading/row_members.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/column.h"
#include "data/loading/refresh_batch.h"
#include "data/pipeline/table_file.h"
#include "platform/runtime/main_thread_queue.h"

namespace {

JsonDocument parsed(const char* json) {
    JsonDocument document;
    document.Parse(json);
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// RapidJSON's own search: the first member of that name.
const JsonRow* firstMember(const JsonRow& row, const std::string& key) {
    if (!row.IsObject()) return nullptr;
    const auto found = row.FindMember(JsonRow(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    return found == row.MemberEnd() ? nullptr : &found->value;
}

// Every lookup order a loader may use finds what RapidJSON finds: in row order, backwards, the same
// key twice, keys the row lacks, and names repeated in the row.
TEST(RowMembersTest, FindsWhatRapidJsonFinds) {
    const struct {
        const char* row;
        std::vector<std::string> keys;
    } cases[] = {
        {R"({"a": 1, "b": 2, "c": 3})", {"a", "b", "c", "a", "c", "b", "b", "x", "c"}},
        {R"({"a": 1, "b": 2, "c": 3})", {"c", "b", "a", "ab", ""}},
        {R"({"a": 1, "b": 2, "a": 3, "b": 4})", {"a", "b", "a", "b", "b", "a"}},
        {R"({"b": 1, "a": 2, "b": 3})", {"a", "b", "a", "b"}},
        {R"({"x\u0000y": 1, "x": 2})", {"x", std::string("x\0y", 3), "x"}},
        {R"({})", {"a", ""}},
        {R"([1, 2])", {"a"}},
        {R"(7)", {"a"}},
    };
    for (const auto& c : cases) {
        const JsonDocument row = parsed(c.row);
        MemberNames names;
        const RowMembers members(row, names.distinct(row));
        const RowMembers plain(row);
        for (const std::string& key : c.keys) {
            EXPECT_EQ(members.find(key), firstMember(row, key)) << c.row << " key " << key;
            EXPECT_EQ(plain.find(key), firstMember(row, key)) << c.row << " key " << key;
        }
    }
}

// The answer for a row is kept while the rows keep their names, and found anew when they change.
TEST(MemberNamesTest, TellsRowsWithRepeatedNames) {
    const struct {
        const char* row;
        bool distinct;
    } rows[] = {
        {R"({"a": 1, "b": 2})", true},
        {R"({"a": 3, "b": 4})", true},
        {R"({"a": 1, "a": 2})", false},
        {R"({"a": 5, "a": 6})", false},
        {R"({"a": 1, "b": 2, "c": 3})", true},
        {R"({"c": 1, "b": 2, "c": 3})", false},
        {R"({"b": 1, "a": 2})", true},
        {R"({})", true},
        {R"([1, 1])", false},
        {R"({"ab": 1, "a": 2, "b": 3})", true},
    };
    MemberNames names;
    // Each row lives only for its own lookups, as a row outlives no document.
    for (const auto& r : rows) EXPECT_EQ(names.distinct(parsed(r.row)), r.distinct) << r.row;
}

// A pass finds each column where the row before had it while the rows keep their names, and
// searches again when the names change, the columns asked for change, or another row's names were
// taken in between (a nested read): every answer is RapidJSON's.
TEST(MemberNamesTest, APassFindsColumnsWhereTheRowBeforeHadThem) {
    static const char kA[] = "a";
    static const char kB[] = "b";
    static const char kFamily[] = "m%d";
    struct Ask {
        const char* name;
        int number;  // RowMembers::kSingle for a single column
    };
    const std::vector<Ask> inOrder = {{kA, RowMembers::kSingle}, {kFamily, 1}, {kFamily, 2}, {kB, RowMembers::kSingle}};
    const std::vector<Ask> otherOrder = {{kB, RowMembers::kSingle}, {kFamily, 2}, {kA, RowMembers::kSingle}};
    const struct {
        const char* row;
        std::vector<Ask> asks;
        bool nestedRead;  // another row's names are taken after this row's first ask
    } rows[] = {
        {R"({"a": 1, "m1": 2, "m2": 3, "b": 4})", inOrder, false},
        {R"({"a": 5, "m1": 6, "m2": 7, "b": 8})", inOrder, false},
        {R"({"a": 5, "m1": 6, "m2": 7, "b": 8})", otherOrder, false},
        {R"({"b": 9, "m2": 10, "a": 11, "m1": 12})", inOrder, false},
        {R"({"b": 9, "m2": 10, "a": 11, "m1": 12})", inOrder, true},
        {R"({"a": 13, "m1": 14, "b": 15})", inOrder, false},
        {R"({"a": 16, "a": 17, "m1": 18, "b": 19})", inOrder, false},
        {R"({"a": 20, "a": 21, "m1": 22, "b": 23})", inOrder, false},
        {R"({"a": 24, "m1": 25, "m2": 26, "b": 27})", inOrder, false},
    };
    MemberNames names;
    std::vector<JsonDocument> kept;  // the rows of one table outlive its pass
    for (const auto& r : rows) kept.push_back(parsed(r.row));
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const JsonRow& row = kept[n];
        const RowMembers members(row, names);
        bool first = true;
        for (const Ask& ask : rows[n].asks) {
            column_detail::MemberKey key(ask.name, ask.number);
            const std::string expected = ask.number == RowMembers::kSingle ? ask.name : std::string(key());
            const auto keyOf = [&] { return std::string_view(expected); };
            EXPECT_EQ(members.findMember(ask.name, ask.number, keyOf), firstMember(row, expected))
                << rows[n].row << " key " << expected;
            if (first && rows[n].nestedRead) names.distinct(parsed(R"({"m1": 0, "a": 1})"));
            first = false;
        }
    }
}

// A family names its members as snprintf would with the pattern.
TEST(ColumnFamilyTest, MemberNamesAreThePatternsPrintedWithTheNumber) {
    const std::string longPrefix(60, 'p');
    const std::string longPattern = longPrefix + "%d_tail";
    const struct {
        std::string pattern;
        int number;
    } cases[] = {
        {"sv%d", 1},
        {"sv%d", 10},
        {"reward%d_type", 3},
        {"%d", -42},
        {"lap_reward_type2_%d", 2147483647},
        {"%%d%d", 5},
        {"no_number", 4},
        {longPattern, 12345},
    };
    for (const auto& c : cases) {
        char expected[64];
        std::snprintf(expected, sizeof expected, c.pattern.c_str(), c.number);
        char key[64];
        EXPECT_EQ(column_detail::memberName(key, c.pattern.c_str(), c.number), std::string(expected))
            << c.pattern;
    }
}

// A refresh applies its rows on the main thread after the table's text, in which the rows were
// parsed, is gone: the staged copy owns its texts.
TEST(RefreshBatchTest, StagedRowsOutliveTheTextTheyWereParsedIn) {
    RefreshBatch batch;
    std::vector<std::string> seen;
    {
        std::string text =
            R"([{"name": "a text longer than any inline one", "list": ["one", "two"], "n": 3}])";
        JsonDocument document;
        ASSERT_TRUE(TableFile::parseInPlace(text, document));
        batch.stage(document[0], [&seen](const JsonRow& row) {
            seen.emplace_back(row["name"].GetString());
            for (const JsonRow& item : row["list"].GetArray()) seen.emplace_back(item.GetString());
            seen.push_back(std::to_string(row["n"].GetInt()));
        });
        text.assign(text.size(), 'x');
    }
    batch.post();
    platform::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"a text longer than any inline one", "one", "two", "3"}));
}

// Steps that need only a row's key keep no copy of it, and run in the order staged among the rows'.
TEST(RefreshBatchTest, KeyStepsRunInTheirPlaceAmongTheStagedRows) {
    static std::vector<std::string>* seen = nullptr;
    std::vector<std::string> order;
    seen = &order;
    RefreshBatch batch;
    const JsonDocument rows = parsed(R"([{"n": 1}, {"n": 3}])");
    const auto rowStep = [](const JsonRow& row) { seen->push_back("row " + std::to_string(row["n"].GetInt())); };
    const RefreshBatch::KeyStep keyStep = [](GameManager&, std::int32_t key) {
        seen->push_back("key " + std::to_string(key));
    };
    batch.stage(rows[0], rowStep);
    batch.stage(keyStep, GameManager::getInstance(), 2);
    batch.stage(rows[1], rowStep);
    batch.stage(keyStep, GameManager::getInstance(), 4);
    EXPECT_FALSE(batch.empty());
    batch.post();
    EXPECT_TRUE(batch.empty());
    platform::MainThreadQueue::getInstance().drain();
    seen = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"row 1", "key 2", "row 3", "key 4"}));
}

}  // namespace
