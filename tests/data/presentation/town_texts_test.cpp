/*
 * Checks how GameManager turns town shop and npc types into text keys, picture paths, animation
 * names and greetings. Each test walks a table of inputs and expected strings, so covering a
 * further type means adding a row. The fixture installs a text table first and clears it
 * afterwards. The greeting test replaces that table with its own and seeds the shared random
 * engine.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/game_manager.h"
#include "data/presentation/key_texts.h"
#include "platform/core/random.h"
#include "toolkit/language.h"

namespace {

using GM = GameManager;

class TownTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts for these keys come back as the key itself, so the tests compare names with keys
        // and not with translated words.
        useKeyTexts({"common_836", "common_995", "common_1823", "common_1565", "common_545", "common_571",
                     "common_725", "common_1174", "common_975", "common_1566", "common_546", "common_572",
                     "common_724", "str_name_secretshop1000", "str_name_arenashop1", "str_name_questshop1",
                     "str_name_dungeonshop1"},
                    {});
    }
    // The text table is static state of Language, so without this a test's texts would still be
    // there for the next one.
    void TearDown() override { Language::SetTextTable(0, {}); }
};

TEST_F(TownTextsTest, ShopNamesAndDescriptionsFollowTheShopType) {
    const struct {
        int shopType;
        const char* name;
        const char* desc;
        const char* npc;
    } cases[] = {
        {0, "common_836", "", ""},
        {1, "common_995", "common_1174", "str_name_secretshop1000"},
        {2, "common_1823", "common_975", "str_name_arenashop1"},
        {4, "common_545", "common_546", "str_name_dungeonshop1"},
        {5, "common_571", "common_572", ""},
        {6, "common_725", "common_724", ""},
        {7, "", "", ""},
        {-1, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shopType);
        EXPECT_EQ(GM::GetTownShopName(c.shopType), c.name);
        EXPECT_EQ(GM::GetTownShopDesc(c.shopType), c.desc);
        // The number 3 does not show up in the expected names: shop type 1 gives a key ending in
        // 1000, types 2 and 4 give keys ending in 1.
        EXPECT_EQ(GM::GetTownNpcName(c.shopType, 3), c.npc);
    }
}

TEST_F(TownTextsTest, NpcPicturesByNpcTypeShopTypeAndNumber) {
    // An empty string means no picture. For npc type 2 the shop type decides whether the number
    // counts: number 3 gives shop3 with shop type 0 but medalshop1 with shop type 2.
    const struct {
        int npcType;
        int number;
        int shopType;
        const char* icon;
        const char* background;
    } cases[] = {
        {1, 2, 0, "res/ui/town/town_npc_quest2.png", "res/ui/town/town_back_quest.png"},
        {2, 3, 0, "res/ui/town/town_npc_shop3.png", "res/ui/town/town_back_shop.png"},
        {2, 3, 2, "res/ui/town/town_npc_medalshop1.png", "res/ui/town/town_back_arena.png"},
        {2, 3, 5, "res/ui/town/town_npc_costumeshop1.png", ""},
        {2, 4, 5, "", ""},
        {2, 1, 6, "res/ui/town/town_npc_guildshop1.png", ""},
        {2, 1, 7, "", ""},
        {8, 2, 0, "res/ui/town/town_npc_secretshop2.png", ""},
        {13, 1, 0, "res/ui/town/town_npc_secretshop1.png", ""},
        {7, 1, 0, "res/ui/town/town_npc_swap1.png", "res/ui/town/town_back_piecetrade.png"},
        {9, 2, 0, "res/ui/town/town_npc_guildraid1.png", ""},
        {9, 4, 0, "", ""},
        {12, 1, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.npcType << "/" << c.number << "/" << c.shopType);
        EXPECT_EQ(GM::GetTownNpcIconPath(c.npcType, c.number, c.shopType), c.icon);
        EXPECT_EQ(GM::GetTownNpcBgPath(c.npcType, c.shopType), c.background);
    }
}

TEST_F(TownTextsTest, AnimationNamesTakeTheNumberOnlyWhereTheirNameHasOne) {
    const struct {
        int npcType;
        const char* name;
    } cases[] = {{1, "quest4"},  {8, "secretshop4"}, {10, "classlab4"}, {9, "guild"},
                 {13, "pub_info"}, {100, "costumeshop"}, {19, ""},       {0, ""}};
    // The number is 4 throughout, so type 1 gives quest4 while type 9 stays guild; types 19 and 0
    // give an empty name.
    for (const auto& c : cases) EXPECT_EQ(GM::GetSpineNpcAniName(c.npcType, 4), c.name) << c.npcType;
}

TEST_F(TownTextsTest, GreetingsDrawOneOfFiveNumbersAfterTheNpcWord) {
    Language::TextTable texts;
    for (const char* word : {"quest", "arenagrand", "shop", ""}) {
        for (int n = 1; n <= 5; ++n) {
            const std::string key = std::string("str_speech_") + word + std::to_string(n);
            // Mapping a key to itself makes the greeting reveal which key was looked up.
            texts[key] = key;
        }
    }
    Language::SetTextTable(0, texts);
    // A fixed seed repeats the same draws in each run.
    platform::Random::seedEngine(7);
    const struct {
        int npcType;
        int subType;
        const char* prefix;
    } cases[] = {{1, 9, "str_speech_quest"},
                 {4, 1, "str_speech_arenagrand"},
                 {2, 0, "str_speech_shop"},
                 // No word of its own: the number follows the prefix directly.
                 {6, 0, "str_speech_"},
                 {2, 5, "str_speech_"}};
    for (const auto& c : cases) {
        std::set<std::string> seen;
        // With five equally likely numbers, 60 draws miss a given one with a chance of 0.8^60,
        // about 1.5 in a million.
        for (int draw = 0; draw < 60; ++draw) seen.insert(GM::GetTownNpcSpeech(c.npcType, c.subType));
        std::set<std::string> expected;
        for (int n = 1; n <= 5; ++n) expected.insert(c.prefix + std::to_string(n));
        // Comparing whole sets proves both that 1 to 5 turn up and that nothing else does.
        EXPECT_EQ(seen, expected) << c.npcType << "/" << c.subType;
    }
}

}  // namespace
