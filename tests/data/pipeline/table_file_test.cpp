#include "data/pipeline/table_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    std::string text = table;
    JsonDocument inPlace;
    ASSERT_TRUE(TableFile::parseInPlace(text, inPlace));
    for (const char* key : {"name", "tag"}) {
        EXPECT_EQ(std::string(inPlace[0][key].GetString(), inPlace[0][key].GetStringLength()),
                  std::string(copied[0][key].GetString(), copied[0][key].GetStringLength()))
            << key;
    }
    EXPECT_EQ(inPlace[0]["n"].GetInt(), 5);
}

}  // namespace
