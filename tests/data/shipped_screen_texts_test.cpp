// The text keys the screens name in the code, checked against the shipped language table: a key
// without a text in one of its languages shows as the bare key to the players of that language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "data/json_row.h"
#include "data/listed_lines.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = ZUB_SOURCE_DIR "/";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every whole key written in the library's sources ("common_" and digits, or "str_" and a name),
// with the first file naming it.
std::map<std::string, std::string> keysInCode() {
    const auto isKeyCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::map<std::string, std::string> keys;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource + "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string text = readFile(entry.path());
        for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
            std::size_t end = at + 1;
            while (end < text.size() && isKeyCharacter(text[end])) ++end;
            if (end >= text.size() || text[end] != '"') continue;
            const std::string key = text.substr(at + 1, end - at - 1);
            const bool common = key.starts_with("common_") && key.size() > 7 &&
                                std::all_of(key.begin() + 7, key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (common || (key.starts_with("str_") && key.size() > 4))
                keys.emplace(key, fs::relative(entry.path(), kSource).string());
            at = end;
        }
    }
    return keys;
}

// The keys still waiting for their texts.
std::set<std::string> waitingKeys() { return listedLines(kSource + "tests/data/screen_keys_without_text.txt"); }

TEST(ShippedScreenTextsTest, EveryKeyTheScreensNameHasATextInEachShippedLanguage) {
    JsonDocument language;
    language.Parse(readFile(kSource + "assets/tables/language.json").c_str());
    ASSERT_TRUE(language.IsArray());
    std::set<std::string> languages;
    std::map<std::string, std::set<std::string>> texts;
    for (const JsonRow& row : language.GetArray()) {
        for (const auto& column : row.GetObject()) {
            const std::string code = column.name.GetString();
            if (code == "idx" || !column.value.IsString() || column.value.GetStringLength() == 0) continue;
            languages.insert(code);
            texts[row["idx"].GetString()].insert(code);
        }
    }
    const std::map<std::string, std::string> keys = keysInCode();
    ASSERT_FALSE(keys.empty());
    const std::set<std::string> waiting = waitingKeys();
    for (const auto& [key, file] : keys) {
        const auto it = texts.find(key);
        std::string missing;
        for (const std::string& code : languages) {
            if (it == texts.end() || !it->second.contains(code)) missing += " " + code;
        }
        if (waiting.contains(key)) {
            // A key that got its texts leaves the list, so the list only ever shrinks.
            EXPECT_FALSE(missing.empty()) << key << " has its texts now: take it off screen_keys_without_text.txt";
        } else {
            EXPECT_TRUE(missing.empty()) << file << " shows \"" << key << "\", which has no text in:" << missing;
        }
    }
    for (const std::string& key : waiting) {
        EXPECT_TRUE(keys.contains(key)) << key << " is named nowhere any more: take it off screen_keys_without_text.txt";
    }
}

}  // namespace
