/*
 * Checks the static text table behind Language: first lookups and reference counts over a table
 * set by hand, then loading from enciphered JSON files. Looking up a non-empty key in an empty
 * table starts the loading, which settles the language number from the stored settings or the
 * device, then reads the stored table, or the packaged one when that is missing or unusable. The
 * table and the resource root are shared by the whole process, so the fixtures empty the one and
 * restore the other.
 */
#include "toolkit/language.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/runtime/application.h"
#include "support/temp_dir.h"
#include "toolkit/zub_aes256.h"

namespace {

// Plain lookups over a table put in place by hand.
class LanguageLookupTest : public ::testing::Test {
protected:
    void SetUp() override { Language::SetTextTable(0, {}); }
    void TearDown() override { Language::SetTextTable(0, {}); }

    testing_support::WritableDir writable;
};

TEST_F(LanguageLookupTest, LangRules) {
    Language::SetTextTable(10, {{"common_1733", "확인"},
                                {"common_1", "nonetext"},
                                {"common_2", "nonetextual"},
                                {"common_3", "nonetex"},
                                {"common_4", ""}});
    // A key that is not in the table gives "NONETEXT", while an empty or null key gives an empty
    // text; a text stored as empty stays empty.
    const struct {
        const char* key;
        std::string expected;
    } cases[] = {
        {"common_1733", "확인"},
        {"common_1", "common_1"},  // a text of exactly "nonetext" shows its key
        {"common_2", "nonetextual"},
        {"common_3", "nonetex"},
        {"common_4", ""},
        {"common_9999", "NONETEXT"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::Lang(c.key), c.expected) << (c.key ? c.key : "null");
}

TEST_F(LanguageLookupTest, ShortLanguageByNumber) {
    const struct {
        int language;
        const char* code;
    } cases[] = {{0, "en"}, {1, "tw"}, {2, "cn"}, {3, "en"},  {4, "fr"},  {5, "en"},  {6, "de"},
                 {7, "es"}, {8, "en"}, {9, "en"}, {10, "ko"}, {11, "jp"}, {12, "en"}, {-1, "en"}};
    // SetTextTable() keeps the number as given, even -1 or 12; numbers without a code of their own
    // read as "en".
    for (const auto& c : cases) {
        Language::SetTextTable(c.language, {});
        EXPECT_EQ(Language::GetLanguage(), c.language);
        EXPECT_EQ(Language::ShortLanguage(), c.code) << c.language;
    }
}

// The map holds one reference to each entry, a copy its own, and clearing lets the map's go.
TEST_F(LanguageLookupTest, MapCopyHoldsItsOwnReferencesAndClearReleasesThem) {
    auto* fresh = new LanguageInfo();
    EXPECT_TRUE(fresh->getKey().empty());
    EXPECT_TRUE(fresh->getText().empty());
    fresh->release();

    Language::SetTextTable(0, {{"a", "1"}, {"b", "2"}});
    const Language::TextMap copy = Language::GetLanguageMap();
    ASSERT_EQ(copy.keys(), (std::vector<std::string>{"a", "b"}));
    const LanguageInfo* a = copy.at("a");
    EXPECT_EQ(a->getKey(), "a");
    EXPECT_EQ(a->getText(), "1");
    EXPECT_EQ(a->getReferenceCount(), 2u);

    Language::ClearLoadText();
    // Only the copy's reference is left, and it keeps the entry alive behind the plain pointer.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(copy.at("b")->getText(), "2");
    EXPECT_TRUE(Language::GetLanguageMap().empty());
    EXPECT_EQ(Language::CommonFont(), "fonts/NotoSansCJKkr-Medium.otf");
}

// The loading thread installs the texts while screens on the main thread read them.
TEST_F(LanguageLookupTest, LookupsDuringASwapSeeOneWholeTable) {
    // Filled before the reader starts, because a lookup in an empty table would go and look for
    // table files.
    Language::SetTextTable(0, {{"k", "old"}});
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done.load()) {
            const std::string text = Language::Lang("k");
            // A key missing for a moment would give "NONETEXT", so a swap that emptied the table
            // first would count as torn as well.
            if (text != "old" && text != "new") torn.fetch_add(1);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        Language::SetTextTable(0, {{"k", i % 2 == 0 ? "new" : "old"}, {"filler", std::string(64, 'f')}});
    }
    done.store(true);
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

// Loading from the stored and the packaged table files, on a fresh device.
class LanguageLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot = files.getResourceRoot();
        files.setResourceRoot(resources.path());
        Language::SetTextTable(0, {});
        // Tests that settle no language themselves get number 2 from this, and so read the "cn"
        // column.
        platform::Application::getInstance()->setCurrentLanguage(platform::LanguageType::CHINESE_SIMPLIFIED);
    }
    void TearDown() override {
        Language::SetTextTable(0, {});
        files.setResourceRoot(savedRoot);
        platform::Application::getInstance()->reset();
    }

