/*
 * Checks what the scene draws for a field: buildings and their blocked ground, sprite sheets,
 * music, roads and signs, quest objects and the pub's interior. A test adds field and object rows
 * to the shared tables, puts the player on a field with standAt(), calls setField() or drawMap(),
 * and then looks for nodes by name, position or z-order. A field's objNum selects the object rows
 * to draw, and its leading digits give the area. Tables, sprite-frame cache, sound volume and
 * UserInfo outlive a test, so what it changes there is put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map_object.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "scene/field/cell_main_object.h"
#include "scene/town/talk_box.h"
#include "scene/field_move_fixture.h"

namespace {

using scene_test::FieldMoveTest;

class FieldDrawingTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        resources.writePng("res/bg/atlas/town.png", 64, 64);
        // No entrance stands on these fields.
        scene->getEntranceOpenA()->setVisible(false);
        scene->getEntranceOpenB()->setVisible(false);
        // The sheet holds one 40 by 30 frame, which fits inside the 64 by 64 image written above.
        // Its name, without the extension, is what addObject() passes as `obj` and what the drawn
        // node is later looked up by.
        resources.write("res/bg/atlas/town.plist",
                        R"({"texture": "town.png", "frames": {"house.png": {"rect": [0, 0, 40, 30]}}})");
    }
    void TearDown() override {
        GameManager::getInstance().world().worldMapObjectList.clear();
        // The frame cache is shared, so a sheet left loaded here would make atlasLoaded() true at
        // the start of the next test.
        platform::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("res/bg/atlas/town.plist");
        FieldMoveTest::TearDown();
    }

    static void addObject(int set, int type, const std::string& res, const std::string& obj, int building, float x,
                          float y, int z) {
        auto* row = new InfoWorldMapObject();
        // The index is not unique: rows with the same one form a set, and a field draws the set
        // whose number equals its objNum.
        row->setIdx(set);
        row->setType(type);
        row->setRes(res);
        row->setObj(obj);
        row->setBuilding(building);
        row->setX(x);
        row->setY(y);
        row->setZ(z);
        GameManager::getInstance().world().worldMapObjectList.adopt(row);
    }

    platform::Node* groundChild(const std::string& name) const {
        // Returns the first child with that name, or null if there is none; tests use the null to
        // show that a row was not drawn.
        for (platform::Node* child : scene->getField()->getChildren()) {
            if (child->getName() == name) return child;
        }
        return nullptr;
    }

    static bool atlasLoaded() {
        // Asks the cache itself and not the scene's loadedAtlases, so the tests can compare the
        // scene's bookkeeping with what is really loaded.
        return platform::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("res/bg/atlas/town.plist");
    }
};

TEST_F(FieldDrawingTest, ABuildingStandsOnTheGroundAndBlocksItsFoot) {
    addField(12, 7, 1, 2)->setObjNum(100);
    addObject(100, 1, "town", "house", 1, 100.0f, 1000.0f, 5);
    standAt(12, 7);
    scene->setField();
    platform::Node* house = groundChild("house");
    ASSERT_NE(house, nullptr);
    // The row's x is counted from 621, so 100 lands at 721. Depth follows the height on the
    // ground: 2000 - 192 = 1808, so an object lower on the screen is drawn in front. The row's own
    // z of 5 does not show in the result.
    EXPECT_FLOAT_EQ(house->getPositionX(), 721.0f);
    EXPECT_FLOAT_EQ(house->getPositionY(), 192.0f);
    EXPECT_EQ(house->getLocalZOrder(), 1808);
    EXPECT_EQ(house->getTag(), 1);
    ASSERT_EQ(scene->getBlockedAreas().size(), 1u);
    const platform::Rect area = scene->getBlockedAreas().front();
    EXPECT_NEAR(area.origin.x, 673.0f, 0.01f);
    EXPECT_NEAR(area.origin.y, 156.0f, 0.01f);
    EXPECT_NEAR(area.size.width, 108.0f, 0.01f);
    EXPECT_NEAR(area.size.height, 36.0f, 0.01f);
    EXPECT_EQ(scene->getBlockingObjects().size(), 1u);
}

TEST_F(FieldDrawingTest, ATableNameThatCouldLeaveTheSheetFolderIsSkipped) {
    addField(12, 7, 1, 2)->setObjNum(100);
    // One name climbs out with dots, one starts at the root and one uses a backslash. Such a row
    // is dropped whole: no sprite, no blocked area although it is a building, and no sheet loaded.
    for (const char* res : {"../town", "/town", "sub\\town"}) addObject(100, 1, res, "house", 1, 0.0f, 0.0f, 5);
    standAt(12, 7);
    scene->setField();
    EXPECT_EQ(groundChild("house"), nullptr);
    EXPECT_TRUE(scene->getBlockedAreas().empty());
    EXPECT_TRUE(scene->loadedAtlases.empty());
}

TEST_F(FieldDrawingTest, SheetsStayWithinAnAreaAndLeaveWithIt) {
    // The area is objNum divided by 100: 101 and 102 both give 1, 201 gives 2. The first move
    // therefore keeps the sheet and the second releases it. No rows exist for set 201, so nothing
    // loads the sheet again.
    addField(12, 7, 1, 2)->setObjNum(101);
    addField(13, 7, 1, 2)->setObjNum(102);
    addField(14, 7, 1, 2)->setObjNum(201);
    for (int set : {101, 102}) addObject(set, 1, "town", "house", 0, 0.0f, 0.0f, 5);
    standAt(12, 7);
    scene->drawMap();
    EXPECT_TRUE(atlasLoaded());
    standAt(13, 7);
    scene->drawMap();
    EXPECT_TRUE(atlasLoaded());
    standAt(14, 7);
    scene->drawMap();
    EXPECT_FALSE(atlasLoaded());
    EXPECT_TRUE(scene->loadedAtlases.empty());
}

TEST_F(FieldDrawingTest, TheMusicFollowsTheAreaOnBattleFieldsAndTheTypeElsewhere) {
    const struct {
        int type;
        int objNum;
        const char* music;
    } cases[] = {
        {1, 300, "sound/bgm/volcano.mp3"},
        {7, 30005, "sound/bgm/volcano.mp3"},
        {1, 1400, "sound/bgm/town.mp3"},
        {5, 300, "sound/bgm/boss.mp3"},
        {108, 300, "sound/bgm/pirupub_bgm.mp3"},
    };
    // The volume is a global setting; it is fixed for the test, so that the result does not depend
    // on what ran before, and restored at the end.
    const float volume = SoundManager::GetSoundBgmVol();
    SoundManager::SetSoundBgmVol(1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        GameManager::getInstance().world().worldMap.clear();
        addField(12, 7, c.type, 2)->setObjNum(c.objNum);
        standAt(12, 7);
        resources.write(c.music, "music");
        // The first two cases expect the same file. Unloading and resetting before each setBGM()
        // makes sure a cached track comes from this case and not from the one before.
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        scene->setBGM();
        // The track asked for is loaded once the engine has run its loads.
        platform::AudioEngine::getInstance().update(0.0f);
        EXPECT_TRUE(platform::AudioEngine::getInstance().isCached(c.music));
    }
    SoundManager::SetSoundBgmVol(volume);
}


// The sprites of a map layer at that point, by z-order.
std::vector<int> layerZAt(const platform::Node* layer, float x, float y) {
    std::vector<int> out;
    for (const platform::Node* child : layer->getChildren()) {
        // Positions are compared exactly, not within a tolerance, so callers must give the
        // coordinates the scene sets, halves included. An empty result means no child stands at
        // that point.
        if (child->getPosition() == platform::Vec2(x, y)) out.push_back(child->getLocalZOrder());
    }
    return out;
}

TEST_F(FieldDrawingTest, RoadsLeadToEachNeighbourAndSignsPointToTowns) {
    InfoWorldMap* here = addField(12, 7, 1, 2);
    here->setObjNum(100);
    addField(13, 7, 1, 0);
    // Rows count downwards: (12, 6) is the field above and (12, 8) the one below. The field below
    // exists but has type 0, which makes it a hole without a road, while the left side has no row
    // at all.
    addField(12, 6, 2, 2)->setObjNum(30000);
    InfoWorldMap* below = addField(12, 8, 0, 0);
    standAt(12, 7);
    scene->setCurrentFieldType(1);
    scene->setField();
    const platform::Node* back = scene->getMapBackLayer();
    EXPECT_EQ(layerZAt(back, 825, 1457), std::vector<int>{1000}) << "right";
    EXPECT_EQ(layerZAt(back, 10.5f, 2290.5f), std::vector<int>{1000}) << "up";
    EXPECT_TRUE(layerZAt(back, -828, 1440).empty()) << "no field on the left";
    EXPECT_TRUE(layerZAt(back, 69, 429).empty()) << "a hole below";
    // The town above gets its sign; the battle field to the right none.
    EXPECT_EQ(layerZAt(back, -147, 2058), std::vector<int>{1001});
    EXPECT_TRUE(layerZAt(scene->getMapFrontLayer(), 684, 1542).empty());

    EXPECT_TRUE(layerZAt(scene->getMapEffectLayer(), 0, 1242).empty());

    // A town draws no signs of its own, and its particles where the file is shipped.
    resources.write("res/bg/particle/particle_100_2.plist", "{}");
    // The same rows, now a town with a town below it (the table keeps one row per field).
    here->setFieldType(2);
    below->setFieldType(2);
    below->setState(2);
    standAt(12, 7);
    scene->setCurrentFieldType(2);
    scene->setField();
    // The layer fetched before the first drawing is still the one in use. The sign found at this
    // point earlier must be gone, so setField() clears the old sprites as well as adding new ones.
    EXPECT_TRUE(layerZAt(back, -147, 2058).empty());
    EXPECT_TRUE(layerZAt(scene->getMapFrontLayer(), -6, 660).empty());
    // The field below was a hole in the first drawing; now that it is a town, it gets a road like
    // the others.
    EXPECT_EQ(layerZAt(back, 69, 429), std::vector<int>{1000});
    EXPECT_EQ(layerZAt(scene->getMapEffectLayer(), 0, 1242), std::vector<int>{10000});
}

TEST_F(FieldDrawingTest, MainObjectsUpToThePlayersQuestStandOnceEachAndTheQuestsOneLeads) {
    UserInfo& user = UserInfo::getInstance();
    const int quest = user.mainQuestIdx;
    user.mainQuestIdx = 10;
    // Each row is tied to field (12, 7) by its tile text. The position text holds x and y, with x
    // counted from 621 as for buildings.
    const auto object = [](int idx, int questIdx, const std::string& pos) {
        auto* row = new InfoMainObject();
        row->setTileText("12_7");
        row->setIdx(idx);
        row->setQuestIdx(questIdx);
        row->setPosText(pos);
        // An animation for every progress, so that each placed object shows.
        for (int state = 1; state <= InfoMainObject::kQuestStates; ++state) row->setQuestState(state, 1);
        GameManager::getInstance().story().mainObjectList.adopt(row);
    };
    // With the player on quest 10, the row for quest 11 is still ahead and stays out. Index 5
    // occurs twice; the later row, at -100, wins. Of four rows, two objects remain: 58 and 5.
    object(5, 10, "100_300");
    object(6, 11, "0_300");
    object(5, 1, "-100_300");
    object(58, 2, "-200_500");
    auto* current = new InfoMainQuest();
    current->setIdx(10);
    // Under way: the quest's own object leads; once its count is reached, the completing one.
    current->setQuestCount(3);
    current->setQuestIdx(58);
    current->setCompleteIdx(5);
    GameManager::getInstance().story().mainQuestList.adopt(current);
    addField(12, 7, 1, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(1);
    scene->setField();

    // Each cell returned here carries a reference that the caller has to give back, which the loop
    // below does with release(). After that, the pointers in this list must not be used.
    std::vector<CellMainObject*> cells = scene->getMainObj();
    ASSERT_EQ(cells.size(), 2u);
    // From the last row to the first: the later row of idx 5 is the one placed.
    EXPECT_EQ(cells[0]->getInfo()->getIdx(), 58);
    // This object does not take its depth from its height: 2000 - 500 would be 1500, but 758 is
    // expected. For object 5 the rule holds: 2000 - 300 = 1700.
    EXPECT_EQ(cells[0]->getLocalZOrder(), 758);
    EXPECT_EQ(cells[1]->getInfo()->getIdx(), 5);
    EXPECT_EQ(cells[1]->getPosition(), platform::Vec2(621 - 100, 300));
    EXPECT_EQ(cells[1]->getLocalZOrder(), 1700);
    EXPECT_EQ(scene->getMainObject(), cells[0]);
    for (CellMainObject* cell : cells) {
        EXPECT_EQ(cell->getParent(), scene->getField());
        cell->release();
    }
    // The quest asks for 3, so this completes the count, and the lead passes from object 58 to
    // object 5. The new cells are read from the scene's own list because the redraw may have
    // replaced the earlier ones.
    user.mainQuestCount = 3;
    scene->setField();
    ASSERT_EQ(scene->mainObjectCells.size(), 2u);
    EXPECT_EQ(scene->getMainObject(), scene->mainObjectCells.at(1));
    user.mainQuestCount = 0;

    // Each frame's field check draws their talk boxes: under way, only the box of the object the
    // quest counts on shows; once the count is reached, only the completing one's.
    scene->checkField();
    for (CellMainObject* cell : scene->mainObjectCells) {
        ASSERT_NE(cell->getTalkBox(), nullptr);
        EXPECT_EQ(cell->getTalkBox()->isVisible(), cell->getInfo()->getIdx() == 58) << cell->getInfo()->getIdx();
    }
    // All boxes are hidden first, so a box seen after the second check was shown by that check and
    // is not left over from the first.
    for (CellMainObject* cell : scene->mainObjectCells) cell->hideTalkBox();
    user.mainQuestCount = 3;
    scene->checkField();
    for (CellMainObject* cell : scene->mainObjectCells)
        EXPECT_EQ(cell->getTalkBox()->isVisible(), cell->getInfo()->getIdx() == 5) << cell->getInfo()->getIdx();
    user.mainQuestCount = 0;
    user.mainQuestIdx = quest;
    GameManager::getInstance().story().mainObjectList.clear();
    GameManager::getInstance().story().mainQuestList.clear();
}

TEST_F(FieldDrawingTest, ThePubDrawsItsLevelsInteriorAndKeepsItsDoorFree) {
    UserInfo& user = UserInfo::getInstance();
    const int level = user.getPubLV();
    user.setPubLV(3);
    auto* pub = new InfoPub();
    pub->setLevel(3);
    // The interior comes from the pub's level, not from the field: level 3 points to set 700,
    // which holds the map sprite, while the field's own set 100 has no rows here.
    pub->setInteriorObjectIdx(700);
    GameManager::getInstance().pub().pubList.adopt(pub);
    addObject(700, 1, "town", "02_map", 0, 10, 20, 100);
    addField(1115, 1115, 108, 2)->setObjNum(100);
    standAt(1115, 1115);
    scene->setCurrentFieldType(108);
    scene->setField();
    EXPECT_NE(scene->getMapBackLayer()->getChildByName("02_map"), nullptr);
    ASSERT_FALSE(scene->getBlockedAreas().empty());
    // The row added above is no building, and still the pub has blocked ground; this is the first
    // of its areas.
    EXPECT_EQ(scene->getBlockedAreas().front(), platform::Rect(-50, 670, 200, 140));
    // The ground and the exit markers take the map's size.
    scene->setFieldSetting();
    EXPECT_EQ(scene->getFieldGround()->getContentSize(), platform::Size(1160, 700));
    EXPECT_EQ(scene->getExitMarkerLayer()->getContentSize(), platform::Size(1160, 700));
    EXPECT_EQ(scene->getFieldRoot()->getContentSize(), platform::Size(2250, 2670));
    user.setPubLV(level);
    GameManager::getInstance().pub().pubList.clear();
}

}  // namespace
