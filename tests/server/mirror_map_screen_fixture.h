/*
 * Builds the tables, store and pictures one test needs, runs a game server inside the test process
 * and drives the client by taps at screen positions. SetUp() only collects table rows in vectors,
 * so a derived test can still edit them or seed the store. start() then feeds the same rows to the
 * client's loader and to the server's folder. The order is SetUp(), seeding, start(), openList()
 * or openMirrorMap(), with settle() after a tap that sends a request. Client state lives in
 * process-wide singletons, so TearDown() clears the mirror map's share of it.
 */
#pragma once
// The mirror map and the point-reward screens as a player meets them: the main scene and its HUD
// against the local game server in this process, the event list opened from the HUD's event
// button, and a small board of tiles around the start tile in both the client's and the server's
// tables. The server's store is written before the server starts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/loader_kit.h"
#include "event_store.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/mirror_map_popup.h"
#include "features/event_games/mirror_map_tile.h"
#include "server/noon_clock.h"
#include "support/language_texts.h"
#include "toolkit/zub_sprite_button.h"
#include "game_server.h"
#include "net/messages/packet_manager.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "player_store.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "server/sample_data_folder.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_fixture.h"
#include "ui/popup_manager.h"

namespace mirror_map_test {

// A tile of the board's table row, every column given: a battle tile unless a field type is given;
// each level pays gold and item 1201.
inline std::string tileRow(int x, int y, int fieldType = 1) {
    // The text stays without its closing brace because the loops below append the remaining
    // columns. _name is a text key that setTexts() fills: tile (20, 20) asks for tile_20_20 and
    // shows as Tile2020.
    std::string row = ZubUtils::format(
        R"({"x": %d, "y": %d, "_name": "tile_%d_%d", "obj_num": 1, "tile_num": 40, "f_type": %d, "f_idx": 601, "wave_idx_1": 1, "wave_idx_2": null, "best_reward": 0)",
        x, y, x, y, fieldType);
    for (int level = 1; level <= 4; ++level)
        row += ZubUtils::format(R"(, "level_%d": %d, "e_level_%d": 1, "r_level_%d": 0)", level, 10 * level, level, level);
    // Twelve drop columns make three per level. A remainder of 1 gives type 2 with index 0, 2
    // gives type 4 with item 1201, and 0 leaves the columns null. The amount is 100 times the
    // column number, so the first level has drops 1 to 3 (100, 200 of the item, nothing) and the
    // third has 7 to 9, where drop 8 pays 800.
    for (int drop = 1; drop <= 12; ++drop) {
        const int kind = drop % 3;
        if (kind == 0) {
            row += ZubUtils::format(R"(, "d_type%d": null, "d_idx%d": null, "d_cnt%d": null)", drop, drop, drop);
        } else {
            row += ZubUtils::format(R"(, "d_type%d": %d, "d_idx%d": %d, "d_cnt%d": %d)", drop, kind == 1 ? 2 : 4, drop,
                                    kind == 1 ? 0 : 1201, drop, 100 * drop);
        }
    }
    for (int monster = 1; monster <= 8; ++monster) row += ZubUtils::format(R"(, "m%d": null)", monster);
    return row + "}";
}

// Three point rewards per level, points 1, 2 and 3, each paying gold, item 1201 and item 1202.
inline std::string mirrorRewardRow(int level, int idx) {
    // The argument idx fills both idx and point, so it restarts at 1 for each level and only level
    // and idx together tell a row apart. The gold grows with it: idx 3 pays 300.
    return ZubUtils::format(
        R"({"idx": %d, "level": %d, "point": %d, "reward_type1": 2, "reward_idx1": 0, "reward_count1": %d, "reward_type2": 4, "reward_idx2": 1201, "reward_count2": 1, "reward_type3": 4, "reward_idx3": 1202, "reward_count3": 2})",
        idx, level, idx, 100 * idx);
}

// Points go up by 50 and gold by 1000: idx 2 is due at 100 points and pays 2000. The third slot is
// zeros.
inline std::string halloweenRewardRow(int idx) {
    return ZubUtils::format(
        R"({"idx": %d, "point": %d, "reward1_type": 2, "reward1_idx": 0, "reward1_count": %d, "reward2_type": 4, "reward2_idx": 1201, "reward2_count": 1, "reward3_type": 0, "reward3_idx": 0, "reward3_count": 0})",
        idx, 50 * idx, 1000 * idx);
}

class MirrorMapScreenTest : public toolkit_test::PopupTest {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        PopupTest::SetUp();
        loader_kit::reset();
        writePictures();
        setTexts();
        // Sixteen battle tiles, x and y from 19 to 22, so the start tile (20, 20) has a neighbour
        // on all four sides. The two tiles added after the loop have other field types and stay
        // out of the clear count, hence a title of 1/16 and not 1/18.
        for (int x = 19; x <= 22; ++x) {
            for (int y = 19; y <= 22; ++y) tiles.push_back(tileRow(x, y));
        }
        tiles.push_back(tileRow(18, 20, 0));
        tiles.push_back(tileRow(20, 18, 2));
        for (int level = 0; level < 4; ++level) {
            for (int idx = 1; idx <= 3; ++idx) mirrorRewards.push_back(mirrorRewardRow(level, idx));
        }
        for (int idx = 1; idx <= 3; ++idx) halloweenRewards.push_back(halloweenRewardRow(idx));
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(static_cast<int>(kUser));
        // Content lock 27, loaded in start(), opens at account level 1; below it the event's row
        // shows a toast instead of the board.
        user.setAccountLevel(1);
        InstallResultPopups();
    }

