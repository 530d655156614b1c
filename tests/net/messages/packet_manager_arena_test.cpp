/*
 * Drives the arena messages through the loopback fixture and checks what reaches the player state
 * or, for board saves and match starts, what was sent. Values land in slots indexed by arena kind:
 * the classic read fills 0, the grand read 1 and the new arena 3, while last season's go to a
 * second standing. Countdown timers and the board lists are stored beside them. As this state sits
 * in the player singleton, the fixture empties the boards before and after each case and the
 * standings after it.
 */
#include "net/messages/packet_manager_arena.h"

#include <optional>
#include <utility>
#include <vector>

#include "arena_generated.h"
#include "net/messages/message_reply_fixture.h"
#include "state/contents_timer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Arena = PacketManager::Arena;
using ArenaPlace = std::pair<int, int>;

class ArenaMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // With this hook recorded, a case that expects `calls` to be empty also proves that the
        // loading popup was left alone.
        PacketManager::screens().hideLoading = [this] { calls.push_back("hideLoading"); };
        forgetBoards();
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // Later cases count on zeros here; the classic read, for one, expects the points of kinds
        // 1 and 3 to be 0.
        user.arenaStanding = {};
        user.arenaPrevStanding = {};
        forgetBoards();
        MessageReplyFixture::TearDown();
    }

    // The player state keeps its three board lists for its whole life and has no way to empty
    // them; the lists themselves are not const, so the cases empty them through the one accessor.
    static void forgetBoards() {
        for (const int kind : {0, 1, 3})
            const_cast<std::vector<StructArenaLocation>&>(UserInfo::getInstance().getArenaLocations(kind)).clear();
    }

    // Copies a list as (location, slot) pairs in its stored order, so comparing two boards checks
    // the order as well.
    static std::vector<ArenaPlace> board(int kind) {
        std::vector<ArenaPlace> places;
        for (const StructArenaLocation& entry : UserInfo::getInstance().getArenaLocations(kind))
            places.emplace_back(entry.location, entry.slot);
        return places;
    }

    // Gives -2 for a timer without a countdown, as the cases below expect of timers 6 and 22.
    static int firstTimerValue(int type) { return UserInfo::getInstance().getCoolTime(type); }

    // The path ends in kind 1, so reads of another kind are not answered by it. An entry holds
    // position, slot and an unused number: {5, 3, 0} is slot 3 at position 5.
    void answerBoard(std::int32_t result, const std::vector<proto::proto_boardInfo>& entries) {
        answer("GET", "/v0/user/arenaRanking/readArenaBoard/123/1", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readArenaBoardReplyDirect(fbb, result, &entries);
        });
    }

    // The index counts each request the server saw, and handled() adds a settling read after every
    // send, so the first save is 0 and the second is 2. The reference points into `sent` and lasts
    // until the next call.
    const proto::proto_updateArenaBoard& sentBoard(std::size_t at) {
        sent = server.requests().at(at).body;
        return *flatbuffers::GetRoot<proto::proto_updateArenaBoard>(sent.data());
    }

    std::string sent;
};

