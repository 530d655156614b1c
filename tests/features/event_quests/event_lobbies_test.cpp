// The ancient boss lobby, the two event rankings and the tree decoration as the HUD opens them:
// their reads first, then the records, rewards and claims, the pooled ranking rows and the tree's
// objects, decorations and completion.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/events/info_tree_decoration.h"
#include "common_generated.h"
#include "event_dungeons_generated.h"
#include "event_games_generated.h"
#include "event_reward_generated.h"
#include "features/content_entry/player_deck_popup.h"
#include "features/crafting/lack_of_popups.h"
#include "features/event/event_coin_shop_popup.h"
#include "features/event/event_screen_fixture.h"
#include "features/event_quests/ancient_boss_event_popup.h"
#include "features/event_quests/buff_select_event_popup.h"
#include "features/event_quests/event_rank_popup.h"
#include "features/event_quests/tree_decoration_event_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "shop_generated.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "town_shop_generated.h"
#include "ui/cell_item.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/text_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

// Base address that script() puts before a path and that sentTo() and lastTo() expect at the start
// of a sent URL, so the tests name server paths alone.
constexpr const char* kLobbyServer = "http://game.test/";

// One ranking line as ancientRanking() sends it. Tests fill it by position, so {14, 4, 7, 5} is
// user 14 at rank 4 with level 7 and score 5; changing the order of the fields would silently
// change the meaning of those lists.
struct Entry {
    int user = 0;
    int rank = 0;
    int level = 0;
    std::uint64_t score = 0;
};

// Shared setup for the lobby tests. The usual order is openScene(), then table rows, then script()
// for the first read, then opening the popup and settled(). The helpers keep that order because a
// popup asks the server while it opens and draws from the tables once the answer is in.
class EventLobbiesTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_3060", "common_2411", "common_2410", "common_1224", "common_1148", "common_739",
                           "common_13", "common_1508", "common_1103", "common_440", "common_756", "common_981",
                           "common_1154", "common_691", "common_1135", "common_1595",
                           "event_47_bottom", "common_2793", "common_399", "common_401", "common_2794",
                           "common_1070", "common_2113", "common_629", "common_994",
                           "common_1007", "common_2378", "common_2408", "common_2383"});
        // These three texts carry a number, so a test can check which value reached the label:
        // result 33 becomes "refused 33", dungeon level 2 becomes "level 2" and wave 3 becomes
        // "wave 3". The keys handed to setUpEventScreens are expected to come back as their own
        // names, as in the toast "common_981".
        setText("common_1004", "refused %d");
        setText("common_3061", "level %d");
        setText("common_2829", "wave %d");
        // The user id is part of the scripted read paths, such as readAncientBossEvent/123, and
        // becomes the tag of the player's own ranking row. Changing it here means changing those
        // paths too.
        UserInfo::getInstance().setUserIdx(123);
        UserInfo::getInstance().setNickname("Hero1");
        for (const char* picture :
             {"res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
              "res/ui/common/common_btn_price_1.png", "res/ui/common/common_btn_price_off.png",
              "res/ui/guild/guild_paper_tap_off.png", "res/ui/guild/guild_paper_tap_on.png",
              "res/ui/common/popup/common_popup_bg_1.png", "res/ui/common/popup/common_popup_bg_2.png",
              "res/ui/common/popup/common_popup_paper_1.png", "res/ui/event/3nd_event_bg_1.png",
              "res/ui/common/common_alarm.png", "res/ui/common/common_arrow_5.png",
              "res/ui/common/common_btn_map.png", "res/ui/common/common_text_bg_9.png"})
            resources.writePng(picture, 120, 80);
        for (int idx = 1; idx <= 5; ++idx) resources.writePng(ZubUtils::format("res/ui/event/tree_deco_%d.png", idx), 40, 40);
        resources.writePng("res/ui/event/3nd_event_bg_1.png", 300, 500);
        // Medals 101 to 103 belong to ranks 1 to 3; the ranking test looks for 101 + i on row i.
        for (int medal = 101; medal <= 103; ++medal) resources.writePng(ZubUtils::format("res/icon/arena/medal_%d.png", medal), 40, 40);
        for (int stage = 0; stage <= 3; ++stage)
            resources.writePng(ZubUtils::format("res/ui/dungeon_defense/dungeon_defense_stage%d.png", stage), 60, 40);
        resources.write("res/ui/effect/special_event.json", R"({"animations": [{"name": "Xmas_Star", "duration": 1}]})");
    }
    // A picture's file as the sprite names it, without the resource folder.
    static bool shows(const platform::Sprite* sprite, const std::string& file) {
        // Compares only the end of the sprite's name, so the folder in front does not matter. The
        // length test has to come first: with a name shorter than the file the unsigned
        // subtraction would wrap around and compare() would throw for a position past the end.
        const std::string& name = sprite->getFileName();
        return name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0;
    }
    // The tables and the player's data are reached through singletons that outlive a test, so rows
    // adopted by one test would still be there in the next. Eight boss levels left behind, for
    // example, would fill the slots that the test for unrewarded levels expects to come from its
    // own four rows. They are emptied before the base class tears down.
    void TearDown() override {
        EventBattleTables& battles = GameManager::getInstance().eventBattles();
        battles.ancientBossList.clear();
        battles.ancientBossRankList.clear();
        battles.buffSelectRewardList.clear();
        battles.buffSelectList.clear();
        GameManager::getInstance().events().treeDecorationList.clear();
        UserInfo::getInstance().getAncientBossRewards().clear();
        UserInfo::getInstance().setAncientBossEventLeftTime(0.0);
        MakingTest::TearDown();
    }


    void script(const std::string& path, const Reply& reply) { transport->script(kLobbyServer + path, reply); }

    // Wraps a message in a reply with status 200. The callable gets the builder and returns the
    // offset of the root table; support::finishedBuffer turns that into the bytes of the body.
    // Refusals by the server are built this way too, since they travel as a result number inside
    // an answered request.
    template <class Make>
    static Reply built(Make make) {
        return {200, support::finishedBuffer(make), ""};
    }

    // Counts sent requests whose URL begins with the path; rfind with position 0 can match at the
    // very start and nowhere else. Being a prefix test, "v0/user/event/readAncientBossEvent" would
    // also count requests to readAncientBossEventRankingList, so a test that sends both needs the
    // longer path with its slash and user id.
    std::size_t sentTo(const std::string& path) const {
        std::size_t count = 0;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(kLobbyServer + path, 0) == 0) ++count;
        return count;
    }
    // Finds the latest request whose URL begins with the path: the loop runs on to the end, so a
    // later match replaces an earlier one. The result points at a static copy, which the next
    // successful call overwrites, so read it before calling again. Null means that nothing was
    // sent there.
    const platform::HttpTransfer* lastTo(const std::string& path) const {
        static platform::HttpTransfer found;
        bool any = false;
        for (const platform::HttpTransfer& transfer : sent()) {
            if (transfer.url.rfind(kLobbyServer + path, 0) != 0) continue;
            found = transfer;
            any = true;
        }
        return any ? &found : nullptr;
    }

    // Waits for the loading cover to go down, then advances the scene by a tenth of a second so
    // that the work done on the answer reaches the nodes. Tests of requests that the transport
    // gives up call support::settleMainThread() instead of this, or after it.
    static void settled() {
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        stepSeconds(0.1f);
    }

    // Eight dungeon levels, each with a reward.
    static void ancientLevels() {
        // Level n pays 500 times n, so level 2 pays 1000. The rows are created with new and handed
        // to the table through adopt(); the test keeps no pointer to them, and TearDown clears the
        // list.
        for (int level = 1; level <= 8; ++level) {
            auto* row = new InfoEventAncientBoss();
            row->setDLevel(level);
            row->setRewardType(2);
            row->setRewardIdx(0);
            row->setRewardCount(500 * level);
            GameManager::getInstance().eventBattles().ancientBossList.adopt(row);
        }
    }
    // The answer to the lobby's read. The fixed 4 and 77 are the best record, shown as "Lv.4" and
    // "HP:77", and are kept apart from todayBest, which decides what can be claimed. A lobby
    // opened with todayBest 2 therefore still shows level 4 as its best.
    static Reply ancientRead(std::uint32_t todayBest, const std::vector<std::uint32_t>& claimed, std::uint32_t seconds) {
        return built([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readAncientBossEventReplyDirect(fbb, todayBest, 0, 4, 77, &claimed, seconds);
        });
    }
    // Scripts the answer before the popup exists, because the read goes out while the popup opens.
    // The lobby is checked while still hidden and then settled, so callers get it after its first
    // draw. The default of 3600 seconds leaves an hour on the event.
    AncientBossEventPopup* openLobby(std::uint32_t todayBest, const std::vector<std::uint32_t>& claimed,
                                     std::uint32_t seconds = 3600) {
        script("v0/user/event/readAncientBossEvent/123", ancientRead(todayBest, claimed, seconds));
        AncientBossEventPopup* lobby = AncientBossEventPopup::create();
        GameSceneUI::getInstance()->addPopup(lobby, true);
        EXPECT_FALSE(lobby->isVisible()) << "nothing shows before the read answers";
        settled();
        return lobby;
    }

    // The answer to the ranking read. The player's own level is fixed at 3, which lets a test tell
    // the two own-row cases apart: with ownRank 0 the row shows "LV.00", and with ownRank 2 it
    // shows "LV.03".
    static Reply ancientRanking(int ownRank, float percentile, const std::vector<Entry>& entries) {
        return built([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The entries are finished before the reply that refers to them, since FlatBuffers
            // does not allow a table to be built while another is under construction.
            std::vector<flatbuffers::Offset<proto::proto_ancientBossRankEntry>> list;
            for (const Entry& e : entries)
                list.push_back(proto::Createproto_ancientBossRankEntryDirect(fbb, e.user, "player", e.rank, e.level, e.score));
            return proto::Createproto_ancientBossRankingListReplyDirect(fbb, ownRank, 3, 12, percentile, "", 0, 0, 0, &list);
        });
    }
    // Ranks start at 10, past the three that show a medal, and user ids start at 1000, so none
    // equals the player's 123 or the -1 of an unused row.
    static std::vector<Entry> manyEntries(int count) {
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i) entries.push_back({1000 + i, i + 10, 5, 100});
        return entries;
    }
    // Reaches the ranking the way a player does, through the lobby's rank button. The ranking's
    // answer must be scripted before the tap, and the second settled() is for that answer, since
    // openLobby() has waited for the lobby's own read only. Rank tiers for the reward tab have to
    // be adopted before this call.
    AncientBossRankPopup* openAncientRanking(const Reply& ranking) {
        ancientLevels();
        AncientBossEventPopup* lobby = openLobby(0, {});
        script("v0/user/event/readAncientBossEventRankingList/123", ranking);
        tapNode(lobby->getRankButton());
        auto* ranks = hudSharedPopup<AncientBossRankPopup>();
        // An ASSERT macro needs a function that returns void, so a missing popup is only noted
        // here and the callers assert the pointer before they use it.
        EXPECT_NE(ranks, nullptr);
        settled();
        return ranks;
    }

    // Objects 1 to 6 of item 1601, costing 1 to 6, each with two rewards.
    static void treeRows() {
        for (int idx = 1; idx <= 6; ++idx) {
            auto* row = new InfoTreeDecoration();
            row->setIdx(idx);
            // Object 6 names a picture outside the decoration folder. It is the case in which the
            // tree is expected to show event_black.png in place of the named picture; the other
            // five names match the pictures written in SetUp.
            row->setImg(idx == 6 ? "../secret" : ZubUtils::format("tree_deco_%d", idx));
            // Far enough apart that each takes its own taps.
            row->setPosX(60 * idx - 210);
            // With y at 0 the objects stand in one line, from x -150 for object 1 to x 150 for
            // object 6, evenly around the middle.
            row->setPosY(0);
            row->setCostItemIdx(1601);
            row->setCostCount(idx);
            row->setRewardType1(2);
            row->setRewardIdx1(1);
            row->setRewardCount1(100);
            row->setRewardType2(4);
            row->setRewardIdx2(1501);
            row->setRewardCount2(1);
            GameManager::getInstance().events().treeDecorationList.adopt(row);
        }
    }
    // The answer to the tree's read: a result number and the done flag of each of the six objects.
    // Result 127 makes the tree appear, while the test with 13 expects it to stay hidden. The
    // entries are FlatBuffers structs, so they are stored by value and need no offsets.
    static Reply treeRead(int result, const std::vector<int>& done) {
        return built([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_treeDecorationInfo> list;
            for (int idx = 1; idx <= 6; ++idx)
                list.emplace_back(idx, 0, std::find(done.begin(), done.end(), idx) != done.end());
            return proto::Createproto_readTreeDecorationEventReplyDirect(fbb, result, &list);
        });
    }
    // The answer to a decoration. The count is the stock left afterwards, not the amount spent:
    // with 3 held and object 2 costing 2, the test sends 1 and then expects the player to hold 1.
    static Reply treeExchange(int result, int item, int count) {
        return built([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_exchangeTreeDecorationEventReply(fbb, result, item, count);
        });
    }
    // Adopts the six objects, gives the player the stock of item 1601 and scripts an accepted read
    // before the popup is made. It calls treeRows() itself, so a test that has already filled the
    // table must clear it first or the objects would be there twice.
    TreeDecorationEventPopup* openTree(std::uint32_t held, const std::vector<int>& done = {}) {
        treeRows();
        addItem(1601, held, 3);
        script("v0/user/event/readTreeDecorationEvent/123", treeRead(127, done));
        TreeDecorationEventPopup* tree = TreeDecorationEventPopup::create();
        GameSceneUI::getInstance()->addPopup(tree, true);
        settled();
        return tree;
    }
};

