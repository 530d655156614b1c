// The lab's ranking popup: the season read and the ranking requests per boss and tab, the pooled
// rows and the player's own row, the portrait checks of the last season's list, the row's team
// request for the boss chosen in the lab, and the reward rows of each boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "features/dungeons/dungeon_lab_popup_fixture.h"
#include "features/dungeons/dungeon_lab_rank_cell.h"
#include "features/dungeons/dungeon_lab_rank_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "team_generated.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/rank/cell_arena_grade.h"
#include "data/rankings/info_rank_reward.h"

namespace dungeon_lab_test {
namespace {

// One row of a scripted ranking reply. The tests fill it by position, so the field order is part
// of the rule: {504, "fourth", 4, 7, 3000, nullptr, 0} is user 504 at rank 4, stage 7, 3000 ms,
// with no guild and emblem 0. A null name or guild stands for a string missing from the reply.
struct Entry {
    int user = 0;
    const char* name = nullptr;
    int rank = 0;
    int stage = 0;
    // Milliseconds, which a row shows as minutes, seconds and hundredths: 83250 is 83.25 s and
    // reads "01'23'25.00".
    int timeMs = 0;
    const char* guild = nullptr;
    // Written to all three emblem fields of the reply, so a test cannot give the layers different
    // values.
    int emblem0 = 0;
};

class DungeonLabRankPopupTest : public DungeonLabTest {
protected:
    // Gives the season read and the ten lists (five bosses, this season and last) a reply before a
    // popup can ask. The lists are empty with own rank 0. A test then routes the same path again
    // for the list it cares about, and that later reply is the one served.
    void SetUp() override {
        DungeonLabTest::SetUp();
        server.route("GET", "/v0/user/season", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                         return proto::Createproto_readUserSeasonReply(fbb, 1);
                                                                     })});
        for (int boss = 1; boss <= 5; ++boss)
            for (bool previous : {false, true}) answerRanks(previous, boss, 0, {});
    }

    // The boss here counts from 1, while the boss buttons count from 0: getBossButton(3) leads to
    // rankPath(..., 4) and to boss 30004. Last season's list differs only by the "prev/" part.
    static std::string rankPath(bool previous, int boss) {
        return std::string("/v0/user/dungeon/lab/rankinglist/") + (previous ? "prev/" : "") + std::to_string(kUser) + "/" +
               std::to_string(boss);
    }

    // Replaces the reply for one boss and one season. The own rank travels beside the entries, so
    // a test can rank the player without listing a row for them, as the portrait checks do with
    // rank 7 and an empty list.
    void answerRanks(bool previous, int boss, int ownRank, const std::vector<Entry>& entries) {
        server.route("GET", rankPath(previous, boss), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                         std::vector<flatbuffers::Offset<proto::proto_labRankEntry>> list;
                         for (const Entry& e : entries)
                             list.push_back(proto::Createproto_labRankEntryDirect(fbb, e.user, e.name, e.rank, e.stage, e.timeMs,
                                                                                  0, e.guild, e.emblem0, e.emblem0, e.emblem0));
                         // FlatBuffers forbids building a string or table while another table is
                         // open, so the entries are finished above before the reply that refers to
                         // them is created. The Direct helpers leave a null string out of the
                         // buffer, which is how an entry comes to have no name or guild.
                         return proto::Createproto_readDungeonLabRankingReplyDirect(fbb, ownRank, 0, 0, "", 0, 0, 0, &list);
                     })});
    }

    // The ids run from 1000 and the ranks from 1, so each row has its own user and place;
    // everything else is the same in each entry.
    static std::vector<Entry> manyEntries(int count) {
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i) entries.push_back({1000 + i, "player", i + 1, 10, 60000, "guild", 1});
        return entries;
    }

    // Opens the ranking popup from the lab popup's button, as the player does; with `labBoss` 0 to 4
    // that boss is chosen in the lab popup first.
    DungeonLabRankPopup* openRanks(int labBoss = -1) {
        DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
        if (lab == nullptr) return nullptr;
        // The choice has to come before the rank button is tapped, while the lab popup is the one
        // in use. With -1 no boss is tapped and the lab keeps the state its opening left.
        if (labBoss >= 0) tapNode(lab->getBossButton(labBoss));
        // Makes the counts below start at this opening. Without it, a second call in the same test
        // would find the ranking request of the first and stop waiting too early.
        server.forgetRequests();
        tapNode(lab->getRankButton());
        auto* ranks = hudSharedPopup<DungeonLabRankPopup>();
        EXPECT_NE(ranks, nullptr);
        if (ranks == nullptr) return nullptr;
        // The popup reads the season first and then asks for boss 1 of this season. Waiting for
        // that second request and its reply means callers get a ranking whose first list has
        // already been handled.
        awaitRequests(rankPath(false, 1), 1);
        awaitReply();
        return ranks;
    }

    // Keeps the order of arrival, so a test can check that the season read comes before the
    // ranking request and not merely that both were sent.
    std::vector<std::string> paths() const {
        std::vector<std::string> seen;
        for (const support::RecordedRequest& request : server.requests()) seen.push_back(request.path);
        return seen;
    }

    // The portrait checks logged since the lines were last cleared, in order.
    std::vector<std::string> portraitChecks() const {
        // Cuts off whatever the logger puts before the message, so that the expected texts can be
        // compared whole.
        std::vector<std::string> checks;
        for (const std::string& line : lines)
            if (line.find("portrait condition ") != std::string::npos) checks.push_back(line.substr(line.find("portrait condition ")));
        return checks;
    }

    // Goes by the tag, not by visibility: a row in use carries its user's id, and -1 marks a
    // pooled row that is free.
    static std::size_t shownRows(const DungeonLabRankPopup* ranks) {
        std::size_t shown = 0;
        for (const DungeonLabRankCell* cell : ranks->getRankCells())
            if (cell->getTag() != -1) ++shown;
        return shown;
    }
};