TEST_F(ArenaMessagesTest, TheClassicReadFillsKindZeroAndTheTimersFromTheRecordOffsets) {
    answer("GET", "/v1/user/arenaRanking/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // In the record's order: 1500 points, 3 free matches, grade 4, best grade 2, rank 77, then
        // 10 wins, 5 losses and 2 draws. The zeros stand in places that the checks below do not
        // look at.
        const proto::proto_arenaRankingInfo info(1500, 0, 3, 0, 4, 2, 0, 77, 10, 5, 2);
        proto::proto_readArenaRankingReplyBuilder reply(fbb);
        reply.add_info(&info);
        reply.add_timer_5(300);
        reply.add_timer_4(60);
        return reply.Finish();
    });
    EXPECT_EQ(handled([](auto done) { Arena::readArena(done); }), 1);
    const support::RecordedRequest read = server.requests().at(0);
    EXPECT_EQ(read.method, "GET");
    EXPECT_EQ(read.path, "/v1/user/arenaRanking/123");

    const UserInfo::ArenaStanding& standing = UserInfo::getInstance().arenaStanding;
    EXPECT_EQ(standing.point[0], 1500);
    EXPECT_EQ(standing.freeMatches[0], 3);
    EXPECT_EQ(standing.grade[0], 4);
    EXPECT_EQ(standing.bestGrade[0], 2);
    EXPECT_EQ(standing.rank[0], 77);
    EXPECT_EQ((std::vector<int>{standing.win[0], standing.lose[0], standing.draw[0]}), (std::vector<int>{10, 5, 2}));
    // No other kind is written.
    EXPECT_EQ(standing.point[1], 0);
    EXPECT_EQ(standing.point[3], 0);
    EXPECT_EQ(firstTimerValue(4), 60);
    EXPECT_EQ(firstTimerValue(5), 300);
    // The reply carried no timer 6, so no countdown is stored for it.
    EXPECT_EQ(firstTimerValue(6), -2);
}

TEST_F(ArenaMessagesTest, TheExtraTimersCountOnlyFromOneAndAMissingRecordIsNotWritten) {
    // The optional tells a field that was left out from one sent as 0. Both end at -2, and so does
    // -4, while 1 and 90 are stored as sent.
    const struct {
        std::optional<std::int32_t> extra;
        int stored;
    } cases[] = {{std::nullopt, -2}, {0, -2}, {-4, -2}, {1, 1}, {90, 90}};
    // Marks in places the reads must leave alone: the classic replies of this case carry no
    // record, so the 900 points have to survive, and the grand read must not touch rank 12.
    UserInfo::getInstance().arenaStanding.point[0] = 900;
    UserInfo::getInstance().arenaStanding.rank[1] = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        answer("GET", "/v1/user/arenaRanking/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_readArenaRankingReplyBuilder reply(fbb);
            if (c.extra) reply.add_timer_6(*c.extra);
            return reply.Finish();
        });
        answer("GET", "/v0/user/arenaGrand/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            // Laid out like the classic record but without a rank: 800 points, grade 3, best grade
            // 1, then 4 wins, 5 losses and 6 draws.
            const proto::proto_arenaGrandInfo info(800, 0, 2, 0, 3, 1, 0, 4, 5, 6);
            proto::proto_readArenaGrandReplyBuilder reply(fbb);
            reply.add_info(&info);
            // Sent as 40 in each round, this timer shows that an absent or refused timer 22 does
            // not disturb its neighbour.
            reply.add_timer_21(40);
            if (c.extra) reply.add_timer_22(*c.extra);
            return reply.Finish();
        });
        EXPECT_EQ(handled([](auto done) { Arena::readArena(done); }), 1);
        EXPECT_EQ(handled([](auto done) { Arena::readArenaGrand(done); }), 1);
        EXPECT_EQ(firstTimerValue(6), c.stored);
        EXPECT_EQ(firstTimerValue(22), c.stored);
        EXPECT_EQ(firstTimerValue(21), 40);
    }
    const UserInfo::ArenaStanding& standing = UserInfo::getInstance().arenaStanding;
    EXPECT_EQ(standing.point[0], 900);
    EXPECT_EQ(standing.point[1], 800);
    EXPECT_EQ(standing.grade[1], 3);
    EXPECT_EQ(standing.bestGrade[1], 1);
    EXPECT_EQ((std::vector<int>{standing.win[1], standing.lose[1], standing.draw[1]}), (std::vector<int>{4, 5, 6}));
    // The grand record has no rank.
    EXPECT_EQ(standing.rank[1], 12);
}