TEST_F(EventLobbiesTest, TheAncientBossLobbyShowsItsRecordRewardsAndClaims) {
    openScene();
    ancientLevels();
    // Today's best is 2 and level 1 is claimed, which puts the first three slots in three
    // different states: slot 0 stamped, slot 1 waiting with its alarm, slot 2 with neither because
    // level 3 has not been reached. Slots count from 0 and levels from 1.
    AncientBossEventPopup* lobby = openLobby(2, {1});
    ASSERT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->getBestLevelLabel()->getString(), "Lv.4");
    EXPECT_EQ(lobby->getBestHpLabel()->getString(), "HP:77");
    EXPECT_EQ(lobby->getRewardLabel(1)->getString(), "level 2");
    EXPECT_TRUE(lobby->getClearStamp(0)->isVisible());
    EXPECT_FALSE(lobby->getRewardAlarm(0)->isVisible());
    EXPECT_FALSE(lobby->getClearStamp(1)->isVisible());
    EXPECT_TRUE(lobby->getRewardAlarm(1)->isVisible());
    EXPECT_FALSE(lobby->getClearStamp(2)->isVisible());
    EXPECT_FALSE(lobby->getRewardAlarm(2)->isVisible());

    // A level not reached today shows its reward and sends nothing.
    const std::size_t before = sent().size();
    lobby->onClick_Reward(lobby->getRewardCell(2));
    settled();
    EXPECT_EQ(sent().size(), before);
    // The newest popup stands at the front of the HUD's list, so this is the one the tap opened.
    // It is hidden again before the claims begin.
    EXPECT_NE(dynamic_cast<ResourcePopup*>(GameSceneUI::getInstance()->popupList.front()), nullptr);
    GameSceneUI::getInstance()->popupList.front()->hidePopup();

    // Scripts the given result for the claim, taps slot 1 and waits for the answer. Slot 1 stays
    // claimable through the refusals, so the same tap can be repeated with one result after
    // another.
    const auto claim = [&](int result) {
        script("v0/user/event/rewardAncientBossEvent", built([result](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_rewardAncientBossEventReply(fbb, result);
               }));
        lobby->onClick_Reward(lobby->getRewardCell(1));
        settled();
    };
    claim(51);
    EXPECT_EQ(toastText(), "common_981");
    const platform::HttpTransfer* request = lastTo("v0/user/event/rewardAncientBossEvent");
    ASSERT_NE(request, nullptr);
    // The request carries the dungeon level, 2, and not the slot index, 1. The two differ even
    // more once levels without a reward are skipped.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_rewardAncientBossEvent>(request->body.data())->level(), 2u);
    // 33 has no message of its own, so it ends in the general text with the number filled in. The
    // results in the table below each have their own text.
    claim(33);
    EXPECT_EQ(toastText(), "refused 33");
    const struct {
        int result;
        const char* toast;
    } refusals[] = {{13, "common_1154"}, {15, "common_691"}, {45, "common_1135"}, {50, "common_1595"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.result);
        claim(r.result);
        EXPECT_EQ(toastText(), r.toast);
        EXPECT_FALSE(lobby->getClearStamp(1)->isVisible()) << "a refusal leaves the stamps as they were";
    }

    const std::size_t reads = sentTo("v0/user/event/readAncientBossEvent");
    // The answer to a claim holds a result and no list, so the new stamp can only come from
    // reading the lobby again. That second read has to be scripted with {1, 2} before the claim,
    // since it follows on the claim's success; with the old list the slot would keep its alarm.
    script("v0/user/event/readAncientBossEvent/123", ancientRead(2, {1, 2}, 3600));
    claim(127);
    EXPECT_EQ(toastText(), "common_756");
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(sentTo("v0/user/event/readAncientBossEvent"), reads + 1);
    EXPECT_TRUE(lobby->getClearStamp(1)->isVisible());
    EXPECT_FALSE(lobby->getRewardAlarm(1)->isVisible());
}

