/*
 * Prepares global game state for the lab popup tests and takes it back afterwards, so each case
 * starts from an open season, no break and a known boss. A case normally scripts the lab read and
 * opens the popup through the HUD in one step, which waits until the answered read has made the
 * popup visible. Cases that need a refused or held read script the route themselves and open the
 * popup by name. Log lines written during a case are collected, so a test can also check what was
 * logged.
 */
#pragma once
// The contaminated lab's popups opened as the game opens them, against the loopback server: the
// lab's monsters, bosses and entry rewards in the tables, the lab settings and the texts the
// popups format.
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_rows.h"
#include "data/e_setting.h"
#include "data/row_json.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/dungeons/dungeon_lab_popup.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "timers_generated.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace dungeon_lab_test {

namespace proto = GameWeb::Document::Protocol::Definition;

class DungeonLabTest : public content_entry_test::ContentEntryTest {
protected:
    void SetUp() override {
        // The base goes first, because the texts, the image resources and the table rows below are
        // added to what it has set up.
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        // Each of these keys is its own text, so an expectation names the key that was shown.
        // Texts with arguments get short formats below instead, which makes the inserted values
        // visible.
        for (const char* key :
             {"common_1056", "common_1223", "common_1224", "common_761", "common_938", "common_940", "common_1346",
              "common_1044", "common_760", "common_567", "common_429", "common_1031", "common_762", "common_1045",
              "common_1043", "common_487", "common_472", "common_1148", "common_1405", "common_739", "common_866",
              "common_13", "common_1508", "common_1103", "common_440"})
            table[key] = key;
        table["common_939"] = "ends %s";
        // Nested into the format above: a day, an hour and a minute come out as "ends 1d 1h 1m".
        table["common_168"] = "%dd %dh %dm";
        table["common_1844"] = "lab_practice_%d";
        table["common_116"] = "common_116 %d";
        table["common_127"] = "stage %d";
        table["common_190"] = "rewards of %s";
        for (int boss = 30001; boss <= 30005; ++boss) table["unit_name_" + std::to_string(boss)] = "Boss " + std::to_string(boss);
        Language::SetTextTable(0, table);
        for (int i = 1; i <= 5; ++i) resources.writePng(ZubUtils::format("res/icon/monster_boss/b3000%d_ui.png", i), 40, 40);
        // Plain 60 by 60 images stand in for the art, so sizes measured in a test do not reflect
        // the real pictures.
        for (const char* image : {"res/ui/dungeon/labdungeon_art_1.png", "res/ui/common/common_id_bg_1.png",
                                  "res/ui/common/common_btn_info.png", "res/ui/common/common_btn_2.png",
                                  "res/ui/common/common_btn_1_off.png", "res/ui/arena/arena_icon_season_ranking.png",
                                  "res/ui/common/common_icon_skill_select.png", "res/ui/unit/unit_popup_line_1.png",
                                  "res/ui/common/small_popup/common_spopup_bg_2.png",
                                  "res/ui/common/small_popup/common_spopup_line_1.png", "res/ui/guild/guild_tap_bg_1.png",
                                  "res/ui/common/common_text_bg_9.png", "res/ui/common/popup/common_popup_bg_2.png",
                                  "res/ui/common/popup/common_popup_paper_1.png", "res/ui/guild/guild_paper_tap_off.png",
                                  "res/ui/guild/guild_paper_tap_on.png", "res/ui/common/small_popup/common_spopup_line_2.png",
                                  "res/ui/unit/unit_popup_paper_0_bottom.png", "res/ui/arena/arena_paper_line_1.png",
                                  "res/ui/common/common_btn_map.png", "res/ui/common/common_text_bg_11.png"})
            resources.writePng(image, 60, 60);
        // The five monsters the lab popup shows in its cells, each with the elite column set to 0.
        for (int monster = 11475; monster <= 11479; ++monster)
            loadRow("monster", loader_test::rowJson(character_rows::with(character_rows::common(monster), {{"elite", "0"}}), {}));
        for (int boss = 30001; boss <= 30005; ++boss) loadRow("boss", loader_test::rowJson(character_rows::common(boss), {}));
        // The two items that the entry reward settings name; their indexes have to stay the same
        // as in kSettings.
        for (int item : {1001, 1002})
            loadRow("item", "{\"idx\": " + std::to_string(item) +
                                ", \"type\": 1, \"inventype\": 0, \"name\": \"item_name\", \"desc\": \"item_desc\", \"value\": 0,"
                                " \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                                " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        for (const auto& [setting, value] : kSettings) GameManager::SetSettingValue(setting, value);
        UserInfo& info = user();
        // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. The odd second keeps the
        // shown minute at 1 for the first moments of a case. The keep values leave the timer's
        // other two fields as they are.
        info.setTimer(5, 90061, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        // Timer 6 is the lab's break. Without it the popup shows the time left of timer 5.
        info.setTimer(6, UserInfo::kNoTimer, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        // A real boss is chosen beforehand, so a test can see that opening the lab resets the
        // choice to -1.
        info.setContaminatedLabBoss(30001);
        info.setContaminatedLabPractice(false);
        // The sink refers to this fixture object and copies each text, so the lines outlive the
        // logging call.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
    }
    void TearDown() override {
        // Removed before anything else, since the sink points into this object and the steps below
        // may still log.
        platform::Log::setSink({});
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        // Walks the same table as SetUp, so a setting added there is reset here without another
        // change.
        for (const auto& [setting, value] : kSettings) GameManager::SetSettingValue(setting, 0);
        UserInfo& info = user();
        info.setTimer(5, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        info.setTimer(6, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        info.setContaminatedLabPractice(false);
        info.setContaminatedLabOpen(0);
        // These values are stored by the platform and not in the fixture, so without deletion they
        // would carry over into the next case.
        for (const char* key : {"lab_boss_30002_time", "lab_1_stage", "lab_2_stage", "lab_3_stage"})
            platform::UserDefault::getInstance().deleteValueForKey(key);
        for (const char* key : {"lab_practice_30002", "lab_boss_30002_stage"})
            platform::UserDefault::getInstance().deleteValueForKey(key);
        ContentEntryTest::TearDown();
    }

    // The popup shows the rewards in reverse: its first cell holds reward 2 (two of item 1002),
    // its second reward 1 (five of item 1001). With 3 free entries, a play count of 3 or more
    // marks both as used up.
    static inline const std::vector<std::pair<E_SETTING, float>> kSettings{
        {E_SETTING::LAB_FREE_COUNT, 3.0f},     {E_SETTING::LAB_ENTER_REWARD1, 1001.0f},
        {E_SETTING::LAB_ENTER_REWARD1_COUNT, 5.0f}, {E_SETTING::LAB_ENTER_REWARD2, 1002.0f},
        {E_SETTING::LAB_ENTER_REWARD2_COUNT, 2.0f}, {E_SETTING::LAB_MAX_STAGE, 3.0f}};

    static std::string labPath() { return "/v0/user/dungeon/lab/" + std::to_string(kUser); }

    // Sets the answer for lab reads from now on. The count is unsigned as in the message, which
    // lets a test send 0x80000000, more than a signed int holds.
    void answerLab(int state, unsigned playCount) {
        server.route("GET", labPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                  return proto::Createproto_readDungeonLabReply(fbb, state, playCount);
                                                              })});
    }

    // Null when no lab popup is on the HUD, which tests also use to check that it has gone.
    static DungeonLabPopup* labPopup() { return hudSharedPopup<DungeonLabPopup>(); }

    // Opens the lab popup as the entrance does, after the read answered with that state.
    DungeonLabPopup* openLab(int state, unsigned playCount) {
        // A lab left open would be found in place of the new one, so it is hidden before the next
        // opening.
        if (DungeonLabPopup* shown = labPopup()) shown->hidePopup(false);
        answerLab(state, playCount);
        // Taken before the opening, so the check at the end proves that one opening sends exactly
        // one read, however many came earlier in the case.
        const std::size_t reads = requestsTo(labPath());
        EXPECT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
        DungeonLabPopup* lab = labPopup();
        EXPECT_NE(lab, nullptr);
        if (lab == nullptr) return nullptr;
        // The popup exists at once but stays hidden until its read is answered, so becoming
        // visible is the sign that the reply has arrived.
        EXPECT_TRUE(support::pumpMainThreadUntil([lab] { return lab->isVisible(); }));
        awaitReply();
        EXPECT_EQ(requestsTo(labPath()), reads + 1);
        return lab;
    }

    // The battle layer's state; setMyTeam restarts the field battle, which sets it running.
    static Battle* battle() { return GameScene::getInstance()->getBattle(); }

    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> lines;
};

}  // namespace dungeon_lab_test
