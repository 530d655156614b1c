/*
 * Sends ranked, new-arena and guild finishes through the client's packet manager and checks what
 * the local server answers. Reply fields are copied out inside the callback, so the assertions
 * work on plain values and not on the reply body. A finish that must be refused shows itself by
 * silence: the callback has not run once the fixture has settled.
 */
#include <gtest/gtest.h>

#include "arena_generated.h"
#include "creature_server_fixture.h"
#include "net/messages/packet_manager_arena.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Arena = PacketManager::Arena;

// The arena finishes against the local server: each match moves the stored standing by its result
// and the grade follows the shipped "arena" table.
class ArenaFinishMessagesTest : public CreatureServerFixture {
protected:
    struct Ranked {
        bool called = false;
        int result = -1;
        int score = 0;
        unsigned badges = 0;
        int tickets = 0;
        int grade = 0;
        int wins = 0;
        int losses = 0;
    };
    // Pumps the main thread until the callback has filled `seen`, which it holds by reference. A
    // missing answer is a non-fatal failure here, so a caller that relies on the fields asserts
    // `called` first.
    Ranked finishRanked(int arenaType, int finishType) {
        Ranked seen;
        Arena::finishArena(arenaType, finishType, 777, [&seen](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_finishArenaReply>(body);
            seen.called = true;
            seen.result = reply->result();
            // A reply without a record leaves the zeros of `seen` standing; `result` is still
            // taken from it.
            if (const auto* record = reply->record()) {
                seen.score = record->score();
                seen.badges = record->badges();
                seen.tickets = record->tickets();
                seen.grade = record->grade();
                seen.wins = record->record_1();
                seen.losses = record->record_2();
            }
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&seen] { return seen.called; }));
        return seen;
    }
};

TEST_F(ArenaFinishMessagesTest, EachRankedMatchMovesTheStoredStanding) {
    const Ranked win = finishRanked(0, 0);
    ASSERT_TRUE(win.called);
    EXPECT_EQ(win.result, 0);
    EXPECT_EQ(win.score, 1020);
    EXPECT_EQ(win.badges, 3u);
    // The entry is paid at the matching, not at the finish.
    EXPECT_EQ(win.tickets, 5);
    EXPECT_EQ(win.grade, 1);
    EXPECT_EQ(win.wins, 1);
    // This builds on the win before it: the loss takes 10 off the 1020 that the win left, which
    // gives 1010.
    const Ranked loss = finishRanked(0, 1);
    EXPECT_EQ(loss.score, 1010);
    EXPECT_EQ(loss.badges, 0u);
    EXPECT_EQ(loss.tickets, 5);
    EXPECT_EQ(loss.losses, 1);
    // The grand arena keeps a standing of its own.
    EXPECT_EQ(finishRanked(1, 0).score, 1020);
}

TEST_F(ArenaFinishMessagesTest, TheNewArenaAnswersTheBadgeTotalAndRefusesAnOpponentNotOffered) {
    // -1 stands for "not answered yet", and the wait below ends as soon as `result` leaves it.
    int result = -1;
    int badges = -1;
    Arena::finishArenaNew(0, 2, [&](const char* body) {
        const auto* reply = flatbuffers::GetRoot<proto::proto_finishArenaNewReply>(body);
        result = reply->result();
        badges = reply->badges();
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return result != -1; }));
    EXPECT_EQ(result, 127);
    EXPECT_EQ(badges, 3);
    bool answered = false;
    // There is no answer to wait for, so settling gives a wrong one the time to arrive before the
    // flag is read.
    Arena::finishArenaNew(0, 9, [&](const char*) { answered = true; });
    settle();
    EXPECT_FALSE(answered);
}

TEST_F(ArenaFinishMessagesTest, AGuildFinishComesOnlyFromAMemberOfThatGuild) {
    bool answered = false;
    Arena::finishArenaGuild(55, 900, 2, 0, 0, [&](const char*) { answered = true; });
    settle();
    EXPECT_FALSE(answered);
}

}  // namespace