    static void write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::FileUtils::getInstance().writeStringToFile(ZubAes256::Encrypt(json), path));
    }
    void package(const std::string& json) { write(resources.path() + "build_data/language.txt", json); }
    void store(const std::string& json) { write(writable.path() + "data/language.txt", json); }

    // Fetched anew at each use, because one test destroys the instance and a kept reference would
    // dangle.
    static platform::UserDefault& keys() { return platform::UserDefault::getInstance(); }

    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::string savedRoot;
    testing_support::WritableDir writable;
    testing_support::TempDir resources;
};

TEST_F(LanguageLoadTest, FirstStartTakesSimplifiedChineseFromThePackagedTable) {
    package(R"([{"idx": "common_1004", "en": "OK", "cn": "X"}, {"idx": "common_7", "cn": "nonetext"}])");

    // The table is empty, so this first lookup loads the file, settles the language as 2 and
    // answers from its "cn" column.
    EXPECT_EQ(Language::Lang("common_1004"), "X");
    EXPECT_EQ(keys().getIntegerForKey("LANNGUAGE_TYPE", -1), 2);
    EXPECT_TRUE(keys().hasKey("LANNGUAGE_INIT"));
    EXPECT_FALSE(keys().getBoolForKey("LANNGUAGE_INIT", true));
    EXPECT_EQ(Language::GetLanguage(), 2);
    EXPECT_EQ(Language::Lang("nope"), "NONETEXT");
    EXPECT_EQ(Language::Lang("common_7"), "common_7");
    EXPECT_EQ(Language::Lang(""), "");
}

TEST_F(LanguageLoadTest, EmptyKeyLoadsNothing) {
    package(R"([{"idx": "a", "en": "A"}])");
    // An empty key is answered before any loading: the packaged table stays unread and no language
    // is settled.
    EXPECT_EQ(Language::Lang(""), "");
    EXPECT_FALSE(keys().hasKey("LANNGUAGE_TYPE"));
    EXPECT_TRUE(Language::GetLanguageMap().empty());
}