// Timer 4 takes the classic read's value as sent, unlike timer 6, whose value counts only from 1.
TEST_F(ArenaMessagesTest, TheClassicReadStoresTheDailyResetCountdownAsSent) {
    for (const std::int32_t sent : {0, -3, 60}) {
        // 500 is none of the values sent, so a read that skipped the write for 0 or -3 would leave
        // it standing and fail.
        UserInfo::getInstance().setTimer(4, 500, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        SCOPED_TRACE(sent);
        answer("GET", "/v1/user/arenaRanking/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_readArenaRankingReplyBuilder reply(fbb);
            reply.add_timer_4(sent);
            return reply.Finish();
        });
        EXPECT_EQ(handled([](auto done) { Arena::readArena(done); }), 1);
        EXPECT_EQ(firstTimerValue(4), sent);
    }
    // The fixture does not reset timers; without this line the 60 of the last round would stay in
    // the singleton for later tests.
    UserInfo::getInstance().setTimer(4, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
}

TEST_F(ArenaMessagesTest, ABoardReadReplacesAndAppendsOnlyTheKindsListAndSkipsPlacesOffTheBoard) {
    UserInfo& user = UserInfo::getInstance();
    // Kind 1 starts with slot 2 at place 5, which the reply is to replace. The single entries of
    // kinds 0 and 3 are there to show that a read of kind 1 leaves them as they are.
    user.setArenaLocation(1, 5, 2);
    user.setArenaLocation(0, 7, 1);
    user.setArenaLocation(3, 8, 4);
    // The result 127 lets the read count. Place 5 changes from slot 2 to 3 and place 9 is
    // appended; 60 and 0 are off the board, and 12 is dropped for its slot of -1.
    answerBoard(127, {{5, 3, 0}, {9, 1, 0}, {60, 1, 0}, {0, 2, 0}, {12, -1, 0}});
    EXPECT_EQ(handled([](auto done) { Arena::readArenaLocation(1, done); }), 1);
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/arenaRanking/readArenaBoard/123/1");
    EXPECT_EQ(board(1), (std::vector<ArenaPlace>{{5, 3}, {9, 1}}));
    EXPECT_EQ(board(0), (std::vector<ArenaPlace>{{7, 1}}));
    EXPECT_EQ(board(3), (std::vector<ArenaPlace>{{8, 4}}));

    // A refused read changes nothing and still calls back.
    answerBoard(0, {{5, 7, 0}, {30, 2, 0}});
    EXPECT_EQ(handled([](auto done) { Arena::readArenaLocation(1, done); }), 1);
    EXPECT_EQ(board(1), (std::vector<ArenaPlace>{{5, 3}, {9, 1}}));
}

TEST_F(ArenaMessagesTest, ABoardSaveSendsTheKindsListInOrderAndAnEmptyListAsAnEmptyVector) {
    UserInfo& user = UserInfo::getInstance();
    user.setArenaLocation(1, 5, 3);
    user.setArenaLocation(1, 9, 1);
    answer("POST", "/v0/user/arenaRanking/updateArenaBoard",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    EXPECT_EQ(handled([](auto done) { Arena::updateArenaLocation(1, done); }), 1);
    // Nothing was placed for kind 3, so this save covers the empty list.
    EXPECT_EQ(handled([](auto done) { Arena::updateArenaLocation(3, done); }), 1);

    const proto::proto_updateArenaBoard& shared = sentBoard(0);
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/arenaRanking/updateArenaBoard");
    ASSERT_NE(shared.header(), nullptr);
    EXPECT_EQ(shared.header()->user_index(), 123u);
    EXPECT_EQ(shared.arena_type(), 1);
    ASSERT_NE(shared.boards(), nullptr);
    std::vector<std::vector<int>> entries;
    for (const proto::proto_boardInfo* entry : *shared.boards())
        entries.push_back({entry->position(), entry->slot(), entry->unused()});
    EXPECT_EQ(entries, (std::vector<std::vector<int>>{{5, 3, 0}, {9, 1, 0}}));

    // Reading this body overwrites `sent`, so `shared` must not be used from here on.
    const proto::proto_updateArenaBoard& newArena = sentBoard(2);
    EXPECT_EQ(newArena.arena_type(), 3);
    // An empty list still has to arrive as a vector of size 0; null would mean the field was not
    // written.
    ASSERT_NE(newArena.boards(), nullptr);
    EXPECT_EQ(newArena.boards()->size(), 0u);
}

TEST_F(ArenaMessagesTest, AMatchStartCallsBackOnlyOnSuccessAndToastsOnlyAnUnsetResult) {
    // A result that was left out reads as 0 and therefore takes the same way as a sent 0. Its
    // toast is the fixture's "Error %d" filled with the code, and the leading bar is the missing
    // title.
    const struct {
        std::optional<std::int32_t> result;
        int called;
        std::vector<std::string> shown;
    } cases[] = {
        {127, 1, {}},
        {0, 0, {"|Error 0"}},
        {std::nullopt, 0, {"|Error 0"}},
        // Any other refusal ends the start silently, with no popup touched.
        {5, 0, {}},
        {-1, 0, {}},
        {126, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.value_or(-1));
        // Both lists grow over the whole life of the fixture, so without clearing them a round
        // would also see the toasts of the rounds before it.
        reports.clear();
        calls.clear();
        answer("POST", "/v0/user/arena/new/startArenaNew", [&](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_startArenaNewReplyBuilder reply(fbb);
            if (c.result) reply.add_result(*c.result);
            return reply.Finish();
        });
        EXPECT_EQ(handled([](auto done) { Arena::startArenaNew(3, done); }), c.called);
        EXPECT_EQ(reports, c.shown);
        EXPECT_TRUE(calls.empty());
    }
    // Request 0 is the start sent in the first round. The body is copied to a local because the
    // table read from it points into those bytes.
    const std::string body = server.requests().at(0).body;
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_startArenaNew>(body.data())->opponent(), 3u);
}

TEST_F(ArenaMessagesTest, TheNewArenaReadsTakeTheGradeFromOneByteOrFromThirtyTwoBits) {
    // The info reply lists grade 6, 2100 points, 4 free matches and rank 31, then 7 wins, 8 losses
    // and 9 draws.
    answer("GET", "/v0/user/arena/new/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readNewArenaReply(fbb, 6, 2100, 4, 31, 7, 8, 9);
    });
    // The ranking reply starts with the rank: rank 18, grade 300, 2400 points. 300 does not fit
    // into one byte, so a read that narrowed the grade would store 44, which is 300 - 256.
    answer("GET", "/v0/user/arena/new/ranking/list/123/0", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readNewArenaRankingReply(fbb, 18, 300, 2400);
    });
    answer("GET", "/v0/user/arena/new/ranking/list/123/1", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readNewArenaRankingReply(fbb, 40, 5, 1900);
    });
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(handled([](auto done) { Arena::readNewArenaInfo(done); }), 1);
    EXPECT_EQ(user.arenaStanding.grade[3], 6);
    EXPECT_EQ(user.arenaStanding.point[3], 2100);
    EXPECT_EQ(user.arenaStanding.freeMatches[3], 4);
    EXPECT_EQ(user.arenaStanding.rank[3], 31);
    EXPECT_EQ((std::vector<int>{user.arenaStanding.win[3], user.arenaStanding.lose[3], user.arenaStanding.draw[3]}),
              (std::vector<int>{7, 8, 9}));

    // The ranking overwrites grade, rank and points in the slot the info read has just filled. It
    // brings no free matches, so the 4 from that read must remain.
    EXPECT_EQ(handled([](auto done) { Arena::readNewArenaCurrentSeaonRanking(done); }), 1);
    EXPECT_EQ(user.arenaStanding.grade[3], 300);
    EXPECT_EQ(user.arenaStanding.rank[3], 18);
    EXPECT_EQ(user.arenaStanding.point[3], 2400);
    EXPECT_EQ(user.arenaStanding.freeMatches[3], 4);

    // The path ending in 1 asks for the previous season, whose values go to the other standing;
    // the current rank has to be 18 still.
    EXPECT_EQ(handled([](auto done) { Arena::readNewArenaPrevSeaonRanking(done); }), 1);
    EXPECT_EQ(user.arenaPrevStanding.rank[3], 40);
    EXPECT_EQ(user.arenaPrevStanding.grade[3], 5);
    EXPECT_EQ(user.arenaPrevStanding.point[3], 1900);
    EXPECT_EQ(user.arenaStanding.rank[3], 18);
}

