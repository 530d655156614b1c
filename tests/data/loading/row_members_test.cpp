#include "data/loading/row_members.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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

}  // namespace
