// The ranking popup opened as its openers open it: the season's reward week and the reward tab,
// each kind's chain of reads, the season check, the header of the player's own standing, failed
// results, and the guild raid's own row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/rankings/info_rank_reward.h"
#include "arena_generated.h"
#include "dungeon_entries_generated.h"
#include "guild_generated.h"
#include "features/arena/company_arena_info_popup.h"
#include "features/arena/company_arena_rank_cell.h"
#include "features/arena/rank_popup.h"
#include "features/arena/town_arena_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "ranking_generated.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"
#include "ui/text_button.h"

namespace arena_hub_test {
namespace {

// Season answers come first in each chain of the tests below, so this path opens every expected
// list of sent paths. The paths are compared as whole strings and in order, so a changed version
// prefix or suffix has to be changed here too.
constexpr const char* kSeason = "v0/user/season";
constexpr const char* kRankContent = "v0/user/resource/readRankContent/77";
constexpr const char* kArenaTop = "v3/user/arenaRanking/getUserArenaRankingTopList/77";
constexpr const char* kArenaPrevTop = "v0/user/arenaRanking/getUserArenaRankingPrevTopList/77";
// SetUp gives the player this guild index, and the guild arena and guild raid paths in the tests
// end in the same number. Those paths are written out as literals, so a new value here means
// changing them as well.
constexpr int kGuild = 41;

// Fixture for tests that drive the popup through its replies. A test answers the paths the chain
// will read, opens the popup with open(), then compares the rows, header and sent paths. The user
// and the game tables are singletons that outlive a test, so whatever a test writes there has to
// be undone in TearDown or by the test itself.
class RankPopupTest : public TownArenaTest {
protected:
    // The base class runs first because the steps after it use the resources and the reply helper
    // inherited from it. The season and rank content replies given at the end are defaults: a test
    // that answers the same path again replaces them.
    void SetUp() override {
        TownArenaTest::SetUp();
        Language::TextTable table;
        for (const char* key : {"common_1170", "common_1714", "common_1168", "common_757", "common_1715", "common_1709",
                                "common_1169", "common_592", "common_994", "common_914", "common_1171", "common_448",
                                "common_1072"})
            table[key] = key;
        // These texts take a number, so a label proves both which text was chosen and which value
        // went into it: rank 4 reads "common_1330 4". The keys in the loop above map to themselves
        // and prove only the choice of text.
        table["common_1330"] = "common_1330 %d";
        table["common_125"] = "common_125 %d";
        table["common_1773"] = "common_1773 %d";
        table["common_450"] = "common_450 %d";
        table["common_1004"] = "common_1004 %d";
        table["common_1121"] = "common_1121 %d";
        // The grade records hold their names as shown (the table's loader translates "name"): these
        // texts show only if the popup looks a name up once more.
        table["arena_grade_0"] = "Bronze";
        table["arena_grade_2"] = "Gold";
        Language::SetTextTable(0, table);
        // Image files are written under the names the tests later read back from sprites. Of the
        // two tier icons, tier_201 is the one the header test expects for a player who has no
        // standing yet.
        for (const char* image : {"res/ui/common/small_popup/common_spopup_bg_2.png", "res/ui/common/common_btn_1.png",
                                  "res/ui/common/common_btn_2.png", "res/ui/arena/arena_season_ranking_top.png",
                                  "res/icon/arena/tier_201.png", "res/icon/arena/tier_203.png",
                                  "res/ui/common/common_btn_map.png"})
            resources.writePng(image, 120, 80);
        UserInfo& user = UserInfo::getInstance();
        user.getGuildInfo()->setIdx(kGuild);
        user.setShowLastSeaonContent(true);
        answerSeason(1);
        answerRankContent(true);
    }
    // Closes the popup while the hud still exists, then puts the shared user and tables back. Raid
    // state returns to 1 because the guild raid test sets it to 0, and the reward lists are
    // emptied so that no record of one test shows up in the next. The base class comes last, since
    // popup() needs the hud.
    void TearDown() override {
        if (RankPopup* shown = popup()) shown->hidePopup();
        UserInfo& user = UserInfo::getInstance();
        user.getGuildInfo()->setIdx(0);
        user.getGuildInfo()->setRaidState(1);
        user.setShowLastSeaonContent(false);
        user.arenaPrevStanding = {};
        user.setZuvuvorRankingRank(0);
        user.setZuvuvorRankingScore(0);
        user.setNickname("");
        user.arenaStanding = {};
        user.carrotDungeonRanks = {};
        user.unluckyEventRank = 0;
        user.unluckyEventScore = 0;
        GameManager::getInstance().rankings().rankRewardList.clear();
        GameManager::getInstance().guild().guildRaidRewardList.clear();
        TownArenaTest::TearDown();
    }