// The info read and the season ranking carry the rank as the same signed 32-bit field.
TEST_F(ArenaMessagesTest, TheNewArenaInfoReadsItsRankAsTheRankingDoes) {
    for (const std::int32_t rank : {31, -1}) {
        SCOPED_TRACE(rank);
        answer("GET", "/v0/user/arena/new/123", [rank](flatbuffers::FlatBufferBuilder& fbb) {
            // Built by hand so that the rank is the only field and its width is spelled out as 32
            // bits. AddElement leaves out a value equal to the given default of 0, but 31 and -1
            // are both written.
            const flatbuffers::uoffset_t start = fbb.StartTable();
            fbb.AddElement<std::int32_t>(proto::proto_readNewArenaReply::VT_RANK, rank, 0);
            return flatbuffers::Offset<proto::proto_readNewArenaReply>(fbb.EndTable(start));
        });
        answer("GET", "/v0/user/arena/new/ranking/list/123/0", [rank](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readNewArenaRankingReply(fbb, rank);
        });
        UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ(handled([](auto done) { Arena::readNewArenaInfo(done); }), 1);
        EXPECT_EQ(user.arenaStanding.rank[3], rank);
        // Both reads store to this same slot. Without the reset, the value of the info read would
        // let the check pass even if the ranking read wrote nothing.
        user.arenaStanding.rank[3] = 0;
        EXPECT_EQ(handled([](auto done) { Arena::readNewArenaCurrentSeaonRanking(done); }), 1);
        EXPECT_EQ(user.arenaStanding.rank[3], rank);
    }
}

