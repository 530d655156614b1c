/*
 * Puts fifty stage rows and the sweep settings into the game's tables, scripts the server's
 * replies, and gives tests the helpers to open, tap and read back the popup. A test calls open
 * with the number of cleared stages; open scripts the read itself and returns once the popup is
 * visible and its reply has been handled. Sweeps are scripted with answerSweep, and what the popup
 * posted is decoded by sweepsSent. Stages count through the chapters, ten floors each, so stage 13
 * is chapter 2's floor 3. Tables and player data outlive a test, so TearDown has to reset them.
 */
#pragma once
// The creature dungeon entry popup opened as the entrance opens it, against the loopback server:
// fifty stages in the tables, the dungeon read and the sweep answered as scripted.
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/reward/reward_popup.h"
#include "reward_generated.h"
#include "ui/hud_shared_popup.h"
#include "zuvuvor_tribe_generated.h"

namespace dungeon_zuvuvor_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kSweepPath = "/v0/user/dungeon/zuvuvor/clear";
// Chapter 2's floor 5 is the attack floor, floor 6 has six monsters, floor 7 one first-clear and
// three random rewards; every other floor has one monster and two of each reward. The monsters are
// the team editor's heroes 1 to 6.
inline constexpr int kAttackLevel = 31;
inline constexpr int kSixLevel = 40;
// Monster slot n of a row holds character n, so tests can look up the table record behind a cell.
inline int floorMonster(int n) { return n; }

class DungeonZuvuvorPopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // The texts echo their own keys, with the arguments after them, so a test can expect
        // "common_3254 2 3" and check both the key chosen and the numbers filled in.
        addTexts({"common_3245", "common_3246", "common_3248", "common_3249", "common_3250", "common_3251", "common_3252",
                  "common_1809", "common_567", "common_3253", "common_2490", "common_927"},
                 {{"common_3247", "common_3247 %s"}, {"common_3254", "common_3254 %d %d"}, {"common_3269", "common_3269 %d %d"}});
        writePictures({"res/ui/common/common_alarm.png", "res/ui/common/common_icon_lock_1.png",
                       "res/ui/common/common_icon_lock_4.png", "res/ui/common/common_check_1.png",
                       "res/ui/unit/unit_popup_line_1.png"});
        resources.writePng("res/ui/zuvuvor_park/dungeon_piruescape_art_1.png", 340, 100);
        for (int chapter = 1; chapter <= DungeonZuvuvorPopup::kChapters; ++chapter)
            for (int floor = 1; floor <= DungeonZuvuvorPopup::kFloors; ++floor) loadRow("zuvuvor_dungeon", stageRow(chapter, floor));
        // Three free sweeps a day, then 50 gems rising by 10 for each paid one: after five sweeps,
        // two of them paid, the next costs 50 + 2 * 10 = 70.
        setSetting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 3);
        setSetting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_GEM, 50);
        setSetting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_INCREMENT, 10);
    }
    void TearDown() override {
        // Hidden before the list below is cleared, because the popup's current stage is a record
        // of that list.
        if (DungeonZuvuvorPopup* shown = popup(); shown != nullptr && shown->isVisible()) shown->hidePopup();
        GameManager::getInstance().dungeons().zuvuvorDungeonList.clear();
        UserInfo& info = user();
        info.setZuvuvorClearStage(0);
        info.setZuvuvorStage(0);
        info.setZuvuvorPrevFailStage(0);
        info.setZuvuvorDungeonFreeUsed(0);
        info.setZuvuvorDungeonPaidUsed(0);
        info.setZuvuvorPassType(0);
        info.clearZuvuvorDungeonStageCleared();
        DungeonEntryTest::TearDown();
    }

    // Chapter 2's floors 8, 9 and 10 are of battle types 2, 4 and 7 (unknown); the others not
    // named above are of type 1.
    static int battleType(int chapter, int floor) {
        // Chapter 2's floor 5 gets 1 here as well; stageRow puts the attack type 3 in its place.
        if (chapter != 2) return 1;
        return floor == 8 ? 2 : floor == 9 ? 4 : floor == 10 ? 7 : 1;
    }

    // Builds one table row as JSON text. Every row carries the same keys, eight monsters, two
    // first-clear and four random rewards, with zeros in the places a floor leaves unused.
    static std::string stageRow(int chapter, int floor) {
        std::string row = "{\"idx\": " + std::to_string(chapter) + ", \"num\": " + std::to_string(floor);
        const bool attack = chapter == 2 && floor == 5;
        const bool six = chapter == 2 && floor == 6;
        const bool fewRewards = chapter == 2 && floor == 7;
        row += ", \"obj_num\": 0, \"tile_num\": 0, \"time\": 120, \"wave_idx\": 0, \"f_idx\": 0, \"hp_boost\": 100";
        row += ", \"battle_type\": " + std::to_string(attack ? 3 : battleType(chapter, floor));
        // Ordinary floors take 10 plus their number, so floor 4 has level 14; the two special
        // levels, 31 and 40, lie outside that range of 11 to 20.
        row += ", \"level\": " + std::to_string(attack ? kAttackLevel : six ? kSixLevel : 10 + floor);
        row += six ? ", \"e_level\": 2, \"r_level\": 3" : ", \"e_level\": 1, \"r_level\": 0";
        for (int n = 1; n <= 8; ++n) {
            // The attack floor fills no monster place, the six-monster floor fills m1 to m6, and
            // any other floor fills m1 alone.
            const bool filled = !attack && (six ? n <= 6 : n == 1);
            row += ", \"m" + std::to_string(n) + "\": " + std::to_string(filled ? floorMonster(n) : 0);
        }
        const int firstRewards = fewRewards ? 1 : 2;
        for (int n = 1; n <= 2; ++n) {
            const std::string f = "\"f_reward" + std::to_string(n);
            const bool given = n <= firstRewards;
            row += ", " + f + "_type\": " + (given ? "1" : "0") + ", " + f + "_idx\": " + (given ? "1" : "0") + ", " + f +
                   "_count\": " + (given ? "500" : "0");
        }
        // Rates are fractions of one, so 0.125 is drawn as 12.5%. They differ from each other so
        // that a badge showing its neighbour's rate is noticed.
        const char* rates[] = {"0.125", "0.5", "0.25", "0"};
        const int randomRewards = fewRewards ? 3 : 2;
        for (int n = 1; n <= 4; ++n) {
            const std::string r = "\"reward" + std::to_string(n);
            const bool given = n <= randomRewards;
            row += ", " + r + "_type\": " + (given ? "1" : "0") + ", " + r + "_idx\": " + (given ? "1" : "0") + ", " + r +
                   "_count\": " + (given ? "100" : "0") + ", " + r + "_prob\": " + (given ? rates[n - 1] : "0");
        }
        return row + "}";
    }

    // Null when the HUD holds no such popup, so callers check before use.
    static DungeonZuvuvorPopup* popup() { return hudSharedPopup<DungeonZuvuvorPopup>(); }
    static std::string readPath() { return "/v0/user/dungeon/zuvuvor/" + std::to_string(kUser); }

    // The read answers stages 1 to `cleared` cleared and `entries` entries made today.
    void answerRead(int cleared, int entries) {
        // The reply lists chapter and floor pairs, not a count: 13 becomes chapter 1's ten floors
        // and chapter 2's floors 1 to 3.
        std::vector<proto::proto_zuvuvorStageInfo> stages;
        for (int stage = 1; stage <= cleared; ++stage)
            stages.emplace_back(UserInfo::getZuvuvorChapter(stage), UserInfo::getZuvuvorFloor(stage));
        const std::vector<std::uint32_t> slots(5, 0);
        // The builder function refers to the locals above, so it has to run before this method
        // returns.
        server.route("GET", readPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_readDungeonZuvuvorReplyDirect(
                                                                       fbb, entries, &slots, &stages);
                                                               })});
    }

    // Opens the popup as the entrance does, after closing one left open.
    DungeonZuvuvorPopup* open(int cleared, int entries = 0) {
        if (DungeonZuvuvorPopup* shown = popup(); shown != nullptr) shown->hidePopup();
        answerRead(cleared, entries);
        // A test may open the popup several times, so the count is taken first and the check below
        // asks for exactly one more read.
        const std::size_t reads = server.requestsTo(readPath()).size();
        EXPECT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonZuvuvorPopup::kName));
        DungeonZuvuvorPopup* entry = popup();
        EXPECT_NE(entry, nullptr);
        // Google Test's ASSERT macros need a void function, so a missing popup is reported by
        // EXPECT_NE and handed back as null for the caller to assert on.
        if (entry == nullptr) return nullptr;
        // The popup becomes visible through work on the main thread, which has to be pumped here;
        // merely waiting would never show it.
        EXPECT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
        awaitReply();
        EXPECT_EQ(server.requestsTo(readPath()).size(), reads + 1);
        return entry;
    }

    // Floors count from 1 and cells from 0. The cell must lie within the visible part of the
    // strip; tests reach the later floors by setting the lost stage before opening.
    static void tapFloor(const DungeonZuvuvorPopup* entry, int floor) {
        tapNode(entry->getStageCells().at(static_cast<std::size_t>(floor - 1))->getTouchButton());
    }

    // Result 127 is the accepted sweep. Without withResult the field is left out of the reply, and
    // without withGold the reward list is sent empty. The entries are the day's total, free and
    // paid together.
    void answerSweep(int result, bool withResult, int gems, int entries, const std::vector<std::int32_t>& title,
                     bool withGold = true) {
        server.route("POST", kSweepPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                                                                   if (withGold)
                                                                       rewards.push_back(proto::Createproto_totalResourceInfo(
                                                                           fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                           proto::Createproto_goodsResource(fbb, 1, 1, 300).Union()));
                                                                   // FlatBuffers allows no vector to be created while a
                                                                   // table is being built, so both vectors are finished
                                                                   // before the reply's builder starts.
                                                                   const auto list = fbb.CreateVector(rewards);
                                                                   const auto numbers = fbb.CreateVector(title);
                                                                   proto::proto_clearDungeonZuvuvorReplyBuilder reply(fbb);
                                                                   if (withResult) reply.add_result(result);
                                                                   reply.add_gems(gems);
                                                                   reply.add_entries_used(entries);
                                                                   reply.add_cleared(numbers);
                                                                   reply.add_rewards(list);
                                                                   return reply.Finish();
                                                               })});
    }

    // A posted sweep's stage, copied out so that it does not depend on the received buffer.
    struct SentSweep {
        unsigned chapter = 0;
        unsigned floor = 0;
    };
    // Decodes every body posted to the sweep path, so a test can check both how many sweeps went
    // out and which stage they named.
    std::vector<SentSweep> sweepsSent() const {
        return sentBodies<proto::proto_clearDungeonZuvuvor>(
            kSweepPath, [](const proto::proto_clearDungeonZuvuvor& body) { return SentSweep{body.chapter(), body.floor()}; });
    }
};

}  // namespace dungeon_zuvuvor_test
