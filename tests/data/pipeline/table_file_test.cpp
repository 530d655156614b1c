/*
 * Checks the text steps a table file goes through: cutting a downloaded body to its rows, forming
 * the address of the language file, and parsing the rows. Most tests pair inputs with expected
 * results. Parsing is done both from a copy and inside the text's own buffer, and the two must
 * agree. The last test also compares the per-row answers of the in-place parse with a separate
 * walk over the parsed document.
 */
#include "data/pipeline/table_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text is kept from the first opening bracket to the last closing one, and a missing bracket
// leaves its side uncut. In "a]b[c" the tail after the closing bracket goes first, and no opening
// one is left, giving "a]". The case with a zero byte passes its length of 7 so that the string
// really holds it; the text ends at that byte.
TEST(TableFileTest, DownloadedBodyIsCutToItsRows) {
    const struct {
        std::string body;
        std::string stored;
    } cases[] = {
        {"[1,2]", "[1,2]"},
        {"<pre>[{\"a\": [1]}]</pre>\n", "[{\"a\": [1]}]"},
        {"no brackets", "no brackets"},
        {"head [rows", "[rows"},
        {"rows] tail", "rows]"},
        {"a]b[c", "a]"},
        {std::string("[1]\0[2]", 7), "[1]"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TableFile::cutToRows(c.body), c.stored) << c.body;
}

// An address changes when it holds both "language" and ".json". The last case shows how: the first
// ".json" is taken out wherever it stands, and "_ko.json" is put at the very end.
TEST(TableFileTest, LanguageAddressGetsTheLanguageCode) {
    const struct {
        const char* url;
        const char* code;
        const char* fetched;
    } cases[] = {
        {"http://h/data/language.json", "fr", "http://h/data/language_fr.json"},
        {"http://h/data/language.json", "en", "http://h/data/language_en.json"},
        {"http://h/data/text.json", "fr", "http://h/data/text.json"},
        {"http://h/language/file", "fr", "http://h/language/file"},
        {"http://h/a.json/language.json", "ko", "http://h/a/language.json_ko.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(TableFile::languageUrl(c.url, c.code), c.fetched) << c.url;
}

// The top value must be an array with nothing but white space around it; trailing commas and
// comments are refused. An escaped zero character inside a string is allowed.
TEST(TableFileTest, OnlyStrictJsonArraysParse) {
    const struct {
        const char* text;
        bool parses;
    } cases[] = {
        {"[]", true},
        {" [ {\"a\": 1} ] \n", true},
        {"[1,]", false},
        {"[] x", false},
        {"[] /* c */", false},
        {"{}", false},
        {"null", false},
        {"", false},
        {"[\"\\u0000\"]", true},
    };
    for (const auto& c : cases) {
        JsonDocument document;
        EXPECT_EQ(TableFile::parse(c.text, document), c.parses) << c.text;
        // The load parses in the text's own buffer, by the same grammar.
        std::string text = c.text;
        JsonDocument inPlace;
        EXPECT_EQ(TableFile::parseInPlace(text, inPlace), c.parses) << c.text;
    }
}

TEST(TableFileTest, TextsParsedInPlaceReadAsCopiedOnes) {
    const std::string table = R"([{"name": "sword \"one\"", "tag": "a\u00e9\n", "n": 5}])";
    JsonDocument copied;
    ASSERT_TRUE(TableFile::parse(table, copied));
    // The buffer must outlive the document, whose strings point into it, so it is declared first.
    std::string text = table;
    JsonDocument inPlace;
    ASSERT_TRUE(TableFile::parseInPlace(text, inPlace));
    for (const char* key : {"name", "tag"}) {
        // Comparing by stored length also catches a wrong length, which a comparison up to the
        // first zero byte could miss.
        EXPECT_EQ(std::string(inPlace[0][key].GetString(), inPlace[0][key].GetStringLength()),
                  std::string(copied[0][key].GetString(), copied[0][key].GetStringLength()))
            << key;
    }
    EXPECT_EQ(inPlace[0]["n"].GetInt(), 5);
}

