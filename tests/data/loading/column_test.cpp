/*
 * Checks how column descriptors turn one JSON row into the members of a record, looking at both
 * the values read and the error text left behind. Each test passes JSON text, and often its own
 * column list, to the fixture's read, which parses the text and applies the columns in list order
 * to a fresh record until one fails. A failure comes back as an empty optional, while its wording
 * stays in the GameManager singleton. That text outlives the read that wrote it, so tests that
 * expect no new message first provoke a failure and compare against its text.
 */
#include "data/loading/column.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/game_manager.h"

namespace {

// The defaults differ from the values the test rows carry, so a member no column wrote can be told
// from one that was read.
struct Row {
    int level = 7;
    std::string name = "default";
    int bonus = 11;
    float rate = 1.5f;
};

// The order decides which fault is reported when a row has several: level is tried first, rate
// last.
const std::vector<Column<Row>> kColumns{
    requiredColumn<&Row::level>("level"),
    nullableColumn<&Row::name>("name"),
    optionalColumn<&Row::bonus>("bonus"),
    requiredColumn<&Row::rate>("rate"),
};

// The row's values, or nullopt at the first column that fails.
template <class Values>
std::optional<Values> readAll(const std::vector<Column<Values>>& columns, const JsonRow& row,
                              bool report = true) {
    // Value-initialising applies the member defaults, which is what a column that writes nothing
    // leaves in the result.
    Values values{};
    for (const Column<Values>& column : columns) {
        // Leaving here drops the members already written, so a caller gets a complete record or
        // none.
        if (!column.read(column, row, &values, report)) return std::nullopt;
    }
    return values;
}

class ColumnTest : public ::testing::Test {
protected:
    // Both numbers appear in the expected messages. A missing column gives only the version, as in
    // "[level] is Not Found, version 77", while a value that is present but unacceptable also
    // gives the row, as in "[3][level] is Null, version 77".
    void SetUp() override {
        manager.setTableVersion(77);
        manager.setLoadRowNumber(3);
    }