    void TearDown() override {
        // The step carries out the scene change, so the screen goes before the server it talks to
        // is stopped and before the state it draws is emptied.
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        platform::Director::getInstance()->step(0.0f);
        if (server) server->stop();
        // UserInfo outlives the test: keys, points or a route left in it would show on the next
        // board. Cutting the route after index 0 empties it.
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setMirrorMapKeyCount(0);
        user.setMirrorMapContinuousBattle(false);
        user.setMirrorMapContinuousBattleOn(false);
        user.removeAllMirrorMapBattleXYAfterIdx(0);
        for (int level = 0; level < UserInfo::kMirrorLevels; ++level) {
            user.setMirrorMapTotalPoint(level, 0);
            user.setMirrorMapRewards(level, {});
        }
        user.getHalloweenDungeonRewards().clear();
        user.setHalloweenDungeonTotalPoint(0);
        PacketManager::getInstance()->setFailureShow({});
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        loader_kit::reset();
        PopupTest::TearDown();
    }

    // The server's store of player 123, before start().
    void seed(const std::function<void(EventStore&)>& write) {
        // The store closes when this function returns, before the server opens the same file. A
        // failed ASSERT leaves only this function, so the test itself goes on. Calls add up, and a
        // value written again replaces the earlier one.
        std::string error;
        std::unique_ptr<PlayerStore> store = PlayerStore::open(std::filesystem::path(sample.path()) / "players.sqlite", error);
        ASSERT_TRUE(store) << error;
        EventStore events(*store);
        write(events);
    }
    // A board at a level: the cleared and opened tiles and the keys, as the server keeps them.
    void seedBoard(int level, const std::vector<std::pair<int, int>>& cleared, const std::vector<std::pair<int, int>>& opened,
                   int keys) {
        // Marks are kept per level through the name's suffix, such as mirror_cleared3, while the
        // key count is one value for all levels. Seeding a second level therefore keeps the first
        // board but replaces its keys.
        seed([&](EventStore& events) {
            events.setValue(kUser, "mirror_seeded", 1);
            events.setValue(kUser, "mirror_keys", keys);
            for (const auto& [x, y] : cleared) events.addMark(kUser, "mirror_cleared" + std::to_string(level), {x, y, 0});
            for (const auto& [x, y] : opened) events.addMark(kUser, "mirror_opened" + std::to_string(level), {x, y, 0});
        });
    }

