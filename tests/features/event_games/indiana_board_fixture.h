/*
 * Turns a small board description into the FlatBuffers reply the client parses, scripts that reply
 * on the fake transport and opens the popup on the HUD, so tests can compare the player state, the
 * drawn tiles and the requests sent. SetUp lays down the pictures, stage rows and user index that
 * a read depends on; tile rows are added by each test before it opens the board. Replies must be
 * scripted before the step that sends the request, and settle must run before anything drawn from
 * a reply is checked. Replies, rows and requests use tile numbers from 1, while the popup's tiles
 * are indexed from 0.
 */
#pragma once
// The tile-digging board over the main scene and its HUD: board replies built from a short
// description, the board opened as its opener does, taps on its tiles and the requests it sent.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "features/event/event_screen_fixture.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "features/event_games/indiana_tile.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/indiana_player.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "zuvuvor_tribe_generated.h"

namespace indiana_test {

namespace proto = GameWeb::Document::Protocol::Definition;
using IndianaReply = support::ScriptedTransport::Reply;

inline constexpr const char* kIndianaServer = "http://game.test/";
// The number at the end is the user index that SetUp gives the player; the two must agree for the
// scripted read to be the one asked for.
inline constexpr const char* kIndianaRead = "v0/user/event/readIndianaEvent/123";
inline constexpr const char* kIndianaFinish = "v1/user/event/finishIndianaEventTile";

// What a board reply carries; the tile lists are tile numbers, the rewards (type, index, count).
struct IndianaBoard {
    // In a read's reply these are the seconds the countdown starts from: a board opened with 1
    // stands at -2 three seconds later.
    std::int32_t value = 3600;
    // Keys spent, not keys left. The stage rows made in SetUp hold 5, so 2 here shows as 3 on the
    // bar and 7 shows as -2.
    std::int32_t keysUsed = 0;
    std::vector<std::pair<std::int32_t, float>> buffs;
    std::vector<std::uint32_t> goblin;  // tile and count; empty for none
    // Opened and cleared are separate: a monster or box that is opened but not cleared is still to
    // be beaten or claimed. The default 13 is index 12, the middle of the five by five board,
    // already dug.
    std::vector<std::uint32_t> opened{13};
    std::vector<std::uint32_t> cleared{13};
    // Pairs of tile number and type for rows that have no place yet, which are the rows added with
    // tile number 0.
    std::vector<std::pair<std::int32_t, std::int32_t>> placed;
    std::vector<std::pair<std::int32_t, std::int32_t>> heroes;
    std::vector<std::tuple<int, int, int>> rewards;
    std::int32_t stage = 1;
};

// The board's goblin as the reply carries it: its tile, then its count.
inline std::vector<std::uint32_t> goblinEntries(const IndianaBoard& board) {
    // A list with fewer than two entries counts as no goblin, so the two reads below stay within
    // bounds.
    if (board.goblin.size() < 2) return {};
    return {static_cast<std::uint32_t>(board.goblin[0]), static_cast<std::uint32_t>(board.goblin[1])};
}

// The builder needs child tables finished before the reply that refers to them, so the rewards are
// made first. Empty heroes and rewards are passed as null and leave their fields out of the reply,
// while empty buffs and goblin are still written as vectors of length zero.
inline IndianaReply boardReply(const IndianaBoard& board) {
    return {200, support::finishedBuffer([&board](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<std::uint32_t> goblin = goblinEntries(board);
                std::vector<proto::proto_indianaBuffInfo> buffs;
                for (const auto& [id, value] : board.buffs) buffs.emplace_back(id, value);
                std::vector<proto::proto_indianaTileInfo> placed;
                for (const auto& [tile, type] : board.placed) placed.emplace_back(tile, type);
                std::vector<proto::proto_indianaHeroStateInfo> heroes;
                for (const auto& [hero, health] : board.heroes) heroes.emplace_back(hero, health);
                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                for (const auto& [type, index, count] : board.rewards) {
                    const auto goods = proto::Createproto_goodsResource(fbb, type, index, count);
                    rewards.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
                return proto::Createproto_indianaEventReplyDirect(
                    fbb, board.value, board.keysUsed, board.stage, 1, &buffs, &goblin, &board.opened, &board.cleared,
                    &placed, board.heroes.empty() ? nullptr : &heroes, board.rewards.empty() ? nullptr : &rewards);
            }),
            ""};
}

// SetUp registers each name with a blank 40 by 40 picture and TearDown removes the same names, so
// a picture that a new test expects belongs in this list. The tests tell pictures apart by name
// only.
inline constexpr const char* kIndianaFrames[] = {"m801.png",    "m805.png",    "m1102.png", "mbox.png",     "mboss.png",
                                                 "mbreak_1.png", "mbreak_2.png", "mbreak_3.png", "mwhite.png", "worldmap_x.png",
                                                 "9.png",       "4.png",       "5.png",     "6.png",        "7.png",
                                                 "8.png",       "1001.png",    "1002.png"};

class IndianaBoardTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        EventScreenTest::SetUp();
        setUpEventScreens({"common_1017", "common_3282", "common_449", "event_indiana_06", "event_indiana_07",
                           "event_indiana_08", "event_indiana_09", "event_indiana_10"});
        for (const char* frame : kIndianaFrames) {
            const std::string file = resources.writePng(std::string("sheet/") + frame, 40, 40);
            platform::SpriteFrameCache::getInstance().addSpriteFrame(
                platform::SpriteFrame::create(file, platform::Rect(0, 0, 40, 40)), frame);
        }
        EventBattleTables& tables = GameManager::getInstance().eventBattles();
        // Stage 2 is left out: stage 1 has a later stage after it and stage 3 is the last, which
        // is the difference the boss test relies on.
        for (int stage : {1, 3}) {
            auto* row = new InfoIndianaMain();
            row->setStageIdx(stage);
            row->setKeyNum(5);
            row->setLevel(10);
            tables.indianaMainList.adopt(row);
        }
        UserInfo::getInstance().setUserIdx(123);
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // The player state is a singleton that outlives the test, so the board it holds is dropped
        // here, before the base class takes down the rest.
        support::forgetPlayersTileBoard();
        user.setUserIdx(0);
        for (const char* frame : kIndianaFrames) platform::SpriteFrameCache::getInstance().removeSpriteFrameByName(frame);
        EventScreenTest::TearDown();
    }