    // Values is normally deduced from the columns argument. The default type is needed for calls
    // that leave that argument out, because a default argument takes no part in deduction.
    template <class Values = Row>
    std::optional<Values> read(const char* json, const std::vector<Column<Values>>& columns = kColumns,
                               bool report = true) {
        JsonDocument row;
        row.Parse(json);
        // This has to be EXPECT: ASSERT returns without a value, which does not compile in a
        // function that returns one. A malformed literal therefore fails the test but still goes
        // on to the read.
        EXPECT_FALSE(row.HasParseError()) << json;
        return readAll(columns, row, report);
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_F(ColumnTest, ReadsEveryColumnInto) {
    const std::optional<Row> row = read(R"({"level": 4, "name": "sword", "bonus": 2, "rate": 0.25})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 4);
    EXPECT_EQ(row->name, "sword");
    EXPECT_EQ(row->bonus, 2);
    // 0.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(row->rate, 0.25f);
}

TEST_F(ColumnTest, RejectedRowsNameTheirFirstFailingColumn) {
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
        // Compared straight after its own read, because the next case overwrites the text.
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message);
    }
}

TEST_F(ColumnTest, NullInANullableColumnReadsEmpty) {
    const std::optional<Row> row = read(R"({"level": 1, "name": null, "rate": 2})");
    ASSERT_TRUE(row);
    // The null is written as an empty text; had the column been skipped, the member would still
    // hold "default".
    EXPECT_EQ(row->name, "");
}

TEST_F(ColumnTest, OptionalColumnKeepsItsDefaultAndWritesNoMessage) {
    // Leaves "[level] is Not Found, version 77" as a known text, which any message about bonus
    // would visibly replace.
    ASSERT_FALSE(read(R"({"name": "a", "rate": 1})"));
    const std::string before = manager.getLoadErrorMessage();
    // In turn bonus is absent, null, a text, a fraction and too large. 4294967296 is 2 to the
    // power of 32, so it does not fit a 32-bit int; cutting it to its low 32 bits would give 0
    // instead of the default 11.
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

// Absent, the column keeps its default; present, it is read as a required one.
TEST_F(ColumnTest, IfPresentColumnIsReadOnlyWhenTheRowHasIt) {
    const std::vector<Column<Row>> columns{requiredColumn<&Row::level>("level"),
                                           ifPresentColumn<&Row::bonus>("bonus")};
    struct Case {
        const char* json;
        std::optional<int> bonus;  // nullopt: rejected
        const char* message;
    };
    // The null and the 2.5 reject the row here, whereas an optional column accepts both and keeps
    // 11.
    const Case cases[] = {
        {R"({"level": 1})", 11, nullptr},
        {R"({"level": 1, "bonus": 4})", 4, nullptr},
        {R"({"level": 1, "bonus": null})", std::nullopt, "[3][bonus] is Null, version 77"},
        {R"({"level": 1, "bonus": 2.5})", std::nullopt, "[3][bonus] is Not Int, version 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::optional<Row> row = read(c.json, columns);
        // Must stop the test on a mismatch: the next line dereferences c.bonus on the strength of
        // row having a value.
        ASSERT_EQ(row.has_value(), c.bonus.has_value());
        if (row) { EXPECT_EQ(row->bonus, *c.bonus); }
        if (c.message != nullptr) { EXPECT_EQ(manager.getLoadErrorMessage(), c.message); }
    }
}

// The column is checked like any other, and the record keeps nothing of it.
TEST_F(ColumnTest, UnkeptColumnIsCheckedAndWritesNothing) {
    // Row is named explicitly because there is no member pointer to deduce the record type from.
    const std::vector<Column<Row>> columns{checkedColumn<Row>("kind"), requiredColumn<&Row::level>("level")};
    struct Case {
        const char* json;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {R"({"kind": 3, "level": 2})", nullptr},
        {R"({"level": 2})", "[kind] is Not Found, version 77"},
        {R"({"kind": null, "level": 2})", "[3][kind] is Null, version 77"},
        {R"({"kind": "3", "level": 2})", "[3][kind] is Not Int, version 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::optional<Row> row = read(c.json, columns);
        ASSERT_EQ(row.has_value(), c.message == nullptr);
        if (row) {
            EXPECT_EQ(row->level, 2);
            EXPECT_EQ(row->bonus, 11);
        } else {
            EXPECT_EQ(manager.getLoadErrorMessage(), c.message);
        }
    }
    // The missing kind that rejected the row above is accepted once the rule is Optional.
    EXPECT_TRUE(
        read(R"({"level": 2})", std::vector<Column<Row>>{checkedColumn<Row>("kind", ColumnRule::Optional),
                                                         requiredColumn<&Row::level>("level")}));
}

TEST_F(ColumnTest, RowThatIsNoObjectIsRejected) {
    // An array has no named members, so the first column of the list counts as missing and the
    // message carries no row number.
    EXPECT_FALSE(read("[1, 2]"));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[level] is Not Found, version 77");
}

// A record that takes its values through setters, one of them for a numbered family.
class Slots {
public:
    void setLevel(int value) { level = value; }
    // Numbers start at 1, so n = 1 fills index 0. The range is tested before the cast because n =
    // 0 would otherwise wrap round to a huge index.
    void setSlot(int n, int value) {
        if (n >= 1 && n <= 4) slots[static_cast<std::size_t>(n - 1)] = value;
    }
    void setCount(int value) { count = value; }

    int level = 0;
    // -1 marks a slot that no column has written.
    std::array<int, 4> slots{-1, -1, -1, -1};
    int count = 0;
};

TEST_F(ColumnTest, SettersTakeTheValuesAndAConversionNamesTheReadType) {
    // setCount takes an int, and a plain int column refuses fractions. TruncatedFloat makes the
    // column read a float and cut it, so 9.9 arrives as 9.
    const std::vector<Column<Slots>> columns{
        requiredColumn<&Slots::setLevel>("level"),
        requiredColumn<&Slots::setCount, TruncatedFloat>("count"),
    };
    const std::optional<Slots> slots = read(R"({"level": 3, "count": 9.9})", columns);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->level, 3);
    EXPECT_EQ(slots->count, 9);
    // The count is a float column: an integer is fine, a text is not.
    EXPECT_TRUE(read(R"({"level": 3, "count": 4})", columns));
    EXPECT_FALSE(read(R"({"level": 3, "count": "4"})", columns));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[3][count] is Not Float, version 77");
}

TEST_F(ColumnTest, NumberedFamiliesEndAsDeclared) {
    // Both bounds are included: 1 to 3 reads m1, m2 and m3, so an m4 in the row is left alone and
    // slot 4 stays at -1.
    const std::vector<Column<Slots>> fixed{columnFamily<&Slots::setSlot>("m%d", 1, 3)};
    const std::vector<Column<Slots>> untilMissing{
        columnFamily<&Slots::setSlot>("m%d", 1, 4, ColumnRule::Required, FamilyEnd::UntilMissing)};
    const std::vector<Column<Slots>> untilFailed{
        columnFamily<&Slots::setSlot>("m%d", 1, 4, ColumnRule::Required, FamilyEnd::UntilFailed)};

    std::optional<Slots> slots = read(R"({"m1": 5, "m2": 6, "m3": 7, "m4": 8})", fixed);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->slots, (std::array<int, 4>{5, 6, 7, -1}));
    EXPECT_FALSE(read(R"({"m1": 5, "m3": 7})", fixed));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[m2] is Not Found, version 77");

    // A missing member ends the family; one of the wrong kind still fails the row.
    slots = read(R"({"m1": 5, "m2": 6, "m4": 8})", untilMissing);
    ASSERT_TRUE(slots);
    // The gap at m3 ends the family for good, so the 8 under m4 is not picked up.
    EXPECT_EQ(slots->slots, (std::array<int, 4>{5, 6, -1, -1}));
    EXPECT_FALSE(read(R"({"m1": 5, "m2": 6.5})", untilMissing));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[3][m2] is Not Int, version 77");

    // Any failed read ends the family and the row is accepted, its message left behind.
    slots = read(R"({"m1": 5, "m2": null, "m3": 7})", untilFailed);
    ASSERT_TRUE(slots);
    // The null m2 ends the reading, so the valid m3 after it never reaches its slot.
    EXPECT_EQ(slots->slots, (std::array<int, 4>{5, -1, -1, -1}));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[3][m2] is Null, version 77");
}

TEST_F(ColumnTest, LedFamilyGoesAsFarAsItsLead) {
    // Both families write through setSlot, so the second overwrites the first: slot 1 goes from 1
    // to 5 and slot 2 from 1 to 6. The missing t3 closes both families, which is why the text in
    // m3 raises no error and t4 does not reopen them.
    const std::vector<Column<Slots>> led{
        columnFamily<&Slots::setSlot>("t%d", 1, 4, ColumnRule::Required, FamilyEnd::UntilMissing),
        columnFamilyLedBy<&Slots::setSlot>("m%d", "t%d", 1, 4),
    };
    // The members' values land after the lead's: only m1 and m2 are read.
    std::optional<Slots> slots = read(R"({"t1": 1, "t2": 1, "m1": 5, "m2": 6, "m3": "never read", "t4": 1})", led);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->slots, (std::array<int, 4>{5, 6, -1, -1}));
    // A member the lead opens must be there.
    EXPECT_FALSE(read(R"({"t1": 1, "t2": 1, "m1": 5})", led));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[m2] is Not Found, version 77");

    // Read member by member, the families still end at the lead's first gap, and a member the
    // lead opens is asked for before the next number's lead.
    const std::vector<Column<Slots>> byNumber = interleaved<Slots>({
        columnFamilyLedBy<&Slots::setSlot>("t%d", "t%d", 1, 4),
        columnFamilyLedBy<&Slots::setSlot>("m%d", "t%d", 1, 4),
    });
    // The reading order is t1, m1, t2, m2, then t3, whose absence ends both families before t4 and
    // m4.
    slots = read(R"({"t1": 1, "m1": 5, "t2": 1, "m2": 6, "t4": 1, "m4": "never read"})", byNumber);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->slots, (std::array<int, 4>{5, 6, -1, -1}));
    // t1 opens m1, which is missing, so the row fails there before the null t2 is reached. Reading
    // all the t members first would have met t2 before m1.
    EXPECT_FALSE(read(R"({"t1": 1, "t2": null})", byNumber));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[m1] is Not Found, version 77");
}

TEST_F(ColumnTest, BoundedValuesOutsideTheirRangeRejectTheRow) {
    // Both ends belong to the range: 0 and 9 pass, -1 and 10 fail.
    const std::vector<Column<Slots>> bounded{requiredColumn<&Slots::setLevel, IntInRange<0, 9>>("level")};
    const struct {
        const char* json;
        bool accepted;
    } cases[] = {{R"({"level": 0})", true}, {R"({"level": 9})", true}, {R"({"level": 10})", false},
                 {R"({"level": -1})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(c.json, bounded).has_value(), c.accepted);
        if (!c.accepted) { EXPECT_EQ(manager.getLoadErrorMessage(), "[3][level] is Out of Range, version 77"); }
    }
    // Without reporting, the row fails and the message stays as it was.
    EXPECT_FALSE(read(R"({"level": 99})", bounded));
    const std::string before = manager.getLoadErrorMessage();
    EXPECT_FALSE(read(R"({"level": 12})", bounded, false));
    EXPECT_EQ(manager.getLoadErrorMessage(), before);
}

TEST_F(ColumnTest, WritingACheckedRowLeavesTheMessageAlone) {
    ASSERT_FALSE(read(R"({"name": "a", "rate": 1})"));
    const std::string before = manager.getLoadErrorMessage();
    // Turning reporting off affects only the message; the values are still read and returned.
    const std::optional<Row> row = read(R"({"level": 2, "name": null, "rate": 2})", kColumns, false);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 2);
    // With reporting on, this row would leave "[3][level] is Null, version 77", which differs from
    // the saved text, so a stray write would show.
    EXPECT_FALSE(read(R"({"level": null, "name": "a", "rate": 1})", kColumns, false));
    EXPECT_EQ(manager.getLoadErrorMessage(), before);
}

}  // namespace