    // Both sides' tables, the server, then the main scene with its HUD.
    void start() {
        for (const std::string& row : tiles) ASSERT_TRUE(loader_kit::loadRow("event_mirror_map", false, row)) << row;
        for (const std::string& row : mirrorRewards) ASSERT_TRUE(loader_kit::loadRow("event_mirror_map_reward", false, row));
        for (const std::string& row : halloweenRewards)
            ASSERT_TRUE(loader_kit::loadRow("event_halloween_dungeon_reward", false, row));
        for (const char* row : {R"({"idx": 13, "eventidx": 59, "button_position": 13, "url_1": "null", "url_2": "null", "category": 1, "reward_type": 0, "reward_idx": 0, "position_x": 0, "position_y": 0})",
                                R"({"idx": 11, "eventidx": 57, "button_position": 11, "url_1": "null", "url_2": "null", "category": 1, "reward_type": 0, "reward_idx": 0, "position_x": 0, "position_y": 0})"})
            ASSERT_TRUE(loader_kit::loadRow("event", false, row));
        ASSERT_TRUE(loader_kit::loadRow(
            "content_lock", false,
            R"({"idx": 27, "order": 27, "week_order": 27, "month_order": 27, "unlock_type": 3, "unlock_idx": 1, "unlock_toast": "common_1017", "tutorial_idx": 0, "quest_idx": 0, "tile_open": 0, "tile_x": 0, "tile_y": 0})"));
        // The server gets the very strings the client has just loaded, so the two cannot disagree
        // about the board. The files must be in place before the folder is opened.
        sample.addFile("event_mirror_map.json", "[" + join(tiles) + "]");
        sample.addFile("event_mirror_map_reward.json", "[" + join(mirrorRewards) + "]");
        sample.addFile("event_halloween_dungeon_reward.json", "[" + join(halloweenRewards) + "]");
        sample.addFile("standing_event.json", R"([{"eventidx": 59, "seconds": 86400}, {"eventidx": 57, "seconds": 86400}])");
        sample.addFile("event.json", R"([{"idx": 13, "eventidx": 59}, {"idx": 11, "eventidx": 57}])");
        std::string error;
        std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
        ASSERT_TRUE(folder) << error;
        server = std::make_unique<GameServer>(std::move(*folder), log, server_testing::noonClock());
        // Port 0 lets the system choose a free port, so the client's base address can be set only
        // after the server has started.
        ASSERT_TRUE(server->start(0)) << server->error();
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server->baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        // The web client already has its address and header here, before the scene can send a
        // request. The HUD is fetched once the scene exists.
        PopupManager::getInstance()->initPopupManager(runGameScene());
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
    }

    // Until every request is answered and the loading cover is down, then a frame.
    static void settle() {
        // Requests first, then the cover, then one frame, so that what a test reads afterwards is
        // current. A timeout fails the test but returns only from here, and the caller goes on.
        ASSERT_TRUE(support::settleMainThread());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        platform::Director::getInstance()->step(0.0f);
    }

    // Presses and releases at the node's middle in world coordinates, the way a player's touch
    // arrives, so a node lying under another one may miss it. With a null node the assertion
    // returns before any touch, and the caller still goes on.
    static void tapNode(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }

    // The HUD's event button: the event list, once its reads are answered.
    EventPopup* openList() {
        // The handler is called directly, not tapped. ASSERT macros need a function returning
        // void, so a failure is recorded with EXPECT_NE and null is returned for the caller to
        // check.
        hud->onClick_TopMenu(hud->getTopButton(GameSceneUI::TOP_EVENT));
        EventPopup* list = hud->getEventPopup();
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return nullptr;
        support::pumpMainThreadUntil([list] { return list->isBuilt(); });
        settle();
        return list;
    }
    // Then event 59's row: the mirror map at level 0, once it has read.
    MirrorMapPopup* openMirrorMap() {
        EventPopup* list = openList();
        EventPopupList* row = list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(59)) : nullptr;
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        // Taken once the list has settled and just before the tap, so a later difference counts
        // only what opening the board sent.
        readsBefore = answeredCount("v3/user/event/readMirrorEvent");
        tapNode(row->getBannerButton());
        settle();
        return dynamic_cast<MirrorMapPopup*>(hud->getPopup(MirrorMapPopup::kName));
    }

    void tapTile(MirrorMapPopup* map, int x, int y) {
        MirrorMapTile* tile = map->getTile(x, y);
        ASSERT_NE(tile, nullptr) << x << "," << y;
        tapNode(tile->getTileButton());
    }
    static void tapAlertYes() { tapNode(PopupManager::getInstance()->getAlertButtonYes()); }
    static std::string toastText() { return support::shownToastText(); }
    static std::string alertText() { return support::shownAlertText(); }

    // The game server's replies to that message path so far.
    static std::size_t answeredCount(const std::string& path) { return Global::Instance()->Web()->answeredCount(path); }
    // The server's log lines of that method and path, once it has stopped (its workers write them).
    std::size_t stoppedLogCount(const std::string& methodAndPath) {
        // Stopping first means nothing writes to log while it is read, and no request is answered
        // after this call. The space added to the prefix ends the path, so GET /a does not count a
        // line for GET /ab.
        server->stop();
        std::size_t count = 0;
        for (const std::string& line : server_testing::logLinesOf(log.str())) {
            if (line.rfind(methodAndPath + " ", 0) == 0) ++count;
        }
        return count;
    }

    std::vector<std::string> tiles;
    std::vector<std::string> mirrorRewards;
    std::vector<std::string> halloweenRewards;
    // Declared before server, as log is: members are destroyed in reverse order, so the server
    // goes before the folder and the stream it uses.
    server_testing::SampleDataFolder sample;
    std::ostringstream log;
    std::unique_ptr<GameServer> server;
    GameSceneUI* hud = nullptr;
    std::size_t readsBefore = 0;

