/*
 * Gives tests of the tower popup a small tower whose numbers follow from simple formulas, and a
 * scripted server to play it against. SetUp fills the game's shared tables, and TearDown empties
 * them and sets the user's tower progress to zero, since both outlive a single test. A test
 * normally calls open() with a state, which scripts the read before showing the popup. Answers to
 * later taps are scripted before the tap that needs them. Afterwards the sent... readers decode
 * what was posted, and the segment and cell helpers look into what the popup drew.
 */
#pragma once
// The tower popup opened through the HUD's own instance against the loopback server: levels 1 to
// 3 of ten floors each, bosses on floors 5 and 10 and the other floors of five monsters; settings
// 325 = 1, 326 = 5, 327 = 100 and 328 = 50; the tower read, the level choice, the daily reward and
// the ticket answered as scripted.
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "dungeon_entries_generated.h"
#include "features/dungeons/cell_dungeon_level_select.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"
#include "support/ui_effect_skeleton.h"

namespace dungeon_tower_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kSelectPath = "/v0/user/dungeonTower/selectLevel";
inline constexpr const char* kDailyPath = "/v1/user/dungeonTower/dailyReward";
inline constexpr const char* kTicketPath = "/v0/user/item/useTicket";
inline constexpr int kLevels = 3;
inline constexpr int kFloors = 10;
// SetUp writes the tower picture at this height too, so positions worked out from it agree with
// the picture that is loaded.
inline constexpr float kSegmentHeight = 250.0f;
// The stage index of a level's floor, unique over the whole stage table.
inline int stageIdx(int level, int floor) { return level * 100 + floor; }
// The first monster's level of an ordinary floor.
inline int monsterLevel(int level, int floor) { return level * 10 + floor; }
// Lies 40 above what monsterLevel gives for the same floor: level 2, floor 5 has 65 against 25.
// Ordinary floors end at 39 and bosses begin at 55, so a shown level tells which kind it came
// from.
inline int bossLevel(int level, int floor) { return 40 + level * 10 + floor; }
// Decides both the stage's type and which table receives the floor's opponents in addLevel.
inline bool bossFloor(int floor) { return floor == 5 || floor == 10; }

// The values of one scripted read, in the order in which the reply takes them. Braced values go in
// by position, so moving a field would change what such a state means.
struct TowerState {
    unsigned maxLevel = 0;
    unsigned level = 0;
    unsigned floor = 0;
    unsigned freeClear = 0;
    unsigned paidClear = 0;
    unsigned damage = 0;
};

