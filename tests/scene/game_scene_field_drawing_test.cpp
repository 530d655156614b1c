#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/world/info_world_map_object.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/sprite.h"
#include "platform/render/sprite_frame_cache.h"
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
        resources.write("res/bg/atlas/town.plist",
                        R"({"texture": "town.png", "frames": {"house.png": {"rect": [0, 0, 40, 30]}}})");
    }
    void TearDown() override {
        GameManager::getInstance().world().worldMapObjectList.clear();
        platform::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("res/bg/atlas/town.plist");
        FieldMoveTest::TearDown();
    }

    static void addObject(int set, int type, const std::string& res, const std::string& obj, int building, float x,
                          float y, int z) {
        auto* row = new InfoWorldMapObject();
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
        for (platform::Node* child : scene->getField()->getChildren()) {
            if (child->getName() == name) return child;
        }
        return nullptr;
    }

    static bool atlasLoaded() {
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
    EXPECT_FLOAT_EQ(house->getPositionX(), 721.0f);
    EXPECT_FLOAT_EQ(house->getPositionY(), 192.0f);
    EXPECT_EQ(house->getLocalZOrder(), 1808);
    EXPECT_EQ(house->getTag(), 1);
    ASSERT_EQ(scene->getBuildingRects().size(), 1u);
    const platform::Rect area = scene->getBuildingRects().front();
    EXPECT_NEAR(area.origin.x, 673.0f, 0.01f);
    EXPECT_NEAR(area.origin.y, 156.0f, 0.01f);
    EXPECT_NEAR(area.size.width, 108.0f, 0.01f);
    EXPECT_NEAR(area.size.height, 36.0f, 0.01f);
    EXPECT_EQ(scene->getFieldObjects().size(), 1u);
}

TEST_F(FieldDrawingTest, ATableNameThatCouldLeaveTheSheetFolderIsSkipped) {
    addField(12, 7, 1, 2)->setObjNum(100);
    for (const char* res : {"../town", "/town", "sub\\town"}) addObject(100, 1, res, "house", 1, 0.0f, 0.0f, 5);
    standAt(12, 7);
    scene->setField();
    EXPECT_EQ(groundChild("house"), nullptr);
    EXPECT_TRUE(scene->getBuildingRects().empty());
    EXPECT_TRUE(scene->loadedAtlases.empty());
}

TEST_F(FieldDrawingTest, SheetsStayWithinAnAreaAndLeaveWithIt) {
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
    const float volume = SoundManager::GetSoundBgmVol();
    SoundManager::SetSoundBgmVol(1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        GameManager::getInstance().world().worldMap.clear();
        addField(12, 7, c.type, 2)->setObjNum(c.objNum);
        standAt(12, 7);
        resources.write(c.music, "music");
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        scene->setBGM();
        // The track asked for is loaded once the engine has run its loads.
        platform::AudioEngine::getInstance().update(0.0f);
        EXPECT_TRUE(platform::AudioEngine::getInstance().isCached(c.music));
    }
    SoundManager::SetSoundBgmVol(volume);
}

}  // namespace