// A refused season read ends the opening: no hidden ranking stays on the HUD's list, and the
// button's next tap shows the ranking.
TEST_F(DungeonLabRankPopupTest, ARefusedSeasonReadLeavesNoHiddenRankingListedAndTheNextTapShowsIt) {
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    const support::ScriptedReply season{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                             return proto::Createproto_readUserSeasonReply(fbb, 1);
                                         })};
    // Each refused status gets a full round: refuse, check, restore the good reply, open, close. A
    // leftover from one status would therefore show up in the next round as well.
    for (const support::ScriptedReply& refused : refusedReads()) {
        SCOPED_TRACE(refused.status);
        server.route("GET", "/v0/user/season", refused);
        // Requests are not forgotten between rounds here, so the wait below is for one more than
        // the count so far.
        const std::size_t reads = requestsTo("/v0/user/season");
        tapNode(lab->getRankButton());
        awaitRequests("/v0/user/season", reads + 1);
        awaitReply();
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(listedNamed(DungeonLabRankPopup::kName), 0u);
        server.route("GET", "/v0/user/season", season);
        tapNode(lab->getRankButton());
        auto* ranks = hudSharedPopup<DungeonLabRankPopup>();
        ASSERT_NE(ranks, nullptr);
        // The popup exists as soon as the button is tapped but shows itself later, so visibility
        // has to be waited for.
        ASSERT_TRUE(support::pumpMainThreadUntil([ranks] { return ranks->isVisible(); }));
        awaitReply();
        EXPECT_EQ(listedNamed(DungeonLabRankPopup::kName), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Closed so that the next round's check for zero listed rankings starts from none.
        ranks->hidePopup();
        settle();
    }
}

TEST_F(DungeonLabRankPopupTest, TheSeasonThenEachBossAndTabAsksForItsList) {
    // Own rank 7 in last season's list of boss 4 is the number expected in the portrait check
    // below.
    answerRanks(true, 4, 7, {});
    DungeonLabRankPopup* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(ranks->isVisible());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/v0/user/season", rankPath(false, 1)}));
    EXPECT_EQ(ranks->getTitleLabel()->getString(), "Boss 30001 TOP 50");

    tapNode(ranks->getBossButton(3));
    awaitRequests(rankPath(false, 4), 1);
    EXPECT_EQ(ranks->getSelectedBoss(), 30004);
    EXPECT_EQ(ranks->getTitleLabel()->getString(), "Boss 30004 TOP 50");
    EXPECT_NE(ranks->getBossButton(3)->getChildByName("focus"), nullptr);
    EXPECT_EQ(ranks->getBossButton(0)->getChildByName("focus"), nullptr);
    EXPECT_EQ(linesWith("portrait condition 95"), 0) << "this season's list checks no portrait";

    // Drops what the opening and the boss change logged, so the three checks counted below come
    // from the tab change alone.
    lines.clear();
    tapNode(ranks->getTabButton(1));
    awaitRequests(rankPath(true, 4), 1);
    awaitReply();
    EXPECT_EQ(ranks->getCurrentTab(), 1);
    ASSERT_EQ(linesWith("portrait condition "), 3);
    // The first condition depends on the boss: 95 for boss 4 here, 92 for boss 1 in the late-reply
    // test. It carries the own rank from the reply, 7, while 96 and 113 follow with zeros in both
    // tests.
    EXPECT_EQ(portraitChecks(), (std::vector<std::string>{"portrait condition 95 re-tested with 7, 0",
                                                        "portrait condition 96 re-tested with 0, 0",
                                                        "portrait condition 113 re-tested with 0, 0"}));

    // Counted after the last reply has arrived, and compared only after settling, so that a
    // request sent with some delay would still be noticed.
    const std::size_t sent = server.requestCount();
    tapNode(ranks->getTabButton(1));
    settle();
    EXPECT_EQ(server.requestCount(), sent) << "the current tab again sends nothing";
}

