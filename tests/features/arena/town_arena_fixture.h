/*
 * Puts a game scene, a town with an arena keeper and scripted server replies in place, so that a
 * test can open the arena hub and look at what it shows. SetUp writes the rows, settings and user
 * state, then fetches the shared hub; openHub shows it and settleReads waits until the replies are
 * handled. Tests steer an opening beforehand, by scripting other replies or by setting the arena
 * kind in UserInfo, where 0 is the rank arena and 1 the grand arena. UserInfo, GameManager and
 * PopupManager outlive a test, so TearDown puts back or clears what was changed in them.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "arena_generated.h"
#include "arena_next_match_generated.h"
#include "arena_ranking_generated.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_arena_select_popup.h"
#include "scene/field_move_fixture.h"
#include "scene/town/town.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace arena_hub_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The main scene with town 301 and its arena NPC, content locks 12 and 13 at level 1, free
// entries of 5 a day, and the arena reads answered.
class TownArenaTest : public scene_test::FieldMoveTest {
protected:
    static constexpr int kTown = 301;
    static constexpr const char* kRankRead = "v1/user/arenaRanking/77";
    static constexpr const char* kGrandRead = "v0/user/arenaGrand/77";
    static constexpr const char* kRankList = "v3/user/arenaRanking/getUserArenaRankingList/77";
    static constexpr const char* kGrandList = "v1/user/arenaGrand/readUserArenaGrandRankingList/77";
    static constexpr const char* kMatching = "v10/user/arenaRanking/getMatchingUser";

    void SetUp() override {
        FieldMoveTest::SetUp();
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
        addTown(kTown, 40, 3);
        auto* npc = new InfoNpc();
        npc->setTownIdx(kTown);
        npc->setNpcType(4);
        npc->setNpcNum(1);
        npc->setNameKey("npc_name_301_arena_keeper");
        GameManager::getInstance().world().townMap.find(kTown)->addNpc(npc);
        lock(12, 1);
        lock(13, 1);
        // The 5 is the right-hand number of the hub's "(2/5)" entry count.
        keepSetting(E_SETTING::ARENA_TICKET_MAX, 5.0f);
        keepSetting(E_SETTING::ARENA_GRAND_TICKET_MAX, 5.0f);
        keepSetting(E_SETTING::ARENA_CONTENT_STATUS, 1.0f);
        UserInfo& user = UserInfo::getInstance();
        // The order matters: TearDown reads the level from saved[0] and the arena kind from
        // saved[1].
        saved = {user.getAccountLevel(), user.getArenaSelectType()};
        // Level 10 lies above the level 1 that both content locks ask for.
        user.setAccountLevel(10);
        user.setArenaSelectType(0);
        // These replies are defaults. A test that scripts the same path again before it opens the
        // hub gets its own reply instead.
        answerRead(kRankRead, 2);
        answerRead(kGrandRead, 2);
        answerList(kRankList, 0, 3);
        answerList(kGrandList, 0, 3);
        for (int index : {401, 410}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
        hub = TownArenaPopup::shared();
        ASSERT_NE(hub, nullptr);
    }

    void TearDown() override {
        // The hub is still null when SetUp stopped at an earlier check, because gtest runs
        // TearDown even then.
        if (hub != nullptr && hub->isVisible()) hub->hidePopup();
        UserInfo& user = UserInfo::getInstance();
        user.setAccountLevel(saved[0]);
        user.setArenaSelectType(static_cast<std::int16_t>(saved[1]));
        user.arenaStanding = {};
        for (int kind : {0, 1, 3}) user.clearArenaLocations(kind);
        // In the tests, timer 5 holds the season's remaining time, 6 closes the rank arena and 22
        // the grand arena. One left running would reach the next test.
        for (int timer : {5, 6, 22}) user.setTimer(timer, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
        user.setArenaAutoEnable(false);
        user.setArenaAutoMax(0);
        user.setArenaAutoCur(0);
        for (const auto& [setting, value] : settings) GameManager::SetSettingValue(setting, value);
        GameManager::getInstance().guide().contentLockList.clear();
        GameManager::getInstance().rankings().arenaList.clear();
        GameManager::getInstance().equipment().itemList.clear();
        PopupManager::getInstance()->hideAlertPopup();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The base goes last, mirroring SetUp, because the lines above still hide popups that live
        // in its scene.
        FieldMoveTest::TearDown();
    }

    // Call this once per setting. TearDown restores front to back, so a second entry for a setting
    // would win with the value the first call wrote, not the original one.
    void keepSetting(E_SETTING setting, float value) {
        settings.emplace_back(setting, GameManager::GetSettingValue(setting));
        GameManager::SetSettingValue(setting, value);
    }
    static void lock(int idx, int level) {
        auto* made = new InfoContentLock();
        made->setIdx(idx);
        made->setUnlock_type(InfoContentLock::kAccountLevel);
        made->setUnlock_idx(level);
        GameManager::getInstance().guide().contentLockList.adopt(made);
    }
    // Rows are added to those already listed, and the table type is kind + 1. For kind 1 the first
    // row has index 0, icon 1 and table type 2. A test that needs fewer rows must clear arenaList
    // first.
    static void grades(int kind, int count) {
        for (int i = 0; i < count; ++i) {
            auto* grade = new InfoArena();
            grade->setIdx(i);
            grade->setIcon(i + 1);
            grade->setTableType(kind + 1);
            grade->setName("arena_grade_" + std::to_string(i));
            GameManager::getInstance().rankings().arenaList.adopt(grade);
        }
    }

    void answer(const std::string& path, const std::string& body) {
        transport->script(std::string(kBase) + path, {200, body, ""});
    }
    // The standing reads: score 1000, grade 1, the free entries given.
    void answerRead(const char* path, int freeEntries, int closedTimer = 0) {
        // The path is compared by its text, and anything but kRankRead gets the grand arena's
        // reply type. A closedTimer above 0 reports a closed arena.
        if (std::string(path) == kRankRead) {
            answer(path, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const proto::proto_arenaRankingInfo info(1000, 0, freeEntries, 0, 1, 0, 0, 12, 3, 2, 1);
                return proto::Createproto_readArenaRankingReply(fbb, &info, 0, closedTimer, 3600);
            }));
        } else {
            answer(path, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const proto::proto_arenaGrandInfo info(1000, 0, freeEntries, 0, 1, 0, 0, 3, 2, 1);
                return proto::Createproto_readArenaGrandReply(fbb, &info, 0, closedTimer);
            }));
        }
    }
    // A ranking list of `count` players named P1, P2, ...
    void answerList(const char* path, std::uint8_t result, int count) {
        const bool grand = std::string(path) == kGrandList;
        // Entry i has id 500 + i, score 1500 - i and rank i + 1, so the list arrives already
        // sorted. The entries must be finished before the reply table is begun, since FlatBuffers
        // can't nest one table's building inside another's.
        const auto entriesOf = [count](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>> entries;
            for (int i = 0; i < count; ++i)
                entries.push_back(proto::Createproto_arenaRankingEntryDirect(
                    fbb, 500 + i, ("P" + std::to_string(i + 1)).c_str(), 1500 - i, i + 1, 101, 0, 0, 0, "", 0, 0, 0, 0));
            return entries;
        };
        if (grand) {
            answer(path, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const auto entries = entriesOf(fbb);
                // The 9 is the user's own rank, which the grand arena takes from this list and the
                // rank arena from its standing read.
                return proto::Createproto_readArenaGrandRankingListReplyDirect(fbb, result, 9, &entries);
            }));
        } else {
            answer(path, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const auto entries = entriesOf(fbb);
                return proto::Createproto_readArenaRankingListReplyDirect(fbb, result, &entries);
            }));
        }
    }

    std::vector<std::string> sentPaths() const {
        std::vector<std::string> paths;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            // Cuts the base address in front and the query behind. Without a '?' find gives npos
            // and the whole rest is kept.
            std::string url = transfer.url.substr(std::string(kBase).size());
            paths.push_back(url.substr(0, url.find('?')));
        }
        return paths;
    }
    // Opens the hub of the selected kind through its own opening and waits for its reads.
    void openHub() {
        hub->showPopup(kTown, 1);
        // A failed ASSERT leaves only this function, so the calling test runs on.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
        settleReads();
    }
    // Every reply handled and the loading cover down, then a frame.
    void settleReads() {
        support::settleMainThread();
        // Handled replies alone aren't enough: the hub may still stand under the loading cover, so
        // the wait goes on until that is down.
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        stepSeconds(0.0f);
    }
    void tapButton(platform::Node* button) { tap(button->convertToWorldSpaceAR(platform::Vec2::ZERO)); }
    static std::string alertText() {
        PopupManager& popups = *PopupManager::getInstance();
        // An empty string means that no alert is up, so a test can compare with "" to prove that
        // nothing was refused.
        if (!popups.isAlertPopup()) return "";
        return popups.getAlertTitleLable()->getString() + "|" + popups.getAlertContentLable()->getString();
    }

    GameSceneUI* hud = nullptr;
    TownArenaPopup* hub = nullptr;
    std::vector<std::pair<E_SETTING, float>> settings;
    std::vector<int> saved;
};

}  // namespace arena_hub_test
