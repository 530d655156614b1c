/*
 * Prepares the tables, user state and scripted replies that the relic defence tests share, then
 * opens the popup the HUD already owns. `SetUp` writes ten floor rows and the weekday monsters
 * they name, so a test can work out any box or monster number from its floor, grade and day. A
 * test scripts its replies first, calls `open`, taps, waits for the request and its reply, and
 * then reads the popup, the user or `sweepsSent`. The popup, the tables and the user outlive a
 * single test, which is why `TearDown` hides the popup and empties what was filled.
 */
#pragma once
// The relic defence entry popup opened through the HUD's own instance against the loopback
// server: ten floors in the tables, the defence read and the sweep answered as scripted.
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "content_clears_generated.h"
#include "dungeon_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/summon/summon_tables.h"
#include "dungeon_defence_generated.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "reward_generated.h"
#include "timers_generated.h"
#include "ui/hud_shared_popup.h"

namespace dungeon_defense_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kSweepPath = "/v0/user/dungeonDefence/clear/now";
inline constexpr const char* kTicketPath = "/v0/user/item/useTicket";
// Bounds the rows written in `SetUp`. Several tests also rely on ten directly, for example a next
// floor of 11 meaning that every floor is won.
inline constexpr int kFloors = 10;
// Floor f's monsters are level 10 + f; floor 6 is level 37.
inline int floorLevel(int floor) { return floor == 6 ? 37 : 10 + floor; }
// Weekday d's monster n (both from 1).
inline int dayMonster(int day, int n) { return 3000 + day * 100 + n; }