// Whether two rows hold the same member names in the same order, walked over the parsed rows.
bool sameNames(const JsonRow& one, const JsonRow& other) {
    // A row that is no object matches nothing, not even an equal neighbour. The equal counts let
    // both iterators advance together without passing the end of the second row.
    if (!one.IsObject() || !other.IsObject() || one.MemberCount() != other.MemberCount()) return false;
    for (auto a = one.MemberBegin(), b = other.MemberBegin(); a != one.MemberEnd(); ++a, ++b) {
        // Names are compared by position, so the same names in another order differ, and repeated
        // names count one by one.
        if (a->name != b->name) return false;
    }
    return true;
}

}  // namespace

// The in-place parse tells each row whether it holds the names of the row before, as a walk over
// the parsed rows comparing each with the one before tells it; names nested deeper in a row do
// not count, and a text that does not parse leaves no answers behind.
TEST(TableFileTest, EachRowIsToldWhetherItHoldsTheNamesOfTheRowBefore) {
    const struct {
        const char* rows;
        std::vector<bool> same;
    } cases[] = {
        {R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}, {"a": 5, "b": 6}])", {false, true, true}},
        {R"([{"a": 1, "b": 2}, {"a": 3, "c": 4}, {"a": 5, "b": 6}, {"a": 7, "b": 8}])",
         {false, false, false, true}},
        {R"([{"a": 1, "b": 2}, {"a": 3}, {"a": 5, "b": 6}, {"a": 7, "b": 8}])", {false, false, false, true}},
        {R"([{"a": 1, "b": 2}, {"a": 3, "b": 4, "c": 5}, {"a": 6, "b": 7}])", {false, false, false}},
        {R"([{"a": 1, "b": 2}, {"b": 3, "a": 4}, {"b": 5, "a": 6}, {"a": 7, "b": 8}])",
         {false, false, true, false}},
        {R"([{"a": 1}, [1], {"a": 2}, {"a": 3}, 4, "a", null, {"a": 5}])",
         {false, false, false, true, false, false, false, false}},
        {R"([{}, {}, {"a": 1}, {}, {}])", {false, true, false, false, true}},
        {R"([{"b": 1, "b": 2}, {"b": 3, "b": 4}, {"b": 5}, {"b": 6, "b": 7}, {"bb": 8}, {"b": 9}])",
         {false, true, false, false, false, false}},
        {R"([{"a": {"x": 1}, "b": [{"y": 2}]}, {"a": {"z": 3}, "b": []}, {"a": 4, "b": {"a": 5}}])",
         {false, true, true}},
        {R"([{"long_member_name_of_a_row_1": 1}, {"long_member_name_of_a_row_2": 2}])", {false, false}},
        {"[]", {}},
    };
    for (const auto& c : cases) {
        std::string text = c.rows;
        JsonDocument document;
        // The vector starts with old answers to show that the parse replaces them, also for an
        // empty array, where none may remain.
        std::vector<bool> same{true, true};
        ASSERT_TRUE(TableFile::parseInPlace(text, document, &same)) << c.rows;
        EXPECT_EQ(same, c.same) << c.rows;
        std::vector<bool> walked;
        for (rapidjson::SizeType n = 0; n < document.Size(); ++n) {
            // The first row has no row before it and is false. One odd row gives two false
            // answers, its own and the next row's: names ab, ac, ab, ab give false, false, false,
            // true.
            walked.push_back(n > 0 && sameNames(document[n], document[n - 1]));
        }
        // The expected lists are written by hand, so this also holds the walk and the lists to the
        // same rule.
        EXPECT_EQ(same, walked) << c.rows;
    }
    // The texts fail in different ways: cut off after a comma, an object at the top, and extra
    // text after a complete array. In the last one a whole row was read before the error, and its
    // answer must still be dropped.
    for (const char* broken : {R"([{"a": 1}, {"a": 2},)", R"({"a": {"b": 1}})", "[{\"a\": 1}] x"}) {
        std::string text = broken;
        JsonDocument document;
        std::vector<bool> same;
        EXPECT_FALSE(TableFile::parseInPlace(text, document, &same)) << broken;
        EXPECT_TRUE(same.empty()) << broken;
    }
}