// The long list goes first on purpose: it grows the pool to 50 cells, and the list of 10 must then
// reuse ten of them and free the other 40 instead of destroying them.
TEST_F(DungeonLabRankPopupTest, RowsArePooledAndAShorterListHidesTheRest) {
    answerRanks(false, 2, 0, manyEntries(50));
    answerRanks(false, 3, 0, manyEntries(10));
    DungeonLabRankPopup* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    tapNode(ranks->getBossButton(1));
    awaitRequests(rankPath(false, 2), 1);
    awaitReply();
    ASSERT_EQ(ranks->getRankCells().size(), 50u);
    // The container is sized by the rows in use at 134 each: 6700 for 50 rows, then 1340 for 10,
    // although the pool still holds 50.
    EXPECT_FLOAT_EQ(ranks->getRankScroll()->getContainerSize().height, 50 * 134.0f);
    tapNode(ranks->getBossButton(2));
    awaitRequests(rankPath(false, 3), 1);
    awaitReply();
    EXPECT_EQ(ranks->getRankCells().size(), 50u);
    EXPECT_EQ(shownRows(ranks), 10u);
    int hidden = 0;
    for (const DungeonLabRankCell* cell : ranks->getRankCells())
        if (cell->getTag() == -1 && !cell->isVisible()) ++hidden;
    EXPECT_EQ(hidden, 40);
    EXPECT_FLOAT_EQ(ranks->getRankScroll()->getContainerSize().height, 1340.0f);
    // Scrolling never shows a row not in use.
    ranks->getRankScroll()->setContentOffset(platform::Vec2(0.0f, 0.0f));
    // Called directly so that the row update surely runs for the new offset, whether or not
    // setting the offset reports a scroll by itself.
    ranks->scrollViewDidScroll(ranks->getRankScroll());
    for (const DungeonLabRankCell* cell : ranks->getRankCells())
        if (cell->getTag() == -1) { EXPECT_FALSE(cell->isVisible()); }
}