// A claim answered after the lobby closed still reads the claimed list again.
TEST_F(EventLobbiesTest, AClaimAnsweredAfterTheLobbyClosedStillReadsTheClaimedList) {
    openScene();
    ancientLevels();
    // The lobby is closed while its claim is still open and is looked at afterwards, so the test
    // holds a reference of its own to keep it alive.
    const platform::RefPtr<AncientBossEventPopup> lobby(openLobby(2, {}));
    script("v0/user/event/rewardAncientBossEvent", built([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_rewardAncientBossEventReply(fbb, 127);
           }));
    script("v0/user/event/readAncientBossEvent/123", ancientRead(2, {2}, 3600));
    const std::size_t reads = sentTo("v0/user/event/readAncientBossEvent");
    // The claim goes out and the popup closes before the main thread has been pumped, so the
    // answer finds a lobby that is no longer on the HUD. The new read answers with {2}, and that
    // list must end up in UserInfo even though there is nothing left to redraw.
    lobby->onClick_Reward(lobby->getRewardCell(1));
    lobby->hidePopup(true);
    settled();
    EXPECT_EQ(toastText(), "common_756");
    EXPECT_EQ(sentTo("v0/user/event/readAncientBossEvent"), reads + 1);
    const std::vector<int>& claimed = UserInfo::getInstance().getAncientBossRewards();
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), 2), claimed.end());
    EXPECT_FALSE(hudLists(lobby.get())) << "the read reopens nothing";
}

// Levels without a reward leave no gap among the slots.
TEST_F(EventLobbiesTest, UnrewardedLevelsTakeNoSlotAndAnEmptySlotDoesNothing) {
    openScene();
    // Levels 1 and 3 have reward type 0 and levels 2 and 4 have type 2. The two rewarded levels
    // therefore move up into slots 0 and 1, and slot 2 is left with an empty label.
    for (int level = 1; level <= 4; ++level) {
        auto* row = new InfoEventAncientBoss();
        row->setDLevel(level);
        row->setRewardType(level % 2 == 0 ? 2 : 0);
        row->setRewardCount(100 * level);
        GameManager::getInstance().eventBattles().ancientBossList.adopt(row);
    }
    // A best of 4 reaches all four levels, so slot 2 has no alarm because it is empty and not
    // because its level is still out of reach.
    AncientBossEventPopup* lobby = openLobby(4, {});
    ASSERT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->getRewardLabel(0)->getString(), "level 2");
    EXPECT_EQ(lobby->getRewardLabel(1)->getString(), "level 4");
    EXPECT_EQ(lobby->getRewardLabel(2)->getString(), "");
    EXPECT_TRUE(lobby->getRewardAlarm(1)->isVisible());
    EXPECT_FALSE(lobby->getRewardAlarm(2)->isVisible());
    // Both counts are taken because a reward tap can act in two ways: it sends a claim, or it
    // opens a popup that shows the reward. The empty slot must do neither.
    const std::size_t before = sent().size();
    const std::size_t popups = GameSceneUI::getInstance()->popupList.size();
    lobby->onClick_Reward(lobby->getRewardCell(2));
    settled();
    EXPECT_EQ(sent().size(), before);
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), popups);
}

// A request that the transport gives up brings no result number. The lobby must not print one as
// if the server had refused, and it must still lower the loading cover, which would otherwise stay
// over the screen.
TEST_F(EventLobbiesTest, RequestsTheTransportGivesUpShowNoCodeAndLowerTheCover) {
    openScene();
    ancientLevels();
    AncientBossEventPopup* lobby = openLobby(2, {});
    script("v0/user/event/rewardAncientBossEvent", givenUp());
    lobby->onClick_Reward(lobby->getRewardCell(1));
    support::settleMainThread();
    // Exactly one request means that the lobby does not send the claim again by itself after the
    // failure.
    EXPECT_EQ(sentTo("v0/user/event/rewardAncientBossEvent"), 1u);
    EXPECT_EQ(toastText().find("refused"), std::string::npos) << toastText();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(lobby->getRewardAlarm(1)->isVisible()) << "the level is still to claim";

    // The buff-select lobby's read given up leaves it unshown, the cover down.
    script("v0/user/event/readSelectBuffEvent/123", givenUp());
    BuffSelectEventPopup* buffs = BuffSelectEventPopup::create();
    GameSceneUI::getInstance()->addPopup(buffs, true);
    support::settleMainThread();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(buffs->isVisible());
}

TEST_F(EventLobbiesTest, TheLobbyBannerIsDownloadedUnderItsAddresssFileNameUnlessItIsNull) {
    openScene();
    ancientLevels();
    resources.writePng("res/ui/event/event_bossrush_image.png", 300, 200);
    InfoEventData* row = serveBanner(53, "http://127.0.0.1:9/boss_art.png");
    // The picture is saved under the last part of its address with another ".png" added, so
    // boss_art.png becomes boss_art.png.png in the writable folder. The name without the addition
    // is the key under which UserDefault keeps the address.
    const std::string saved = platform::FileUtils::getInstance().getWritablePath() + "boss_art.png.png";
    const struct {
        const char* address;
        const char* fetched;  // the address asked for, none when empty
        bool downloaded;
    } cases[] = {{"http://127.0.0.1:9/boss_art.png", "http://127.0.0.1:9/boss_art.png", true},
                 {"null", "", false},
                 // Only "null" is skipped by the lobby; "NULL" reaches the cache, which asks no one for an
                 // address without a scheme.
                 {"NULL", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        row->setUrl2(c.address);
        // Requests of the case before are forgotten here. Otherwise the download made by the first
        // case would count as asked for in the later ones.
        transport->forgetTransfers();
        AncientBossEventPopup* lobby = openLobby(0, {});
        support::settleMainThread();
        bool asked = false;
        for (const platform::HttpTransfer& transfer : sent())
            asked = asked || transfer.url == c.fetched;
        // An empty fetched text means that no request is expected. No sent URL equals the empty
        // text, so asked stays false there, and the lobby must keep its built-in picture.
        EXPECT_EQ(asked, *c.fetched != '\0');
        EXPECT_EQ(shows(lobby->getEventImage(), "res/ui/event/event_bossrush_image.png"), !c.downloaded);
        if (c.downloaded) {
            EXPECT_EQ(lobby->getEventImage()->getFileName(), saved);
            EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("boss_art.png"), c.address);
        }
        lobby->hidePopup(true);
    }
}