    // Looks the popup up by name on each call, so a popup that closed itself comes back as null.
    // The tests use that null as the sign of a closed ranking.
    RankPopup* popup() const { return dynamic_cast<RankPopup*>(hud->getPopup(RankPopup::kName)); }
    // Opens the kind as its openers do and lets the chain run out.
    RankPopup* open(E_RANKPOPUP kind) {
        // Earlier transfers are dropped so that sentPaths() lists only what this opening sends,
        // from the season read onward.
        transport->forgetTransfers();
        RankPopup* made = RankPopup::create(kind);
        if (made == nullptr) return nullptr;
        hud->addPopup(made, false);
        settleReads();
        // The popup is looked up again instead of returning the pointer made above, because the
        // chain may have closed it while the reads were settling. Callers get null in that case
        // and never a pointer to a closed popup.
        return popup();
    }
    // With withField false the reply is well formed but carries no season at all, which is a
    // different case from a refused reply: the popup still opens, with reward week 0.
    void answerSeason(int season, bool withField = true) {
        answer(kSeason, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                   proto::proto_readUserSeasonReplyBuilder reply(fbb);
                   if (withField) reply.add_season(season);
                   return reply.Finish();
               }));
    }
    void answerRankContent(bool shown) {
        answer(kRankContent, support::finishedBuffer([shown](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_readRankContentReply(fbb, shown);
               }));
    }
    // Builds count entries that can be told apart by position: for count 2 they are P1 with 1500
    // points at rank 1 and P2 with 1499 points at rank 2. All share the one grade, counted from 0.
    // The offsets belong to the given builder and must be made before the reply table that holds
    // them is started, which is why callers build the entries first.
    static std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>> arenaEntries(
        flatbuffers::FlatBufferBuilder& fbb, int count, std::uint8_t grade = 0) {
        std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(proto::Createproto_arenaRankingEntryDirect(
                fbb, 500 + i, ("P" + std::to_string(i + 1)).c_str(), 1500 - i, i + 1, 101, 0, 0, 0, "", 0, 0, 0, grade));
        return entries;
    }
    // The result and rank go into the current list's reply only. The previous list's reply has 0
    // for both, so a test that needs a previous standing or a failed previous list has to write
    // its own answer.
    void answerArenaLists(std::uint8_t result, int rank, int rows, int prevRows) {
        answer(kArenaTop, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                   const auto entries = arenaEntries(fbb, rows);
                   return proto::Createproto_arenaTopListReplyDirect(fbb, result, rank, &entries);
               }));
        answer(kArenaPrevTop, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                   const auto entries = arenaEntries(fbb, prevRows);
                   return proto::Createproto_arenaSeasonTopListReplyDirect(fbb, 0, 0, 0, 0, &entries);
               }));
    }
    // Hands a new record to the game's reward list and returns the pointer for comparison. Use it
    // only until that list is cleared, which TearDown and the end of the first test do.
    static InfoRankReward* reward(int week, int type, const std::string& name) {
        auto* record = new InfoRankReward();
        record->setWeekIdx(week);
        record->setType(type);
        record->setName(name);
        GameManager::getInstance().rankings().rankRewardList.adopt(record);
        return record;
    }
    // Collects the records behind the visible rows, in row order. Hidden rows are skipped because
    // the popup keeps its surplus rows for reuse, so the number of rows alone does not say how
    // many rewards are shown.
    static std::vector<InfoRankReward*> shownRewards(const RankPopup& shown) {
        std::vector<InfoRankReward*> records;
        for (const CellArenaGrade* row : shown.getRewardRows())
            if (row->isVisible()) records.push_back(row->rankReward);
        return records;
    }
    std::string label(const RankPopup& shown, int pair) const { return shown.getHeaderLabel(pair)->getString(); }
    // Goes through the button and not through a method of the popup, so the tab change is tested
    // along the path a player's tap takes.
    void tapTab(RankPopup& shown, int tab) { tapButton(shown.getTabButton(tab)); }
};

TEST_F(RankPopupTest, TheSeasonSelectsTheRewardWeekAndTheRewardTabShowsThatWeeksRecordsOfTheKind) {
    // The pairs fit a week equal to the season up to 67 and a cycle of ten weeks from 68 on. With
    // (season - 1) % 10 + 1, season 68 gives 8, season 70 gives 10 and season 71 gives 1. Seasons
    // 70 and 71 guard the wrap, where a plain season % 10 would give 0 for 70.
    for (const auto& [season, week] : std::vector<std::pair<int, int>>{{67, 67}, {68, 8}, {70, 10}, {71, 1}}) {
        answerSeason(season);
        answerArenaLists(0, 0, 0, 0);
        RankPopup* shown = open(RANKPOPUP_ARENA);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getRewardWeek(), week) << season;
        shown->hidePopup();
    }
    // A reply without the season field leaves the week at 0. The arena lists keep the answers from
    // the last pass of the loop, so the chain still runs to its end.
    answerSeason(0, false);
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRewardWeek(), 0);
    shown->hidePopup();

    // Week 8 of each kind's reward type, and the unlucky event's fixed week 0.
    answerSeason(68);
    // The order of these calls matters for the two arena records: the rows are expected in the
    // order the records were added, first before second.
    InfoRankReward* first = reward(8, 1, "first");
    InfoRankReward* second = reward(8, 1, "second");
    // Same type as the arena's records but another week. It must not appear among the rows, which
    // shows that the week is matched and not just the type.
    reward(9, 1, "other week");
    InfoRankReward* grand = reward(8, 4, "grand");
    InfoRankReward* unlucky = reward(0, 5, "unlucky");
    InfoRankReward* park = reward(8, 9, "park");
    answerArenaLists(0, 0, 0, 0);
    shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getPanel()->isVisible());
    EXPECT_EQ(shown->getCurrentTab(), RankPopup::TAB_CURRENT);
    tapTab(*shown, RankPopup::TAB_REWARD);
    EXPECT_EQ(shown->getCurrentTab(), RankPopup::TAB_REWARD);
    EXPECT_EQ(shownRewards(*shown), (std::vector<InfoRankReward*>{first, second}));
    // Two rows of 134 each make 268, so the height counts the two matching records and leaves out
    // the record of week 9.
    EXPECT_FLOAT_EQ(shown->getScrollView()->getContainerSize().height, 268.0f);
    // The button of the open tab is disabled, so the reward tab cannot be tapped again until
    // another tab is shown.
    EXPECT_FALSE(shown->getTabButton(RankPopup::TAB_REWARD)->isEnabled());
    shown->hidePopup();

    // One record per kind, so comparing the whole list also proves that no other kind's reward
    // slipped in. The unlucky event's record is in week 0 although the season gives week 8.
    const std::vector<std::pair<E_RANKPOPUP, InfoRankReward*>> kinds{
        {RANKPOPUP_GRAND_ARENA, grand}, {RANKPOPUP_UNLUCKY_EVENT, unlucky}, {RANKPOPUP_MONSTER_PARK, park}};
    // Both seasons need an answer, or the chain would not reach its end. Here the path ending in 1
    // is the current list and the one ending in 0 the previous; the new arena and the monster park
    // use these endings the other way round.
    answer("v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/1", support::finishedBuffer([](auto& fbb) {
               return proto::Createproto_arenaSeasonTopListReply(fbb);
           }));
    answer("v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/0", support::finishedBuffer([](auto& fbb) {
               return proto::Createproto_arenaSeasonTopListReply(fbb);
           }));
    // 127 is the result that counts as success for this reply, whereas the arena lists succeed
    // with 0. Any test that writes such a reply has to pick the value by kind.
    answer("v0/user/event/unluckyRankingList/77", support::finishedBuffer([](auto& fbb) {
               return proto::Createproto_unluckyRankingReply(fbb, 127);
           }));
    for (const char* park : {"v0/user/dungeon/Monster/Ranking/77/0", "v0/user/dungeon/Monster/Ranking/77/1"})
        answer(park, support::finishedBuffer([](auto& fbb) { return proto::Createproto_dungeonRankingReply(fbb, 127); }));
    for (const auto& [kind, record] : kinds) {
        shown = open(kind);
        ASSERT_NE(shown, nullptr) << kind;
        tapTab(*shown, RankPopup::TAB_REWARD);
        EXPECT_EQ(shownRewards(*shown), std::vector<InfoRankReward*>{record}) << kind;
        shown->hidePopup();
    }

    // A second visit reuses the rows; rows past the records stay hidden and take no height.
    answerArenaLists(0, 0, 0, 0);
    shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    tapTab(*shown, RankPopup::TAB_REWARD);
    // Keeps the addresses of the two rows made on the first visit, to prove below that the second
    // visit fills the same objects again and does not make new ones.
    const std::vector<const CellArenaGrade*> made(shown->getRewardRows().begin(), shown->getRewardRows().end());
    // The reward tab's button is disabled while its tab is open, so the test leaves the tab and
    // comes back to have the rows filled from the changed list.
    tapTab(*shown, RankPopup::TAB_CURRENT);
    // The records made earlier in this test are dropped here, so first and second must not be used
    // after this point.
    GameManager::getInstance().rankings().rankRewardList.clear();
    reward(8, 1, "only");
    tapTab(*shown, RankPopup::TAB_REWARD);
    // The list still holds both rows, but only one record is left. The second row is hidden and
    // the height falls from 268 to 134, so a surplus row leaves no gap at the end.
    ASSERT_EQ(shown->getRewardRows().size(), 2u);
    EXPECT_EQ(shown->getRewardRows().at(0), made[0]);
    EXPECT_TRUE(shown->getRewardRows().at(0)->isVisible());
    EXPECT_FALSE(shown->getRewardRows().at(1)->isVisible());
    EXPECT_FLOAT_EQ(shown->getScrollView()->getContainerSize().height, 134.0f);
}