TEST_F(DungeonLabRankPopupTest, RowsShowRanksMedalsGuildsStagesAndTimes) {
    // The last two entries both lack a guild name but differ in the emblem. Emblem 0 makes 504 a
    // player without a guild, shown as "common_1508"; emblem 1 makes 505 a guild member whose name
    // is missing, shown as an empty text.
    answerRanks(false, 1, 0,
                {{501, "first", 1, 14, 83250, "Alpha", 2},
                 {502, "second", 2, 3, 1000, "Beta", 3},
                 {503, "third", 3, 20, 2000, "Gamma", 4},
                 {504, "fourth", 4, 7, 3000, nullptr, 0},
                 {505, nullptr, 5, 1, 0, nullptr, 1}});
    // The files have to exist before the popup builds its rows. The medal number is 100 plus the
    // rank, so rank 2 uses medal_102.
    for (int medal = 101; medal <= 103; ++medal) resources.writePng("res/icon/arena/medal_" + std::to_string(medal) + ".png", 40, 40);
    DungeonLabRankPopup* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    const DungeonLabRankCell* own = ranks->getMyRankCell();
    EXPECT_EQ(own->getTag(), static_cast<int>(kUser));
    // SetUp's pattern of own rank 0 applies here too: zero means unranked and reads "-", not "0".
    // The own row is still tagged with the player's id.
    EXPECT_EQ(own->getRankLabel()->getString(), "-");
    EXPECT_EQ(own->getStageLabel()->getString(), "common_13");

    const std::vector<DungeonLabRankCell*>& rows = ranks->getRankCells();
    ASSERT_EQ(rows.size(), 5u);
    // For the first three ranks the medal takes the place of the number, so the rank label must be
    // hidden; rank 4 below has the number back.
    for (int rank = 1; rank <= 3; ++rank) {
        const DungeonLabRankCell* row = rows[static_cast<std::size_t>(rank - 1)];
        ASSERT_NE(row->getMedalSprite(), nullptr) << rank;
        EXPECT_TRUE(row->getMedalSprite()->isVisible());
        EXPECT_EQ(row->getMedalSprite()->getFileName(), "res/icon/arena/medal_10" + std::to_string(rank) + ".png");
        EXPECT_FALSE(row->getRankLabel()->isVisible()) << rank;
    }
    EXPECT_EQ(rows[0]->getTag(), 501);
    EXPECT_EQ(rows[0]->getStageLabel()->getString(), "stage 14");
    EXPECT_EQ(rows[0]->getStageLabel()->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_EQ(rows[0]->getTimeLabel()->getString(), "01'23'25.00");
    EXPECT_EQ(rows[0]->getGuildLabel()->getString(), "Alpha");
    EXPECT_TRUE(rows[0]->getEmblemSprite(0)->isVisible());
    EXPECT_EQ(rows[1]->getStageLabel()->getColor(), platform::Color3B(189, 181, 242));
    EXPECT_EQ(rows[2]->getStageLabel()->getColor(), platform::Color3B(189, 133, 237));
    // No guild: the emblems hide and the text stands at the name's left edge.
    const DungeonLabRankCell* loner = rows[3];
    EXPECT_TRUE(loner->getRankLabel()->isVisible());
    EXPECT_EQ(loner->getRankLabel()->getString(), "4");
    for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(loner->getEmblemSprite(layer)->isVisible()) << layer;
    EXPECT_EQ(loner->getGuildLabel()->getString(), "common_1508");
    // Compares the drawn left edges rather than the positions, so differing anchor points cannot
    // hide a shift.
    EXPECT_FLOAT_EQ(loner->getGuildLabel()->getBoundingBox().getMinX(), loner->getNameLabel()->getBoundingBox().getMinX());
    // Missing strings read as empty texts.
    EXPECT_EQ(rows[4]->getNameLabel()->getString(), "");
    EXPECT_EQ(rows[4]->getGuildLabel()->getString(), "");
}

// The map button asks for the team of the boss chosen in the lab popup, not of the boss whose
// ranking is shown (30004 here, slot type 20).
TEST_F(DungeonLabRankPopupTest, TheMapButtonAsksForTheTeamOfTheBossChosenInTheLab) {
    answerRanks(false, 4, 0, {{601, "rival", 1, 9, 1000, "Alpha", 2}});
    const struct {
        int labBoss;
        int slotType;
    } cases[] = {{-1, 11}, {0, 11}, {2, 19}, {4, 21}};
    // With no boss chosen (-1) the request falls back to the first boss's slot type, 11, the same
    // as choosing button 0. None of the cases expects 20, so a request built from the shown boss
    // would miss the awaited path in each of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labBoss);
        const std::string teamPath = "/v4/user/hero/list/601/" + std::to_string(c.slotType);
        server.route("GET", teamPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                 return proto::Createproto_anotherUserTeam(fbb);
                                                             })});
        DungeonLabRankPopup* ranks = openRanks(c.labBoss);
        ASSERT_NE(ranks, nullptr);
        tapNode(ranks->getBossButton(3));
        awaitRequests(rankPath(false, 4), 1);
        awaitReply();
        ASSERT_EQ(ranks->getRankCells().size(), 1u);
        tapNode(ranks->getRankCells().front()->getRecordButton());
        awaitRequests(teamPath, 1);
        awaitReply();
        EXPECT_EQ(requestsTo(teamPath), 1u);
        PopupBase* deck = GameSceneUI::getInstance()->getPopup("PlayerDeckPopup");
        ASSERT_NE(deck, nullptr);
        // Both popups are closed so that the next case opens the lab and the ranking afresh with
        // its own boss.
        deck->hidePopup();
        ranks->hidePopup();
        settle();
    }
}