TEST_F(EventLobbiesTest, TheRestTimeCountsDownOnceASecondAndStopsAtZero) {
    openScene();
    ancientLevels();
    // 3725 seconds are one hour, two minutes and five seconds: 3600 + 120 + 5. Two seconds later
    // the stored value must be 3723, so the countdown is kept in UserInfo and not just in the
    // label.
    AncientBossEventPopup* lobby = openLobby(0, {}, 3725);
    EXPECT_EQ(lobby->getRestTimeLabel()->getString(), "01:02:05");
    stepSeconds(2.0f);
    EXPECT_DOUBLE_EQ(UserInfo::getInstance().getAncientBossEventLeftTime(), 3723.0);

    UserInfo::getInstance().setAncientBossEventLeftTime(1.0);
    // The new time is written straight into UserInfo, so the lobby is redrawn to take it up. The
    // step that follows is slightly longer than a second, enough for one tick from 1 to 0. After
    // that no action may be left running, or the countdown would go on below zero.
    lobby->drawUI();
    stepSeconds(1.05f);
    EXPECT_EQ(lobby->getRestTimeLabel()->getString(), "00:00:00");
    EXPECT_DOUBLE_EQ(UserInfo::getInstance().getAncientBossEventLeftTime(), 0.0);
    EXPECT_EQ(lobby->getNumberOfRunningActions(), 0u);
}

// The edit mark lives from one showing to the next close. Showing the lobby again clears it, and
// closing with the mark set puts the team back on the field and clears it as well, so a second
// close would have nothing to reapply.
TEST_F(EventLobbiesTest, ClosingAfterTheTeamWasEditedReappliesItOnce) {
    openScene();
    ancientLevels();
    AncientBossEventPopup* lobby = openLobby(0, {});
    lobby->onChangeDeck(true);
    lobby->showPopup();
    settled();
    EXPECT_FALSE(lobby->isDeckChanged()) << "a new showing starts with no edit made";
    lobby->onChangeDeck(true);
    lobby->hidePopup(true);
    EXPECT_FALSE(lobby->isDeckChanged()) << "the edited team went back on the field, once";
}

TEST_F(EventLobbiesTest, TheAncientBossRankingFillsItsRowsAndPoolsThem) {
    openScene();
    // Own rank 0 stands for a player without a rank, whose row shows "-". The four entries cover
    // both kinds of row: ranks 1 to 3 show a medal and hide the number, and rank 4 shows the
    // number.
    auto* ranks = openAncientRanking(ancientRanking(
        0, 0.0f, {{11, 1, 7, 5}, {12, 2, 7, 5}, {13, 3, 7, 5}, {14, 4, 7, 5}}));
    ASSERT_NE(ranks, nullptr);
    EventRankCell* own = ranks->getMyRow();
    // A row's tag is the id of the player it shows. The record button reads the team of that id,
    // so a reused row with an old tag would open the wrong player's team.
    EXPECT_EQ(own->getTag(), 123);
    EXPECT_EQ(own->getRankLabel()->getString(), "-");
    EXPECT_EQ(own->getLevelLabel()->getString(), "LV.00");
    EXPECT_EQ(own->getLevelLabel()->getColor(), platform::Color3B(246, 206, 44));
    ASSERT_EQ(ranks->getRows().size(), 4u);
    // The first reply lays the rows down the middle of the list, not on its left edge.
    const float listWidth = ranks->getRankScroll()->getViewSize().width;
    EXPECT_FLOAT_EQ(ranks->getRankScroll()->getContainerSize().width, listWidth);
    for (const EventRankCell* row : ranks->getRows()) EXPECT_FLOAT_EQ(row->getPositionX(), listWidth / 2.0f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EventRankCell* row = ranks->getRows()[static_cast<std::size_t>(i)];
        ASSERT_NE(row->getMedalSprite(), nullptr);
        EXPECT_TRUE(row->getMedalSprite()->isVisible());
        EXPECT_TRUE(shows(row->getMedalSprite(), ZubUtils::format("res/icon/arena/medal_%d.png", 101 + i)));
        EXPECT_FALSE(row->getRankLabel()->isVisible());
    }
    const EventRankCell* fourth = ranks->getRows()[3];
    EXPECT_EQ(fourth->getRankLabel()->getString(), "4");
    // Score 5 and level 7 are padded to two digits.
    EXPECT_EQ(fourth->getScoreLabel()->getString(), "HP:05");
    EXPECT_EQ(fourth->getLevelLabel()->getString(), "LV.07");
    EXPECT_EQ(fourth->getTag(), 14);

    // The record buttons read the row player's ancient boss team and show it in the deck view.
    for (const EventRankCell* row : std::vector<const EventRankCell*>{own, fourth}) {
        tapNode(row->getRecordButton());
        settled();
        EXPECT_EQ(sentTo(ZubUtils::format("v4/user/hero/list/%d/25", row->getTag())), 1u) << row->getTag();
        auto* deck = dynamic_cast<PlayerDeckPopup*>(GameSceneUI::getInstance()->popupList.front());
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->getSlotType(), 23);
        deck->hidePopup();
    }

    // With a percentile above 0 the own row shows that instead of rank 2. The value is cut after
    // two decimals and not rounded: 12.345f is stored slightly above 12.345, so rounding would
    // give 12.35. A whole number is shown without decimals.
    const struct {
        float percentile;
        const char* shown;
    } percentiles[] = {{12.345f, "12.34%"}, {5.0f, "5%"}};
    for (const auto& c : percentiles) {
        SCOPED_TRACE(c.shown);
        script("v0/user/event/readAncientBossEventRankingList/123", ancientRanking(2, c.percentile, {}));
        ranks->sendRankList();
        settled();
        EXPECT_EQ(own->getRankLabel()->getString(), c.shown);
        EXPECT_TRUE(own->getRankLabel()->isVisible());
        EXPECT_EQ(own->getLevelLabel()->getString(), "LV.03");
    }

    // The longer list comes first so that the shorter one leaves rows over. Fifty rows are made,
    // the second answer fills thirty of them, and the other twenty stay in the pool with tag -1
    // and hidden.
    script("v0/user/event/readAncientBossEventRankingList/123", ancientRanking(0, 0.0f, manyEntries(50)));
    ranks->sendRankList();
    settled();
    script("v0/user/event/readAncientBossEventRankingList/123", ancientRanking(0, 0.0f, manyEntries(30)));
    ranks->sendRankList();
    settled();
    ASSERT_EQ(ranks->getRows().size(), 50u);
    // The height follows the 30 entries in use and not the 50 pooled rows: 30 rows of 134 make
    // 4020. The first row's centre lies half a row below the top, at 4020 - 67 = 3953.
    EXPECT_FLOAT_EQ(ranks->getRankScroll()->getContainerSize().height, 4020.0f);
    EXPECT_FLOAT_EQ(ranks->getRows()[0]->getPositionY(), 3953.0f);
    for (std::size_t i = 30; i < 50; ++i) {
        EXPECT_EQ(ranks->getRows()[i]->getTag(), -1);
        EXPECT_FALSE(ranks->getRows()[i]->isVisible());
    }
    ranks->getRankScroll()->setContentOffset(platform::Vec2(0.0f, 0.0f), false);
    // The scroll handler is called by hand after the list has moved to offset zero. Deciding which
    // rows are in view must not bring the twenty spare rows back.
    ranks->scrollViewDidScroll(ranks->getRankScroll());
    for (std::size_t i = 30; i < 50; ++i) EXPECT_FALSE(ranks->getRows()[i]->isVisible());
}