TEST_F(RankPopupTest, EachKindSendsItsChainOneReadAfterTheOther) {
    // Two current rows and one previous row: the different counts show whether the lists ended up
    // in the right places.
    answerArenaLists(0, 3, 2, 1);
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    // The whole list is compared, so an extra read, a missing one or two in the wrong order all
    // fail. The same holds for each kind below.
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, kArenaTop, kArenaPrevTop}));
    EXPECT_TRUE(shown->getPanel()->isVisible());
    EXPECT_EQ(shown->getCurrentTab(), RankPopup::TAB_CURRENT);
    // The loading cover has to be gone once the last reply is read, since it would otherwise stay
    // over the finished popup.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_EQ(shown->getCurrentRows().size(), 2u);
    EXPECT_EQ(shown->getCurrentRows().at(0)->getNickname(), "P1");
    EXPECT_EQ(shown->getPreviousRows().size(), 1u);
    // The height is that of the two current rows, 2 x 134 = 268. The previous season's row already
    // exists but takes no height while its tab is closed.
    EXPECT_FLOAT_EQ(shown->getScrollView()->getContainerSize().height, 268.0f);
    shown->hidePopup();

    const std::string guildTop = "v0/user/arenaGuild/readArenaGuildRankList/41";
    const std::string guildPrev = "v0/user/arenaGuild/readArenaGuildPrevRankList/41";
    for (const std::string& path : {guildTop, guildPrev})
        answer(path, support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildArenaRankListReply(fbb); }));
    ASSERT_NE(open(RANKPOPUP_GUILD_ARENA), nullptr);
    // The guild arena goes from the season straight to its lists, without asking whether last
    // season's results may be shown. That question is sent only by the kinds whose expected paths
    // contain kRankContent.
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, guildTop, guildPrev}));
    popup()->hidePopup();

    const std::string eggOwn = "v0/user/pet/readUserEggDungeonRanking/77";
    const std::string eggTop = "v2/user/pet/getUserPetEggDungeonTopList";
    const std::string eggPrev = "v2/user/pet/getUserPetEggDungeonPrevTopList";
    // The player's own rank 4 and score 90 come from a read of their own, sent before the two
    // lists. The list replies below carry no entries, so the header values checked next can only
    // come from this reply.
    answer(eggOwn, support::finishedBuffer([](auto& fbb) { return proto::Createproto_petDungeonRankReply(fbb, 4, 90); }));
    for (const std::string& path : {eggTop, eggPrev})
        answer(path, support::finishedBuffer([](auto& fbb) { return proto::Createproto_petTopListReply(fbb, 127); }));
    shown = open(RANKPOPUP_EGG);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, eggOwn, eggTop, eggPrev}));
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 4");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "common_125 90");
    shown->hidePopup();
    // The own ranking reply filled this record of the shared user. It is emptied here because
    // TearDown resets the carrot dungeon's ranks and not these.
    UserInfo::getInstance().eggDungeonRanks = {};

    // The guild raid's rewards read only the season and open on the reward tab, without buttons.
    shown = open(RANKPOPUP_GUILD_RAID_REWARD);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), std::vector<std::string>{kSeason});
    EXPECT_EQ(shown->getCurrentTab(), RankPopup::TAB_REWARD);
    for (int tab = 0; tab < RankPopup::kTabs; ++tab) EXPECT_FALSE(shown->getTabButton(tab)->isVisible()) << tab;
    EXPECT_TRUE(shown->getNoticeLabel()->isVisible());
    EXPECT_EQ(shown->getNoticeLabel()->getString(), "common_450 1");
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_592");
    for (int pair = 0; pair < RankPopup::kHeaderPairs; ++pair) {
        EXPECT_FALSE(shown->getHeaderIcon(pair)->isVisible()) << pair;
        EXPECT_FALSE(shown->getHeaderLabel(pair)->isVisible()) << pair;
    }
}