TEST_F(LanguageLoadTest, DeviceLanguageIsTakenOnceWhenTheChoiceWasNeverSettled) {
    const struct {
        platform::LanguageType device;
        int chosen;
    } cases[] = {
        {platform::LanguageType::FRENCH, 4},
        {static_cast<platform::LanguageType>(5), 0},
        {static_cast<platform::LanguageType>(12), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // The stored 7 does not count, because without LANNGUAGE_INIT the choice is unsettled and
        // the device's language replaces it; device types 5 and 12 give 0.
        keys().setIntegerForKey("LANNGUAGE_TYPE", 7);
        keys().deleteValueForKey("LANNGUAGE_INIT");
        platform::Application::getInstance()->setCurrentLanguage(c.device);

        Language::LoadAllText();
        EXPECT_EQ(Language::GetLanguage(), c.chosen);
        EXPECT_EQ(keys().getIntegerForKey("LANNGUAGE_TYPE", -1), c.chosen);
        EXPECT_FALSE(keys().getBoolForKey("LANNGUAGE_INIT", true));
    }
    // Settled: the device no longer counts.
    platform::Application::getInstance()->setCurrentLanguage(platform::LanguageType::KOREAN);
    // The last round above left LANNGUAGE_INIT false, so this 6 is taken and Korean is ignored.
    keys().setIntegerForKey("LANNGUAGE_TYPE", 6);
    Language::LoadAllText();
    EXPECT_EQ(Language::GetLanguage(), 6);
}

TEST_F(LanguageLoadTest, SetLanguageStoresOnlySupportedNumbers) {
    // 9 is not a supported number, so 0 is stored in its place and counts as a settled choice.
    Language::SetLanguage(9);
    EXPECT_EQ(Language::GetLanguage(), 0);
    EXPECT_EQ(keys().getIntegerForKey("LANNGUAGE_TYPE", -1), 0);
    EXPECT_FALSE(keys().getBoolForKey("LANNGUAGE_INIT", true));

    Language::SetLanguage(11);
    EXPECT_EQ(keys().getIntegerForKey("LANNGUAGE_TYPE", -1), 11);
    EXPECT_EQ(Language::ShortLanguage(), "jp");

    // The choice survives a restart.
    platform::UserDefault::destroyInstance();
    // The texts and the number in memory are cleared too, so the 11 below can come only from the
    // stored settings.
    Language::SetTextTable(0, {});
    Language::LoadAllText();
    EXPECT_EQ(Language::GetLanguage(), 11);
}

TEST_F(LanguageLoadTest, StoredTableComesBeforeThePackagedOne) {
    package(R"([{"idx": "a", "cn": "packaged"}])");
    store(R"([{"idx": "a", "cn": "downloaded"}])");
    Language::LoadAllText();
    EXPECT_EQ(Language::Lang("a"), "downloaded");
}

TEST_F(LanguageLoadTest, OlderInstallationsKeepTheTableUnderItsEncipheredName) {
    package(R"([{"idx": "a", "cn": "packaged"}])");
    // Here the file's name is enciphered as well as its content, and data/language.txt is not
    // written; the old name still goes before the packaged table.
    write(writable.path() + "data/" + ZubAes256::Encrypt("language") + ".txt",
          R"([{"idx": "a", "cn": "old name"}])");
    Language::LoadAllText();
    EXPECT_EQ(Language::Lang("a"), "old name");
}

TEST_F(LanguageLoadTest, UnusableStoredTableFallsBackToThePackagedOne) {
    package(R"([{"idx": "a", "cn": "packaged"}])");
    // Each of these is enciphered properly but gives no usable row: a number, an empty array, an
    // object instead of an array, broken text, and a key that is not a string.
    for (const std::string& stored : {std::string("0"), std::string("[]"), std::string("{\"idx\": \"a\"}"),
                                      std::string("not json"), std::string(R"([{"idx": 5, "cn": "x"}])")}) {
        SCOPED_TRACE(stored);
        // Emptied each round, or the "packaged" text left by the round before would pass the check
        // on its own.
        Language::SetTextTable(2, {});
        store(stored);
        Language::LoadAllText();
        EXPECT_EQ(Language::Lang("a"), "packaged");
    }
    // Not enciphered at all.
    Language::SetTextTable(2, {});
    ASSERT_TRUE(
        files.writeStringToFile(R"([{"idx": "a", "cn": "plain"}])", writable.path() + "data/language.txt"));
    Language::LoadAllText();
    EXPECT_EQ(Language::Lang("a"), "packaged");
}

TEST_F(LanguageLoadTest, SecondTableMergesIntoTheTexts) {
    store(R"([{"idx": "a", "cn": "first a"}, {"idx": "b", "cn": "only in first"}, {"idx": "c", "cn": "c"}])");
    Language::LoadAllText();
    const Language::TextMap first = Language::GetLanguageMap();
    // The table is already filled, so these rows merge into it: "b" is not named and stays, and
    // the row without "idx" adds no key.
    store(R"([{"idx": "a", "cn": "second a"}, {"idx": "c", "cn": 3}, {"idx": "d"}, {"cn": "no key"}])");
    Language::LoadAllText();

    EXPECT_EQ(Language::Lang("a"), "second a");
    EXPECT_EQ(Language::Lang("b"), "only in first");
    // A text that is no string leaves the text it had; a key without a text enters empty.
    EXPECT_EQ(Language::Lang("c"), "c");
    EXPECT_EQ(Language::Lang("d"), "");
    const Language::TextMap second = Language::GetLanguageMap();
    EXPECT_EQ(second.keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (const std::string& key : second.keys()) EXPECT_EQ(second.at(key)->getKey(), key);
    // A new text comes in a new entry: a copy taken before keeps the text it read.
    EXPECT_EQ(first.at("a")->getText(), "first a");
    EXPECT_EQ(second.at("a")->getText(), "second a");
    // These compare pointers: entries whose text did not change are shared by both copies, not
    // rebuilt.
    EXPECT_EQ(second.at("b"), first.at("b"));
    EXPECT_EQ(second.at("c"), first.at("c"));

    // A table that cannot be read changes nothing of a filled table.
    store("not json");
    Language::LoadAllText();
    EXPECT_EQ(Language::Lang("b"), "only in first");
}

TEST_F(LanguageLoadTest, TextsOfTheChosenLanguageColumn) {
    // Both keys are set so that the choice counts as settled; with LANNGUAGE_INIT missing, the
    // device's Chinese would win over 10.
    keys().setIntegerForKey("LANNGUAGE_TYPE", 10);
    keys().setBoolForKey("LANNGUAGE_INIT", false);
    package(R"([{"idx": "a", "en": "yes", "ko": "네"}, {"idx": "b", "en": "no"}])");
    EXPECT_EQ(Language::Lang("a"), "네");
    // A row without the chosen column gives an empty text, not the "en" one.
    EXPECT_EQ(Language::Lang("b"), "");
}

TEST_F(LanguageLoadTest, WithoutAnyTableEveryLookupTriesAgain) {
    // A failed load is not remembered: the table stays empty, so the next lookup loads again and
    // finds the file written in between.
    EXPECT_EQ(Language::Lang("a"), "NONETEXT");
    package(R"([{"idx": "a", "cn": "found"}])");
    EXPECT_EQ(Language::Lang("a"), "found");
}

}  // namespace