TEST_F(EventLobbiesTest, TheRewardTabListsTheTiersAndTheRankTabAsksAgain) {
    openScene();
    for (int tier = 1; tier <= 4; ++tier) {
        auto* row = new InfoEventAncientBossRank();
        row->setIdx(tier);
        // The tiers cover ranks 1 to 10, 11 to 20, 21 to 30 and 31 to 40. They are adopted before
        // the ranking opens, so the reward tab finds them when it is first chosen.
        row->setRankMin(tier * 10 - 9);
        row->setRankMax(tier * 10);
        GameManager::getInstance().eventBattles().ancientBossRankList.adopt(row);
    }
    auto* ranks = openAncientRanking(ancientRanking(0, 0.0f, {}));
    ASSERT_NE(ranks, nullptr);
    const std::string path = "v0/user/event/readAncientBossEventRankingList";
    const std::size_t asked = sentTo(path);
    // Opening the popup sends one request. This number is the base for the tab taps below: tapping
    // the open tab or changing to the rewards adds none, and coming back to the ranking adds one.
    EXPECT_EQ(asked, 1u);

    tapNode(ranks->getTabButton(0));
    settled();
    EXPECT_EQ(sentTo(path), asked) << "the selected tab sends nothing";

    tapNode(ranks->getTabButton(1));
    settled();
    EXPECT_EQ(ranks->getSelectedTab(), 1);
    EXPECT_TRUE(ranks->getRewardPage()->isVisible());
    EXPECT_FALSE(ranks->getRankPage()->isVisible());
    EXPECT_FLOAT_EQ(ranks->getRewardScroll()->getContainerSize().height, 480.0f);
    ASSERT_EQ(ranks->getRewardRows().size(), 4u);
    for (const CellArenaGrade* row : ranks->getRewardRows()) {
        EXPECT_EQ(row->kind, CellArenaGrade::TYPE_ANCIENT_BOSS_REWARD);
        // The row is found by its tier number, so the check does not depend on the order in which
        // the rows were made. Tier 1 belongs at the top, with its centre 70 below the upper edge
        // of the 480 high container.
        if (row->ancientBossRank->getIdx() == 1) {
            EXPECT_FLOAT_EQ(row->getPositionY(), 410.0f);
        }
    }
    EXPECT_EQ(sentTo(path), asked);

    tapNode(ranks->getTabButton(0));
    settled();
    EXPECT_EQ(sentTo(path), asked + 1) << "back on the rank tab the ranking is asked again";
}

// A ranking that answers after its popup closed draws nothing and only lowers the cover.
TEST_F(EventLobbiesTest, ARankingAnsweredAfterItsPopupClosedDrawsNoRow) {
    openScene();
    const std::string path = "v0/user/event/readAncientBossEventRankingList/123";
    const platform::RefPtr<AncientBossRankPopup> ranks(openAncientRanking(ancientRanking(0, 0.0f, {{11, 1, 7, 5}})));
    ASSERT_TRUE(ranks);
    ASSERT_EQ(ranks->getRows().size(), 1u);
    // The second answer has two entries where the first had one, so drawing it would have to make
    // another row. The popup is hidden before the answer is handled, and the count of requests
    // below shows that the read did go out.
    script(path, ancientRanking(4, 0.0f, {{21, 1, 7, 5}, {22, 2, 7, 5}}));
    ranks->sendRankList();
    ranks->hidePopup();
    settled();
    EXPECT_EQ(sentTo(path), 2u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_EQ(ranks->getRows().size(), 1u) << "no row made for a closed popup";
    // The single row of the first answer ends as a spare row, with tag -1 and hidden, and user 21
    // of the late answer does not appear in it.
    EXPECT_EQ(ranks->getRows()[0]->getTag(), -1);
    EXPECT_FALSE(ranks->getRows()[0]->isVisible());
}

TEST_F(EventLobbiesTest, TheBuffSelectRankingShowsTimesAndColoursItsLevels) {
    openScene();
    script("v0/user/event/selectBuffEvent/rankinglist/123", built([](flatbuffers::FlatBufferBuilder& fbb) {
               std::vector<flatbuffers::Offset<proto::proto_selectBuffRankEntry>> list;
               int user = 20;
               // Levels 3, 4 and 19 fall into three different colours, and the step from 3 to 4
               // checks a border between two of them. Rank 5 is past the medals.
               for (int level : {3, 4, 19}) list.push_back(proto::Createproto_selectBuffRankEntryDirect(fbb, ++user, "p", 5, level, 83250));
               // This entry has rank 0. Although it sends level 2, the row shows "-" and the text
               // common_13 in place of a wave, and the player's own row does the same with its
               // rank 0 and level 6.
               list.push_back(proto::Createproto_selectBuffRankEntryDirect(fbb, 30, "p", 0, 2, 1000));
               return proto::Createproto_selectBuffRankingListReplyDirect(fbb, 0, 6, 0, 0.0f, "", 0, 0, 0, &list);
           }));
    BuffSelectRankPopup* ranks = BuffSelectRankPopup::create();
    GameSceneUI::getInstance()->addPopup(ranks, true);
    settled();
    EXPECT_EQ(sentTo("v0/user/event/selectBuffEvent/rankinglist/123"), 1u);
    ASSERT_EQ(ranks->getRows().size(), 4u);
    // The time is in milliseconds: 83250 is one minute (60000), 23 seconds (23000) and a rest of
    // 250, shown as 25 hundredths.
    EXPECT_EQ(ranks->getRows()[0]->getScoreLabel()->getString(), "01'23'25.00");
    EXPECT_EQ(ranks->getRows()[0]->getLevelLabel()->getString(), "wave 3");
    const platform::Color3B colours[] = {{189, 181, 242}, {237, 133, 236}, {189, 133, 237}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ranks->getRows()[static_cast<std::size_t>(i)]->getLevelLabel()->getColor(), colours[i]);
    EXPECT_EQ(ranks->getRows()[3]->getLevelLabel()->getString(), "common_13");
    EXPECT_EQ(ranks->getRows()[3]->getRankLabel()->getString(), "-");
    EXPECT_EQ(ranks->getMyRow()->getLevelLabel()->getString(), "common_13");
    // The own row keeps its fixed colour; it is not coloured by wave as the listed rows are.
    EXPECT_EQ(ranks->getMyRow()->getLevelLabel()->getColor(), platform::Color3B(246, 206, 44));
}

TEST_F(EventLobbiesTest, TheTreeMarksAffordableObjectsAndDecoratesThroughTheServer) {
    openScene();
    TreeDecorationEventPopup* tree = openTree(3);
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->getSelectedObject(), 1);
    EXPECT_EQ(tree->getStockLabel()->getString(), "3");
    for (int idx = 1; idx <= 6; ++idx) {
        SCOPED_TRACE(idx);
        ZubNode::ZubSpriteButton* object = tree->getObject(idx);
        ASSERT_NE(object, nullptr);
        // Object n costs n, so a stock of 3 pays for objects 1 to 3 and those carry the icon.
        // icon2 marks the selected object, which is the first one after opening.
        EXPECT_EQ(object->icon->isVisible(), idx <= 3);
        EXPECT_EQ(object->icon2->isVisible(), idx == 1);
    }
    EXPECT_TRUE(shows(tree->getObject(6)->sprite, "res/ui/event/event_black.png"));

    tapNode(tree->getObject(4));
    EXPECT_EQ(tree->getSelectedObject(), 4);
    // Object 4 costs one more than the stock of 3, so the price turns red. Object 3, chosen
    // further down, costs exactly what is held and has the normal colour, which shows that an
    // equal stock is enough.
    EXPECT_EQ(tree->getDecorateButton()->label2->getColor(), platform::Color3B(255, 106, 73));
    const std::size_t before = sent().size();
    tapNode(tree->getDecorateButton());
    settled();
    EXPECT_EQ(sent().size(), before) << "too few items open the missing-item popup instead";
    auto* lack = hudPrebuiltPopup<LackOfTreeDecorationEventPopup>(LackOfTreeDecorationEventPopup::kName);
    ASSERT_NE(lack, nullptr);
    EXPECT_TRUE(lack->isVisible());
    lack->hidePopup();

    tapNode(tree->getObject(3));
    EXPECT_EQ(tree->getDecorateButton()->label2->getColor(), platform::Color3B(247, 245, 235));
    const std::string exchange = "v0/user/event/exchangeTreeDecorationEvent";
    // A request the transport gives up is its to report: no code toast.
    const struct {
        const char* outcome;
        Reply reply;
        const char* toast;
    } refusals[] = {{"result 0", treeExchange(0, 0, 0), "refused 0"},
                    {"result 7", treeExchange(7, 0, 0), ""},
                    {"given up", givenUp(), ""}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.outcome);
        // The toast of the case before is taken away first. Two of the cases expect an empty text
        // and would otherwise find the old one.
        PopupManager::getInstance()->hideToastPopup();
        script(exchange, c.reply);
        tapNode(tree->getDecorateButton());
        settled();
        support::settleMainThread();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The done flag may change only after an accepted answer. If it were set when the request
        // goes out, a refused object would count as decorated.
        EXPECT_FALSE(GameManager::getInstance().events().GetInfoTreeDecoration(3)->getRewardState());
    }
    const platform::HttpTransfer* request = lastTo(exchange);
    ASSERT_NE(request, nullptr);
    // The request names the object. Its cost is not checked here, and with object 3 costing 3 the
    // two numbers happen to be equal.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_exchangeTreeDecorationEvent>(request->body.data())->idx(), 3u);

    script(exchange, treeExchange(127, 1601, 0));
    // Sounds asked for by earlier taps are dropped, so the check after the tap speaks of this tap
    // alone. It is made before settled(), which places the button sound at the tap and not at the
    // server's answer.
    platform::AudioEngine::getInstance().reset();
    SoundManager::SoundUnload();
    tapNode(tree->getDecorateButton());
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3")) << "decorating sounds the button first";
    settled();
    EXPECT_EQ(toastText(), "common_1070");
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(tree->getStockLabel()->getString(), "0");
    EXPECT_TRUE(GameManager::getInstance().events().GetInfoTreeDecoration(3)->getRewardState());
    EXPECT_NE(tree->getObject(3)->getNumberOfRunningActions(), 0u) << "the decorated object wobbles";
    EXPECT_TRUE(tree->getDoneMark(0)->isVisible());
    EXPECT_FALSE(tree->getDecorateButton()->isEnabled());
    // The stock is 0 now, so no object can be paid for and the icons must go from objects 1 and 2
    // as well, not just from the decorated one.
    for (int idx = 1; idx <= 6; ++idx) EXPECT_FALSE(tree->getObject(idx)->icon->isVisible());
}

