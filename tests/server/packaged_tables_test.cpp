/*
 * Checks the game's table files as the build lays them out: the source tables under the assets
 * folder, the enciphered copies in the build data, and the plain copies the server holds. The
 * asset manifest drives the file comparisons: the fixture reads it for each test, and its names
 * lead to the same table in all three places. The later tests parse single tables and check
 * references between them, such as quests to monsters or NPC names to language rows. A file that
 * is missing or does not parse leaves an empty or non-array value, so the tests assert shape or
 * size before they look at rows.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/setting_key_map.h"
#include "data_folder.h"
#include "toolkit/zub_aes256.h"

namespace {

// The three folder constants end in a slash because file names are appended to them directly.
const std::string kAssets = ZUB_SOURCE_DIR "/assets/";
const std::string kBuildData = ZUB_BINARY_DIR "/resources/build_data/";
const std::string kServerData = ZUB_BINARY_DIR "/server_data/";

// Returns nullopt when the file cannot be opened, which stays distinct from an empty string for a
// file with no bytes. Binary mode keeps line endings and cipher bytes as they are on disk, so the
// comparisons below are byte for byte.
std::optional<std::string> readOptionalFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds the manifest's tables in file order. The order matters: one test looks at the front entry
// and another compares with the server's list index by index.
struct Manifest {
    int buildDataVersion = 0;
    std::vector<std::pair<std::string, int>> tables;
};

// A missing file is parsed as empty text, which is a parse error, so it gives the default manifest
// with version 0 and no tables. Once the root is an object, its members are read without checks,
// so both keys must be present with the expected types.
Manifest assetManifest() {
    const std::optional<std::string> text = readOptionalFile(kAssets + "table_manifest.json");
    rapidjson::Document document;
    document.Parse(text.value_or("").c_str());
    Manifest manifest;
    if (document.HasParseError() || !document.IsObject()) return manifest;
    manifest.buildDataVersion = document["build_data_version"].GetInt();
    for (const rapidjson::Value& row : document["tables"].GetArray()) {
        manifest.tables.emplace_back(row["name"].GetString(), row["version"].GetInt());
    }
    return manifest;
}

// Never reports a failure itself: a missing or malformed file gives a document that is not an
// array, which callers catch with IsArray().
JsonDocument parsedTable(const std::string& name) {
    JsonDocument document;
    document.Parse(readOptionalFile(kAssets + "tables/" + name + ".json").value_or("").c_str());
    return document;
}

class PackagedTablesTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts from a freshly
    // read manifest.
    const Manifest manifest = assetManifest();
};

TEST_F(PackagedTablesTest, ManifestListsEveryTableOnceLanguageFirst) {
    // The exact count must be changed together with the manifest when a table is added or removed.
    // Being an assertion, it also ends the test before front() could be called on an empty list.
    ASSERT_EQ(manifest.tables.size(), 166u);
    std::set<std::string> names;
    for (const auto& [name, version] : manifest.tables) {
        // insert() returns false in second when the name is already in the set, so a table listed
        // twice fails here under its own name.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_GE(version, manifest.buildDataVersion) << name;
    }
    EXPECT_EQ(manifest.tables.front().first, "language");
}

TEST_F(PackagedTablesTest, PackagedCopiesDecipherToTheTablesAndTheServerHoldsThemPlain) {
    // Without this check an unreadable manifest would let the loop pass without comparing
    // anything.
    ASSERT_FALSE(manifest.tables.empty());
    for (const auto& [name, version] : manifest.tables) {
        const std::optional<std::string> plain = readOptionalFile(kAssets + "tables/" + name + ".json");
        ASSERT_TRUE(plain) << name;
        const std::optional<std::string> packaged = readOptionalFile(kBuildData + name + ".txt");
        ASSERT_TRUE(packaged) << name;
        // Catches a table that was copied into the build data without being enciphered.
        EXPECT_NE(*packaged, *plain) << name;
        EXPECT_EQ(ZubAes256::Decrypt(*packaged), *plain) << name;
        // Compares two optionals, so a file absent from the server folder is nullopt and counts as
        // unequal, and the loop goes on to the next table.
        EXPECT_EQ(readOptionalFile(kServerData + "tables/" + name + ".json"), plain) << name;
    }
    const std::optional<std::string> version = readOptionalFile(kBuildData + "build_data_version.txt");
    ASSERT_TRUE(version);
    // The deciphered text must be just the decimal digits: for version 12 it is "12", and a
    // trailing newline would fail.
    EXPECT_EQ(ZubAes256::Decrypt(*version), std::to_string(manifest.buildDataVersion));
}

TEST_F(PackagedTablesTest, ServerManifestPublishesSomeTablesNewerThanThePackagedCopies) {
    std::string error;
    const std::optional<DataFolder> folder = DataFolder::open(kServerData, error);
    ASSERT_TRUE(folder) << error;
    // Equal sizes are asserted first because the loop indexes both lists with the same i, which
    // also makes the order of the tables part of the check.
    ASSERT_EQ(folder->tables().size(), manifest.tables.size());
    for (std::size_t i = 0; i < manifest.tables.size(); ++i) {
        EXPECT_EQ(folder->tables()[i].name, manifest.tables[i].first);
        EXPECT_EQ(folder->tables()[i].version, manifest.tables[i].second);
    }
    // So a fresh installation has something to download.
    EXPECT_FALSE(folder->newerThan(manifest.buildDataVersion).empty());
}

// Rebuilds each language's expected content from the full table and compares it as a map from idx
// to text, so row order does not matter. A row with "en" but no "fr" must appear in
// language_en.json and be absent from language_fr.json.
TEST_F(PackagedTablesTest, EachLanguageFileHoldsOnlyItsColumn) {
    const JsonDocument language = parsedTable("language");
    ASSERT_TRUE(language.IsArray());
    for (const char* code : {"en", "tw", "cn", "fr", "de", "es", "ko", "jp"}) {
        std::map<std::string, std::string> expected;
        for (const JsonRow& row : language.GetArray()) {
            if (row.HasMember(code)) expected[row["idx"].GetString()] = row[code].GetString();
        }
        const std::optional<std::string> text = readOptionalFile(kServerData + "tables/language_" + code + ".json");
        ASSERT_TRUE(text) << code;
        JsonDocument file;
        file.Parse(text->c_str());
        ASSERT_TRUE(file.IsArray()) << code;
        std::map<std::string, std::string> served;
        for (const JsonRow& row : file.GetArray()) {
            // Two members means the idx and this language's text, so a column of another language
            // left in the file fails here.
            EXPECT_EQ(row.MemberCount(), 2u) << code;
            served[row["idx"].GetString()] = row[code].GetString();
        }
        EXPECT_EQ(served, expected) << code;
    }
}

TEST_F(PackagedTablesTest, LanguageTableCoversTheKeysInUseInEnglishAndChinese) {
    const JsonDocument language = parsedTable("language");
    ASSERT_TRUE(language.IsArray());
    // The pointers refer to rows inside the parsed document, which must therefore outlive this map
    // and stay unchanged.
    std::map<std::string, const JsonRow*> rows;
    for (const JsonRow& row : language.GetArray()) {
        ASSERT_TRUE(row.IsObject() && row.HasMember("idx") && row["idx"].IsString());
        // emplace() keeps the first row of a repeated idx and returns false in second, which
        // reports the duplicate.
        EXPECT_TRUE(rows.emplace(row["idx"].GetString(), &row).second) << row["idx"].GetString();
    }
    // Chinese is the language of a first start.
    for (const char* key : {"common_114", "common_168", "common_2038", "common_1180", "common_1733",
                            "common_1507", "common_959", "common_1017", "common_532", "common_1081",
                            "common_648", "common_1197", "common_1194"}) {
        // The key must be known to exist before rows[key] is used, since operator[] would insert a
        // null pointer for a missing one.
        ASSERT_TRUE(rows.count(key)) << key;
        for (const char* code : {"en", "cn"}) {
            const JsonRow& row = *rows[key];
            // An empty text fails just like an absent column.
            EXPECT_TRUE(row.HasMember(code) && row[code].IsString() && row[code].GetStringLength() > 0)
                << key << " " << code;
        }
    }
}

TEST_F(PackagedTablesTest, EverySettingRowLoadsUnderAListedKey) {
    JsonDocument setting = parsedTable("setting");
    ASSERT_TRUE(setting.IsArray());
    ASSERT_FALSE(setting.Empty());
    SettingKeyMap listed;
    // The map is filled before any lookup, so that UNLISTED below speaks of the key and not of an
    // empty map.
    listed.fill();
    std::set<std::string> keys;
    for (const JsonRow& row : setting.GetArray()) {
        // A row the loader rejects ends the test with the loader's own message; an unlisted or
        // repeated key is recorded and the remaining rows are still checked.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow("setting", false, row))
            << GameManager::getInstance().getLoadErrorMessage();
        const std::string key = row["idx"].GetString();
        EXPECT_NE(listed.resolve(key), E_SETTING::UNLISTED) << key;
        EXPECT_TRUE(keys.insert(key).second) << key << " is set twice";
    }
}

// A kill quest of a town the player can reach must name a monster the fields can field, or its
// count never moves. Quest type 1 counts kills of the monster in "quest_idx".
TEST_F(PackagedTablesTest, EveryKillQuestOfAShippedTownNamesAShippedMonster) {
    JsonDocument towns = parsedTable("town");
    JsonDocument monsters = parsedTable("monster");
    JsonDocument quests = parsedTable("quest_normal");
    ASSERT_TRUE(towns.IsArray() && monsters.IsArray() && quests.IsArray());
    // A set, because several rows of the town table may share one town_idx.
    std::set<int> townIdxs;
    for (const rapidjson::Value& row : towns.GetArray()) townIdxs.insert(row["town_idx"].GetInt());
    std::set<int> monsterIds;
    for (const rapidjson::Value& row : monsters.GetArray()) monsterIds.insert(row["id"].GetInt());
    int killQuests = 0;
    for (const rapidjson::Value& row : quests.GetArray()) {
        // Quests of towns absent from the town table are passed over, as are those of types other
        // than 1.
        if (townIdxs.count(row["town_idx"].GetInt()) == 0 || row["quest_type"].GetInt() != 1) continue;
        ++killQuests;
        // Names the quest in failure messages as town/number, so quest 12 of town 3 reads "3/12".
        const std::string quest =
            std::to_string(row["town_idx"].GetInt()) + "/" + std::to_string(row["quest_num"].GetInt());
        // The type is asserted first because GetInt() may not be called on a value that is not an
        // int.
        ASSERT_TRUE(row["quest_idx"].IsInt()) << quest;
        EXPECT_EQ(monsterIds.count(row["quest_idx"].GetInt()), 1U)
            << "town quest " << quest << " counts kills of monster " << row["quest_idx"].GetInt();
    }
    // Guards against a pass in which the filter above let no quest through.
    EXPECT_GT(killQuests, 0);
}

// The town's NPCs show their names on their plates and in the story quests' goals ("Go to %s and
// talk to %s"); a name without a language row shows the missing-text marker instead.
TEST_F(PackagedTablesTest, EveryTownNpcsNameHasALanguageRow) {
    JsonDocument towns = parsedTable("town");
    JsonDocument language = parsedTable("language");
    ASSERT_TRUE(towns.IsArray() && language.IsArray());
    std::set<std::string> keys;
    for (const JsonRow& row : language.GetArray()) keys.insert(row["idx"].GetString());
    int named = 0;
    for (const JsonRow& row : towns.GetArray()) {
        // Rows without a name string are skipped, and the count after the loop shows that at least
        // one name was really checked.
        if (!row.HasMember("npc_name") || !row["npc_name"].IsString()) continue;
        ++named;
        EXPECT_EQ(keys.count(row["npc_name"].GetString()), 1U) << row["npc_name"].GetString();
    }
    EXPECT_GT(named, 0);
}

// The hero window's artifact button opens at the evolution of "character_unique_slot_open", and
// only while content 67 is open: the content must open at that same evolution of a hero (unlock
// type 5), or the open button would do nothing. Its tutorial is the artifact's, which has rows.
TEST_F(PackagedTablesTest, TheArtifactContentOpensAtTheArtifactsEvolutionWithItsTutorial) {
    JsonDocument locks = parsedTable("content_lock");
    JsonDocument setting = parsedTable("setting");
    JsonDocument tutorials = parsedTable("tutorial");
    ASSERT_TRUE(locks.IsArray() && setting.IsArray() && tutorials.IsArray());
    int openAt = -1;
    for (const rapidjson::Value& row : setting.GetArray())
        if (std::string(row["idx"].GetString()) == "character_unique_slot_open") openAt = row["value"].GetInt();
    // Starting from -1, this one check covers both a missing setting row and a value of zero.
    ASSERT_GT(openAt, 0);
    // Points into the locks document and stays null when no row has idx 67, hence the assertion
    // before it is dereferenced.
    const rapidjson::Value* artifact = nullptr;
    for (const rapidjson::Value& row : locks.GetArray())
        if (row["idx"].GetInt() == 67) artifact = &row;
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ((*artifact)["unlock_type"].GetInt(), 5);
    EXPECT_EQ((*artifact)["unlock_idx"].GetInt(), openAt);
    const int tutorial = (*artifact)["tutorial_idx"].GetInt();
    EXPECT_EQ(tutorial, 20);
    int rows = 0;
    // Counts the tutorial rows sharing that idx; one is enough.
    for (const rapidjson::Value& row : tutorials.GetArray()) rows += row["idx"].GetInt() == tutorial ? 1 : 0;
    EXPECT_GT(rows, 0);
}

}  // namespace
