/*
 * Sets up a small game world for the tribe tower popup and gives tests the steps to drive it.
 * SetUp fixes the clock, then loads texts, pictures, settings, heroes, towers, enemies and
 * rewards, and ends with an empty tower read. A test may replace that read with answerRead, and
 * must do so before openTower, which sends the request and waits for the popup to appear;
 * chooseTower and tapFloor then tap through it. The tables, the player and the clock outlive a
 * test, so TearDown puts them back before the base fixture's own cleanup.
 */
#pragma once
// The tribe tower popup opened as its callers do, against the loopback server, on a Sunday with
// setting 496 = 10: tribe 1's tower opens on Mondays (day 0), tribe 2's every day (day 7) with the
// angel on floor 5 and a boss floor (stage type 5) on floor 6, tribe 3's on Sundays (day 6). Tribe
// 2 has the five heroes 21 to 25, owned; hero 101 (another tribe) and boss 30001 are in the tables.
#include <flatbuffers/flatbuffers.h>

#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/dungeon_rows.h"
#include "data/row_json.h"
#include "features/dungeons/cell_tribe_tower.h"
#include "features/dungeons/cell_tribe_tower_menu.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "features/dungeons/floor_info_popup.h"
#include "platform/core/wall_clock.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"
#include "zuvuvor_tribe_generated.h"
#include "support/ui_effect_skeleton.h"

namespace dungeon_tribe_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kReadPath = "/v0/user/DungeonTribeTower/77";
inline constexpr const char* kClearPath = "/v1/user/DungeonTribeTower/clear";
inline constexpr int kTribe = 2;
// Used both for setting 496 and for the number of stage rows per tower, so that the popup never
// looks for a floor without a row.
inline constexpr int kFloors = 10;
inline constexpr int kAngelFloor = 5;
inline constexpr int kBossFloor = 6;
// Has to match the level written as text in the enemy row that SetUp loads.
inline constexpr int kEnemyLevel = 42;
// 2027-01-03 12:00 UTC, a Sunday.
inline constexpr std::int64_t kSunday = 1798977600;

// A tower's place in the reply: (slot, hero, health).
using Place = std::tuple<int, int, int>;

class DungeonTribeTowerTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // Noon keeps the weekday a Sunday in time zones up to almost twelve hours either side of
        // UTC. With Monday as day 0 that is day 6, so tribe 3's tower is open and tribe 1's is
        // closed.
        platform::WallClock::setTimeSource([] { return std::chrono::system_clock::from_time_t(kSunday); });
        // The pairs are for texts that take a value: "seed_enemy %d" with 3 reads "seed_enemy 3",
        // so a test sees both the key used and the number put in.
        addTexts({"seed_tribe", "seed_tribe_bottom", "seed_clear", "seed_enter_error", "seed_angel_title",
                  "seed_angel_title2", "seed_angel_desc", "seed_reward", "seed_remain_HP", "seed_angel_buff1_select",
                  "common_867", "common_1017", "common_2118", "common_1103", "common_440", "common_1508"},
                 {{"enter_tribe", "enter_tribe %s"},
                  {"seed_m_level", "seed_m_level %d"},
                  {"seed_enemy", "seed_enemy %d"},
                  {"seed_angel_buff1_desc", "buff1 %d"},
                  {"seed_angel_buff2_desc", "buff2 %d"},
                  {"seed_angel_buff3_desc", "buff3 %d"},
                  {"seed_ranking", "seed_ranking %s"},
                  {"seed_ranking_clear", "seed_ranking_clear %d"},
                  {"tribe_err_msg_hp_fake", "tribe_err_msg_hp_fake %d"}});
        writePictures({"res/ui/common/common_icon_bg_8.png", "res/ui/common/common_btn_textbg_1_off.png",
                       "res/ui/infinity/infinity_tower_lock.png", "res/ui/tribe/tribe_tower_light.png",
                       "res/ui/tribe/tribe_goose_1.png", "res/ui/tribe/tribe_goose_2.png",
                       "res/ui/tribe/tribe_mode_icon1.png", "res/ui/infinity/infinity_mode_icon1.png",
                       "res/ui/common/common_icon_fightpower_1.png", "res/ui/common/common_icon_mode.png",
                       "res/ui/common/common_toast_popup_2.png", "res/ui/common/common_toast_popup_2_arrow.png",
                       "res/ui/infinity/infinity_line_1.png", "res/ui/common/common_btn_x_1.png",
                       "res/ui/common/common_btn_2.png", "res/ui/arena/arena_icon_season_ranking.png",
                       "res/ui/tribe/tribe_cloud_0.png", "res/ui/tribe/tribe_cloud_1.png", "res/ui/tribe/tribe_cloud_2.png",
                       "res/ui/tribe/tribe_cloud_3.png", "res/ui/tribe/tribe_cloud_4.png", "res/ui/tribe/tribe_cloud_5.png",
                       "res/ui/tribe/tribe_bg_1.png", "res/ui/tribe/tribe_bg_2.png", "res/ui/tribe/select_buff_line.png",
                       "res/ui/arena/arena_paper_line_2.png", "res/icon/character/ui/i_character_select_bg.png",
                       "res/icon/skill_active/seed_angel_buff1.png", "res/icon/skill_active/seed_angel_buff2.png",
                       "res/icon/skill_active/seed_angel_buff3.png"});
        // These pictures get larger sizes of their own, as boxes and tower pieces take their
        // extent from the art, and with it the area a tap has to hit.
        writePictures({"res/ui/infinity/infinity_box_1.png", "res/ui/infinity/infinity_box_2.png"}, 650, 200);
        writePictures({"res/ui/tribe/tribe_tower_1.png"}, 300, 258);
        writePictures({"res/ui/common/small_popup/common_spopup_bg_3.png"}, 200, 350);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        resources.write("res/ui/effect/ui_effect.atlas", "");
        setSetting(496, kFloors);
        setSetting(497, 30);
        setSetting(498, 20);
        setSetting(499, 50);
        // The character rows go in before loadGameData, and the levels are set after it:
        // getCharacter is used below without a null check and needs the heroes to be there.
        for (int id = 21; id <= 25; ++id)
            loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"order", std::to_string(id)},
                                                                                 {"is_release", "1"},
                                                                                 {"tribe", std::to_string(kTribe)}}));
        loadRow("character", loader_test::rowJson(character_rows::hero(101), {{"order", "101"}, {"tribe", "5"}}));
        loadRow("boss", loader_test::rowJson(character_rows::common(30001), {}));
        user().loadGameData();
        for (int id = 21; id <= 25; ++id) user().getCharacter(id)->setLevel(1);
        addTower(1, 0);
        addTower(kTribe, 7);
        addTower(3, 6);
        // One enemy row, 600, with ten places: m6 is boss 30001, c7 is hero 101 and the rest are
        // 0, meaning empty. The row therefore has one enemy from each of the two tables.
        loader_test::Columns enemies{{"level", "42"}, {"e_level", "3"}, {"r_level", "2"}};
        for (int n = 1; n <= 10; ++n) {
            enemies.emplace_back("m" + std::to_string(n), n == 6 ? "30001" : "0");
            enemies.emplace_back("c" + std::to_string(n), n == 7 ? "101" : "0");
        }
        loadRow("seedtribe_enemy", loader_test::rowJson(dungeon_rows::tribeEnemyColumns(600), enemies));
        loader_test::Columns rewards{{"reward1_type", "1"}, {"reward1_idx", "1"}, {"reward1_cnt", "500"},
                                     {"reward2_type", "3"}, {"reward2_idx", "0"}, {"reward2_cnt", "4"}};
        // Builds the names reward3_type to reward5_cnt, all 0, so that floor 6 has two rewards and
        // three unused places.
        for (int n = 3; n <= 5; ++n)
            for (const char* part : {"_type", "_idx", "_cnt"}) rewards.emplace_back("reward" + std::to_string(n) + part, "0");
        loadRow("seedtribe_reward", loader_test::rowJson(dungeon_rows::tribeRewardColumns(600), rewards));
        // The default reply, with no floor cleared and no hero placed, lets a test open the popup
        // without preparing a read.
        answerRead({}, {});
    }
    void TearDown() override {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            // The two popups opened from the tower are hidden before the tower itself. A name the
            // HUD does not hold gives null and is passed over.
            for (const char* name : {"DungeonTribeTowerAngelPopup", "DungeonTribeTowerRankPopup", DungeonTribeTowerPopup::kName}) {
                if (PopupBase* shown = hud->getPopup(name); shown != nullptr && shown->isVisible()) shown->hidePopup();
            }
        }
        // Outstanding work is finished first, while the rows that a late reply might look up are
        // still in the tables.
        settle();
        DungeonTables& tables = GameManager::getInstance().dungeons();
        tables.tribeTowerList.clear();
        tables.tribeTowerEnemyList.clear();
        tables.tribeTowerRewardList.clear();
        UserInfo& info = user();
        info.setSelectedTribeTower(0);
        info.setTribeTowerDay(0);
        info.setTribeTowerFloor(0);
        info.clearTribeTowerMaxFloor();
        info.clearTribeTowerSlot();
        info.clearTribeTowerDiedList();
        platform::WallClock::setTimeSource({});
        DungeonEntryTest::TearDown();
    }

    // Floors 1 to 10 of a tower; tribe 2's floor 5 is the angel's and floor 6 a boss floor.
    void addTower(int tribe, int day) {
        // The type runs 2, 3, 4, 1 and round again, so it stays within 1 to 4 and never falls on 5
        // or 6 by itself. For tribe 2, floor 5 becomes type 6 instead of 2, and floor 6 becomes 5
        // instead of 3.
        for (int floor = 1; floor <= kFloors; ++floor) {
            int type = floor % 4 + 1;
            int enemy = 0;
            if (tribe == kTribe && floor == kAngelFloor) type = 6;
            if (tribe == kTribe && floor == kBossFloor) {
                type = 5;
                enemy = 600;
            }
            // The one number serves as both enemy and reward index, as SetUp loads both rows under
            // 600. The other floors have 0 and so neither enemies nor rewards from these tables.
            loadRow("seedtribe_stage", loader_test::rowJson(dungeon_rows::tribeStageColumns(tribe, day, floor),
                                                            {{"stage_type", std::to_string(type)},
                                                             {"enemy_idx", std::to_string(enemy)},
                                                             {"reward_idx", std::to_string(enemy)}}));
        }
    }

    // The tower read: each tribe's highest floor cleared, and tribe 2's places.
    void answerRead(const std::map<int, int>& cleared, const std::vector<Place>& places) {
        server.route("GET", kReadPath, support::ScriptedReply{200, readReply(cleared, places)});
    }
    // The reply names all three tribes. One missing from the map counts as floor 0, and places go
    // to tribe 2 alone. Slot and health are cast to 16 bits, so a value above 65535 would wrap.
    static std::string readReply(const std::map<int, int>& cleared, const std::vector<Place>& places) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers;
            for (int tribe = 1; tribe <= 3; ++tribe) {
                // FlatBuffers does not allow one table to be built inside another, so the slots
                // are finished before the tower that holds them, and the towers before the reply.
                std::vector<flatbuffers::Offset<proto::proto_tribeTowerSlotInfo>> slots;
                if (tribe == kTribe) {
                    for (const auto& [slot, hero, health] : places)
                        slots.push_back(proto::Createproto_tribeTowerSlotInfo(fbb, static_cast<std::uint16_t>(slot), hero,
                                                                              static_cast<std::uint16_t>(health)));
                }
                const auto found = cleared.find(tribe);
                towers.push_back(proto::Createproto_tribeTowerInfoDirect(
                    fbb, static_cast<std::uint16_t>(tribe), found != cleared.end() ? found->second : 0, 1, 0, &slots));
            }
            return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
        });
    }

    static GameSceneUI* hud() { return GameSceneUI::getInstance(); }
    static DungeonTribeTowerPopup* shownTower() {
        return dynamic_cast<DungeonTribeTowerPopup*>(hud()->getPopup(DungeonTribeTowerPopup::kName));
    }

    // A new popup added to the HUD with show set, as the entrance adds it; shown on its reply.
    DungeonTribeTowerPopup* openTower() {
        DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
        EXPECT_NE(popup, nullptr);
        // The function returns a pointer, and gtest's ASSERT macros need a void one. Hence EXPECT
        // together with an early return, so that the test gets null and nothing is called on it.
        if (popup == nullptr) return nullptr;
        hud()->addPopup(popup, true);
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }

    static CellTribeTowerMenu* towerCell(const DungeonTribeTowerPopup* popup, int tribe) {
        // Cells without a record are skipped. The result is null when no cell shows the tribe, and
        // chooseTower does not check for that, so the tribe passed there must be in the list.
        for (CellTribeTowerMenu* cell : popup->getTowerCells())
            if (cell->getRecord() != nullptr && cell->getRecord()->getEnterTribe() == tribe) return cell;
        return nullptr;
    }
    static CellTribeTower* floorCell(const DungeonTribeTowerPopup* popup, int floor) {
        // Floors count from 1 and cells from 0: floor 5 is cell 4. An index outside the list makes
        // at() throw instead of reading past the end.
        return popup->getFloorCells().at(static_cast<std::size_t>(floor - 1));
    }
    static TextButton* button(platform::Node* bottom, const char* name) {
        // Null when there is no child of that name or it is not a TextButton.
        return dynamic_cast<TextButton*>(bottom->getChildByName(name));
    }
    static TextButton* enterButton(const DungeonTribeTowerPopup* popup) { return button(popup->getTowerBottom(), "ENTER"); }

    // Taps the tribe's tower in the list, then Select.
    static void chooseTower(const DungeonTribeTowerPopup* popup, int tribe) {
        tapNode(towerCell(popup, tribe)->getBoxButton());
        tapNode(button(popup->getSelectBottom(), "SELECT"));
    }
    // Scrolls the floor into the view, as a player's drag would, and taps it.
    static void tapFloor(const DungeonTribeTowerPopup* popup, int floor) {
        platform::ScrollView* view = popup->getFloorView();
        const CellTribeTower* cell = floorCell(popup, floor);
        // Puts the cell's position at the middle of the view. With a view 800 high and a cell at
        // 1500, the offset is 400 - 1500 = -1100, and the cell then shows at 400. Without this a
        // high floor could lie outside the view, where a tap misses it.
        view->setContentOffset(platform::Vec2(0.0f, view->getViewSize().height / 2.0f - cell->getPositionY()));
        tapNode(cell->getButton());
    }
};

}  // namespace dungeon_tribe_test