TEST_F(EventLobbiesTest, ARefusedTreeReadShowsNothingAndAFullTreeShinesItsStars) {
    openScene();
    treeRows();
    script("v0/user/event/readTreeDecorationEvent/123", treeRead(13, {}));
    // A refused tree leaves the HUD's list, so the test keeps its own reference in order to look
    // at it afterwards.
    const platform::RefPtr<TreeDecorationEventPopup> hidden(TreeDecorationEventPopup::create());
    GameSceneUI::getInstance()->addPopup(hidden.get(), true);
    settled();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TreeDecorationEventPopup::kName), nullptr) << "the refused tree left the list";
    // openTree() adopts the same six objects again, so the rows from the refused read are cleared
    // first.
    GameManager::getInstance().events().treeDecorationList.clear();

    TreeDecorationEventPopup* tree = openTree(0, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(tree->isVisible());
    EXPECT_TRUE(tree->getCompletionLabel()->isVisible());
    EXPECT_FALSE(tree->getDecorateButton()->isVisible());
    EXPECT_FALSE(tree->getRewardCell(0)->isVisible());
    // The stars are placed from the middle of the tree picture, so the expected positions are
    // worked out from its actual size. The third star, for example, belongs 126 to the right of
    // the centre and 136 above it.
    const platform::Size size = tree->getTree()->getContentSize();
    const platform::Vec2 offsets[] = {{-18.0f, 250.0f}, {-168.0f, 88.0f}, {126.0f, 136.0f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* star = dynamic_cast<platform::SkeletonAnimation*>(tree->getTree()->getChildByName(ZubUtils::format("STAR_%d", i)));
        ASSERT_NE(star, nullptr);
        EXPECT_FLOAT_EQ(star->getPositionX(), size.width / 2.0f + offsets[i].x);
        EXPECT_FLOAT_EQ(star->getPositionY(), size.height / 2.0f + offsets[i].y);
    }
    for (int idx = 1; idx <= 6; ++idx) EXPECT_FALSE(tree->getObject(idx)->isEnabled());
}

// A lone reward sits between the two places; a decoration answered after the tree closed still
// counts for the player and the mail box.
TEST_F(EventLobbiesTest, TheTreeCentresALoneRewardAndALateDecorationStillCounts) {
    openScene();
    TreeDecorationEventPopup* tree = openTree(3);
    ASSERT_TRUE(tree->isVisible());
    // Without a second index object 2 has one reward. This must be set before the object is
    // tapped, since the tap is what lays out the reward cells.
    GameManager::getInstance().events().GetInfoTreeDecoration(2)->setRewardIdx2(0);
    const float width = tree->getRewardPanel()->getContentSize().width;
    const struct {
        int object;
        float first;
        bool second;
    } cells[] = {{2, 0.25f, false}, {1, 0.15f, true}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.object);
        tapNode(tree->getObject(c.object));
        EXPECT_TRUE(tree->getRewardCell(0)->isVisible());
        EXPECT_FLOAT_EQ(tree->getRewardCell(0)->getPositionX(), width * c.first);
        EXPECT_EQ(tree->getRewardCell(1)->isVisible(), c.second);
        if (c.second) EXPECT_FLOAT_EQ(tree->getRewardCell(1)->getPositionX(), width * 0.35f);
    }

    tapNode(tree->getObject(2));
    // The alarm is lowered first, so finding it raised at the end proves that the late answer did
    // it.
    GameSceneUI::getInstance()->setMailAlarm(false);
    script("v0/user/event/exchangeTreeDecorationEvent", treeExchange(127, 1601, 1));
    tapNode(tree->getDecorateButton());
    // The tree goes away while its request is still open. The answer must then update the table,
    // the stock and the mail alarm without touching the popup. Unlike a late boss reward claim, it
    // shows no toast.
    tree->removePopup();
    settled();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TreeDecorationEventPopup::kName), nullptr);
    EXPECT_TRUE(GameManager::getInstance().events().GetInfoTreeDecoration(2)->getRewardState());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1601), 1u);
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(toastText(), "");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// The first draw picks the first object even when it is done, and its wobble comes back upright
// even when a redraw starts another before it ends.
TEST_F(EventLobbiesTest, ADoneFirstObjectIsSelectedAndWobblesBackUpright) {
    openScene();
    TreeDecorationEventPopup* tree = openTree(3, {1});
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->getSelectedObject(), 1);
    EXPECT_FALSE(tree->getDecorateButton()->isEnabled());
    EXPECT_TRUE(tree->getDoneMark(1)->isVisible());
    ZubNode::ZubSpriteButton* first = tree->getObject(1);
    EXPECT_NE(first->getNumberOfRunningActions(), 0u);
    stepSeconds(0.9f);
    // At this moment the object is tilted by more than one degree, so the redraw that follows
    // starts a new wobble from a slanted position. If that one took the current angle as its rest
    // position, the object would stay crooked.
    EXPECT_GT(std::abs(first->getRotation()), 1.0f) << "the wobble is under way";
    tree->drawInfo();
    // Four seconds in steps of a tenth give the second wobble time to end.
    for (int i = 0; i < 40; ++i) stepSeconds(0.1f);
    EXPECT_NEAR(first->getRotation(), 0.0f, 0.01f);
}