private:
    static std::string join(const std::vector<std::string>& rows) {
        std::string out;
        // A comma goes before each row but the first. No rows give an empty string, which the
        // caller's brackets turn into an empty array.
        for (const std::string& row : rows) out += (out.empty() ? "" : ",") + row;
        return out;
    }

    void writePictures() {
        // These four are found by frame name, so each is also registered in the cache, which
        // TearDown() empties. The pictures below are only files under their resource paths.
        for (const char* frame : {"m40.png", "m101.png", "sea1.png", "common_top_gauge_bg.png"}) {
            const std::string file = resources.writePng(std::string("sheet/") + frame, 50, 50);
            platform::SpriteFrameCache::getInstance().addSpriteFrame(platform::SpriteFrame::create(file, platform::Rect(0, 0, 50, 50)),
                                                                  frame);
        }
        for (const char* image :
             {"res/ui/common/popup/common_popup_x.png", "res/ui/common/common_btn_info.png", "res/ui/event/mirrormap_key.png",
              "res/ui/event/mirrormap_check.png", "res/ui/common/common_icon_lock_1.png", "res/ui/common/common_quest_complete.png",
              "res/ui/common/common_arrow_5.png", "res/ui/common/common_icon_circle_2.png", "res/ui/worldmap/town.png",
              "res/ui/common/common_btn_unfold_1.png", "res/ui/common/common_btn_fold_1.png"})
            resources.writePng(image, 40, 40);
        for (const char* image : {"res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png"})
            resources.writePng(image, 141, 70);
        for (const char* image : {"res/ui/common/common_btn_11_off.png", "res/ui/common/common_btn_11.png"})
            resources.writePng(image, 160, 80);
        for (const char* image : {"res/ui/common/popup/common_popup_bg_1.png", "res/ui/worldmap/worldmap_tile_text_bg.png",
                                  "res/ui/guild/guildquest_list_bg.png", "res/ui/common/common_id_bg_1.png",
                                  "res/ui/common/common_text_bg_1.png", "res/ui/common/common_toast_popup_2_textbg1.png",
                                  "res/ui/common/popup/common_popup_bottom_1.png"})
            resources.writePng(image, 100, 100);
        resources.writePng("res/ui/event/event_black.png", 350, 115);
        resources.writePng("res/ui/event/event_time_bg.png", 100, 30);
        resources.writePng("res/ui/event/event_text_bg_1.png", 340, 60);
        for (int kind : {57, 59}) resources.writePng(ZubUtils::format("res/ui/event/event_%d.png", kind), 350, 115);
        resources.writePng("res/ui/common/common_icon_bg_8.png", 100, 100);
        resources.writePng("res/ui/common/common_toast_popup_1.png", 600, 120);
    }

    static void setTexts() {
        // Starts from the present table and overwrites only the keys named here. A key that maps
        // to itself lets a test compare with the key instead of with wording.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1065", "common_1224", "common_1236", "common_1017", "common_3164", "common_3165", "common_3166",
                                "common_3167", "common_3168", "common_1222", "common_1154", "common_1135", "common_691",
                                "common_1161", "common_755", "common_1989", "common_1815", "common_2054", "common_3188",
                                "common_3195", "common_653", "common_1976", "common_1233", "common_2770"})
            texts[key] = key;
        // These four need real conversions because values are formatted into them: 1 and 16 turn
        // the first into Cleared 1/16.
        texts["common_3163"] = "Cleared %d/%d";
        texts["common_1004"] = "Error %d";
        texts["common_458"] = "Left %s";
        texts["common_168"] = "%dd %dh %dm";
        for (int x = 18; x <= 22; ++x) {
            for (int y = 18; y <= 22; ++y) texts[ZubUtils::format("tile_%d_%d", x, y)] = ZubUtils::format("Tile%d%d", x, y);
        }
        Language::SetTextTable(0, texts);
    }
};

}  // namespace mirror_map_test
