/*
 * Sets up the ground the world map tests stand on: a reset loader, stub sprite frames, a small
 * text table and helpers that write table rows straight into the game's own loader. A case first
 * loads its fields and locks, then calls start, because the HUD builds its map from the table at
 * that moment. After that it drives the popup directly and lets time pass with seconds. UserInfo,
 * the sprite frame cache, the wall clock source and the loader are shared by the whole process, so
 * SetUp and TearDown both put parts of them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_batch_node.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/mini_map_tile.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_fixture.h"

namespace world_map_test {

// Loads the shipped rows of one table as the game's table load does.
inline bool loadShipped(const std::string& table) {
    // A file that can't be opened yields an empty string, so the result is false and loadPass
    // isn't reached. Callers should assert on the result, or the case goes on with an empty table.
    std::ifstream in(std::string(ZUB_SOURCE_DIR) + "/assets/tables/" + table + ".json", std::ios::binary);
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return !json.empty() && loader_kit::loadPass(table, true, json);
}

// The HUD's world map over a world table the case loads first, with short texts of its own.
class WorldMapTest : public toolkit_test::PopupTest {
protected:
    // The base SetUp comes first, since the steps below write through its resources.
    void SetUp() override {
        PopupTest::SetUp();
        loader_kit::reset();
        // No move cool-down running, whichever case ran before in the process.
        UserInfo::getInstance().setRecycleTimeMoveMap(-1);
        resources.writePng("res/atlas/map.png", 64, 64);
        for (const char* frame : {"m101.png", "m102.png", "sea1.png", "town.png", "mbox.png", "map_alarm.png",
                                  "worldmap_position_1.png", "worldmap_main_quest_1.png"})
            addFrame(frame);
        Language::SetTextTable(0, {{"common_1080", "WORLD"},
                                   {"common_1124", "MOVE"},
                                   {"common_1125", "WAIT %d"},
                                   {"common_994", "NOTICE"},
                                   {"common_542", "NOT HERE"},
                                   {"common_1403", "TOO MANY"},
                                   {"common_1696", "MARKED"},
                                   {"common_1697", "UNMARKED"},
                                   {"common_125", "x%d"}});
    }
    void TearDown() override {
        // A case may install a time source that captures one of its own locals by reference, so it
        // is dropped here before the next case starts.
        platform::WallClock::setTimeSource({});
        UserInfo::getInstance().setRecycleTimeMoveMap(-1);
        loader_kit::reset();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        PopupTest::TearDown();
    }

    void addFrame(const std::string& name) {
        const std::string file = resources.writePng("sheet/" + name, 20, 20);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(file, platform::Rect(0, 0, 20, 20)), name);
    }
    static void field(int x, int y, int type = 1, int state = 0, const loader_test::Columns& changes = {}) {
        // The row has to be loaded before its record can be looked up and given a state. A failed
        // ASSERT leaves just this helper, not the calling case.
        ASSERT_TRUE(loader_kit::loadRow("worldmap", false, world_rows::field(x, y, type, 7, changes)));
        GameManager::getInstance().world().GetWorldMapInfo(x, y)->setState(state);
    }
    static void lock(int index, bool open) {
        // An open lock asks for 0 and a closed one for 999. That 999 can turn up in a toast, as in
        // "LEVEL 999".
        ASSERT_TRUE(loader_kit::loadRow(
            "content_lock", true,
            "{\"idx\": " + std::to_string(index) + R"(, "order": 1, "week_order": 0, "month_order": 0, )" +
                R"("unlock_type": 3, "unlock_idx": )" + (open ? "0" : "999") +
                R"(, "unlock_toast": "", "tutorial_idx": 0, "quest_idx": 0, "tile_open": 0, "tile_x": 0, "tile_y": 0})"));
    }
    // The main scene with the player on (x, y); its HUD builds the map from the table as it is.
    WorldMapPopup* start(int x = 1, int y = 1) {
        // The position is set before the scene runs, so the HUD is built with the player already
        // on that field.
        UserInfo::getInstance().fieldX = x;
        UserInfo::getInstance().fieldY = y;
        runGameScene();
        return hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    }
    // The team inside a dungeon, on its floor cell (x, y), as the main scene then knows it.
    static void standInDungeon(int dungeon, int x, int y) {
        // Needs a running scene, so call start first. The scene reads the position from UserInfo,
        // hence the refresh comes last.
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = dungeon;
        user.fieldX = x;
        user.fieldY = y;
        GameScene::getInstance()->setCurrentWorldMapData();
    }
    static InfoWorldMap* record(int x, int y) { return GameManager::getInstance().world().GetWorldMapInfo(x, y); }
    static std::string moveText(const WorldMapPopup* map) { return map->getMoveButton()->label->getString(); }
    static void seconds(float total) {
        // Time passes in frames of a sixtieth of a second, and the added 0.5 rounds to the nearest
        // whole frame: 0.05 gives 3 frames, 0.2 gives 12 and 1/60 gives exactly one.
        for (int frame = 0; frame < static_cast<int>(total * 60.0f + 0.5f); ++frame)
            platform::Director::getInstance()->step(1.0f / 60.0f);
    }
};

}  // namespace world_map_test