// Decorating the last object left turns the tree complete at once.
TEST_F(EventLobbiesTest, DecoratingTheLastObjectCompletesTheTree) {
    openScene();
    // Five objects are done, and the stock of 6 is exactly the price of object 6. A single
    // decoration is left between this state and the complete tree.
    TreeDecorationEventPopup* tree = openTree(6, {1, 2, 3, 4, 5});
    ASSERT_TRUE(tree->isVisible());
    ASSERT_FALSE(tree->getCompletionLabel()->isVisible());
    tapNode(tree->getObject(6));
    script("v0/user/event/exchangeTreeDecorationEvent", treeExchange(127, 1601, 0));
    tapNode(tree->getDecorateButton());
    settled();
    EXPECT_TRUE(tree->getCompletionLabel()->isVisible());
    EXPECT_FALSE(tree->getDecorateButton()->isVisible());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(tree->getRewardCell(i)->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_NE(tree->getTree()->getChildByName(ZubUtils::format("STAR_%d", i)), nullptr) << i;
    for (int idx = 1; idx <= 6; ++idx) {
        EXPECT_FALSE(tree->getObject(idx)->isEnabled()) << idx;
        EXPECT_FALSE(tree->getObject(idx)->icon2->isVisible()) << idx;
    }
}

// The coin shop reads its shop, lays its lines three to a row, hides the cells a shorter shop
// leaves over and buys a line by its key.
TEST_F(EventLobbiesTest, TheCoinShopGridsItsLinesAndBuysByKey) {
    openScene();
    resources.writePng(CellTownShop::kTileImage, 220, 340);
    // Builds the answer for a shop type with lines keyed from 0 upwards. Each type is read from
    // its own path, so the same popup can be given shops of different length.
    const auto shopRead = [](int type, int lines) {
        return built([type, lines](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_shopLine> list;
            for (int key = 0; key < lines; ++key) list.emplace_back(key, 3, 1201, 1, 3, 5);
            return proto::Createproto_readTotalShopReplyDirect(fbb, type, &list, 0, 0);
        });
    };
    script("v1/npc/totalShop/10/123", shopRead(10, 7));
    script("v1/npc/totalShop/9/123", shopRead(9, 2));
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(10));
    auto* shop = hudPrebuiltPopup<EventCoinShopPopup>("EventCoinShopPopup");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isVisible()) << "the shop shows once its read answers";
    settled();
    ASSERT_TRUE(shop->isVisible());
    ASSERT_EQ(shop->getCells().size(), 7u);
    const CellTownShop* seventh = shop->getCells()[6];
    const float width = seventh->getTile()->getContentSize().width;
    // The grid is worked out from the real tile. With a tile of 220 by 340, b is 362 and three
    // rows make 1086. The seventh line then starts the third row, at x 380 - 230 = 150 and y 1086
    // - 909 = 177.
    const float b = std::trunc(seventh->getTile()->getContentSize().height + 22.0f);
    EXPECT_FLOAT_EQ(shop->getScrollView()->getContainerSize().height, 3.0f * b);
    EXPECT_FLOAT_EQ(seventh->getPositionX(), 380.0f - (width + 10.0f));
    EXPECT_FLOAT_EQ(seventh->getPositionY(), 3.0f * b - (b / 2.0f + 728.0f));

    shop->setShopBuy(2, 77);
    settled();
    const platform::HttpTransfer* bought = lastTo("v1/npc/townShop/purchaseItemOfTownShop");
    ASSERT_NE(bought, nullptr);
    const auto* body = flatbuffers::GetRoot<proto::proto_purchaseItemOfTownShop_v1>(bought->body.data());
    EXPECT_EQ(static_cast<int>(body->shop_type()), 10);
    EXPECT_EQ(body->line(), 3u);
    EXPECT_EQ(body->reward_index(), 77u);
    settled();

    hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(9));
    settled();
    EXPECT_EQ(static_cast<int>(shop->getShopType()), 9);
    // The popup and its seven cells are used again for the shop with two lines. The five cells
    // left over stay in the list and are hidden, so visibility matters here and not the number of
    // cells.
    for (std::size_t i = 0; i < shop->getCells().size(); ++i) EXPECT_EQ(shop->getCells()[i]->isVisible(), i < 2) << i;

    // An answered purchase draws the shop again from its top, the bought line sold out.
    script("v1/npc/totalShop/11/123", shopRead(11, 13));
    script("v1/npc/townShop/purchaseItemOfTownShop", built([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_purchaseItemOfTownShopReply(fbb, 11, 0, 0, 4);
           }));
    hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(11));
    settled();
    platform::ScrollView* view = shop->getScrollView();
    // Thirteen lines make five rows, enough for the list to scroll. Without that the two ends
    // would be the same offset, and the check for the return to the top would pass whatever the
    // shop did.
    ASSERT_LT(view->getMinContainerOffset().y, view->getMaxContainerOffset().y);
    view->setContentOffset(view->getMaxContainerOffset());
    // The line must still be in stock before the purchase, or finding it at 0 afterwards would
    // prove nothing.
    ASSERT_NE(TownShops::GetTownShopInfo(11, 0, 0)->getShopDataList()[4].count, 0);
    shop->setShopBuy(4, 77);
    settled();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getMinContainerOffset().y);
    EXPECT_EQ(TownShops::GetTownShopInfo(11, 0, 0)->getShopDataList()[4].count, 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The HUD's option button is greyed while the shop is open, and closing the shop must give it
    // its colour back.
    hud->setOptionButtonGrey(true);
    shop->hidePopup();
    EXPECT_EQ(hud->getOptionButton()->getColor(), platform::Color3B::WHITE);
}

