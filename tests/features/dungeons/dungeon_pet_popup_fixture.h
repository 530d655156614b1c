/*
 * Prepares the texts, pictures, table rows and player state that tests of two prebuilt HUD popups
 * need, and puts the player's part back afterwards. A test scripts its replies with the answer
 * helpers first and then calls open, because showing the popup sends the read. The popup becomes
 * visible only when the reply has come through, so open pumps the main thread until then. The
 * state of the two sweep locks lives in a static array that outlasts a test, which is why the
 * setup opens both again.
 */
#pragma once
// The egg and carrot dungeon popups the HUD keeps, opened as the entrance opens them, against the
// loopback server: two pets in the tables, settings 141 = 3.9, 142 = 50 and 143 = 25, the sweep
// locks 24 and 25 open, the pet dungeon read and the sweeps answered as scripted.
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "features/dungeons/cell_pet_egg_list.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "timers_generated.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"

namespace dungeon_pet_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kEggSweepPath = "/v1/user/pet/clearEggDungeon";
inline constexpr const char* kCarrotSweepPath = "/v1/user/pet/clearCarrotDungeon";
inline constexpr const char* kTicketPath = "/v0/user/item/useTicket";
inline constexpr int kFirstPet = 101;
inline constexpr int kSecondPet = 102;

// One dungeon's line in the read. Kind 1 is the egg dungeon and kind 2 the carrot dungeon; best is
// the record and sweep is what a sweep pays, 12345 and 7 in the egg entry of the standard read.
// answerRead passes the fields on in this order.
struct CountEntry {
    int kind;
    int freeUsed;
    int paidMade;
    int best;
    int sweep;
};

class DungeonPetPopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // The second list holds the texts that take arguments: common_168 filled with 1, 0 and 0
        // reads 1d 0h 0m. lock_24 is the toast key that lockSweep writes into the row of lock 24.
        addTexts({"common_2454", "common_490", "common_790", "common_1809", "common_2693", "common_2698", "common_940",
                  "common_1224", "common_2692", "common_1659", "common_994", "common_1937", "common_1017", "common_2695",
                  "common_888", "common_1507", "common_611", "common_2696", "common_2697", "common_2700", "common_2490",
                  "common_774", "common_2685", "common_1733", "common_1936", "lock_24"},
                 {{"common_939", "ends %s"}, {"common_168", "%dd %dh %dm"}, {"common_2694", "common_2694 %d %d"},
                  {"common_2699", "common_2699 %d %d"}});
        writePictures({"res/ui/pet/pet_art_1.png", "res/ui/pet/pet_art_2.png", "res/ui/common/common_id_bg_1.png",
                       "res/ui/common/common_btn_info.png", "res/ui/common/common_btn_2.png",
                       "res/ui/common/common_btn_1_off.png", "res/ui/arena/arena_icon_season_ranking.png",
                       "res/ui/common/common_icon_lock_1.png", "res/ui/common/popup/common_popup_textbg_1.png",
                       "res/ui/unit/unit_popup_text_bg_2.png", "res/ui/pet/p_101_egg.png", "res/ui/pet/p_102_egg.png",
                       "res/ui/common/small_popup/common_spopup_bg_1.png", "res/ui/common/common_icon_bg_8.png",
                       "res/ui/common/common_btn_1.png"});
        resources.writePng("res/ui/pet/pet_card_land_bottom.png", 120, 40);
        resources.write("res/ui/effect/account_levelup.json",
                        R"({"animations": [{"name": "best_record_loop", "duration": 1}]})");
        resources.write("res/ui/effect/tutorial.json", R"({"animations": [{"name": "tutorial_arrow", "duration": 1}]})");
        // The picture and text names are built from the id, so pet 101 goes with pet_name_101 and
        // p_101_egg.png. A further pet would need its own pictures above.
        for (int pet : {kFirstPet, kSecondPet})
            loadRow("pet", "{\"id\": " + std::to_string(pet) + ", \"rid\": " + std::to_string(pet) +
                               ", \"name\": \"pet_name_" + std::to_string(pet) +
                               "\", \"class\": 4, \"size\": 1, \"stat1\": 105, \"stat2\": 20, \"stat3\": 5, \"stat4\": 5,"
                               " \"hit_count\": 1, \"attack_speed\": 1.0, \"attack_range\": 200.0, \"attack_splash_area\": 0,"
                               " \"attack_splash_ratio\": 0, \"move_speed\": 85.0, \"manual_vision\": 300.0}");
        for (int item : {1104, 1105, 405})
            loadRow("item", "{\"idx\": " + std::to_string(item) +
                                ", \"type\": 1, \"inventype\": 0, \"name\": \"item_name\", \"desc\": \"item_desc\", \"value\": 0,"
                                " \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                                " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        // 3.9 is not a whole number: a reading that cuts the fraction gives 3 and one that rounds
        // gives 4, so a test can tell them apart.
        setSetting(141, 3.9f);
        setSetting(142, 50.0f);
        setSetting(143, 25.0f);
        // Both calls are needed, since each one sets a single lock. If an earlier test left 25
        // closed, the first call loads it closed again and the second opens it.
        lockSweep(24, true);
        lockSweep(25, true);
        user().setTimer(6, UserInfo::kNoTimer, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        // The message layer's own toasts and alerts, as the game installs them.
        InstallResultPopups();
    }
    void TearDown() override {
        // The failure callback is emptied before the popups close, so a message that fails during
        // the teardown has nothing left to call.
        PacketManager::getInstance()->setFailureShow({});
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        // The player's counts, items, timers and guild are put back after the popups are closed
        // and before the base fixture is torn down.
        UserInfo& info = user();
        info.carrotDungeon = {};
        for (int item : {1104, 1105}) info.setItem(item, 0);
        info.setTimer(5, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        info.setTimer(6, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        info.getGuildInfo()->setIdx(0);
        info.guildQuests.clear();
        info.guildQuestsCompleted.clear();
        DungeonEntryTest::TearDown();
    }

    // Sets one lock and keeps the other as it was. The table is emptied and both rows are loaded
    // anew, so no old row stays beside the changed one. With both open, lockSweep(24, false) loads
    // 24 with unlock_idx 999 and 25 with 0.
    static void lockSweep(int lock, bool open) {
        GameManager::getInstance().guide().contentLockList.clear();
        const auto row = [](int idx, bool opened) {
            return "{\"idx\": " + std::to_string(idx) + R"(, "order": 1, "week_order": 0, "month_order": 0, )" +
                   R"("unlock_type": 3, "unlock_idx": )" + (opened ? "0" : "999") + ", \"unlock_toast\": \"lock_" +
                   std::to_string(idx) + R"(", "tutorial_idx": 0, "quest_idx": 0, "tile_open": 0, "tile_x": 0, "tile_y": 0})";
        };
        for (int other : {24, 25}) {
            // Index 0 is lock 24 and index 1 is lock 25. The chosen state is stored as well as
            // loaded, so a later call for the other lock finds it.
            const bool opened = other == lock ? open : lockOpen[other - 24];
            lockOpen[other - 24] = opened;
            loadRow("content_lock", row(other, opened));
        }
    }

    // Looks up the instance the HUD has already built under this name; no new popup is made for
    // the test.
    static DungeonEggPopup* egg() { return hudPrebuiltPopup<DungeonEggPopup>(DungeonEggPopup::kName); }
    static DungeonCarrotPopup* carrot() { return hudPrebuiltPopup<DungeonCarrotPopup>(DungeonCarrotPopup::kName); }
    static std::string readPath() { return "/v3/user/pet/readUserPetDungeonCount/" + std::to_string(kUser); }

    // The entries go out in the order given and nothing is added for a dungeon left out, so a test
    // can also script a read with one entry or none. The standard read passes 86400 seconds, one
    // day.
    void answerRead(const std::vector<CountEntry>& entries, int seconds) {
        server.route("GET", readPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   std::vector<proto::proto_petDungeonCount> counts;
                                                                   for (const CountEntry& e : entries)
                                                                       counts.emplace_back(e.kind, e.freeUsed, e.paidMade,
                                                                                           e.best, e.sweep);
                                                                   // The Direct form copies the structs from the local
                                                                   // vector into the buffer, so counts need not outlive
                                                                   // this call.
                                                                   return proto::Createproto_readPetDungeonReplyDirect(
                                                                       fbb, &counts, seconds);
                                                               })});
    }

    // The Done-when read: the carrot entry first, then the egg's record of 12345 paying 7.
    void answerStandardRead() { answerRead({{2, 1, 0, 500, 3}, {1, 2, 0, 12345, 7}}, 86400); }

    // Opens the popup as the entrance does, once the read answered.
    template <class Popup>
    Popup* open(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        // Counted before the popup is shown. The check for reads + 1 after the reply then catches
        // a missing read as well as a second one.
        const std::size_t reads = requestsTo(readPath());
        popup->showPopup();
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        EXPECT_EQ(requestsTo(readPath()), reads + 1);
        return popup;
    }

    // The path picks the dungeon, kEggSweepPath or kCarrotSweepPath. Result, index and count vary,
    // and the other four values are the same in each reply.
    void answerSweep(const char* path, int result, int index, int count) {
        server.route("POST", path, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                             return proto::Createproto_clearPetDungeonReply(
                                                                 fbb, result, 0, 1, 0, index, count, false);
                                                         })});
    }
    void answerTicket(int result) {
        server.route("POST", kTicketPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                 return proto::Createproto_useTicketReply(fbb, result);
                                                             })});
    }

    static std::string caption(const GameButton* button) { return button->label->getString(); }
    // False both for a button without an icon and for one whose icon is hidden.
    static bool iconShown(const GameButton* button) { return button->icon != nullptr && button->icon->isVisible(); }

    // The confirmation the sweep added to the HUD, or null.
    static ClearGuidePopup* confirmation() { return hudSharedPopup<ClearGuidePopup>(); }

    // Static, so it carries over from one test to the next; inline lets the header define it
    // without a separate source file.
    static inline bool lockOpen[2] = {true, true};
};

}  // namespace dungeon_pet_test