TEST_F(RankPopupTest, AReadGivenUpOrAPopupClosedMidChainEndsTheChainWithTheCoverDown) {
    // The previous list's reply is refused: the cover comes down and the empty popup closes.
    answer(kArenaTop, support::finishedBuffer([](auto& fbb) { return proto::Createproto_arenaTopListReply(fbb); }));
    // These bytes are no valid reply, so the read is given up. It is the last read of the chain,
    // which is why all four paths are still found among those sent.
    answer(kArenaPrevTop, "not a reply");
    EXPECT_EQ(open(RANKPOPUP_ARENA), nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, kArenaTop, kArenaPrevTop}));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Closed before the season's reply is read: nothing more is sent.
    answerArenaLists(0, 0, 1, 1);
    transport->forgetTransfers();
    // Created by hand and not with open(), because the popup has to be closed between being added
    // and the replies being read, and open() settles the reads itself.
    RankPopup* made = RankPopup::create(RANKPOPUP_ARENA);
    ASSERT_NE(made, nullptr);
    hud->addPopup(made, false);
    made->onClick_Close(made->getCloseButton());
    settleReads();
    // The season request was already sent when the popup closed. Its reply arrives for a closed
    // popup and must not start the next read, even though the following paths have answers
    // waiting.
    EXPECT_EQ(sentPaths(), std::vector<std::string>{kSeason});
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(RankPopupTest, AFailedUnluckyEventRankingAlertsWithItsCodeAndClosesTheRanking) {
    // Result 3 is a failure, yet the reply still carries rank 9 and score 90. They are there to
    // show that the popup checks the result before it stores anything.
    answer("v0/user/event/unluckyRankingList/77", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_unluckyRankingReply(fbb, 3, 9, 90);
           }));
    EXPECT_EQ(open(RANKPOPUP_UNLUCKY_EVENT), nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, "v0/user/event/unluckyRankingList/77"}));
    // The second part is the alert's text with the reply's result 3 filled in for its %d.
    EXPECT_EQ(alertText(), "common_994|common_1004 3");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(UserInfo::getInstance().unluckyEventRank, 0) << "stored on success only";
}

TEST_F(RankPopupTest, LastSeasonsResultsNotShownCloseTheRankingAndOpenTheSeasonPopupInstead) {
    answerRankContent(false);
    // The lists have answers although they must not be asked for. Their absence from the sent
    // paths below therefore shows that the chain stopped at the rank content reply.
    answerArenaLists(0, 0, 1, 1);
    transport->forgetTransfers();
    RankPopup* made = RankPopup::create(RANKPOPUP_ARENA);
    ASSERT_NE(made, nullptr);
    hud->addPopup(made, false);
    settleReads();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    PopupBase* season = hud->getPopup("ArenaSeasonPopup");
    ASSERT_NE(season, nullptr);
    EXPECT_TRUE(season->isVisible());
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent}));
    // TearDown closes only the ranking popup, so the test closes the season popup itself.
    season->hidePopup();
}

TEST_F(RankPopupTest, TheArenaHeaderShowsTheStandingOfTheKindsOwnArena) {
    grades(0, 3);
    grades(2, 1);
    UserInfo& user = UserInfo::getInstance();
    // The guild arena's popup looks its grades up in the guild arena, whatever the chooser holds.
    user.setArenaSelectType(0);
    // Rank 0 together with the cleared points and grade stands for a player without a standing:
    // all three texts become a dash, while the middle icon shows the first grade's tier.
    answerArenaLists(0, 0, 0, 0);
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    for (int pair = 0; pair < RankPopup::kHeaderPairs; ++pair) EXPECT_EQ(label(*shown, pair), "-") << pair;
    EXPECT_EQ(shown->getHeaderIcon(RankPopup::HEADER_MIDDLE)->getFileName(), "res/icon/arena/tier_201.png");
    EXPECT_TRUE(shown->getHeaderIcon(RankPopup::HEADER_POINT)->isVisible());
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_1715");
    shown->hidePopup();

    answerArenaLists(0, 12, 0, 0);
    // Points and grade are written straight to the user, because the list reply made by
    // answerArenaLists brings only the rank, 12. Both have to be set before the popup opens and
    // builds its header.
    user.arenaStanding.point[0] = 1234567;
    user.arenaStanding.grade[0] = 2;
    shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 12");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_POINT), "1,234,567");
    // The record's name is shown as it is held. "Gold" here would mean that the name had been
    // looked up in the text table a second time.
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "arena_grade_2");
    // The standing counts grades from 0 and the icon path counts them from 1, so grade 2 uses icon
    // 3.
    EXPECT_EQ(shown->getHeaderIcon(RankPopup::HEADER_MIDDLE)->getFileName(), GameManager::GetArenaGradeIconPath(3, true, false));
    // The previous season's tab shows last season's standing.
    tapTab(*shown, RankPopup::TAB_PREVIOUS);
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_1170");
    // The previous list's reply carried rank 0, so the current rank 12 must not remain in the
    // header after the tab change.
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "-");
    shown->hidePopup();

    // A grade without a record: grade 0's name and the grade-1 icon.
    answerArenaLists(0, 12, 0, 0);
    // Grade 9 has no record in this arena's table. The header must fall back to the first grade
    // for both the name and the icon and not read past the end of the table.
    user.arenaStanding.grade[0] = 9;
    shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "arena_grade_0");
    EXPECT_EQ(shown->getHeaderIcon(RankPopup::HEADER_MIDDLE)->getFileName(), GameManager::GetArenaGradeIconPath(1, true, false));
    shown->hidePopup();

    const std::string guildTop = "v0/user/arenaGuild/readArenaGuildRankList/41";
    // Unlike the arena's list, this reply brings the points along with the rank: 77 reaches the
    // header without being written to the user beforehand.
    answer(guildTop, support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildArenaRankListReply(fbb, 0, 5, 77); }));
    answer("v0/user/arenaGuild/readArenaGuildPrevRankList/41",
           support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildArenaRankListReply(fbb); }));
    shown = open(RANKPOPUP_GUILD_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "arena_grade_0");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_POINT), "77");
}