class DungeonDefensePopupTest : public dungeon_test::DungeonEntryTest {
protected:
    // The base class sets up first, since the texts, pictures, rows and user below build on it.
    void SetUp() override {
        DungeonEntryTest::SetUp();
        addTexts({"common_1936", "common_1937", "common_994", "common_302", "common_1144", "common_1013", "common_1079",
                  "common_1727", "common_1691", "common_301", "common_1731", "common_1100", "common_1067", "common_900"},
                 {{"common_926", "common_926 %d"},
                  {"common_1231", "common_1231 %d"},
                  {"common_225", "common_225 %s %d"},
                  {"common_130", "common_130 %d"}});
        writePictures({"res/ui/dungeon_defense/dungeon_defense_today.png", "res/ui/common/common_btn_10_on.png",
                       "res/ui/common/common_btn_10_off.png", "res/ui/common/small_popup/common_spopup_bg_2.png",
                       "res/icon/monster/m101.png"});
        // As tall as the shipped art, which puts the ladder and the cells below the weekday tabs.
        resources.writePng("res/ui/dungeon_defense/dungeon_defense_art_1.png", 340, 200);
        // Each row is assembled as JSON text because many column names are made from a grade, a
        // weekday or a monster number. The three ratios differ, so a badge showing the wrong
        // grade's rate is noticed.
        for (int floor = 1; floor <= kFloors; ++floor) {
            std::string row = "{\"idx\": " + std::to_string(floor) + ", \"lv\": " + std::to_string(floorLevel(floor)) +
                              ", \"e_lv\": 1, \"r_lv\": 1, \"t_lv\": 1, \"t_hp\": 1000, \"t_ag\": 1" +
                              ", \"r_type1\": 1, \"r_idx1\": 1, \"r_cnt1\": 100, \"r_type2\": 2, \"r_idx2\": 2, \"r_cnt2\": 5"
                              ", \"3_ratio\": 0.5, \"4_ratio\": 0.25, \"5_ratio\": 0.125";
            // A box number packs grade, floor and weekday: grade 5 on floor 6 for Monday gives
            // 50000 + 60 + 1 = 50061. With days up to 7 and floors up to 10 no two boxes share a
            // number.
            for (int grade = 3; grade <= 5; ++grade)
                for (int day = 1; day <= 7; ++day)
                    row += ", \"" + std::to_string(grade) + "_" + std::to_string(day) + "_idx\": " +
                           std::to_string(grade * 10000 + floor * 10 + day);
            const char* days[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
            // Fills columns such as `tue_m2`, which gets 3000 + 200 + 2 = 3202. The same numbers
            // name the monster records made below, so each cell finds its record.
            for (int day = 1; day <= 7; ++day) {
                for (int n = 1; n <= 5; ++n)
                    row += ", \"" + std::string(days[day - 1]) + "_m" + std::to_string(n) + "\": " +
                           std::to_string(dayMonster(day, n));
                row += ", \"" + std::string(days[day - 1]) + "_ptn\": 1";
            }
            loadRow("dungeon_defense", row + "}");
        }
        for (int day = 1; day <= 7; ++day)
            for (int n = 1; n <= 5; ++n) {
                // Level 3 matches none of the floor levels, which are 11 to 20 and 37. A cell that
                // showed the table's level in place of the floor's would stand out. The list takes
                // over the record, so nothing here deletes it.
                auto* monster = new InfoMonster();
                monster->setIdx(dayMonster(day, n));
                monster->setLevel(3);
                GameManager::getInstance().characters().monsterList.adopt(monster);
            }
        // With these values the tests see two free sweeps a day, a first paid sweep at 100 and the
        // next one at 150.
        setSetting(147, 2);
        setSetting(148, 100);
        setSetting(149, 50);
        // Gives the bag room, so the full-bag warning stays out of the way. A test that wants the
        // warning sets this to 0.
        user().inventoryBase = 100;
        user().relicDefence = {};
    }
    // The popup is hidden first, while the records it draws from still exist. Then the tables and
    // the user's values are reset, and the base class is torn down last.
    void TearDown() override {
        if (DungeonDefensePopup* shown = popup(); shown != nullptr && shown->isVisible()) shown->hidePopup(false);
        GameManager::getInstance().dungeons().defenseList.clear();
        GameManager::getInstance().summons().summonProbabilityList.clear();
        GameManager::getInstance().equipment().itemList.clear();
        GameManager::getInstance().characters().monsterList.clear();
        user().relicDefence = {};
        user().inventoryBase = 0;
        DungeonEntryTest::TearDown();
    }

    // Returns the same instance each time, so whatever a test leaves on the popup is still there
    // at the next `open`.
    static DungeonDefensePopup* popup() { return hudPrebuiltPopup<DungeonDefensePopup>(DungeonDefensePopup::kName); }

    static std::string readPath() { return "/v0/user/dungeonDefence/" + std::to_string(kUser); }

    // The read answers these floors (Sunday first, as the server sends them) and weekday.
    void answerRead(const std::vector<int>& floors, int weekday, int freeUsed, int paidMade) {
        // The reply takes the weekday last, after the two sweep counts, unlike this helper's own
        // parameters. The integers would compile in either order.
        server.route("GET", readPath(),
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_readDungeonDefenceReply(
                                                    fbb, fbb.CreateVector(floors), freeUsed, paidMade, weekday);
                                            })});
    }

    // The route is set before showing, because showing the popup sends the read. A popup that is
    // still visible is hidden first, so a second `open` in one test reads again and redraws from
    // the new reply.
    DungeonDefensePopup* open(const std::vector<int>& floors, int weekday = 0, int freeUsed = 0, int paidMade = 0) {
        answerRead(floors, weekday, freeUsed, paidMade);
        DungeonDefensePopup* entry = popup();
        if (entry->isVisible()) entry->hidePopup(false);
        entry->showPopup();
        // The popup may appear only after main-thread work has run, so the loop pumps until it
        // does. The wait for the reply then lets the week and the counts arrive before a test
        // looks at them.
        EXPECT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
        awaitReply();
        return entry;
    }

    void answerSweep(const std::string& reply) { server.route("POST", kSweepPath, support::ScriptedReply{200, reply}); }

    // The defaults give a reply with a result and an empty reward list. `withResult` set to false
    // leaves the field unwritten, and `emptyReward` adds an entry that carries no resource.
    static std::string sweepReply(int result, bool withResult = true, int goldCount = 0, bool emptyReward = false) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            if (goldCount > 0)
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource,
                    proto::Createproto_goodsResource(fbb, 1, 1, goldCount).Union()));
            if (emptyReward) rewards.push_back(proto::Createproto_totalResourceInfo(fbb));
            // The vector must be finished before the reply's builder starts, since FlatBuffers
            // does not allow one object to be built inside another.
            const auto list = fbb.CreateVector(rewards);
            proto::proto_clearDungeonDefenceReplyBuilder reply(fbb);
            if (withResult) reply.add_result(result);
            reply.add_rewards(list);
            return reply.Finish();
        });
    }

    static std::string ticketReply(int result) {
        return support::finishedBuffer(
            [&](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_useTicketReply(fbb, result); });
    }

    // Adds one stack of item 1107, the item the ticket request names and the ticket tests count.
    // Call it before `open`, so the popup finds the tickets when it chooses its sweep button.
    static void holdTickets(std::uint32_t count) {
        auto* item = new InfoItem();
        item->setIdx(1107);
        item->setCount(count);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }

    // The button serves both free and ticket sweeps, so its text tells the tests which of the two
    // it currently offers.
    static std::string freeText(const DungeonDefensePopup* entry) { return entry->getFreeSweepButton()->label->getString(); }

    struct SentSweep {
        unsigned weekday = 0;
        unsigned floor = 0;
        unsigned success = 0;
    };
    // Decodes the sweep request bodies the server received into plain numbers, so tests can
    // compare them without touching the buffers.
    std::vector<SentSweep> sweepsSent() const {
        return sentBodies<proto::proto_clearDungeonDefence>(kSweepPath, [](const proto::proto_clearDungeonDefence& body) {
            return SentSweep{body.weekday(), body.level_index(), body.success()};
        });
    }
};

}  // namespace dungeon_defense_test
