// The event raid's ranking and reward popups: the season read before the ranking, the own row and
// the pooled rows of each ranking read, the medals and the guild texts, the sub-tabs, and the
// reward lists of the tables on their paper tabs.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "event_games_generated.h"
#include "features/event_games/event_games_fixture.h"
#include "features/event_quests/boss_raid_rank_popup.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

// The ranking read's path. Tests script it again before a further sendRankList, so that each read
// on an open popup has its own answer.
constexpr const char* kRaidRanking = "v0/user/event/readEventBossRaidRanking/123";

// The part of a ranking entry that the tests vary. edge decides whether a guild is shown: with 0
// the raider counts as having none, although ranking() sends the guild name "Raiders" in every
// entry.
struct Raider {
    int rank;
    int edge;
};

// Opens the ranking and reward popups over small reward tables whose sizes differ: 3 season
// rewards, 5 level rewards and 2 daily ones. A list filled from the wrong rows therefore shows in
// its cell count.
class BossRaidPopupsTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        setText("common_1330", "rank %d");
        for (const char* key : {"common_2409", "common_1508", "common_2378", "common_994", "common_1007"}) setText(key, key);
        resources.writePng("res/ui/common/common_text_bg_9.png", 60, 60);
        resources.writePng("res/ui/common/common_text_bg_11.png", 120, 60);
        resources.writePng("res/ui/guild/guild_paper_tap_off.png", 150, 60);
        resources.writePng("res/ui/guild/guild_paper_tap_on.png", 150, 60);
        // Medal 101 belongs to rank 1, 102 to rank 2 and 103 to rank 3. A row of rank 4 shows its
        // number instead.
        for (int medal = 101; medal <= 103; ++medal)
            resources.writePng("res/icon/arena/medal_" + std::to_string(medal) + ".png", 50, 50);
        RankingTables& rankings = GameManager::getInstance().rankings();
        // The season reward list takes the rows of week 0 and type 7. The type 7 row of week 1 and
        // the type 8 rows are there to be left out, so of nine rows three may appear.
        for (int i = 0; i < 3; ++i) rankings.rankRewardList.adopt(rankReward(0, 7, i + 1));
        rankings.rankRewardList.adopt(rankReward(1, 7, 9));
        for (int level = 1; level <= 5; ++level) rankings.rankRewardList.adopt(rankReward(-1, 8, level));
        for (int level = 1; level <= 2; ++level) {
            auto* daily = new InfoRaidDailyReward();
            daily->setLevel(level);
            rankings.raidDailyRewardList.adopt(daily);
        }
        openScene();
        // The ranking popup asks for the season before its ranking. Scripting that answer here,
        // with season 7, leaves a test to supply the ranking reply alone.
        script("v0/user/season", {built([](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_readUserSeasonReply(fbb, 7);
               })});
    }
    static InfoRankReward* rankReward(int week, int type, int idx) {
        auto* reward = new InfoRankReward();
        reward->setWeekIdx(week);
        reward->setType(type);
        reward->setIdx(idx);
        return reward;
    }
    // Wraps a buffer in a 200 reply. make receives the builder and returns the offset of the root
    // table, so the same helper serves the season and the ranking.
    template <class Make>
    static Reply built(Make make) {
        return {200, support::finishedBuffer(make), ""};
    }
    // Keys count up from 40 in list order and come back as row tags, so the second row has tag 41.
    // Scores are 100 - rank, and the player's own score is fixed at 55. Result 127 is accepted and
    // 9 refused. The lambda copies its arguments, so a temporary list of raiders is fine.
    static Reply ranking(int result, int myRank, const std::vector<Raider>& raiders) {
        return built([=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_eventRaidRankEntry>> list;
            int key = 40;
            // The entries are finished before the reply table is begun, because FlatBuffers does
            // not allow a table to be built inside another one; the reply then holds their
            // offsets.
            for (const Raider& r : raiders)
                list.push_back(proto::Createproto_eventRaidRankEntryDirect(fbb, key++, "raider", 100 - r.rank, r.rank, 0,
                                                                             "Raiders", r.edge, 2, 3));
            return proto::Createproto_readEventBossRaidRankingReplyDirect(fbb, result, myRank, 55, &list);
        });
    }
    // The ranking is requested once the season has been answered, so settling runs twice: first
    // for the season, then for the read that follows it. With a single pass the popup could be
    // returned before its rows are filled.
    BossRaidRankPopup* openRanking(const Reply& reply) {
        script(kRaidRanking, {reply});
        BossRaidRankPopup* popup = BossRaidRankPopup::create();
        hud()->addPopup(popup, true);
        settle();
        settle();
        return popup;
    }
    // Gives an empty string for a missing sprite, a hidden one and one without a texture alike, so
    // a pooled row that has merely hidden its medal counts as showing none.
    static std::string medalOf(const BossRaidRankCell* row) {
        const platform::Sprite* medal = row->getMedalSprite();
        return medal != nullptr && medal->isVisible() && medal->getTexture() != nullptr ? medal->getTexture()->getPath() : "";
    }
};