TEST_F(RankPopupTest, TheNewArenaListsBothSeasonsRowsAndStoresTheStandingOfEach) {
    // The ending 1 means the previous season here and 0 the current one, and the previous list is
    // read first. Both differ from the grand arena, so the two kinds' paths must not be copied
    // from each other.
    const std::string previous = "v0/user/arena/new/ranking/list/77/1";
    const std::string current = "v0/user/arena/new/ranking/list/77/0";
    // Builds a reply with the player's own standing and the given number of rows, named N1, N2 and
    // so on. Both seasons begin with N1, so it is the row counts, 2 and 1, that tell the lists
    // apart.
    const auto ranking = [](int rank, int grade, int score, int rows) {
        return support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>> entries;
            for (int i = 0; i < rows; ++i)
                entries.push_back(proto::Createproto_userArenaRankingInfo_v4Direct(
                    fbb, 600 + i, ("N" + std::to_string(i + 1)).c_str(), 900 - i, i + 1, 101, 4, 2, 1, "", 0, 0, 0, 2));
            return proto::Createproto_readNewArenaRankingReplyDirect(fbb, rank, grade, score, &entries);
        });
    };
    answer(previous, ranking(7, 1, 640, 1));
    answer(current, ranking(3, 2, 880, 2));
    RankPopup* shown = open(RANKPOPUP_NEW_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, previous, current}));
    EXPECT_TRUE(shown->getPanel()->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_EQ(shown->getCurrentRows().size(), 2u);
    EXPECT_EQ(shown->getCurrentRows().at(0)->getNickname(), "N1");
    EXPECT_EQ(shown->getCurrentRows().at(1)->getNickname(), "N2");
    ASSERT_EQ(shown->getPreviousRows().size(), 1u);
    EXPECT_EQ(shown->getPreviousRows().at(0)->getNickname(), "N1");
    UserInfo& user = UserInfo::getInstance();
    // Slot 3 of the standings is the new arena's. The current and previous replies carry different
    // ranks, 3 and 7, so a mix-up of the two seasons would show here.
    EXPECT_EQ(user.arenaStanding.rank[3], 3);
    EXPECT_EQ(user.arenaStanding.point[3], 880);
    EXPECT_EQ(user.arenaPrevStanding.rank[3], 7);
    user.arenaStanding = {};
}

// An entry's grade is counted from 0; the row's tier icon is that of the grade counted from 1.
TEST_F(RankPopupTest, EachArenaRowShowsTheTierOfItsEntrysGradeCountedFromOne) {
    // Icons for six tiers, so that each row below finds the file its grade asks for. The row's
    // tier number is 101 plus the entry's grade: grade 0 gives tier_101 and grade 4 gives
    // tier_105.
    for (int tier : {101, 102, 103, 104, 105, 106}) resources.writePng(ZubUtils::format("res/icon/arena/tier_%d.png", tier), 40, 40);
    const auto tierOf = [](const CellRankList* row) { return row->getPointsIcon()->getFileName(); };

    // The current entry has grade 2 and the previous one grade 0, so the expected icons are
    // tier_103 and tier_101. Grade 0 matters most: without the shift by one it would ask for a
    // tier below the first.
    answer(kArenaTop, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               const auto entries = arenaEntries(fbb, 1, 2);
               return proto::Createproto_arenaTopListReplyDirect(fbb, 0, 0, &entries);
           }));
    answer(kArenaPrevTop, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               const auto entries = arenaEntries(fbb, 1, 0);
               return proto::Createproto_arenaSeasonTopListReplyDirect(fbb, 0, 0, 0, 0, &entries);
           }));
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getCurrentRows().size(), 1u);
    ASSERT_EQ(shown->getPreviousRows().size(), 1u);
    EXPECT_EQ(tierOf(shown->getCurrentRows().at(0)), "res/icon/arena/tier_103.png");
    EXPECT_EQ(tierOf(shown->getPreviousRows().at(0)), "res/icon/arena/tier_101.png");
    // A row shows its points as plain digits, without the thousands separators that the header
    // puts into its own points.
    EXPECT_EQ(shown->getCurrentRows().at(0)->getPointsLabel()->getString(), "1500");
    EXPECT_EQ(shown->getCurrentRows().at(0)->getRankLabel()->getString(), "1");
    shown->hidePopup();

    // Both seasons answer with grade 4, so the current and the previous rows are expected to show
    // the same tier_105.
    for (const char* season : {"v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/1",
                               "v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/0"})
        answer(season, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                   const auto entries = arenaEntries(fbb, 1, 4);
                   return proto::Createproto_arenaSeasonTopListReplyDirect(fbb, 0, 0, 0, 0, &entries);
               }));
    shown = open(RANKPOPUP_GRAND_ARENA);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getCurrentRows().size(), 1u);
    EXPECT_EQ(tierOf(shown->getCurrentRows().at(0)), "res/icon/arena/tier_105.png");
    EXPECT_EQ(tierOf(shown->getPreviousRows().at(0)), "res/icon/arena/tier_105.png");
    shown->hidePopup();

    // A reply with a single row of the given grade. The new arena's entries are of another type
    // than the other arenas', so their grade needs a check of its own.
    const auto newArena = [](std::uint8_t grade) {
        return support::finishedBuffer([grade](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>> entries{
                proto::Createproto_userArenaRankingInfo_v4Direct(fbb, 600, "N1", 900, 1, 101, 4, 2, 1, "", 0, 0, 0, grade)};
            return proto::Createproto_readNewArenaRankingReplyDirect(fbb, 0, 0, 0, &entries);
        });
    };
    answer("v0/user/arena/new/ranking/list/77/1", newArena(0));
    answer("v0/user/arena/new/ranking/list/77/0", newArena(3));
    shown = open(RANKPOPUP_NEW_ARENA);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getCurrentRows().size(), 1u);
    EXPECT_EQ(tierOf(shown->getCurrentRows().at(0)), "res/icon/arena/tier_104.png");
    EXPECT_EQ(tierOf(shown->getPreviousRows().at(0)), "res/icon/arena/tier_101.png");
    UserInfo::getInstance().arenaStanding = {};
}