    static InfoIndianaMain* stageRow(int stage) { return GameManager::getInstance().eventBattles().GetInfoIndianaMain(stage); }

    // A row of stage 1, layout 1.
    static InfoIndianaRandom* addTile(int number, int type) {
        auto* row = new InfoIndianaRandom();
        row->setStageIdx(1);
        row->setGroup(1);
        // Zero makes a row without a place, which a reply's placed entry can later fill; the
        // returned pointer lets a test see what was written into it.
        row->setTableTileNum(number);
        row->setTileType(type);
        GameManager::getInstance().eventBattles().indianaRandomList.adopt(row);
        return row;
    }

    IndianaBormicPopup* open(const IndianaBoard& board) {
        // Scripted before the popup exists, so the answer is waiting when the read goes out.
        transport->script(std::string(kIndianaServer) + kIndianaRead, boardReply(board));
        if (GameSceneUI::getInstance() == nullptr) openScene();
        IndianaBormicPopup* popup = IndianaBormicPopup::create();
        GameSceneUI::getInstance()->addPopup(popup, true);
        settle();
        // Returns the board the HUD holds open, not the pointer made above, so a read that failed
        // yields null. Tests check for that before using the result.
        return IndianaBormicPopup::getOpen();
    }

    // Takes an index, so tapping 7 digs the tile that requests and replies call 8.
    void tapTile(IndianaBormicPopup* board, int index) { tapNode(board->getTile(index)->getTileButton()); }
    void tapYes() { tapNode(PopupManager::getInstance()->getAlertButtonYes()); }

    // The board's finish, answered with `board`, then redrawn as the digging does.
    void finishWith(const IndianaBoard& board, int tileNum) {
        scriptFinish(board);
        // Goes straight to the packet call, without a tap or the crack's delay. The callback looks
        // the open board up again when the reply comes instead of holding a pointer from before.
        PacketManager::ZuvuvorTribe::finishIndianaTile(tileNum, 1, {}, [](const char*) {
            if (IndianaBormicPopup* open = IndianaBormicPopup::getOpen()) open->drawInfo();
        });
        settle();
    }
    void scriptFinish(const IndianaBoard& board) {
        transport->script(std::string(kIndianaServer) + kIndianaFinish, boardReply(board));
    }

    // Every reply handled and its loading cover down, then a few frames.
    static void settle() {
        support::settleMainThread();
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        // These frames move the stepped clock by 0.05 seconds, which counts towards a running
        // crack, bubble or countdown; tests with tight timings have to add it in.
        stepSeconds(0.05f);
    }

    std::size_t sentTo(const char* path) const { return requestsTo(path).size(); }
    std::vector<platform::HttpTransfer> requestsTo(const char* path) const {
        std::vector<platform::HttpTransfer> found;
        // Searching backwards from position 0 makes this a prefix test, so an address with more
        // text after the path still counts.
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(std::string(kIndianaServer) + path, 0) == 0) found.push_back(transfer);
        return found;
    }
    // The tile number and finish type of each finish sent, in order.
    std::vector<std::pair<unsigned, unsigned>> finishesSent() const {
        std::vector<std::pair<unsigned, unsigned>> found;
        for (const platform::HttpTransfer& transfer : requestsTo(kIndianaFinish)) {
            const auto* body = flatbuffers::GetRoot<proto::proto_finishIndianaEventTile>(transfer.body.data());
            found.emplace_back(body->tile(), body->finish_type());
        }
        return found;
    }
};

}  // namespace indiana_test
