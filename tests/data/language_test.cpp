#include "data/language.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { Language::SetTextTable(0, {}); }
    void TearDown() override { Language::SetTextTable(0, {}); }
};

TEST_F(LanguageTest, LangRules) {
    Language::SetTextTable(10, {{"common_1733", "확인"},
                                {"common_1", "nonetext"},
                                {"common_2", "nonetextual"},
                                {"common_3", "nonetex"},
                                {"common_4", ""}});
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

TEST_F(LanguageTest, EmptyTableAnswersNoneText) { EXPECT_EQ(Language::Lang("common_1733"), "NONETEXT"); }

TEST_F(LanguageTest, NewTableReplacesTheOldOneWhole) {
    Language::SetTextTable(0, {{"a", "first"}, {"b", "only in first"}});
    Language::SetTextTable(4, {{"a", "second"}});
    EXPECT_EQ(Language::Lang("a"), "second");
    EXPECT_EQ(Language::Lang("b"), "NONETEXT");
    EXPECT_EQ(Language::GetLanguage(), 4);
}

TEST_F(LanguageTest, ShortLanguageByNumber) {
    const struct {
        int language;
        const char* code;
    } cases[] = {{0, "en"}, {1, "tw"}, {2, "cn"}, {3, "en"},  {4, "fr"},  {5, "en"},  {6, "de"},
                 {7, "es"}, {8, "en"}, {9, "en"}, {10, "ko"}, {11, "jp"}, {12, "en"}, {-1, "en"}};
    for (const auto& c : cases) {
        Language::SetTextTable(c.language, {});
        EXPECT_EQ(Language::GetLanguage(), c.language);
        EXPECT_EQ(Language::ShortLanguage(), c.code) << c.language;
    }
}

// The loading thread installs the texts while screens on the main thread read them.
TEST_F(LanguageTest, LookupsDuringASwapSeeOneWholeTable) {
    Language::SetTextTable(0, {{"k", "old"}});
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done.load()) {
            const std::string text = Language::Lang("k");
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

}  // namespace