// Sends three ranking replies to one popup: four raiders, then two, then a refusal. This takes the
// row pool through filling and shrinking and shows what a refused reply leaves standing.
TEST_F(BossRaidPopupsTest, TheRankingReadsTheSeasonThenFillsItsOwnRowAndThePooledRows) {
    BossRaidRankPopup* popup = openRanking(ranking(127, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 0}}));
    ASSERT_TRUE(popup->isVisible());
    // The transfers are listed in the order they were sent, and the size is asserted first because
    // the next checks index into them.
    const std::vector<platform::HttpTransfer> reads = transport->transfers();
    ASSERT_GE(reads.size(), 2u);
    EXPECT_NE(reads[0].url.find("v0/user/season"), std::string::npos) << "the season first";
    EXPECT_NE(reads[1].url.find("readEventBossRaidRanking"), std::string::npos);
    EXPECT_EQ(popup->getSeasonNumber(), 7);
    // An own rank of 0 means unranked: the label shows its text without a number and the own row a
    // "-", while the score of 55 is still filled in.
    EXPECT_EQ(popup->getMyRankLabel()->getString(), "common_2409");
    EXPECT_EQ(popup->getMyScoreLabel()->getString(), "55");
    EXPECT_EQ(popup->getMyRankCell()->getRankLabel()->getString(), "-");
    EXPECT_EQ(popup->getMyRankCell()->getGuildLabel()->getString(), "common_1508") << "a player without a guild";
    EXPECT_EQ(popup->getMyRankCell()->getCaptionLabel()->getColor(), platform::Color3B(246, 206, 44));

    // A reference to the popup's own list, so the checks after the later reads see the pool as it
    // is then and not a copy from the first read.
    const auto& rows = popup->getRankCells();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(medalOf(rows.at(i)).ends_with("res/icon/arena/medal_10" + std::to_string(i + 1) + ".png")) << i;
    EXPECT_FALSE(rows.at(0)->getRankLabel()->isVisible());
    EXPECT_EQ(medalOf(rows.at(3)), "");
    EXPECT_EQ(rows.at(3)->getRankLabel()->getString(), "4");
    EXPECT_EQ(rows.at(3)->getGuildLabel()->getString(), "common_1508") << "edge 0: no guild, whatever its name";
    EXPECT_FALSE(rows.at(3)->getEmblem(0)->isVisible());
    EXPECT_EQ(rows.at(0)->getGuildLabel()->getString(), "Raiders");
    EXPECT_EQ(rows.at(1)->getTag(), 41);
    EXPECT_EQ(rows.at(1)->getCaptionLabel()->getString(), "common_2378");
    // Four rows of 134 make 536. Positions are row centres, so the first lies half a row below the
    // top, 536 - 67 = 469, and the others follow 134 apart down to 67.
    EXPECT_FLOAT_EQ(popup->getRankList()->getContainerSize().height, 536.0f);
    const float ys[] = {469.0f, 335.0f, 201.0f, 67.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(rows.at(static_cast<std::size_t>(i))->getPositionY(), ys[i]) << i;

    script(kRaidRanking, {ranking(127, 3, {{5, 1}, {6, 1}})});
    popup->sendRankList(false);
    settle();
    EXPECT_EQ(popup->getMyRankLabel()->getString(), "rank 3");
    ASSERT_EQ(rows.size(), 4u) << "the pool is reused";
    EXPECT_FLOAT_EQ(popup->getRankList()->getContainerSize().height, 268.0f);
    // Two raiders leave rows 2 and 3 spare. They are hidden and their tag goes to -1, so the key
    // of an earlier raider does not stay on a row that no longer shows anyone.
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_FALSE(rows.at(i)->isVisible());
        EXPECT_EQ(rows.at(i)->getTag(), -1);
    }

    // This reply is readable but refused, so the popup raises the alert itself. Its own rank of 0
    // must not replace the "rank 3" of the read before.
    script(kRaidRanking, {ranking(9, 0, {})});
    popup->sendRankList(false);
    settle();
    EXPECT_EQ(alertText(), "common_994/common_1007");
    EXPECT_EQ(popup->getMyRankLabel()->getString(), "rank 3") << "a refused list changes nothing";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Each case opens the popup with a good ranking first, so finding "rank 3" at the end proves that