// The buff-select lobby lays one row per wave: the cleared ones checked, the next one marked, the
// progress line over the cleared steps; ten cleared waves close the join.
TEST_F(EventLobbiesTest, TheBuffSelectTrackMarksTheClearedAndNextWaves) {
    openScene();
    for (const char* picture : {"res/ui/dungeon_defense/dungeon_defense_stage0.png", "res/ui/common/common_arrow_4.png",
                                "res/ui/equip/equip_icon_bg_rectangle_1.png",
                                "res/ui/dungeon_defense/dungeon_defense_stage_linebg.png",
                                "res/ui/dungeon_defense/dungeon_defense_stage_line.png"})
        resources.writePng(picture, 60, 40);
    for (int wave = 1; wave <= 5; ++wave) {
        auto* row = new InfoBuffSelect();
        row->setWaveIdx(wave);
        GameManager::getInstance().eventBattles().buffSelectList.adopt(row);
    }
    // The argument is the number of waves cleared. The other values stay the same in both reads:
    // best wave 4, best time 83250 milliseconds and 3600 seconds left.
    const auto read = [](int wave) {
        return built([wave](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readSelectBuffEventReply(fbb, wave, 0, 4, 83250, 3600);
        });
    };
    script("v0/user/event/readSelectBuffEvent/123", read(2));
    BuffSelectEventPopup* lobby = BuffSelectEventPopup::create();
    GameSceneUI::getInstance()->addPopup(lobby, true);
    EXPECT_FALSE(lobby->isVisible());
    settled();
    ASSERT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->getCurrentWave(), 2);
    EXPECT_EQ(lobby->getBestWaveLabel()->getString(), "wave 4");
    EXPECT_EQ(lobby->getBestTimeLabel()->getString(), "01'23'25.00");
    EXPECT_EQ(lobby->getRestTimeLabel()->getString(), "01:00:00");
    const std::vector<BuffSelectStageList*>& rows = lobby->getStageRows();
    ASSERT_EQ(rows.size(), 5u);
    // With two waves cleared, rows 0 and 1 show stage2, row 2 is next and shows stage1, and the
    // rest show stage0.
    const char* icons[] = {"stage2", "stage2", "stage1", "stage0", "stage0"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shows(rows[k]->getStageIcon(), ZubUtils::format("res/ui/dungeon_defense/dungeon_defense_%s.png", icons[k])));
        EXPECT_EQ(rows[k]->getCheckMark()->isVisible(), k < 2);
        EXPECT_EQ(rows[k]->getNumberLabel()->getString(), std::to_string(k + 1));
    }
    // A scroll view is a layer: its lower-left corner stands where it is placed, whatever its anchor.
    EXPECT_EQ(lobby->getTrackView()->getBoundingBox().origin, platform::Vec2(20.0f, 200.0f));
    // One step is a row and the gap of 60 after it; the rows begin 20 from the left. Five waves
    // have four steps between them, which is the length of the back line, and the front line
    // covers two steps for the two cleared waves.
    const float step = rows[0]->getContentSize().width + 60.0f;
    EXPECT_FLOAT_EQ(rows[1]->getPositionX(), step + 20.0f);
    platform::Node* container = lobby->getTrackContainer();
    EXPECT_FLOAT_EQ(container->getContentSize().width, 5.0f * step);
    EXPECT_FLOAT_EQ(container->getContentSize().height, 250.0f);
    EXPECT_FLOAT_EQ(container->getChildByName("STAGE_BACK_LINE")->getContentSize().width, 4.0f * step);
    EXPECT_FLOAT_EQ(container->getChildByName("STAGE_FRONT_LINE")->getContentSize().width, 2.0f * step);
    // The last wave's reward is drawn larger than the one before it.
    EXPECT_FLOAT_EQ(rows[4]->getRewardItemBg()->getScale(), 0.65f);
    EXPECT_FLOAT_EQ(rows[3]->getRewardItemBg()->getScale(), 0.54f);
    EXPECT_TRUE(lobby->getJoinButton()->isEnabled());

    // Outside the town the coin shop only answers with a toast.
    tapNode(lobby->getJoinButton()->getParent()->getChildByName("SHOP"));
    EXPECT_EQ(toastText(), "common_629");

    // Ten cleared waves are more than the five rows. The front line must stop at the four steps of
    // the back line and not grow to ten, and no row may be left as the next one.
    script("v0/user/event/readSelectBuffEvent/123", read(10));
    lobby->showPopup();
    settled();
    EXPECT_FALSE(lobby->getJoinButton()->isEnabled());
    for (const BuffSelectStageList* row : lobby->getStageRows()) EXPECT_TRUE(row->isCleared());
    EXPECT_FLOAT_EQ(container->getChildByName("STAGE_FRONT_LINE")->getContentSize().width, 4.0f * step);
}

TEST_F(EventLobbiesTest, TheBuffSelectLobbySoundsOnlyItsRankButton) {
    openScene();
    for (const char* picture : {"res/ui/common/popup/common_popup_x.png", "res/ui/common/common_btn_info.png"})
        resources.writePng(picture, 60, 60);
    script("v0/user/event/readSelectBuffEvent/123", built([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readSelectBuffEventReply(fbb, 1, 0, 0, 0, 3600);
           }));
    BuffSelectEventPopup* lobby = BuffSelectEventPopup::create();
    // Held past its close, which takes it off the HUD's list.
    const platform::RefPtr<BuffSelectEventPopup> held(lobby);
    GameSceneUI::getInstance()->addPopup(lobby, true);
    settled();
    ASSERT_TRUE(lobby->isVisible());
    // The lobby's other buttons are found by name from the join button: shop and rank share its
    // bar, while help and close sit on the panel around the bar. Moving a button to another parent
    // breaks these lookups.
    platform::Node* bar = lobby->getJoinButton()->getParent();
    platform::Node* panel = bar->getParent();
    // Looks for a visible popup of the given type on the HUD, leaving out the lobby itself.
    const auto opened = [lobby](const char* type) {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (popup != lobby && popup->isVisible() && std::string(popup->getTypeName()) == type) return true;
        return false;
    };
    // Each case pairs a button with the sound it should make and with proof that the tap arrived;
    // without that proof a missed tap would pass as a silent one. Close comes last because it
    // takes away the lobby that holds the other buttons.
    const struct {
        const char* name;
        platform::Node* button;
        bool sounds;
        std::function<bool()> done;
    } cases[] = {{"shop", bar->getChildByName("SHOP"), false, [this] { return toastText() == "common_629"; }},
                 {"rank", bar->getChildByName("RANK"), true, [&] { return opened("BuffSelectRankPopup"); }},
                 {"help", panel->getChildByName("HELP"), false, [&] { return opened("GuidePopup"); }},
                 {"close", panel->getChildByName("close"), false, [lobby] { return !hudLists(lobby); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(c.button);
        EXPECT_EQ(soundRequested("sound/ui/ui_button.mp3"), c.sounds);
        settled();
        EXPECT_TRUE(c.done());
        // What the button opened goes, so that the next button is in reach.
        std::vector<PopupBase*> shown;
        // The popups are gathered first and hidden afterwards, because closing one can take it off
        // the very list this loop walks through.
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (popup != lobby && popup->isVisible()) shown.push_back(popup);
        for (PopupBase* popup : shown) popup->hidePopup();
    }
}

TEST_F(EventLobbiesTest, TheBuffSelectLobbyMarksTheFirstWaveAndKeepsItsRestTimeRunning) {
    openScene();
    for (int wave = 1; wave <= 3; ++wave) {
        auto* row = new InfoBuffSelect();
        row->setWaveIdx(wave);
        row->setRewardType(2);
        row->setRewardIdx(0);
        row->setRewardCount(100 * wave);
        GameManager::getInstance().eventBattles().buffSelectList.adopt(row);
    }
    // No wave is cleared and there is no best record. The first row must then be marked as the
    // next one, with no check mark and a front line of zero length, and joining must stay open.
    script("v0/user/event/readSelectBuffEvent/123", built([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readSelectBuffEventReply(fbb, 0, 0, 0, 0, 3600);
           }));
    BuffSelectEventPopup* lobby = BuffSelectEventPopup::create();
    GameSceneUI::getInstance()->addPopup(lobby, true);
    settled();
    ASSERT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->getCurrentWave(), 0);
    const std::vector<BuffSelectStageList*>& rows = lobby->getStageRows();
    ASSERT_EQ(rows.size(), 3u);
    const char* icons[] = {"stage1", "stage0", "stage0"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shows(rows[k]->getStageIcon(), ZubUtils::format("res/ui/dungeon_defense/dungeon_defense_%s.png", icons[k])));
        EXPECT_FALSE(rows[k]->isCleared());
        EXPECT_FALSE(rows[k]->getCheckMark()->isVisible());
        // Each row has to carry the reward of its own wave, 100 for the first, 200 for the second
        // and 300 for the third.
        EXPECT_EQ(rows[k]->getRewardItem()->getRewardType(), 2);
        EXPECT_EQ(rows[k]->getRewardItem()->getRewardCount(), 100 * static_cast<int>(k + 1));
    }
    EXPECT_FLOAT_EQ(lobby->getTrackContainer()->getChildByName("STAGE_FRONT_LINE")->getContentSize().width, 0.0f);
    EXPECT_TRUE(lobby->getJoinButton()->isEnabled());

    // The label follows the value the main scene counts down, without a new read.
    EXPECT_EQ(lobby->getRestTimeLabel()->getString(), "01:00:00");
    // The time is changed in UserInfo alone, with no call to drawUI(). The label must pick it up
    // by itself and show whole seconds, going from one hour to 59 seconds.
    UserInfo::getInstance().setBuffSelectLeftTime(59.7);
    stepSeconds(1.0f);
    EXPECT_EQ(lobby->getRestTimeLabel()->getString(), "00:00:59");
}

}  // namespace
