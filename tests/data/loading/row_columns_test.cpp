/*
 * Runs small JSON rows through one shared column table and checks the values read or the error
 * text left in the GameManager singleton. The fixture sets the version and row number that the
 * error texts quote, and its helper parses a row and hands it to the table. A row gives either a
 * filled struct or an empty optional.
 */
#include "data/loading/row_columns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/game_manager.h"

namespace {

// The defaults are neither zero nor empty, so a field left alone can be told from one that was
// written.
struct Row {
    int level = 7;
    std::string name = "default";
    int bonus = 11;
    float rate = 1.5f;
};

// The order here is the order of checking: a row with a bad level and no rate is reported for
// level.
const RowColumns<Row> kColumns{
    requiredColumn<&Row::level>("level"),
    nullableColumn<&Row::name>("name"),
    optionalColumn<&Row::bonus>("bonus"),
    requiredColumn<&Row::rate>("rate"),
};

class RowColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.setTableVersion(77);
        manager.setLoadRowNumber(3);
    }

    // A parse error uses EXPECT because a fatal ASSERT needs a function returning void.
    std::optional<Row> read(const char* json) {
        JsonDocument row;
        row.Parse(json);
        EXPECT_FALSE(row.HasParseError()) << json;
        return kColumns.read(row);
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_F(RowColumnsTest, ReadsEveryColumnInto) {
    const std::optional<Row> row = read(R"({"level": 4, "name": "sword", "bonus": 2, "rate": 0.25})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 4);
    EXPECT_EQ(row->name, "sword");
    EXPECT_EQ(row->bonus, 2);
    // 0.25 has an exact binary form, so plain equality holds for the float.
    EXPECT_EQ(row->rate, 0.25f);
}

TEST_F(RowColumnsTest, RejectedRowsNameTheirFirstFailingColumn) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"name": "a", "rate": 1})", "[level] is Not Found, version 77"},
        {R"({"level": null, "name": "a", "rate": 1})", "[3][level] is Null, version 77"},
        {R"({"level": 1.5, "name": "a", "rate": 1})", "[3][level] is Not Int, version 77"},
        // Present is still a must for a column that may be null.
        {R"({"level": 1, "rate": 1})", "[name] is Not Found, version 77"},
        {R"({"level": 1, "name": 5, "rate": 1})", "[3][name] is Not String, version 77"},
        // Reading stops at the first failure, so the later fault is not the one reported.
        {R"({"level": "x", "name": "a"})", "[3][level] is Not Int, version 77"},
        {R"({"level": 1, "name": "a", "bonus": 1})", "[rate] is Not Found, version 77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(read(c.json));
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message);
    }
}

TEST_F(RowColumnsTest, NullInANullableColumnReadsEmpty) {
    const std::optional<Row> row = read(R"({"level": 1, "name": null, "rate": 2})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "");
}

TEST_F(RowColumnsTest, OptionalColumnKeepsItsDefaultAndWritesNoMessage) {
    // This rejected row leaves a known message behind, so a write by the loop's rows would show as
    // a difference.
    ASSERT_FALSE(read(R"({"name": "a", "rate": 1})"));
    const std::string before = manager.getLoadErrorMessage();
    // An absent, null or mistyped bonus keeps 11. The last value is 2^32, one past what 32 bits
    // hold; cutting it down would give 0.
    for (const char* json : {
             R"({"level": 1, "name": "a", "rate": 1})",
             R"({"level": 1, "name": "a", "bonus": null, "rate": 1})",
             R"({"level": 1, "name": "a", "bonus": "2", "rate": 1})",
             R"({"level": 1, "name": "a", "bonus": 2.5, "rate": 1})",
             R"({"level": 1, "name": "a", "bonus": 4294967296, "rate": 1})",
         }) {
        SCOPED_TRACE(json);
        const std::optional<Row> row = read(json);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->bonus, 11);
        EXPECT_EQ(manager.getLoadErrorMessage(), before);
    }
}

TEST_F(RowColumnsTest, RowThatIsNoObjectIsRejected) {
    EXPECT_FALSE(read("[1, 2]"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[level] is Not Found, version 77");
}

}  // namespace
