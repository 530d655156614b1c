/*
 * Turns JSON chat messages into sentences through GameManager's system and guild message functions
 * and compares the exact text. SetUp fills the character, equipment, item and arena tables with a
 * few rows named by their keys, installs formats that expose their arguments, and hooks the popups
 * so that banners land in notices. A test then passes JSON in, and the result shows which format
 * was chosen, which rows were looked up and in what order the values were placed. Tables, texts
 * and popups are reached through GameManager and Language rather than the fixture, so TearDown
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/presentation/key_texts.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "support/language_texts.h"
#include "toolkit/language.h"

namespace {

using GM = GameManager;

// Hero 105, equipment 1005, items 31 and 32, creature 543 and the guild-arena grade 3, each named
// by its key; the formats show which values they were given and in what order.
class ChatTextsTest : public ::testing::Test {
protected:
    // The reset comes first so that rows left by an earlier test cannot answer a lookup. After
    // adopt the fixture keeps no pointer to a row and releases none itself.
    void SetUp() override {
        loader_kit::reset();
        GameManager& manager = GameManager::getInstance();
        CharacterTableValues hero;
        hero.idx = 105;
        hero.name = "hero_105";
        auto* unit = new InfoUnit();
        unit->setTableData(hero);
        manager.characters().characterList.adopt(unit);
        CharacterTableValues creature;
        creature.type = E_CHARACTER_TYPE::MONSTER;
        creature.idx = 543;
        creature.name = "zuvuvor_543";
        auto* zuvuvor = new InfoMonster();
        zuvuvor->setTableData(creature);
        manager.characters().zuvuvorList.adopt(zuvuvor);
        auto* equip = new InfoEquip();
        equip->setIndex(1005);
        equip->setNameKey("equip_1005");
        manager.equipment().equipList.adopt(equip);
        for (int idx : {31, 32}) {
            auto* item = new InfoItem();
            item->setIdx(idx);
            item->setNameKey("item_" + std::to_string(idx));
            manager.equipment().itemList.adopt(item);
        }
        // Both the table type and the index are 3; the guild message of type 9 with arg1 3 has to
        // find this row and show its name.
        auto* arena = new InfoArena();
        arena->setTableType(3);  // the column counts kinds from 1
        arena->setIdx(3);
        arena->setName("gold tier");
        manager.rankings().arenaList.adopt(arena);

        // Keys in the first list read as themselves. The prefix of each format in the second gives
        // the message type it belongs to, with a g for guild messages, so "17:" identifies
        // common_2809 although the key does not contain 17.
        useKeyTexts({"hero_105", "zuvuvor_543", "equip_1005", "item_31", "item_32", "common_29", "common_846",
                     "common_794", "common_462", "common_932", "common_1635", "common_680"},
                    {{"str_broadcasting2", "2:%s"},
                     {"str_broadcasting4", "4:%s|%s|%d"},
                     {"str_broadcasting6", "6:%s|%s|%d"},
                     {"str_broadcasting10", "10:%s|%d|%s"},
                     {"str_broadcasting12", "12:%s|%s|%d|%s"},
                     {"str_broadcasting14", "14:%s|%d"},
                     {"str_broadcasting15", "15:%s|%s"},
                     {"str_broadcasting16", "16:%s|%s"},
                     {"common_2809", "17:%s|%s"},
                     {"common_222", "g4:%s|%s|%d"},
                     {"common_591", "g6:%s"},
                     {"common_1745", "g8:%s|%d|%d|%s|%s"},
                     {"common_1741", "g9:%s"},
                     {"common_1743", "g10:%d"}});
        // The callback captures this and writes to notices, so it must not outlive the fixture.
        // The duration goes through std::to_string, which prints six decimals, and a sticky notice
        // would end in "!".
        GM::SetPresentationPopups({{}, [this](const std::string& text, float seconds, bool sticky) {
                                       notices.push_back(text + "@" + std::to_string(seconds) +
                                                         (sticky ? "!" : ""));
                                   }});
    }
    void TearDown() override {
        // Replaces the popup callback while notices still exists; a later broadcast would
        // otherwise write into a destroyed fixture.
        GM::SetPresentationPopups({});
        Language::SetTextTable(0, {});
        loader_kit::reset();
    }

    std::vector<std::string> notices;
};

TEST_F(ChatTextsTest, BroadcastsFillTheirFormatInTheirOwnOrder) {
    // The index column is the result of GetSystemMessageTypeIdx: 1005 for types 10 and 12, and 0
    // for type 6 although it names the same equipment. Arguments need not appear in JSON order:
    // type 12 takes arg2 31 and arg3 1005 but prints arg4 between them, giving
    // "12:Mira|item_31|9|equip_1005". A missing creature or item gives an ERROR text with type and
    // id for types 15 and 16, while type 17 leaves the name blank.
    const struct {
        const char* json;
        const char* text;
        int index;
    } cases[] = {
        {R"({"type":2,"arg1":"Mira"})", "2:Mira", 0},
        {R"({"type":4,"arg1":"Mira","arg2":105,"arg3":6})", "4:Mira|hero_105|6", 0},
        // Type 6 puts the count after the equipment's name, type 10 before it.
        {R"({"type":6,"arg1":"Mira","arg2":1005,"arg3":12})", "6:Mira|equip_1005|12", 0},
        {R"({"type":10,"arg1":"Mira","arg2":1005,"arg3":12})", "10:Mira|12|equip_1005", 1005},
        {R"({"type":12,"arg1":"Mira","arg2":31,"arg3":1005,"arg4":9})", "12:Mira|item_31|9|equip_1005", 1005},
        {R"({"type":14,"arg1":"Mira","arg2":25})", "14:Mira|25", 0},
        {R"({"type":15,"arg1":"Mira","arg2":543})", "15:Mira|zuvuvor_543", 0},
        {R"({"type":15,"arg1":"Mira","arg2":544})", "ERROR Type 15, 544", 0},
        {R"({"type":16,"arg1":"Mira","arg2":32})", "16:Mira|item_32", 0},
        {R"({"type":16,"arg1":"Mira","arg2":999})", "ERROR Type 16, 999", 0},
        {R"({"type":17,"arg1":"Mira","arg4":31})", "17:Mira|item_31", 0},
        // An item that does not exist leaves its name empty in the sentence.
        {R"({"type":17,"arg1":"Mira","arg4":30})", "17:Mira|", 0},
        // Only the low eight bits choose the row.
        {R"({"type":270,"arg1":"Mira"})", "14:Mira|0", 0},
        {R"({"type":0})", "", 0},
        {R"({"type":18,"arg1":"Mira"})", "", 0},
        // Arguments of the wrong kind read as empty texts and zeros.
        {R"({"type":14,"arg1":7,"arg2":"25"})", "14:|0", 0},
        // A text that is no JSON object gives no sentence.
        {"not json", "", 0},
        {R"([1,2])", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(GM::GetSystemMessageTypeText(c.json), c.text);
        EXPECT_EQ(GM::GetSystemMessageTypeIdx(c.json), c.index);
    }
    // No case above has type 1, so the banner must have stayed silent throughout.
    EXPECT_TRUE(notices.empty());
    // Text that cannot be parsed, a null pointer and an object without a type all read as type 0,
    // which has no sentence.
    EXPECT_EQ(GM::GetSystemMessageType("not json"), 0);
    EXPECT_EQ(GM::GetSystemMessageType(nullptr), 0);
    EXPECT_EQ(GM::GetSystemMessageType(R"({"arg1":"x"})"), 0);
    // The type comes back whole here, while the sentence for it is chosen by 270 - 256 = 14.
    EXPECT_EQ(GM::GetSystemMessageType(R"({"type":270})"), 270);
}

TEST_F(ChatTextsTest, ANoticeBroadcastAlsoShowsOnTheBannerForTenSeconds) {
    // The sentence is returned and the same text goes to the popup callback, not sticky, with 10
    // seconds printed as "10.000000".
    EXPECT_EQ(GM::GetSystemMessageTypeText(R"({"type":1})"), "common_29");
    EXPECT_EQ(notices, std::vector<std::string>{"common_29@10.000000"});
}

TEST_F(ChatTextsTest, ATemplateWhoseConversionsDoNotMatchShowsUnfilled) {
    // Starting from a copy of the current texts keeps every other key as SetUp left it, so just
    // this format differs.
    Language::TextTable texts = testing_support::currentTexts();
    // Type 2 supplies one text, but this template asks for a number first and then a text. The
    // mismatch must return the template as it stands instead of reading an argument that was not
    // given.
    texts["str_broadcasting2"] = "%d got %s";
    Language::SetTextTable(0, texts);
    EXPECT_EQ(GM::GetSystemMessageTypeText(R"({"type":2,"arg1":"Mira"})"), "%d got %s");
}

TEST_F(ChatTextsTest, PlayerNamesAreNeverReadAsFormats) {
    // A name holding conversions is copied as it is and cannot read past the arguments.
    EXPECT_EQ(GM::GetSystemMessageTypeText(R"({"type":2,"arg1":"%s%n%d"})"), "2:%s%n%d");
    // Guild sentences are filled through a separate entry point, so the same rule is checked
    // there.
    EXPECT_EQ(GM::GetGuildMessageTypeText(R"({"type":6,"arg1":"%x%s"})"), "g6:%x%s");
}

TEST_F(ChatTextsTest, GuildMessagesNameGradesSidesAndArenaTiers) {
    // Type 4 turns arg2 into a text: 1 and 7 have one, 9 has none and leaves a gap between the
    // bars. Type 8 picks its first text by arg1 and prints both numbers before both names, so arg2
    // "Nox", arg3 2, arg4 5, arg5 "Mira" become "2|5|Nox|Mira"; missing arguments become zeros and
    // empty texts.
    const struct {
        const char* json;
        const char* text;
    } cases[] = {
        {R"({"type":1})", "common_846"},
        {R"({"type":4,"arg1":"Mira","arg2":1,"arg3":3})", "g4:Mira|common_794|3"},
        {R"({"type":4,"arg1":"Mira","arg2":7,"arg3":3})", "g4:Mira|common_462|3"},
        {R"({"type":4,"arg1":"Mira","arg2":9,"arg3":3})", "g4:Mira||3"},
        {R"({"type":6,"arg1":"Mira"})", "g6:Mira"},
        {R"({"type":8,"arg1":0,"arg2":"Nox","arg3":2,"arg4":5,"arg5":"Mira"})", "g8:common_932|2|5|Nox|Mira"},
        {R"({"type":8,"arg1":1})", "g8:common_1635|0|0||"},
        {R"({"type":8,"arg1":4})", "g8:common_680|0|0||"},
        {R"({"type":9,"arg1":3})", "g9:gold tier"},
        {R"({"type":10,"arg1":42})", "g10:42"},
        {R"({"type":11})", ""},
        {"{", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GM::GetGuildMessageTypeText(c.json), c.text) << c.json;
    EXPECT_EQ(GM::GetGuildMessageType(R"({"type":9})"), 9);
    // "[]" is valid JSON but no object, so it has no type to read and gives 0.
    EXPECT_EQ(GM::GetGuildMessageType("[]"), 0);
}

}  // namespace