TEST_F(ArenaMessagesTest, TheSeasonSummaryStoresEveryLastSeasonValue) {
    answer("GET", "/v0/user/resource/readRankContent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // After the flag come pairs: rank and grade for kind 0 (11, 3) and kind 1 (12, 4), rank
        // and score for the three dungeon rankings (13 to 15 with 1300 to 1500), and last kind 3
        // (16, 6). No number occurs twice, so swapped fields cannot go unnoticed.
        return proto::Createproto_readRankContentReply(fbb, true, 11, 3, 12, 4, 13, 1300, 14, 1400, 15, 1500, 16, 6);
    });
    EXPECT_EQ(handled([](auto done) { Arena::readRankContent(done); }), 1);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_TRUE(user.getShowLastSeaonContent());
    EXPECT_EQ((std::vector<int>{user.arenaPrevStanding.rank[0], user.arenaPrevStanding.grade[0],
                                user.arenaPrevStanding.rank[1], user.arenaPrevStanding.grade[1],
                                user.arenaPrevStanding.rank[3], user.arenaPrevStanding.grade[3]}),
              (std::vector<int>{11, 3, 12, 4, 16, 6}));
    EXPECT_EQ((std::vector<int>{user.eggDungeonRanks.prevRank, user.eggDungeonRanks.prevScore,
                                user.carrotDungeonRanks.prevRank, user.carrotDungeonRanks.prevScore,
                                user.getZuvuvorRankingPrevRank(), user.getZuvuvorRankingPrevScore()}),
              (std::vector<int>{13, 1300, 14, 1400, 15, 1500}));
}

}  // namespace
