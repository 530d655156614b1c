/*
 * Checks the FindData overloads that copy one column of a JSON row into a typed output. The tests
 * cover which JSON values each type takes, how null, missing and repeated keys are treated, and
 * the exact error text a failed read leaves in the manager. The manager keeps that text, the table
 * version and the row number between calls, so the fixture sets the numbers before each test and
 * tests plant a known message where an unchanged one matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "data/game_manager.h"

namespace {

// One entry for each output type under test. Long and Int64 are separate because long and long
// long are distinct C++ types with their own overloads, even where both have 64 bits.
enum class Reader { Int, Uint, Text, Float, Double, Bool, Long, Int64 };

// The loops walk this list, so a reader added to the enum is tested only once it is entered here
// too.
constexpr Reader kReaders[] = {Reader::Int,    Reader::Uint, Reader::Text, Reader::Float,
                               Reader::Double, Reader::Bool, Reader::Long, Reader::Int64};

// Gives the type names as the error messages spell them, so Text becomes String, as in "[3][hp] is
// Not String, version 9295".
std::string typeName(Reader reader) {
    switch (reader) {
        case Reader::Int:
            return "Int";
        case Reader::Uint:
            return "Uint";
        case Reader::Text:
            return "String";
        case Reader::Float:
            return "Float";
        case Reader::Double:
            return "Double";
        case Reader::Bool:
            return "Bool";
        case Reader::Long:
            return "Long";
        case Reader::Int64:
            return "Int64";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// Reads "hp" with one reader; the output starts non-zero so a zeroing or an untouched output shows.
struct ReadResult {
    bool ok;
    bool outputIsZero;
};

// The type of the output selects the FindData overload. Zero means T{}: 0, false or an empty
// string, depending on the type.
template <class T>
ReadResult readInto(const JsonRow& row, const char* key, T start, bool required) {
    T out = start;
    const bool ok = GameManager::FindData(row, key, out, required);
    return {ok, out == T{}};
}

// Turns the run-time reader into a compile-time type. Each start value differs from T{}, which is
// why the bool starts as true.
ReadResult read(Reader reader, const JsonRow& row, const char* key, bool required) {
    switch (reader) {
        case Reader::Int:
            return readInto<int>(row, key, 42, required);
        case Reader::Uint:
            return readInto<unsigned int>(row, key, 42u, required);
        case Reader::Text:
            return readInto<std::string>(row, key, "before", required);
        case Reader::Float:
            return readInto<float>(row, key, 42.0f, required);
        case Reader::Double:
            return readInto<double>(row, key, 42.0, required);
        case Reader::Bool:
            return readInto<bool>(row, key, true, required);
        case Reader::Long:
            return readInto<long>(row, key, 42L, required);
        case Reader::Int64:
            return readInto<long long>(row, key, 42LL, required);
    }
    return {};
}

class RowReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These two numbers appear in the messages: row 3 and version 9295 give "[3][hp] is Not
        // Int, version 9295".
        manager.setTableVersion(9295);
        manager.setLoadRowNumber(3);
    }

    static JsonDocument parse(const std::string& json) {
        JsonDocument document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return document;
    }

    // Leaves a known message behind, so a read that must not touch it can be checked.
    void markMessage() {
        const JsonDocument empty = parse("{}");
        int out = 0;
        // A missing key is the simplest way to set the message from outside, and it fails even as
        // an optional read. The output is of no interest here.
        GameManager::FindData(empty, "marker", out, false);
        ASSERT_EQ(manager.getLoadErrorMessage(), "[marker] is Not Found, version 9295");
    }

    GameManager& manager = GameManager::getInstance();
};

// The value is raw JSON text, and readers left out of the set must refuse it. The cases sit on
// both sides of each limit: 2147483647 suits Int, while 2147483648 is left to Uint, Long and
// Int64. Float and Double take whole numbers only within int's range, so they refuse 2147483648
// although they could hold it. A number written with a fraction, such as 1.0, is refused by all
// whole number readers.
struct KindCase {
    const char* value;
    std::set<Reader> accepted;
};

// Which JSON values each reader takes. A refused value fails whatever the required flag says.
const KindCase kKindCases[] = {
    {"1", {Reader::Int, Reader::Uint, Reader::Float, Reader::Double, Reader::Long, Reader::Int64}},
    {"-1", {Reader::Int, Reader::Float, Reader::Double, Reader::Long, Reader::Int64}},
    {"1.0", {Reader::Float, Reader::Double}},
    {"2147483647", {Reader::Int, Reader::Uint, Reader::Float, Reader::Double, Reader::Long, Reader::Int64}},
    {"-2147483648", {Reader::Int, Reader::Float, Reader::Double, Reader::Long, Reader::Int64}},
    {"2147483648", {Reader::Uint, Reader::Long, Reader::Int64}},
    {"-2147483649", {Reader::Long, Reader::Int64}},
    {"4294967295", {Reader::Uint, Reader::Long, Reader::Int64}},
    {"4294967296", {Reader::Long, Reader::Int64}},
    {"9223372036854775807", {Reader::Long, Reader::Int64}},
    {"9223372036854775808", {}},
    // Beyond 64 bits the parser keeps an integer as a double.
    {"18446744073709551616", {Reader::Float, Reader::Double}},
    {"3.4028234e38", {Reader::Float, Reader::Double}},
    {"-3.4028234e38", {Reader::Float, Reader::Double}},
    {"3.5e38", {Reader::Double}},
    {"-3.5e38", {Reader::Double}},
    {"\"12\"", {Reader::Text}},
    {"\"\"", {Reader::Text}},
    {"true", {Reader::Bool}},
    {"false", {Reader::Bool}},
    {"[1]", {}},
    {"{\"hp\":1}", {}},
};

TEST_F(RowReaderTest, EachReaderTakesOnlyItsKinds) {
    for (const KindCase& kindCase : kKindCases) {
        // The value is pasted in without quotes, so a case for a text has to carry its own.
        const JsonDocument row = parse(std::string("{\"hp\":") + kindCase.value + "}");
        for (const Reader reader : kReaders) {
            for (const bool required : {true, false}) {
                SCOPED_TRACE(std::string(kindCase.value) + " read as " + typeName(reader) +
                             (required ? ", required" : ", optional"));
                // Planted anew before each read, because the refused reads overwrite it.
                markMessage();
                const ReadResult result = read(reader, row, "hp", required);
                const bool accepted = kindCase.accepted.count(reader) > 0;
                // The result is compared for both settings of the flag, since required matters for
                // null and not for a wrong kind.
                EXPECT_EQ(result.ok, accepted);
                if (accepted) {
                    // A successful read must not touch the message, not even to clear it.
                    EXPECT_EQ(manager.getLoadErrorMessage(), "[marker] is Not Found, version 9295");
                } else {
                    // A refusal names the row, the key and the type that was wanted: -1 read as
                    // Uint gives "[3][hp] is Not Uint, version 9295".
                    EXPECT_EQ(manager.getLoadErrorMessage(),
                              "[3][hp] is Not " + typeName(reader) + ", version 9295");
                }
            }
        }
    }
}

TEST_F(RowReaderTest, ConvertsAcceptedValues) {
    const JsonDocument row = parse(R"({
        "int": -7, "uint": 4294967295, "text": "ab\u0000cd", "tenth": 0.1, "odd": 16777217,
        "flag": true, "min": -9223372036854775808, "max": 9223372036854775807})");

    int intOut = 0;
    ASSERT_TRUE(GameManager::FindData(row, "int", intOut, true));
    EXPECT_EQ(intOut, -7);

    unsigned int uintOut = 0;
    // 4294967295 is the largest 32-bit unsigned value and would not fit an int.
    ASSERT_TRUE(GameManager::FindData(row, "uint", uintOut, true));
    EXPECT_EQ(uintOut, 4294967295u);

    std::string textOut;
    ASSERT_TRUE(GameManager::FindData(row, "text", textOut, true));
    // The text has five characters after parsing, but the copy ends at the zero byte, so "cd" is
    // dropped.
    EXPECT_EQ(textOut, "ab");

    float floatOut = 0;
    ASSERT_TRUE(GameManager::FindData(row, "tenth", floatOut, true));
    EXPECT_EQ(floatOut, 0.1f);
    // Integers reach the float through a double and round to the nearest float.
    ASSERT_TRUE(GameManager::FindData(row, "odd", floatOut, true));
    // 16777217 is 2^24 + 1, which a float cannot hold. It lies midway between 16777216 and
    // 16777218 and rounds to the even neighbour.
    EXPECT_EQ(floatOut, 16777216.0f);

    double doubleOut = 0;
    ASSERT_TRUE(GameManager::FindData(row, "tenth", doubleOut, true));
    EXPECT_EQ(doubleOut, 0.1);

    bool boolOut = false;
    ASSERT_TRUE(GameManager::FindData(row, "flag", boolOut, true));
    EXPECT_TRUE(boolOut);

    long longOut = 0;
    ASSERT_TRUE(GameManager::FindData(row, "min", longOut, true));
    // The smallest 64-bit value fits only where long has 64 bits, so this check relies on such a
    // platform.
    EXPECT_EQ(longOut, std::numeric_limits<std::int64_t>::min());

    long long int64Out = 0;
    ASSERT_TRUE(GameManager::FindData(row, "max", int64Out, true));
    EXPECT_EQ(int64Out, std::numeric_limits<std::int64_t>::max());
}

TEST_F(RowReaderTest, NullIsZeroWhenOptionalAndFailsWhenRequired) {
    const JsonDocument row = parse(R"({"hp": null})");
    for (const Reader reader : kReaders) {
        SCOPED_TRACE(typeName(reader));
        markMessage();
        const ReadResult optional = read(reader, row, "hp", false);
        EXPECT_TRUE(optional.ok);
        // The start value 42 has to be gone: an optional null writes zero instead of leaving the
        // output alone.
        EXPECT_TRUE(optional.outputIsZero);
        EXPECT_EQ(manager.getLoadErrorMessage(), "[marker] is Not Found, version 9295");

        const ReadResult required = read(reader, row, "hp", true);
        EXPECT_FALSE(required.ok);
        // The required read fails before it writes, so the output still has its start value.
        EXPECT_FALSE(required.outputIsZero);
        EXPECT_EQ(manager.getLoadErrorMessage(), "[3][hp] is Null, version 9295");
    }
}

TEST_F(RowReaderTest, MissingKeyFailsWhateverTheFlag) {
    // Near misses on purpose: another key, the same letters in upper case and a longer key that
    // begins with "hp". Only an exact match counts.
    const JsonDocument row = parse(R"({"mp": 1, "HP": 1, "hpx": 1})");
    for (const Reader reader : kReaders) {
        for (const bool required : {true, false}) {
            SCOPED_TRACE(typeName(reader) + (required ? ", required" : ", optional"));
            markMessage();
            // Unlike null, an absent key fails for optional reads as well, and callers have to
            // allow for that.
            const ReadResult result = read(reader, row, "hp", required);
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.outputIsZero);
            // The message has no row number, although row 3 is set.
            EXPECT_EQ(manager.getLoadErrorMessage(), "[hp] is Not Found, version 9295");
        }
    }
}

TEST_F(RowReaderTest, FailedReadKeepsTheOutput) {
    // The value is whole but written with a fraction, so the int reader refuses it.
    const JsonDocument row = parse(R"({"hp": 1.0})");
    int out = 42;
    EXPECT_FALSE(GameManager::FindData(row, "hp", out, true));
    EXPECT_EQ(out, 42);
}

TEST_F(RowReaderTest, EachFailureReplacesThePreviousMessage) {
    const JsonDocument row = parse(R"({"mp": null, "name": 5, "hp": 10})");
    int number = 0;
    std::string text;

    EXPECT_FALSE(GameManager::FindData(row, "atk", number, false));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[atk] is Not Found, version 9295");

    // The row number is taken when a message is built, so this change shows in the next failure
    // and leaves the old text as it was.
    manager.setLoadRowNumber(4);
    EXPECT_FALSE(GameManager::FindData(row, "mp", number, true));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[4][mp] is Null, version 9295");

    // A success between two failures keeps the older message, so the text alone does not tell
    // whether the last read worked.
    EXPECT_TRUE(GameManager::FindData(row, "hp", number, true));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[4][mp] is Null, version 9295");

    // The same holds for the version: 9400 appears only in messages made from here on.
    manager.setTableVersion(9400);
    EXPECT_FALSE(GameManager::FindData(row, "name", text, true));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[4][name] is Not String, version 9400");
}

// Missing keys leave their message in place when it is already theirs; whatever text came before,
// the message after a read is exactly the missing key's.
TEST_F(RowReaderTest, AMissingKeyLeavesExactlyItsOwnMessage) {
    const JsonDocument row = parse(R"({"hp": null})");
    struct Step {
        int version;
        const char* key;
        const char* message;
    };
    // The order matters, as each step starts from the message of the one before. "at" is the
    // beginning of "atk", and 929, 9295 and 92950 begin alike, so a comparison that stopped too
    // early would keep a wrong text. The null step puts a message of another form in between, and
    // the empty key gives "[]".
    const Step steps[] = {
        {9295, "atk", "[atk] is Not Found, version 9295"},
        {9295, "atk", "[atk] is Not Found, version 9295"},
        {9295, "at", "[at] is Not Found, version 9295"},
        {9295, "atk", "[atk] is Not Found, version 9295"},
        {929, "atk", "[atk] is Not Found, version 929"},
        {92950, "atk", "[atk] is Not Found, version 92950"},
        {-1, "atk", "[atk] is Not Found, version -1"},
        {9295, "hp", "[7][hp] is Null, version 9295"},
        {9295, "atk", "[atk] is Not Found, version 9295"},
        {9295, "", "[] is Not Found, version 9295"},
    };
    manager.setLoadRowNumber(7);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        manager.setTableVersion(step.version);
        int out = 0;
        EXPECT_FALSE(GameManager::FindData(row, step.key, out, true));
        EXPECT_EQ(manager.getLoadErrorMessage(), step.message);
    }
}

// Texts are built from their parsed length up to the first zero byte; a document parsed in its own
// buffer holds the rest of the file right after each text.
TEST_F(RowReaderTest, TextsEndAtTheirFirstZeroByteWithinTheirLength) {
    // The zero byte falls at the start, in the middle and at the end, and at offsets 7, 8 and 16,
    // where a search working in blocks of eight bytes would most easily slip. The last text has no
    // zero byte and must come out whole.
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        {R"({"text": ""})", ""},
        {R"({"text": "abc"})", "abc"},
        {R"({"text": "\u0000abc"})", ""},
        {R"({"text": "abc\u0000"})", "abc"},
        {R"({"text": "a longer text than fits inline\u0000 and its tail"})",
         "a longer text than fits inline"},
        {R"({"text": "first\u0000second\u0000third"})", "first"},
        {R"({"text": "eight by\u0000tes"})", "eight by"},
        {R"({"text": "seven b\u0000ytes"})", "seven b"},
        {R"({"text": "sixteen bytes, s\u0000"})", "sixteen bytes, s"},
        {R"({"text": "seventeen bytes, no zero"})", "seventeen bytes, no zero"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.json);
        // Parsing in place writes into the buffer and leaves the texts there, so it needs a copy
        // that can be changed and that outlives the document.
        std::string buffer = one.json;
        JsonDocument row;
        row.ParseInsitu(buffer.data());
        ASSERT_FALSE(row.HasParseError());
        // A start value that is not empty shows that the empty results were really written.
        std::string out = "before";
        ASSERT_TRUE(GameManager::FindData(row, "text", out, true));
        EXPECT_EQ(out, one.text);
    }
}

TEST_F(RowReaderTest, DuplicatedKeyReadsItsFirstOccurrence) {
    // The parser keeps both members, so the reader decides, and it takes the first one it meets.
    const JsonDocument row = parse(R"({"hp": 1, "hp": 2})");
    int out = 0;
    ASSERT_TRUE(GameManager::FindData(row, "hp", out, true));
    EXPECT_EQ(out, 1);
}

TEST_F(RowReaderTest, RowThatIsNoObjectHasNoMembers) {
    // All four parse without error but have no members. The array and the string contain "hp" as a
    // value, which must not be taken for a key.
    for (const char* json : {R"(["hp", 1])", "1", "null", R"("hp")"}) {
        SCOPED_TRACE(json);
        const JsonDocument row = parse(json);
        int out = 42;
        // The read has to fail as an ordinary missing key, with the output left alone, rather than
        // search a value that is no object.
        EXPECT_FALSE(GameManager::FindData(row, "hp", out, false));
        EXPECT_EQ(out, 42);
        EXPECT_EQ(manager.getLoadErrorMessage(), "[hp] is Not Found, version 9295");
    }
}

}  // namespace