TEST_F(RankPopupTest, AFailedResultMakesNoRowsAndTheChainGoesOn) {
    // Result 1 marks the current list as failed although it carries rank 40 and two entries. The
    // rank is stored all the same, the entries make no rows, and the previous list is still read
    // and gets its one row.
    answerArenaLists(1, 40, 2, 1);
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.rank[0], 40);
    EXPECT_TRUE(shown->getCurrentRows().empty());
    EXPECT_EQ(shown->getPreviousRows().size(), 1u);
    EXPECT_EQ(sentPaths().back(), kArenaPrevTop);
    shown->hidePopup();

    // A standing set beforehand that differs from the replies' rank 2 and score 950. If it is
    // still there afterwards, neither the failed current reply nor the successful previous one has
    // overwritten it.
    UserInfo::getInstance().setZuvuvorRankingRank(6);
    UserInfo::getInstance().setZuvuvorRankingScore(70);
    const auto parkReply = [](std::int32_t result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_playerRankEntry>> entries{
                proto::Createproto_playerRankEntryDirect(fbb, 0, "Parker", 900, 1, 101)};
            return proto::Createproto_dungeonRankingReplyDirect(fbb, result, 2, 950, &entries);
        });
    };
    // For the monster park the ending 0 is the current list and 1 the previous, so the failure
    // hits the current rows only.
    answer("v0/user/dungeon/Monster/Ranking/77/0", parkReply(3));
    answer("v0/user/dungeon/Monster/Ranking/77/1", parkReply(127));
    shown = open(RANKPOPUP_MONSTER_PARK);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorRankingRank(), 6);
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorRankingScore(), 70);
    EXPECT_TRUE(shown->getCurrentRows().empty());
    ASSERT_EQ(shown->getPreviousRows().size(), 1u);
    EXPECT_EQ(shown->getPreviousRows().at(0)->getNickname(), "Parker");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 6");
}

// The failed results of the other chains: standings written before the test stay written, and an
// untested list makes its rows whatever its result says.
TEST_F(RankPopupTest, AFailedResultOfTheGrandArenaOrTheCarrotDungeonKeepsTheChainsOwnRules) {
    const auto grandReply = [](std::uint8_t result, int rank, int score) {
        return support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
            const auto entries = arenaEntries(fbb, 2);
            return proto::Createproto_arenaSeasonTopListReplyDirect(fbb, result, rank, 0, score, &entries);
        });
    };
    const std::string grandTop = "v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/1";
    const std::string grandPrev = "v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/77/0";
    // Both grand arena replies fail, with 1 and 2, and each carries two entries. The ranks and the
    // previous score are stored under slot 1 whatever the result says, but no rows are made for
    // either season.
    answer(grandTop, grandReply(1, 5, 0));
    answer(grandPrev, grandReply(2, 8, 330));
    RankPopup* shown = open(RANKPOPUP_GRAND_ARENA);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, grandTop, grandPrev}));
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.arenaStanding.rank[1], 5);
    EXPECT_EQ(user.arenaPrevStanding.rank[1], 8);
    EXPECT_EQ(user.arenaPrevStanding.point[1], 330);
    EXPECT_TRUE(shown->getCurrentRows().empty());
    EXPECT_TRUE(shown->getPreviousRows().empty());
    EXPECT_TRUE(shown->getPanel()->isVisible());
    shown->hidePopup();

    const std::string carrotOwn = "v0/user/pet/readUserCarrotDungeonRanking/77";
    const std::string carrotTop = "v2/user/pet/getUserPetCarrotDungeonTopList";
    const std::string carrotPrev = "v2/user/pet/getUserPetCarrotDungeonPrevTopList";
    const auto petReply = [](std::int32_t result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_petRankEntry>> entries{
                proto::Createproto_petRankEntryDirect(fbb, "Hare", 40, 1, 101)};
            return proto::Createproto_petTopListReplyDirect(fbb, result, &entries);
        });
    };
    // One read brings both standings: rank 2 with score 60 for the current season, then rank 9
    // with score 30 for the previous one. The header switches between them with the tab.
    answer(carrotOwn, support::finishedBuffer([](auto& fbb) { return proto::Createproto_petDungeonRankReply(fbb, 2, 60, 9, 30); }));
    // Both lists answer with the same failed result and the same entry, but only the current list
    // tests it. The current tab stays empty while the previous one still gets its row "Hare".
    answer(carrotTop, petReply(3));
    answer(carrotPrev, petReply(3));
    shown = open(RANKPOPUP_CARROT);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, kRankContent, carrotOwn, carrotTop, carrotPrev}));
    EXPECT_TRUE(shown->getCurrentRows().empty());
    ASSERT_EQ(shown->getPreviousRows().size(), 1u);
    EXPECT_EQ(shown->getPreviousRows().at(0)->getNickname(), "Hare");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 2");
    tapTab(*shown, RankPopup::TAB_PREVIOUS);
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_1169");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 9");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "common_125 30");
}