// Last season's list closed before its reply still reports the player's rank for the titles,
// and fills no row of the closed list.
TEST_F(DungeonLabRankPopupTest, ALastSeasonListAnsweredAfterItClosedStillChecksThePortraits) {
    DungeonLabRankPopup* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    // The HUD lets the closed popup go; the test looks at it afterwards.
    const platform::RefPtr<DungeonLabRankPopup> held(ranks);
    // The reply is held back until release() is called, which leaves room to close the popup
    // between request and answer. It carries own rank 3 and one row, so both effects of a late
    // reply can be told apart.
    server.route("GET", rankPath(true, 1), support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     std::vector<flatbuffers::Offset<proto::proto_labRankEntry>> list{
                         proto::Createproto_labRankEntryDirect(fbb, 701, "late", 1, 9, 1000, 0, "Alpha", 1, 1, 1)};
                     return proto::Createproto_readDungeonLabRankingReplyDirect(fbb, 3, 0, 0, "", 0, 0, 0, &list);
                 })));
    lines.clear();
    tapNode(ranks->getTabButton(1));
    // The request must have reached the server before the popup closes; otherwise the test would
    // not cover a reply that arrives late.
    awaitRequests(rankPath(true, 1), 1);
    ranks->hidePopup();
    settle();
    server.release();
    awaitReply();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(portraitChecks(), (std::vector<std::string>{"portrait condition 92 re-tested with 3, 0",
                                                        "portrait condition 96 re-tested with 0, 0",
                                                        "portrait condition 113 re-tested with 0, 0"}));
    // The opening's own list was empty, so no cells existed before, and the one entry in the late
    // reply would have created the first.
    EXPECT_TRUE(ranks->getRankCells().empty());
}

TEST_F(DungeonLabRankPopupTest, TheRewardTabListsEachBossesRowsTypeOneFirst) {
    // Builds a table row with only the first of six reward slots filled; the other slots are null.
    const auto row = [](int boss, int type, int idx) {
        return "{\"bossidx\": " + std::to_string(boss) + ", \"type\": " + std::to_string(type) + ", \"idx\": " +
               std::to_string(idx) + ", \"rank_type\": 1, \"name\": \"lab_rank_reward\", \"reward_type1\": 3, \"reward_idx1\": 1001,"
               " \"reward_count1\": 1, \"reward_type2\": null, \"reward_idx2\": null, \"reward_count2\": null,"
               " \"reward_type3\": null, \"reward_idx3\": null, \"reward_count3\": null, \"reward_type4\": null,"
               " \"reward_idx4\": null, \"reward_count4\": null, \"reward_type5\": null, \"reward_idx5\": null,"
               " \"reward_count5\": null, \"reward_type6\": null, \"reward_idx6\": null, \"reward_count6\": null}";
    };
    // Boss 1 gets two type-1 rows and one type-2 row, boss 2 three and one. The different totals,
    // 3 and 4, let the later steps see the list both grow and shrink.
    for (const auto& [boss, type, idx] : std::vector<std::tuple<int, int, int>>{
             {1, 1, 1}, {1, 1, 2}, {1, 2, 3}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {2, 2, 4}})
        loadRow("dungeon_lab_rank_reward", row(boss, type, idx));
    DungeonLabRankPopup* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    const std::size_t sent = server.requestCount();
    tapNode(ranks->getTabButton(2));
    EXPECT_TRUE(ranks->getRewardPanel()->isVisible());
    EXPECT_FALSE(ranks->getRankPanel()->isVisible());
    EXPECT_EQ(ranks->getRewardTitleLabel()->getString(), "rewards of Boss 30001");
    // Each reward row takes 120: three rows make 360 here, and boss 2's four make 480 below.
    EXPECT_FLOAT_EQ(ranks->getRewardScroll()->getContainerSize().height, 360.0f);
    // From the top: the type-1 rows in table order, then the type-2 row.
    std::vector<const CellArenaGrade*> rows(ranks->getRewardRows().begin(), ranks->getRewardRows().end());
    // Sorted by height on screen, highest y first, because y grows upwards and the order of the
    // row vector need not be the order shown.
    std::sort(rows.begin(), rows.end(), [](const CellArenaGrade* a, const CellArenaGrade* b) {
        return a->getPositionY() > b->getPositionY();
    });
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::pair<int, int>> order;
    for (const CellArenaGrade* r : rows) {
        ASSERT_NE(r->rankReward, nullptr);
        order.emplace_back(r->rankReward->getType(), r->rankReward->getIdx());
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}}));

    tapNode(ranks->getBossButton(1));
    EXPECT_FLOAT_EQ(ranks->getRewardScroll()->getContainerSize().height, 480.0f);
    int visible = 0;
    for (const CellArenaGrade* r : ranks->getRewardRows())
        if (r->isVisible() && r->rankReward != nullptr) ++visible;
    EXPECT_EQ(visible, 4);
    settle();
    EXPECT_EQ(server.requestCount(), sent) << "the reward tab asks the server nothing";
    // Back to boss 1: the fourth row hides.
    tapNode(ranks->getBossButton(0));
    // Only visibility is counted this time: the row added for boss 2 may stay in the pool, but it
    // must not be shown.
    visible = 0;
    for (const CellArenaGrade* r : ranks->getRewardRows())
        if (r->isVisible()) ++visible;
    EXPECT_EQ(visible, 3);
}

}  // namespace
}  // namespace dungeon_lab_test
