#include "data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "server/sample_data_folder.h"

namespace {

using server_testing::SampleDataFolder;

std::vector<std::string> namesOf(const std::vector<TableEntry>& entries) {
    std::vector<std::string> names;
    for (const TableEntry& entry : entries) names.push_back(entry.name);
    return names;
}

DataFolder openOrFail(const SampleDataFolder& sample) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

TEST(DataFolderTest, NewerThanKeepsManifestOrderAndComparesStrictly) {
    const SampleDataFolder sample;
    const DataFolder folder = openOrFail(sample);
    const std::vector<std::string> all = {"language", "setting", "item", "tutorial"};
    EXPECT_EQ(namesOf(folder.tables()), all);
    EXPECT_EQ(namesOf(folder.newerThan(0)), all);
    EXPECT_EQ(namesOf(folder.newerThan(-1)), all);
    EXPECT_EQ(namesOf(folder.newerThan(9295)), (std::vector<std::string>{"language", "setting", "tutorial"}));
    EXPECT_EQ(namesOf(folder.newerThan(9300)), (std::vector<std::string>{"language", "tutorial"}));
    EXPECT_TRUE(folder.newerThan(9500).empty());
    ASSERT_NE(folder.find("setting"), nullptr);
    EXPECT_EQ(folder.find("setting")->version, 9300);
    EXPECT_EQ(folder.find("setting")->file, "setting.json");
    EXPECT_EQ(folder.find("settings"), nullptr);
}

TEST(DataFolderTest, MalformedManifestsAreRefusedWithAReason) {
    struct Case {
        const char* manifest;
        const char* reason;  // part of the error text
    };
    const Case cases[] = {
        {"", "offset"},
        {"{\"tables\": [}", "offset"},
        {"[]", "\"tables\" array"},
        {"{\"tables\": {}}", "\"tables\" array"},
        {"{\"tables\": [1]}", "not an object"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": \"9295\", \"file\": \"item.json\"}]}", "int32"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1.5, \"file\": \"item.json\"}]}", "int32"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 4294967296, \"file\": \"item.json\"}]}", "int32"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1}]}", "\"file\""},
        {"{\"tables\": [{\"name\": \"../item\", \"version\": 1, \"file\": \"item.json\"}]}",
         "not a table name"},
        {"{\"tables\": [{\"name\": \"\", \"version\": 1, \"file\": \"item.json\"}]}", "not a table name"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1, \"file\": \"../manifest.json\"}]}",
         "not a served file"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1, \"file\": \"/etc/passwd\"}]}",
         "not a served file"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1, \"file\": \"item.txt\"}]}", "not a served file"},
        {"{\"tables\": [{\"name\": \"item\", \"version\": 1, \"file\": \"item.json\"},"
         " {\"name\": \"item\", \"version\": 2, \"file\": \"item.json\"}]}",
         "twice"},
        {"{\"tables\": [{\"name\": \"quest_main\", \"version\": 1, \"file\": \"quest_main.json\"}]}",
         "no file"},
    };
    for (const Case& c : cases) {
        const SampleDataFolder sample;
        sample.writeManifest(c.manifest);
        std::string error;
        EXPECT_FALSE(DataFolder::open(sample.path(), error).has_value()) << c.manifest;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.manifest << " -> " << error;
    }
}

TEST(DataFolderTest, MissingFolderIsRefused) {
    std::string error;
    EXPECT_FALSE(DataFolder::open("/nonexistent/zub/data", error).has_value());
    EXPECT_NE(error.find("manifest.json"), std::string::npos);
}

TEST(DataFolderTest, ReadFileServesOnlyPlainNamesBelowTables) {
    const SampleDataFolder sample;
    sample.addFile("language_fr.json", "[{\"idx\":\"common_1\",\"fr\":\"Un\"}]");
    const DataFolder folder = openOrFail(sample);

    EXPECT_EQ(folder.readFile("item.json"), "[]\n");
    // Not listed in the manifest but of the served form: the per-language files.
    EXPECT_EQ(folder.readFile("language_fr.json"), "[{\"idx\":\"common_1\",\"fr\":\"Un\"}]");
    for (const char* name :
         {"manifest.json", "../manifest.json", "..", "/etc/passwd", "tables/item.json", "item", ".json",
          "item.json.bak", "item.JSON", "language_de.json", "it em.json", "item\n.json"}) {
        EXPECT_FALSE(folder.readFile(name).has_value()) << name;
    }
}

TEST(DataFolderTest, ReadPictureServesOnlyPicturePathsBelowPictures) {
    const SampleDataFolder sample;
    std::filesystem::create_directories(std::filesystem::path(sample.path()) / "pictures" / "offer");
    std::ofstream(std::filesystem::path(sample.path()) / "pictures" / "offer" / "timing_1.png") << "png";
    std::ofstream(std::filesystem::path(sample.path()) / "pictures" / "top.png") << "top";
    const DataFolder folder = openOrFail(sample);

    EXPECT_EQ(folder.readPicture("offer/timing_1.png"), "png");
    EXPECT_EQ(folder.readPicture("top.png"), "top");
    for (const char* path :
         {"offer/timing_2.png", "../manifest.json", "offer/../top.png", "/top.png", "offer//timing_1.png",
          "offer/", ".png", "offer/.png", "offer/timing_1.PNG", "offer/timing_1", "tables/item.json",
          "offer/timing 1.png", "offer\\timing_1.png"}) {
        EXPECT_FALSE(folder.readPicture(path).has_value()) << path;
    }
}

TEST(DataFolderTest, NamesAreLettersDigitsAndUnderscores) {
    for (const char* name : {"language", "event_GM_raid", "character_job_skill2", "a"}) {
        EXPECT_TRUE(DataFolder::isTableName(name)) << name;
    }
    const std::string tooLong(101, 'a');
    for (const std::string& name :
         {std::string(), std::string(".."), std::string("../x"), std::string("a/b"), std::string("a.b"),
          std::string("a-b"), std::string("a b"), std::string("\xC3\xA9"), std::string("a\0b", 3), tooLong}) {
        EXPECT_FALSE(DataFolder::isTableName(name)) << name;
    }
}

}  // namespace