TEST_F(RankPopupTest, TheUnluckyEventStoresItsStandingOnSuccessAndKeepsItsHeaderOnTheRewardTab) {
    const std::string ranking = "v0/user/event/unluckyRankingList/77";
    // The reply holds the player's own standing, rank 4 and score 250, next to the list. Here the
    // single entry has the same values, so the standing is checked on the user and the row by its
    // name.
    answer(ranking, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               const std::vector<flatbuffers::Offset<proto::proto_playerRankEntry>> entries{
                   proto::Createproto_playerRankEntryDirect(fbb, 900, "Lucky", 250, 4, 101)};
               return proto::Createproto_unluckyRankingReplyDirect(fbb, 127, 4, 250, &entries);
           }));
    RankPopup* shown = open(RANKPOPUP_UNLUCKY_EVENT);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, ranking}));
    EXPECT_EQ(UserInfo::getInstance().unluckyEventRank, 4);
    EXPECT_EQ(UserInfo::getInstance().unluckyEventScore, 250);
    ASSERT_EQ(shown->getCurrentRows().size(), 1u);
    EXPECT_EQ(shown->getCurrentRows().at(0)->getNickname(), "Lucky");
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_448");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 4");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "common_1121 250");

    // One wide ranking button from x 50 and the reward button; no previous season.
    TextButton* first = shown->getTabButton(RankPopup::TAB_CURRENT);
    EXPECT_EQ(first->label->getString(), "common_1072");
    EXPECT_FLOAT_EQ(first->getContentSize().width, 420.0f);
    // With the anchor at 0 the x position is the button's left edge, so the wide button reaches
    // from 50 to 470.
    EXPECT_FLOAT_EQ(first->getAnchorPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(first->getPositionX(), 50.0f);
    EXPECT_FALSE(shown->getTabButton(RankPopup::TAB_PREVIOUS)->isVisible());
    EXPECT_TRUE(shown->getTabButton(RankPopup::TAB_REWARD)->isVisible());

    // Changed behind the popup's back so that a rebuilt header would read 7. The header still
    // reads 4 after the tap, which shows that the reward tab leaves it as the ranking tab built
    // it.
    UserInfo::getInstance().unluckyEventRank = 7;
    tapTab(*shown, RankPopup::TAB_REWARD);
    EXPECT_EQ(shown->getCurrentTab(), RankPopup::TAB_REWARD);
    EXPECT_EQ(shown->getTitleLabel()->getString(), "common_448");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 4") << "the reward tab keeps the ranking's header";
}

// Rows without a name take no height but keep their place; scrolling hides rows out of view and
// shows only named ones back.
TEST_F(RankPopupTest, TheListCountsNamedRowsAndCullsOnScrollKeepingUnnamedRowsHidden) {
    answer(kArenaTop, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>> entries = arenaEntries(fbb, 10);
               // The second of ten entries is replaced by one with an empty name, which leaves
               // nine named rows around a nameless one.
               entries[1] = proto::Createproto_arenaRankingEntryDirect(fbb, 501, "", 1400, 2, 101);
               return proto::Createproto_arenaTopListReplyDirect(fbb, 0, 3, &entries);
           }));
    answer(kArenaPrevTop, support::finishedBuffer([](auto& fbb) { return proto::Createproto_arenaSeasonTopListReply(fbb); }));
    RankPopup* shown = open(RANKPOPUP_ARENA);
    ASSERT_NE(shown, nullptr);
    platform::ScrollView* view = shown->getScrollView();
    // A reference to the popup's own row list, so it may be used only while this popup is open.
    const platform::RefVector<CellRankList>& rows = shown->getCurrentRows();
    ASSERT_EQ(rows.size(), 10u);
    // Nine named rows at 134 each give 1206. The tenth row exists but adds nothing to the height.
    const float height = 134.0f * 9;
    EXPECT_FLOAT_EQ(view->getContainerSize().height, height);
    // Each row's centre is set by its index, nameless rows included: row 0 is at 1206 - 67 = 1139
    // and row 2 at 871, not at the 1005 that belongs to row 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(rows.at(i)->getPositionY(), height - 67.0f - 134.0f * static_cast<float>(i)) << i;

    // Opened at the top: the first rows are in view, the last ones culled.
    const float top = view->getMinContainerOffset().y;
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
    EXPECT_TRUE(rows.at(0)->isVisible());
    EXPECT_FALSE(rows.at(9)->isVisible());

    // Goes to the end and back again. The way back is the real test for row 1: a culling that
    // showed every row within view would bring the nameless row out.
    view->setContentOffset(platform::Vec2(0.0f, 0.0f), false);
    EXPECT_FALSE(rows.at(0)->isVisible());
    EXPECT_FALSE(rows.at(1)->isVisible());
    EXPECT_TRUE(rows.at(9)->isVisible());

    view->setContentOffset(platform::Vec2(0.0f, top), false);
    EXPECT_TRUE(rows.at(0)->isVisible());
    EXPECT_FALSE(rows.at(1)->isVisible()) << "a row without a name stays hidden in view";
    EXPECT_TRUE(rows.at(2)->isVisible());
    EXPECT_FALSE(rows.at(9)->isVisible());
}

