/*
 * Tests the story tables: main quests, event lines and map objects. Column builders make one valid
 * row per table, and the loader checks compare the records with those values, including texts
 * looked up through the language table. The fixture fills that table before rows are loaded,
 * because records take their texts during the load. The remaining tests cover how objects are
 * numbered within a tile, which tile coordinates are accepted, how lines are grouped into scenes,
 * and what a refresh changes in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/loader_kit.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/world_rows.h"

namespace {

using loader_test::Columns;
using world_rows::passOfRows;

// Texts of the story keys, in language 0.
class StoryTableTest : public loader_kit::TableTest {
protected:
    // Names the table the fixture works on by default. Quest and event rows name their own table
    // when they are loaded.
    StoryTableTest() : TableTest("main_object") {}

    void SetUp() override {
        // The base fixture is set up first, then the texts, which must be in place before a test
        // loads its first row.
        TableTest::SetUp();
        Language::SetTextTable(0, {{"quest_title_1", "The Gate"},
                                   {"quest_desc_1", "Reach the gate."},
                                   {"quest_desc2_1", "It lies east."},
                                   {"event_line_1", "Who goes there?"},
                                   {"object_name_1", "Old Sign"}});
    }
    void TearDown() override {
        // The language table is static and would carry these texts into later tests. Clearing
        // comes before the base teardown, the reverse of SetUp.
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    StoryTables& story = manager.story();
};

// The text columns hold keys, not texts. The keys match entries in the fixture's language table,
// so a loaded quest shows "The Gate" and not quest_title_1.
Columns questColumns(int idx) {
    Columns row{
        {"idx", std::to_string(idx)},
        {"chapter_idx", "2"},
        {"chapter_num", "4"},
        {"quest_title", "\"quest_title_1\""},
        {"quest_desc", "\"quest_desc_1\""},
        {"quest_desc2", "\"quest_desc2_1\""},
        {"quest_type", "3"},
        {"quest_idx", "1001"},
        {"quest_count", "5"},
        {"quest_per", "12.5"},
        {"quest_x", "3"},
        {"quest_y", "7"},
        {"complete_type", "2"},
        {"complete_idx", "1010103"},
        {"complete_x", "4"},
        {"complete_y", "7"},
        {"mob_hp", "1.5"},
        {"mob_atk", "-0.25"},
    };
    // Rewards are told apart by number: reward 2 has index 402 and count 20. The type is 3 for the
    // three of them.
    for (int n = 1; n <= 3; ++n) {
        const std::string i = std::to_string(n);
        row.emplace_back("reward" + i + "_type", "3");
        row.emplace_back("reward" + i + "_idx", std::to_string(400 + n));
        row.emplace_back("reward" + i + "_count", std::to_string(n * 10));
    }
    return row;
}

// idx, type and num together identify a line. The keys are the table's column names letter for
// letter, obj_illustraition included, and getIllustration returns the 6 stored under it.
Columns eventColumns(int idx, int type, int num) {
    return {
        {"idx", std::to_string(idx)}, {"type", std::to_string(type)}, {"num", std::to_string(num)},
        {"target_type", "2"},         {"target_idx", "1010103"},       {"target_lr", "1"},
        {"obj_state1", "1"},          {"obj_state2", "2"},             {"obj_state3", "3"},
        {"name", "\"npc_name_1\""},   {"feel", "4"},                   {"desc", "\"event_line_1\""},
        {"obj_illustraition", "6"},
    };
}

// The tile and the position are strings with an underscore between the two numbers, as in "3_7"
// and "150_260". There is no number column, because an object's number within its tile is given
// during loading.
Columns objectColumns(const std::string& xy) {
    return {
        {"xy", "\"" + xy + "\""}, {"type", "1"},        {"talk", "2"},          {"idx", "31"},
        {"quest_idx", "12"},      {"name", "\"object_name_1\""}, {"pos", "\"150_260\""}, {"quest_state1", "1"},
        {"quest_state2", "2"},    {"quest_state3", "3"},
    };
}

std::string storyJson(const Columns& row, const Columns& changes = {}) { return loader_test::rowJson(row, changes); }

TEST_F(StoryTableTest, QuestLoaderKit) {
    loader_kit::checkTable<InfoMainQuest>({
        "quest_main",
        questColumns(12),
        [](GameManager& m) { return m.story().GetMainQuest(12); },
        [](const InfoMainQuest& quest) {
            EXPECT_EQ(quest.getIdx(), 12);
            EXPECT_EQ(quest.getChapterIdx(), 2);
            EXPECT_EQ(quest.getChapterNum(), 4);
            EXPECT_EQ(quest.getTitle(), "The Gate");
            EXPECT_EQ(quest.getDesc(), "Reach the gate.");
            EXPECT_EQ(quest.getDesc2(), "It lies east.");
            EXPECT_EQ(quest.getQuestType(), 3);
            EXPECT_EQ(quest.getQuestIdx(), 1001);
            EXPECT_EQ(quest.getQuestCount(), 5);
            EXPECT_FLOAT_EQ(quest.getQuestPer(), 12.5f);
            EXPECT_EQ(quest.getQuestX(), 3);
            EXPECT_EQ(quest.getQuestY(), 7);
            EXPECT_EQ(quest.getCompleteType(), 2);
            EXPECT_EQ(quest.getCompleteIdx(), 1010103);
            EXPECT_EQ(quest.getCompleteX(), 4);
            EXPECT_EQ(quest.getCompleteY(), 7);
            EXPECT_FLOAT_EQ(quest.getMobHp(), 1.5f);
            EXPECT_FLOAT_EQ(quest.getMobAtk(), -0.25f);
            // Rewards are asked for by their number from 1: reward 2 has index 400 + 2 and reward
            // 3 has count 3 × 10.
            EXPECT_EQ(quest.getRewardIdx(2), 402);
            EXPECT_EQ(quest.getRewardCount(3), 30);
            EXPECT_EQ(quest.getRewardType(1), 3);
        },
        loader_kit::Rules()
            .nullable({"quest_idx", "quest_count", "quest_per", "quest_x", "quest_y", "complete_x",
                       "complete_y", "mob_hp", "mob_atk"})
            .nullable("reward%d_type", 1, 3)
            .nullable("reward%d_idx", 1, 3)
            .nullable("reward%d_count", 1, 3),
    });
}

TEST_F(StoryTableTest, EventLoaderKit) {
    loader_kit::checkTable<InfoMainEvent>({
        "main_event",
        eventColumns(12, 1, 3),
        [](GameManager& m) { return m.story().GetMainEvent(12, 1, 3); },
        [](const InfoMainEvent& line) {
            EXPECT_EQ(line.getIdx(), 12);
            EXPECT_EQ(line.getType(), 1);
            EXPECT_EQ(line.getNum(), 3);
            // The raw 2 in target_type is the value of kNpcSpeaker.
            EXPECT_EQ(line.getTargetType(), InfoMainEvent::kNpcSpeaker);
            EXPECT_EQ(line.getTargetIdx(), 1010103);
            EXPECT_EQ(line.getTargetLr(), 1);
            EXPECT_EQ(line.getObjState(3), 3);
            EXPECT_EQ(line.getIllustration(), 6);
            EXPECT_EQ(line.getFeel(), 4);
            // The name stays a key on the record, while the description is already the text from
            // the language table.
            EXPECT_EQ(line.getNameKey(), "npc_name_1");
            EXPECT_EQ(line.getDesc(), "Who goes there?");
        },
        loader_kit::Rules().nullable({"target_type", "target_idx", "target_lr", "obj_state1", "obj_state2",
                                      "obj_state3", "name", "feel"}),
    });
}

TEST_F(StoryTableTest, ObjectLoaderKit) {
    loader_kit::checkTable<InfoMainObject>({
        "main_object",
        objectColumns("3_7"),
        [](GameManager& m) { return m.story().GetMainObject(platform::Vec2(3, 7), 1); },
        [](const InfoMainObject& object) {
            EXPECT_EQ(object.getX(), 3);
            EXPECT_EQ(object.getY(), 7);
            // The row holds no number. As the first object on its tile, it gets 1.
            EXPECT_EQ(object.getNum(), 1);
            EXPECT_EQ(object.getType(), 1);
            EXPECT_EQ(object.getTalk(), 2);
            EXPECT_EQ(object.getIdx(), 31);
            EXPECT_EQ(object.getQuestIdx(), 12);
            EXPECT_EQ(object.getName(), "Old Sign");
            // The pos text "150_260" is split into these two coordinates.
            EXPECT_FLOAT_EQ(object.getPosX(), 150.0f);
            EXPECT_FLOAT_EQ(object.getPosY(), 260.0f);
            EXPECT_EQ(object.getQuestState(2), 2);
        },
        loader_kit::Rules().nullable({"talk", "name"}).nullable("quest_state%d", 1, 3),
    });
}

TEST_F(StoryTableTest, ObjectsAreNumberedPerTile) {
    // An object of tile 3_8 sits between those of 3_7, so the numbers 1 to 3 show that counting
    // goes by tile and not by row. The last row has its own idx, 34, so that it can be recognised
    // after the refresh.
    ASSERT_TRUE(passOfRows("main_object", true,
                     {storyJson(objectColumns("3_7")), storyJson(objectColumns("3_7")), storyJson(objectColumns("3_8")),
                      storyJson(objectColumns("3_7"), {{"idx", "34"}})}));
    const std::vector<InfoMainObject*> tile = story.GetMainObject(platform::Vec2(3, 7));
    ASSERT_EQ(tile.size(), 3u);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(tile[n - 1]->getNum(), n);
    EXPECT_EQ(story.GetMainObject(platform::Vec2(3, 8), 1)->getNum(), 1);

    // The refresh counts from 1 again on the tile, so its two rows rewrite objects 1 and 2.
    ASSERT_TRUE(passOfRows("main_object", false, {storyJson(objectColumns("3_7")), storyJson(objectColumns("3_7"), {{"talk", "9"}})}));
    // Compares pointers: the refresh kept the same three objects in the same order.
    EXPECT_EQ(story.GetMainObject(platform::Vec2(3, 7)), tile);
    EXPECT_EQ(tile[1]->getTalk(), 9);
    // The third object had no row in the refresh and keeps its earlier data, so a shorter refresh
    // doesn't remove objects.
    EXPECT_EQ(tile[2]->getIdx(), 34);
}

TEST_F(StoryTableTest, TileOutsideTheKeyRangeIsRejected) {
    // Under the key x × 10000 + y, 3_10000 would become 40000, the key of tile 4_0, and 3_-1 would
    // become 29999, the key of tile 2_9999. Refusing such y values keeps two tiles from sharing a
    // key.
    expectRejected({
        {storyJson(objectColumns("3_10000")), "[1][xy] is Out of Range, version 9300"},
        {storyJson(objectColumns("3_-1")), "[1][xy] is Out of Range, version 9300"},
        {storyJson(objectColumns("214748_7")), "[1][xy] is Out of Range, version 9300"},
    });
    // The refused rows left nothing behind.
    EXPECT_TRUE(story.GetMainObject().empty());
    // Any tile whose key x × 10000 + y fits in 32 bits holds objects, numbered per tile.
    ASSERT_TRUE(passOfRows("main_object", true,
                           {storyJson(objectColumns("-1_7")), storyJson(objectColumns("100000_0")),
                            storyJson(objectColumns("-1_7"))}));
    // A negative x is accepted: -1 × 10000 + 7 gives the key -9993. Both objects are found
    // although a row of another tile was loaded between them.
    EXPECT_EQ(story.GetMainObject(platform::Vec2(-1, 7)).size(), 2u);
    EXPECT_EQ(story.GetMainObject(platform::Vec2(-1, 7), 2)->getNum(), 2);
    EXPECT_EQ(story.GetMainObject(platform::Vec2(100000, 0), 1)->getNum(), 1);
}

TEST_F(StoryTableTest, EventNameMayBeNullButTheLineMayNot) {
    ASSERT_TRUE(loader_kit::loadRow("main_event", false, storyJson(eventColumns(1, 1, 1), {{"name", "null"}})));
    // The null name is stored as an empty key, and the line is still found by its three numbers.
    EXPECT_EQ(story.GetMainEvent(1, 1, 1)->getNameKey(), "");
    // The spoken text is required, so a null here refuses the whole row and the lookup below finds
    // no line.
    EXPECT_FALSE(loader_kit::loadRow("main_event", false, storyJson(eventColumns(1, 1, 2), {{"desc", "null"}})));
    EXPECT_EQ(story.GetMainEvent(1, 1, 2), nullptr);
}

TEST_F(StoryTableTest, EventLinesOfAScene) {
    // A scene is an idx with a type. Of the four rows, (1, 1, 1) and (1, 1, 2) belong to scene (1,
    // 1), while one row differs in type and another in idx.
    ASSERT_TRUE(passOfRows("main_event", true,
                     {storyJson(eventColumns(1, 1, 1)), storyJson(eventColumns(1, 2, 1)), storyJson(eventColumns(1, 1, 2)),
                      storyJson(eventColumns(2, 1, 1))}));
    const std::vector<InfoMainEvent*> scene = story.GetMainEvent(1, 1);
    ASSERT_EQ(scene.size(), 2u);
    EXPECT_EQ(scene[1]->getNum(), 2);
    ASSERT_TRUE(passOfRows("main_event", false, {storyJson(eventColumns(1, 1, 2), {{"feel", "8"}})}));
    // scene was fetched before the refresh, so its pointers stay valid and show the new value.
    EXPECT_EQ(scene[1]->getFeel(), 8);
    // The refresh of a single line neither adds a record nor drops the three it left out.
    EXPECT_EQ(story.GetMainEvent().size(), 4u);
}

TEST_F(StoryTableTest, TextsStayInTheLanguageOfTheLoad) {
    ASSERT_TRUE(loader_kit::loadRow("quest_main", false, storyJson(questColumns(1))));
    // The text behind the key changes after the load, but the quest still returns the old one. The
    // lookup happens while loading and not in getTitle, so a loaded record doesn't follow a change
    // of language.
    Language::SetTextTable(0, {{"quest_title_1", "La Porte"}});
    EXPECT_EQ(story.GetMainQuest(1)->getTitle(), "The Gate");
}

}  // namespace