// the failed read left the earlier content alone.
TEST_F(BossRaidPopupsTest, OnlyAReadThatCameBackShowsTheRankingAlert) {
    const struct {
        const char* name;
        Reply reply;
        bool alerted;
    } cases[] = {
        // The transport has already shown its own message for a read it gave up.
        {"given up", givenUp(), false},
        {"unreadable", {200, "not a ranking", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BossRaidRankPopup* popup = openRanking(ranking(127, 3, {{1, 1}}));
        // Removes any alert left from opening, so that the text checked below can only stem from
        // the read sent next.
        PopupManager::getInstance()->hideAlertPopup();
        script(kRaidRanking, {c.reply});
        popup->sendRankList(false);
        settle();
        // Compares with the ranking alert's exact text, since a read that was given up may have
        // another message on screen. One equality serves both cases.
        EXPECT_EQ(alertText() == "common_994/common_1007", c.alerted) << alertText();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(popup->getMyRankLabel()->getString(), "rank 3");
        popup->hidePopup();
        settle();
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// The button of the shown sub-tab is the disabled one, so a tap has to swap both lists and both
// buttons together. The reward cells exist before their list is first shown, and three of them
// give a container height of 3 * 134 = 402.
TEST_F(BossRaidPopupsTest, TheSubTabsSwitchToTheSeasonRankRewardsOfWeekZero) {
    BossRaidRankPopup* popup = openRanking(ranking(127, 1, {{1, 1}}));
    EXPECT_FALSE(popup->getRankingButton()->isEnabled());
    EXPECT_FALSE(popup->getSeasonRewardList()->isVisible());
    ASSERT_EQ(popup->getSeasonRewardCells().size(), 3u) << "week 0, type 7 only";
    tapNode(popup->getRewardButton());
    EXPECT_FALSE(popup->getRankList()->isVisible());
    EXPECT_TRUE(popup->getSeasonRewardList()->isVisible());
    EXPECT_FALSE(popup->getRewardButton()->isEnabled());
    EXPECT_TRUE(popup->getRankingButton()->isEnabled());
    EXPECT_FLOAT_EQ(popup->getSeasonRewardList()->getContainerSize().height, 3 * 134.0f);
    tapNode(popup->getRankingButton());
    EXPECT_TRUE(popup->getRankList()->isVisible());
    EXPECT_FALSE(popup->getSeasonRewardList()->isVisible());
}

// This popup shows right after addPopup, with no settling in between. Five boss levels give 5 *
// 134 = 670, and the cell kind tells rank rewards from raid rewards, which use the same cell
// class.
TEST_F(BossRaidPopupsTest, TheRewardPopupListsTheBossLevelsAndTheDailyRewardsWithItsCaptionOnTabOne) {
    BossRaidRewardPopup* popup = BossRaidRewardPopup::create();
    hud()->addPopup(popup, true);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getLevelRewardCells().size(), 5u);
    EXPECT_FLOAT_EQ(popup->getLevelRewardList()->getContainerSize().height, 670.0f);
    EXPECT_EQ(popup->getLevelRewardCells().at(0)->kind, CellArenaGrade::TYPE_RANK_REWARD);
    EXPECT_EQ(popup->getDailyRewardCells().size(), 2u);
    EXPECT_EQ(popup->getDailyRewardCells().at(0)->kind, CellArenaGrade::TYPE_RAID_REWARD);
    // Both lambdas search the banner by tag at every call, so they report the state at that moment
    // and can be asked again after each tab change.
    const auto caption = [popup] { return popup->getBanner()->getChildByTag(BossRaidRewardPopup::kCaptionTag)->isVisible(); };
    const auto warning = [popup] { return popup->getBanner()->getChildByTag(BossRaidRewardPopup::kWarningTag)->isVisible(); };
    EXPECT_TRUE(popup->getLevelRewardList()->isVisible());
    EXPECT_FALSE(popup->getDailyRewardList()->isVisible());
    EXPECT_FALSE(caption());
    EXPECT_FALSE(warning());
    // A tab click without a sender has to be ignored and leave tab 0 selected.
    popup->onClickTab(nullptr);
    EXPECT_EQ(popup->getSelectedTab(), 0);

    // The tab is reached by node names from the frame downwards, so renaming a node on that way
    // breaks this lookup and not the tab itself.
    tapNode(popup->getChildByName("frame")->getChildByName("paper")->getChildByName("tabs")->getChildByName("TAB_1"));
    EXPECT_EQ(popup->getSelectedTab(), 1);
    EXPECT_TRUE(popup->getDailyRewardList()->isVisible());
    EXPECT_FALSE(popup->getLevelRewardList()->isVisible());
    EXPECT_TRUE(caption());
    EXPECT_TRUE(warning());
    tapNode(popup->getChildByName("frame")->getChildByName("paper")->getChildByName("tabs")->getChildByName("TAB_0"));
    EXPECT_FALSE(caption());
    EXPECT_TRUE(popup->getLevelRewardList()->isVisible());
}

// A row is 134 high and placed by its centre, so at 67 below the view's lower edge it just touches
// it. The limit is inclusive: -67 stays visible and -67.5 is hidden. Row positions belong to the
// scrolled container, hence the offset is subtracted to reach a place relative to the view.
TEST_F(BossRaidPopupsTest, ARowExactlyHalfARowBelowTheViewStaysInSight) {
    BossRaidRankPopup* popup = openRanking(ranking(127, 1, {{1, 1}}));
    platform::ScrollView* list = popup->getRankList();
    BossRaidRankCell* row = popup->getRankCells().at(0);
    const float offset = list->getContentOffset().y;
    row->setPositionY(-67.0f - offset);
    // Moving a row by hand does not scroll the list, so the callback that decides on visibility is
    // called directly.
    popup->scrollViewDidScroll(list);
    EXPECT_TRUE(row->isVisible());
    row->setPositionY(-67.5f - offset);
    popup->scrollViewDidScroll(list);
    EXPECT_FALSE(row->isVisible());
}

// Nickname and guild sit in shared user data, so the old values are saved before any change and
// written back at the end. The assertion on the guild comes before the first change, and the later
// checks are EXPECTs, which do not leave the test, so the restoring lines run even when one fails.
TEST_F(BossRaidPopupsTest, TheOwnRowOfAGuildMemberShowsTheGuildAndItsEmblem) {
    UserInfo& user = UserInfo::getInstance();
    InfoGuild* guild = user.getGuildInfo();
    ASSERT_NE(guild, nullptr);
    const std::string oldNickname = user.getNickname();
    const std::string oldGuild = guild->getName();
    const int oldLogos[] = {guild->getLogo(0), guild->getLogo(1), guild->getLogo(2)};
    user.setNickname("me");
    guild->setName("Ours");
    // The layers get logos 4, 5 and 6. Different numbers make swapped layers noticeable, as the
    // emblem sprite carries its logo number as its tag.
    for (int layer = 0; layer < 3; ++layer) guild->setLogo(layer, 4 + layer);

    BossRaidRankPopup* popup = openRanking(ranking(127, 4, {{1, 1}}));
    const BossRaidRankCell* own = popup->getMyRankCell();
    EXPECT_EQ(own->getNameLabel()->getString(), "me");
    EXPECT_EQ(own->getRankLabel()->getString(), "4");
    EXPECT_EQ(own->getScoreLabel()->getString(), "55");
    EXPECT_EQ(own->getGuildLabel()->getString(), "Ours");
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_TRUE(own->getEmblem(layer)->isVisible()) << layer;
        EXPECT_EQ(own->getEmblem(layer)->getTag(), 4 + layer) << layer;
    }

    user.setNickname(oldNickname);
    guild->setName(oldGuild);
    for (int layer = 0; layer < 3; ++layer) guild->setLogo(layer, oldLogos[layer]);
}

// The popup is closed between sending and settling, so the refusal, which raises an alert on an
// open popup, arrives after it has gone. The loading popup has to go as well, though the screen
// that asked for it is no longer there.
TEST_F(BossRaidPopupsTest, ARankingReplyAfterThePopupClosedShowsNoAlert) {
    BossRaidRankPopup* popup = openRanking(ranking(127, 3, {{1, 1}}));
    PopupManager::getInstance()->hideAlertPopup();
    script(kRaidRanking, {ranking(9, 0, {})});
    popup->sendRankList(false);
    popup->hidePopup();
    settle();
    settle();
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(BossRaidPopupsTest, OnlyThePaperTabsSoundAndAnAlreadySelectedTabChangesNothing) {
    BossRaidRankPopup* rank = openRanking(ranking(127, 1, {{1, 1}}));
    BossRaidRewardPopup* reward = nullptr;
    // Both popups nest their tabs in the same named nodes, so one lookup serves them. TAB_0 is the
    // tab selected on opening, so tapping it must sound and change nothing else.
    const auto tab = [](platform::Node* popup) {
        return popup->getChildByName("frame")->getChildByName("paper")->getChildByName("tabs")->getChildByName("TAB_0");
    };
    // In this order: the reward popup opens once the rank popup has closed, so each tap reaches its popup.
    const struct {
        const char* name;
        // A callable and not a node, because the reward popup does not exist yet when the table is
        // built. after is likewise evaluated only once the tap has settled.
        std::function<platform::Node*()> button;
        bool sounds;
        std::function<bool()> after;
    } cases[] = {
        {"rank tab", [&] { return tab(rank); }, true,
         [rank] { return rank->getRankList()->isVisible() && !rank->getSeasonRewardList()->isVisible(); }},
        {"rank rewards sub-tab", [rank] { return rank->getRewardButton(); }, false,
         [rank] { return rank->getSeasonRewardList()->isVisible(); }},
        {"close", [rank] { return rank->getChildByName("frame")->getChildByName("close"); }, false,
         [rank] { return !hudLists(rank); }},
        {"reward tab on show",
         [&] {
             // Assigned through the captured reference, which is how this case's after finds the
             // popup created here.
             reward = BossRaidRewardPopup::create();
             hud()->addPopup(reward, true);
             return tab(reward);
         },
         true, [&reward] { return reward->getSelectedTab() == 0 && reward->getLevelRewardList()->isVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched before the sound state is reset, so that sounds made while the reward popup
        // opens are not taken for the tap's.
        platform::Node* button = c.button();
        ASSERT_NE(button, nullptr);
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(button);
        EXPECT_EQ(soundRequested("sound/ui/ui_button.mp3"), c.sounds);
        settle();
        EXPECT_TRUE(c.after());
    }
}

}  // namespace