// Builds on the dungeon entry fixture, whose server, resource and text helpers it uses, and adds
// the tower's tables, replies and request readers.
class DungeonTowerPopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        // The base goes first, because the texts, pictures and rows below are added through what
        // it provides.
        DungeonEntryTest::SetUp();
        // The first list holds bare text ids, the second pairs an id with its format. The formats
        // repeat the id before the placeholder, so a label such as "common_2065 3" shows both
        // which text was used and which number went in.
        addTexts({"common_2156", "common_2157", "common_1017", "common_2146", "common_2148", "common_2149", "common_2151",
                  "common_2152", "common_2179", "common_2141", "common_2154", "common_2145", "common_2144", "common_867",
                  "common_449", "common_342", "common_1569", "common_781", "common_2155", "common_2158", "common_2159",
                  "common_2161", "common_2162", "common_2850", "common_2851", "common_994", "common_1007"},
                 {{"common_2065", "common_2065 %d"},
                  {"common_2147", "common_2147 %d"},
                  {"common_2150", "common_2150 %d"},
                  {"common_2306", "common_2306 %d"},
                  {"common_160", "common_160 %d"},
                  {"common_161", "common_161 %d"},
                  {"common_2160", "common_2160 %d"},
                  {"common_226", "common_226 %s"}});
        writePictures({"res/ui/infinity/infinity_box_1.png", "res/ui/infinity/infinity_box_2.png",
                       "res/ui/infinity/infinity_grade_bg.png", "res/ui/infinity/infinity_grade_1.png",
                       "res/ui/infinity/infinity_grade_2.png", "res/ui/infinity/infinity_mode_icon1.png",
                       "res/ui/infinity/infinity_tower_lock.png", "res/ui/infinity/infinity_tower_light.png",
                       "res/ui/infinity/infinity_list_shadow.png", "res/ui/infinity/infinity_line_1.png",
                       "res/ui/infinity/infinity_gauge_bg.png", "res/ui/infinity/infinity_gauge_1.png",
                       "res/ui/infinity/infinity_gauge_limit.png", "res/ui/infinity/star_1.png",
                       "res/ui/common/common_icon_boss.png", "res/ui/common/common_icon_fightpower_1.png",
                       "res/ui/common/common_toast_popup_2.png", "res/ui/common/common_toast_popup_2_arrow.png",
                       "res/ui/common/common_btn_map.png", "res/ui/common/common_check_1.png",
                       "res/ui/equip/icon_frame.png", "res/ui/common/common_icon_warning_1.png"});
        // These pictures get explicit sizes, as the tower's segment height matters to the layout.
        writePictures({"res/ui/infinity/infinity_tower_1.png"}, 300, static_cast<int>(kSegmentHeight));
        writePictures({"res/ui/infinity/bg_1.png", "res/ui/infinity/bg_2.png"}, 400, 200);
        // Six pictures, numbered 0 to 5. The joined name is a temporary that lives to the end of
        // the call, so its c_str() must be used within this one statement.
        for (int cloud = 0; cloud <= 5; ++cloud)
            writePictures({("res/ui/infinity/cloud_" + std::to_string(cloud) + ".png").c_str()}, 120, 60);
        // A minimal skeleton holding just one named animation of length 1, with an empty atlas
        // beside it.
        resources.write("res/ui/title/title.json", R"({"animations": [{"name": "infinity_waiting", "duration": 1}]})");
        resources.write("res/ui/title/title.atlas", "");
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        resources.write("res/ui/effect/ui_effect.atlas", "");
        for (int level = 1; level <= kLevels; ++level) addLevel(level);
        setSetting(325, 1);
        setSetting(326, 5);
        setSetting(327, 100);
        setSetting(328, 50);
    }
    void TearDown() override {
        // The popup is hidden while the tables are still filled, before the rows it was built from
        // are cleared. The null check covers a HUD without the popup.
        if (DungeonTowerPopup* shown = popup(); shown != nullptr && shown->isVisible()) shown->hidePopup(false);
        DungeonTables& tables = GameManager::getInstance().dungeons();
        tables.towerLevelList.clear();
        tables.towerStageList.clear();
        tables.towerList.clear();
        tables.towerBossList.clear();
        // Also drops the tickets that holdTickets put into the shared item list.
        GameManager::getInstance().equipment().itemList.clear();
        // The user's progress is set to zero field by field, the same values as a default
        // TowerState.
        UserInfo& info = user();
        info.setDungeonTowerMaxLevel(0);
        info.setDungeonTowerLevel(0);
        info.setDungeonTowerFloor(0);
        info.setDungeonTowerFreeClear(0);
        info.setDungeonTowerPaidClear(0);
        info.setDungeonBossDamage(0);
        // The base is taken down last, in the reverse order of SetUp.
        DungeonEntryTest::TearDown();
    }

    // A level row and, for levels of the tower's own ten floors, its floors, line-ups and bosses.
    void addLevel(int level) {
        // One reward is filled in, 10 of type 1 and index 2. The other two have type 0 and stand
        // for empty places.
        loadRow("dungeon_tower_level", "{\"level\": " + std::to_string(level) +
                                           ", \"reward_type1\": 1, \"reward_idx1\": 2, \"reward_value1\": 10, \"reward_type2\": 0,"
                                           " \"reward_idx2\": 0, \"reward_value2\": 0, \"reward_type3\": 0,"
                                           " \"reward_idx3\": 0, \"reward_value3\": 0}");
        // A level above 3 gets its level row and no floors, so a test can lengthen the level list
        // without building more of the tower.
        if (level > kLevels) return;
        for (int floor = 1; floor <= kFloors; ++floor) {
            // The same index joins the stage row to its opponents: level 2, floor 5 is 205 in both
            // the stage and the boss table.
            const int idx = stageIdx(level, floor);
            // The first reward grows with the floor, so floor 3 pays 300. Floor 7 has type 0 for
            // its second reward and so gives one reward where the others give two; the index and
            // value beside that type stay filled in.
            loadRow("dungeon_tower_stage",
                    "{\"level\": " + std::to_string(level) + ", \"order\": " + std::to_string(floor) +
                        ", \"type\": " + (bossFloor(floor) ? "2" : "1") + ", \"stage_idx\": " + std::to_string(idx) +
                        ", \"limit_time\": 120, \"reward_type1\": 1, \"reward_idx1\": 1, \"reward_value1\": " +
                        std::to_string(floor * 100) + ", \"reward_type2\": " + (floor == 7 ? "0" : "1") +
                        ", \"reward_idx2\": 2, \"reward_value2\": 5, \"reward_type3\": 0, \"reward_idx3\": 0,"
                        " \"reward_value3\": 0}");
            if (bossFloor(floor)) {
                loadRow("dungeon_tower_boss", "{\"idx\": " + std::to_string(idx) + ", \"c_idx\": 1, \"c_lv\": " +
                                                  std::to_string(bossLevel(level, floor)) +
                                                  ", \"c_elv\": 2, \"c_rlv\": 1, \"c_size\": 1.2, \"c_hp_prob\": 2.0}");
                // A boss floor has no line-up row, so the rest of the loop is left out for it.
                continue;
            }
            // Builds the columns for five monsters by number. The five heroes differ but share one
            // level, for example 23 on level 2, floor 3.
            std::string row = "{\"idx\": " + std::to_string(idx);
            const int heroes[] = {1, 2, 4, 5, 6};
            for (int n = 1; n <= 5; ++n)
                row += ", \"c_idx" + std::to_string(n) + "\": " + std::to_string(heroes[n - 1]) + ", \"c_lv" +
                       std::to_string(n) + "\": " + std::to_string(monsterLevel(level, floor)) + ", \"c_e_lv" +
                       std::to_string(n) + "\": 1, \"c_r_lv" + std::to_string(n) + "\": 0";
            loadRow("dungeon_tower", row + "}");
        }
    }

    // The HUD's own instance, which can be null; open() and TearDown both check for that.
    static DungeonTowerPopup* popup() { return hudPrebuiltPopup<DungeonTowerPopup>(DungeonTowerPopup::kName); }
    static std::string readPath() { return "/v1/user/dungeonTower/" + std::to_string(kUser); }

    // Replaces the answer to the next read. The path holds the user's id, so it has to come from
    // readPath().
    void answerRead(const TowerState& state) {
        server.route("GET", readPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_readDungeonTowerReply(
                                                                       fbb, state.maxLevel, state.level, state.floor,
                                                                       state.freeClear, state.paidClear, state.damage, 0, 0);
                                                               })});
    }

    // Opens the popup as its callers do, after closing one left open.
    DungeonTowerPopup* open(const TowerState& state, bool withLevels = false) {
        DungeonTowerPopup* tower = popup();
        // An EXPECT with a return by hand, since a fatal ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(tower, nullptr);
        if (tower == nullptr) return nullptr;
        if (tower->isVisible()) tower->hidePopup(false);
        // Must come before showPopup, which is what leads to the read being sent.
        answerRead(state);
        tower->showPopup(withLevels);
        // The popup becomes visible only after work on the main thread, so that thread is pumped
        // until it does. Waiting for the reply afterwards lets the caller see the scripted state.
        EXPECT_TRUE(support::pumpMainThreadUntil([tower] { return tower->isVisible(); }));
        awaitReply();
        return tower;
    }

    // Level and floor are given apart from what was asked for, so a test decides which position
    // the server reports back.
    void answerSelect(std::int32_t result, std::int32_t level, std::int32_t floor) {
        server.route("POST", kSelectPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_selectDungeonTowerLevelReply(
                                                                       fbb, result, level, floor);
                                                               })});
    }

    // A daily reward reply paying one tower ticket (item 1106), or nothing without `paysTicket`.
    static std::string dailyReply(std::int32_t result, unsigned gems, unsigned freeClear, unsigned paidClear,
                                  bool paysTicket = true) {
        // Returns the finished bytes and does not route them, so a test can also put them into a
        // reply of its own.
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            // Without the ticket the list is still written, only empty, so the popup gets a reward
            // list of length 0 and not a missing one.
            if (paysTicket)
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource,
                    proto::Createproto_goodsResource(fbb, 3, DungeonTowerPopup::kTicketItem, 1).Union()));
            return proto::Createproto_dungeonTowerDailyRewardReplyDirect(fbb, result, gems, freeClear, paidClear, &rewards);
        });
    }
    // Leaves paysTicket at its default, so the reply carries the ticket whatever the result code
    // is. A reply without rewards has to be routed by hand from dailyReply.
    void answerDaily(std::int32_t result, unsigned gems, unsigned freeClear, unsigned paidClear) {
        server.route("POST", kDailyPath, support::ScriptedReply{200, dailyReply(result, gems, freeClear, paidClear)});
    }

    void answerTicket(std::int32_t result) {
        server.route("POST", kTicketPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_useTicketReply(fbb, result);
                                                               })});
    }

    // The list adopts the new item, so it is not released here. A second call adds another entry
    // and does not raise the first one's count.
    static void holdTickets(std::uint32_t count) {
        auto* item = new InfoItem();
        item->setIdx(DungeonTowerPopup::kTicketItem);
        item->setCount(count);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }

    // Segments are counted from 0, unlike the levels in cell() below.
    static ZubNode::ZubSpriteButton* segment(const DungeonTowerPopup* tower, int k) {
        return tower->getSegments().at(static_cast<std::size_t>(k));
    }
    static std::string segmentText(const DungeonTowerPopup* tower, int k) { return segment(tower, k)->label->getString(); }
    // Levels start at 1 and the cells at 0, so level 1 is cell 0. Level 0 would turn into a huge
    // index after the cast.
    static CellDungeonLeveLSelect* cell(const DungeonTowerPopup* tower, int level) {
        return tower->getLevelCells().at(static_cast<std::size_t>(level - 1));
    }
    // Needs a gauge cell that has a child named CHECK; the result of the lookup is used without a
    // null check.
    static bool checkShown(CellItem* gaugeCell) { return gaugeCell->getChildByName("CHECK")->isVisible(); }

    // The path is a parameter, so the same decoding serves whichever path a test posts this
    // message to. The levels come back as a list, which also shows how many requests were made.
    std::vector<unsigned> sentLevels(const char* path) const {
        return sentBodies<proto::proto_selectDungeonTowerLevel>(
            path, [](const proto::proto_selectDungeonTowerLevel& body) { return body.level(); });
    }
    // Reads the level out of the daily reward's own message type, so the decoder above cannot
    // stand in for it.
    std::vector<unsigned> sentDailyLevels() const {
        return sentBodies<proto::proto_dungeonTowerDailyReward>(
            kDailyPath, [](const proto::proto_dungeonTowerDailyReward& body) { return body.level(); });
    }
    std::vector<unsigned> sentTickets() const {
        return sentBodies<proto::proto_useTicket>(kTicketPath, [](const proto::proto_useTicket& body) { return body.item_index(); });
    }
};

}  // namespace dungeon_tower_test