TEST_F(RankPopupTest, TheGuildArenaListsShowTheRepliesEntriesLastFirstAndARowOpensItsGuildsRecord) {
    const std::string guildTop = "v0/user/arenaGuild/readArenaGuildRankList/41";
    answer(guildTop, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               // Each entry's guild index, name and three emblem parts matter here: for the Owls,
               // index 41 and the parts 3, 0 and 12. The record popup is checked against these
               // numbers at the end.
               const std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> ranks{
                   proto::Createproto_guildArenaRankEntryDirect(fbb, 41, "Owls", 100, 3, 0, 12, 1, 0, 900),
                   proto::Createproto_guildArenaRankEntryDirect(fbb, 42, "Crows", 100, 1, 1, 1, 2, 0, 800),
                   proto::Createproto_guildArenaRankEntryDirect(fbb, 43, "Wrens", 100, 1, 1, 1, 3, 0, 700)};
               return proto::Createproto_guildArenaRankListReplyDirect(fbb, 1, 1, 900, &ranks);
           }));
    answer("v0/user/arenaGuild/readArenaGuildPrevRankList/41",
           support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildArenaRankListReply(fbb); }));
    RankPopup* shown = open(RANKPOPUP_GUILD_ARENA);
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> names;
    for (const CompanyArenaRankCell* row : shown->getGuildCurrentRows()) names.push_back(row->getNameLabel()->getString());
    // The reply lists Owls, Crows, Wrens and the rows hold them in reverse. Row 2 is therefore the
    // Owls, whose record button is tapped below.
    EXPECT_EQ(names, (std::vector<std::string>{"Wrens", "Crows", "Owls"}));
    EXPECT_TRUE(shown->getGuildPreviousRows().empty());
    // Three rows at 134 each make 402.
    EXPECT_FLOAT_EQ(shown->getScrollView()->getContainerSize().height, 402.0f);
    // The top row of the list is the reply's last entry.
    EXPECT_GT(shown->getGuildCurrentRows().at(0)->getPositionY(), shown->getGuildCurrentRows().at(2)->getPositionY());

    // The row's record button asks for its guild's record with the row's tag, then shows its emblem.
    const std::string slot = "v2/user/arenaGuild/readArenaGuildSlot/41/0";
    // The reply brings only the guild's name. The emblem parts checked below must therefore come
    // from the ranking row that was tapped.
    answer(slot, support::finishedBuffer([](auto& fbb) { return proto::Createproto_readArenaGuildSlotReplyDirect(fbb, "Owls"); }));
    // Drops the ranking's own reads, so that the record's read is the only one left to compare.
    transport->forgetTransfers();
    tapButton(shown->getGuildCurrentRows().at(2)->getRecordButton());
    settleReads();
    EXPECT_EQ(sentPaths(), std::vector<std::string>{slot});
    auto* record = dynamic_cast<CompanyArenaInfoPopup*>(hud->getPopup(CompanyArenaInfoPopup::kName));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isVisible());
    for (const auto& [layer, part] : std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 12}})
        EXPECT_EQ(record->getEmblem(layer)->getTag(), part) << layer;
    // TearDown does not know about the record popup, so it is closed here before the ranking goes.
    record->hidePopup();
}

TEST_F(RankPopupTest, TheGuildRaidHeaderShowsThePlayersLastRowOfTheRanking) {
    // The header finds the player's row by nickname, so this name has to match the entries built
    // below exactly.
    UserInfo::getInstance().setNickname("Owl");
    const std::string ranking = "v1/user/dungeon/guildraid/ranking/41";
    // With withPlayer the player has two rows, rank 3 with 100 and rank 5 with 5000000000, and
    // "Owlet" lies between them. The header must take the last match, and a longer name that
    // merely starts with the nickname must not count.
    const auto raidReply = [](bool withPlayer) {
        return support::finishedBuffer([withPlayer](flatbuffers::FlatBufferBuilder& fbb) {
            const char* name = withPlayer ? "Owl" : "Crow";
            const std::vector<flatbuffers::Offset<proto::proto_guildRaidRankEntry>> entries{
                proto::Createproto_guildRaidRankEntryDirect(fbb, 3, 9, 101, name, 1, 100),
                proto::Createproto_guildRaidRankEntryDirect(fbb, 4, 8, 101, "Owlet", 1, 700),
                proto::Createproto_guildRaidRankEntryDirect(fbb, 5, 9, 101, name, 1, 5000000000LL)};
            return proto::Createproto_guildRaidRankingReplyDirect(fbb, &entries);
        });
    };
    answer(ranking, raidReply(true));
    RankPopup* shown = open(RANKPOPUP_GUILD_RAID);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kSeason, ranking}));
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "common_1330 5");
    // The score 5000000000 is larger than a 32-bit integer can hold, so this also checks that it
    // survives the way from the reply to the label, where it is shortened to millions.
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "5000.0M");
    // All three entries get a row, including both of the player's own; only the header picks one
    // of them.
    EXPECT_EQ(shown->getCurrentRows().size(), 3u);
    EXPECT_TRUE(shown->getTabButton(RankPopup::TAB_REWARD)->isEnabled());
    EXPECT_FALSE(shown->getTabButton(RankPopup::TAB_PREVIOUS)->isVisible());
    shown->hidePopup();

    // Without a row of the player's the header shows three dashes, not the single dash of the
    // arena kinds.
    answer(ranking, raidReply(false));
    // The raid state decides whether the reward button can be tapped: with state 1 it was enabled
    // above, with state 0 it is disabled. TearDown sets the state back to 1.
    UserInfo::getInstance().getGuildInfo()->setRaidState(0);
    shown = open(RANKPOPUP_GUILD_RAID);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(label(*shown, RankPopup::HEADER_RANK), "---");
    EXPECT_EQ(label(*shown, RankPopup::HEADER_MIDDLE), "---");
    EXPECT_FALSE(shown->getTabButton(RankPopup::TAB_CURRENT)->isEnabled());
    EXPECT_FALSE(shown->getTabButton(RankPopup::TAB_REWARD)->isEnabled());
}

}  // namespace
}  // namespace arena_hub_test
