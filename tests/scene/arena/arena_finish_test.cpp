// The finish of each arena kind as the server receives it, its reply applied to the player's
// record, items and counters, and the result overlay that the result animation's "hit" fills.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/damage_meter_popup.h"
#include "data/guild/info_guild.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/arena/arena_overlay_fixture.h"
#include "scene/game_scene.h"
#include "support/sound_probe.h"
#include "ui/popup_manager.h"

namespace arena_scene_test {
namespace {

// Keeps the text of every log line, so that tests can check title re-tests, which show in the log
// rather than in the player's record.
class ArenaFinishTest : public ArenaOverlayTest {
protected:
    void SetUp() override {
        ArenaOverlayTest::SetUp();
        // The sink writes into a member of this fixture, so TearDown() removes it before anything
        // else.
        platform::Log::setSink([this](const platform::LogLine& line) { logged.push_back(line.text); });
        platform::Log::setConsoleLevel(platform::LogLevel::Debug);
    }
    void TearDown() override {
        platform::Log::setSink({});
        user().getGuildInfo()->setIdx(0);
        ArenaOverlayTest::TearDown();
    }

    // A null record leaves the field out of the reply altogether, which is how the test of a
    // recordless reply gets its case.
    void answerRanked(std::uint8_t result, const proto::proto_finishArenaRecord* record) {
        server.route("POST", kFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                     return proto::Createproto_finishArenaReply(
                                                                         fbb, result, record);
                                                                 })});
    }
    // The grade comes before the score here, unlike in the ranked record, where the score is
    // first. The badges are the player's new total, not an amount to add.
    void answerNew(std::int32_t result, std::int32_t grade, std::int32_t score, std::int32_t badges) {
        server.route("POST", kNewFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                        return proto::Createproto_finishArenaNewReply(
                                                                            fbb, result, grade, score, badges);
                                                                    })});
    }
    // Matches a whole line, not a part of one, and searches everything logged since SetUp().
    bool loggedLine(const std::string& text) const {
        return std::find(logged.begin(), logged.end(), text) != logged.end();
    }
    // A missing label reads as "?", so the comparison fails with a message instead of crashing the
    // test run.
    static std::string textOf(const platform::Label* label) { return label != nullptr ? label->getString() : "?"; }
    // The fight already running: the opponent's hero falls to mine.
    static void winByKill(ArenaScene& arena) {
        // Pausing first keeps the heroes from striking each other. With one hero a side, this
        // single death ends the fight.
        pauseAll(arena);
        arena.enemyTeam.front()->die(arena.myTeam.front());
    }
    static void loseByKill(ArenaScene& arena) {
        pauseAll(arena);
        arena.myTeam.front()->die(arena.enemyTeam.front());
    }
    // The reply arrives, the 2 s wait passes and the result animation reaches its "hit".
    static void untilHit() {
        // The reply is handled before the time is advanced: the zero step runs a frame without
        // moving the clock, and settling lets the queued main-thread work finish. Only then do the
        // 2.55 s start to count.
        step(0.0f);
        support::settleMainThread();
        stepFor(2.55f);
    }
    // A ranked match won by a kill, its finish answered with the record, played on to the result.
    ArenaScene* rankedWonToResult(const proto::proto_finishArenaRecord& record) {
        // The reply is scripted before the match starts, so it is ready when the kill sends the
        // finish.
        answerRanked(0, &record);
        ArenaScene* arena = startedMatch(0, {101}, {102});
        if (arena == nullptr) return nullptr;
        winByKill(*arena);
        // ASSERT cannot be used in a function that returns a value, so a missing request is noted
        // as a failure and the helper carries on; callers check the returned scene.
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(kFinishPath).empty(); }));
        untilHit();
        return arena;
    }
    // A ranked win played on to its shown result panel; null when it does not get there.
    ArenaScene* shownResult(const proto::proto_finishArenaRecord& record) {
        ArenaScene* arena = rankedWonToResult(record);
        // Returning null for a hidden panel makes the caller's ASSERT stop the test before it taps
        // a button that is not on the screen.
        return arena != nullptr && arena->resultPanel->isVisible() ? arena : nullptr;
    }
    // A button's middle on the screen, where a finger presses it.
    static platform::Vec2 centreOf(const platform::Node* button) {
        // A bounding box is given in the parent's coordinates, so the middle has to be converted
        // through the parent and not through the button itself.
        const platform::Rect box = button->getBoundingBox();
        return button->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    }
    void settleReply() {
        EXPECT_TRUE(support::pumpMainThreadUntil([this] { return !server.requests().empty(); }));
        untilHit();
    }

    std::vector<std::string> logged;
};

TEST_F(ArenaFinishTest, ARankedWinReportsTheOpponentAndAppliesTheRecord) {
    UserInfo::ArenaStanding& standing = user().arenaStanding;
    // The starting values give the expected changes: score 1500 to 1520, grade 4 to 5, item 402
    // from 10 to 13.
    standing.point[0] = 1500;
    standing.grade[0] = 4;
    standing.bestGrade[0] = 4;
    user().setItem(402, 10);
    // In order: score 1520, 3 added to item 402, 5 free matches, 2 of item 401, grade 5, rank 17,
    // then 10 wins, 3 losses and 1 draw. The free matches and the grade are both 5, so this row
    // alone would not show the two being swapped.
    const proto::proto_finishArenaRecord record(1520, 3, 5, 2, 5, 17, 10, 3, 1);
    answerRanked(0, &record);
    ArenaScene* arena = startedMatch(0, {101}, {102});
    ASSERT_NE(arena, nullptr);
    server.forgetRequests();
    winByKill(*arena);
    // Checked before the main thread is pumped for the reply: a ranked match re-tests this title
    // as the fight ends, without waiting for the server.
    EXPECT_TRUE(loggedLine("portrait condition 1014 re-tested with 1, 0"));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(kFinishPath).empty(); }));
    const auto sent = server.requestsTo(kFinishPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    const auto* body = flatbuffers::GetRoot<proto::proto_finishArena>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->finish_type()), 0);
    EXPECT_EQ(body->opponent(), 777u);
    // The reply is applied on the main thread some time after the request was seen, so the test
    // waits for the new score before it reads the other fields.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return standing.point[0] == 1520; }));
    EXPECT_EQ(standing.grade[0], 5);
    EXPECT_EQ(standing.bestGrade[0], 5);
    EXPECT_EQ(standing.rank[0], 17);
    EXPECT_EQ(standing.freeMatches[0], 5);
    EXPECT_EQ(standing.win[0], 10);
    EXPECT_EQ(standing.lose[0], 3);
    EXPECT_EQ(standing.draw[0], 1);
    EXPECT_EQ(user().getItemCount(401), 2u);
    EXPECT_EQ(user().getItemCount(402), 13u);
    // The result plays 2 s later; its "hit" shows the panel.
    stepFor(1.9f);
    EXPECT_FALSE(arena->resultLayer->isVisible());
    // 1.9 s and 0.15 s make 2.05 s, just past the wait. The layer and its "win" animation are now
    // up, but the panel stays hidden until the "hit".
    stepFor(0.15f);
    EXPECT_TRUE(arena->resultLayer->isVisible());
    ASSERT_NE(arena->resultAnimation->getCurrent(1), nullptr);
    EXPECT_EQ(arena->resultAnimation->getCurrent(1)->getAnimationName(), "win");
    EXPECT_FALSE(arena->resultPanel->isVisible());
    // Brings the total to 2.6 s, past the "hit", which fills the panel and shows it.
    stepFor(0.55f);
    EXPECT_TRUE(arena->resultPanel->isVisible());
    EXPECT_EQ(textOf(arena->resultScoreLabel), "1520");
    // The change is the new score less the score before the match: 1520 - 1500 = 20. The reward
    // below is the record's 3, not the new item total of 13.
    EXPECT_EQ(textOf(arena->resultScoreChangeLabel), "(+20)");
    EXPECT_EQ(arena->resultScoreChangeLabel->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(textOf(arena->resultRewardLabel), "+3");
    EXPECT_TRUE(arena->resultGradeUp->isVisible());
    EXPECT_FALSE(arena->resultGradeDown->isVisible());
    EXPECT_EQ(textOf(arena->resultTextLabel), "common_864");
    // The name and the score box follow the flag's bone.
    EXPECT_FLOAT_EQ(arena->resultNameLabel->getPositionY(), 130.0f);
    EXPECT_FLOAT_EQ(arena->resultScoreBox->getPositionY(), 48.0f);
    EXPECT_FLOAT_EQ(arena->resultScoreBox->getScale(), 1.0f);
}

TEST_F(ArenaFinishTest, TheResultTextFollowsTheGradeChangeAndTheBestGrade) {
    // Each row starts from score 1500 and grade 4, so only the best grade and the reply differ.
    // Reaching grade 5 with a best of 4 is a new best and gets common_864; with a best of 6 it is
    // only a rise and gets common_501.
    const struct {
        const char* name;
        int bestBefore;
        std::uint8_t gradeAfter;
        std::int32_t scoreAfter;
        bool up;
        bool down;
        const char* text;
        const char* change;
    } cases[] = {
        {"a new best grade", 4, 5, 1510, true, false, "common_864", "(+10)"},
        {"up, below the best", 6, 5, 1501, true, false, "common_501", "(+1)"},
        {"a grade lost", 4, 3, 1495, false, true, "common_503", "(-5)"},
        {"the grade kept", 4, 4, 1500, false, false, "common_502", "(0)"},
    };
    UserInfo::ArenaStanding& standing = user().arenaStanding;
    // This is a copy and not a reference. Each reply writes into the live standing, and the copy
    // restores it at the end of every round.
    const UserInfo::ArenaStanding before = standing;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standing.point[0] = 1500;
        standing.grade[0] = 4;
        standing.bestGrade[0] = c.bestBefore;
        // The second value, the reward, is 0 in every row, so the label must read "+0" rather than
        // be left blank.
        const proto::proto_finishArenaRecord record(c.scoreAfter, 0, 5, 2, c.gradeAfter, 17, 10, 3, 1);
        ArenaScene* arena = rankedWonToResult(record);
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->resultGradeUp->isVisible(), c.up);
        EXPECT_EQ(arena->resultGradeDown->isVisible(), c.down);
        EXPECT_EQ(textOf(arena->resultTextLabel), c.text);
        EXPECT_EQ(textOf(arena->resultScoreChangeLabel), c.change);
        EXPECT_EQ(textOf(arena->resultRewardLabel), "+0");
        leaveArena();
        // Otherwise the finish request of this round would end the next round's wait before its
        // own request is sent.
        server.forgetRequests();
        standing = before;
    }
}

TEST_F(ArenaFinishTest, ARefusedOrRecordlessRankedReplyShowsTheResultUnchanged) {
    for (bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord);
        user().arenaStanding.point[0] = 1500;
        const proto::proto_finishArenaRecord record(1520, 3, 5, 2, 5, 17, 10, 3, 1);
        // The first round refuses with result 3 although a full record is attached; the second
        // accepts with result 0 but carries no record. Both must leave the standing alone, so
        // neither the result nor the record is enough by itself.
        answerRanked(withRecord ? 3 : 0, withRecord ? &record : nullptr);
        ArenaScene* arena = startedMatch(0, {101}, {102});
        ASSERT_NE(arena, nullptr);
        loseByKill(*arena);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(kFinishPath).empty(); }));
        untilHit();
        EXPECT_EQ(user().arenaStanding.point[0], 1500);
        EXPECT_EQ(textOf(arena->resultScoreChangeLabel), "(0)");
        EXPECT_EQ(textOf(arena->resultRewardLabel), "+0");
        // A loss that keeps the grade has a text of its own, common_504, where a win that keeps it
        // shows common_502.
        EXPECT_EQ(textOf(arena->resultTextLabel), "common_504");
        EXPECT_EQ(arena->resultAnimation->getCurrent(1)->getAnimationName(), "lose");
        leaveArena();
        server.forgetRequests();
    }
}

TEST_F(ArenaFinishTest, ANewArenaLossSetsTheBadgeTotalAndShowsItsChange) {
    // The starting 10 shows that the reply's 7 replaces the count: adding it would give 17. The
    // reward label then shows the difference, 7 - 10 = -3.
    user().setItem(402, 10);
    answerNew(127, 6, 2100, 7);
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    // Set by hand, so that finding 4 in the request shows that the new arena sends this field as
    // the opponent.
    arena->opponentId = 4;
    server.forgetRequests();
    loseByKill(*arena);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(kNewFinishPath).empty(); }));
    const auto sent = server.requestsTo(kNewFinishPath);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishArenaNew>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->finish_type()), 1);
    EXPECT_EQ(body->opponent(), 4u);
    // Standings are kept per arena kind, so the new arena's values are found at index 3 and the
    // ranked ones at index 0.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return user().arenaStanding.point[3] == 2100; }));
    EXPECT_EQ(user().getItemCount(402), 7u);
    EXPECT_EQ(user().arenaStanding.grade[3], 6);
    // The 0 stands for a match that was not won. The last number is 1 here, where a ranked finish
    // logs 0.
    EXPECT_TRUE(loggedLine("portrait condition 1014 re-tested with 0, 1"));
    // 127 is the accepted result of this kind, so no code is toasted; a result of 0 does bring up
    // a toast, as a later test shows.
    EXPECT_FALSE(PopupManager::getInstance()->isToastPopup());
    untilHit();
    EXPECT_EQ(textOf(arena->resultRewardLabel), "-3");
}

TEST_F(ArenaFinishTest, ANewArenaRefusalLeavesOnlyTheWayOut) {
    const struct {
        std::int32_t result;
        const char* message;
    } cases[] = {{52, "str_arena_post_01"}, {106, "str_arena_post_02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The zeros stand for a reply that has nothing to apply.
        answerNew(c.result, 0, 0, 0);
        ArenaScene* arena = startedMatch(3, {101}, {102});
        ASSERT_NE(arena, nullptr);
        winByKill(*arena);
        PopupManager& popups = *PopupManager::getInstance();
        // Without automatic closing the alert does not count as one the back key may close.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return popups.getAlertContentLable()->getString() == c.message; }));
        EXPECT_FALSE(popups.getAlertAutoClose());
        EXPECT_EQ(popups.getAlertTitleLable()->getString(), "common_1017");
        // Longer than the usual wait up to the result panel, so a result that was merely delayed
        // would show up here.
        stepFor(2.6f);
        EXPECT_FALSE(arena->resultLayer->isVisible());
        // The zero point relative to the anchor, converted to world space, is where the button's
        // anchor sits on the screen.
        tap(popups.getAlertButtonYes()->convertToWorldSpaceAR(platform::Vec2::ZERO));
        // The frame carries out the scene change, and clearing the pool drops the references still
        // held for it. Without both, the old scene could still be the current instance when it is
        // checked.
        step(0.0f);
        platform::AutoreleasePool::getInstance().clear();
        EXPECT_EQ(ArenaScene::getInstance(), nullptr);
        // Leaving through the button turns automatic closing on again, so the next round starts
        // with the flag as it was.
        EXPECT_TRUE(popups.getAlertAutoClose());
        EXPECT_FALSE(popups.isAlertPopup());
    }
}

TEST_F(ArenaFinishTest, AnUnsetNewArenaResultToastsItsCodeAndShowsTheResult) {
    answerNew(0, 0, 0, 0);
    // Differs from the 0 in the reply, so applying the reply by mistake would change the score
    // shown. Unlike in ranked matches, result 0 is not a success here.
    user().arenaStanding.point[3] = 1800;
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    winByKill(*arena);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isToastPopup(); }));
    EXPECT_EQ(user().arenaStanding.point[3], 1800);
    untilHit();
    EXPECT_EQ(textOf(arena->resultScoreChangeLabel), "(0)");
    EXPECT_EQ(textOf(arena->resultScoreLabel), "1800");
}

TEST_F(ArenaFinishTest, ATrainingMatchSendsNothingAndShowsADraw) {
    ArenaScene* arena = trainingMatch();
    ASSERT_NE(arena, nullptr);
    server.forgetRequests();
    winByKill(*arena);
    untilHit();
    EXPECT_TRUE(server.requestsTo(kFinishPath).empty());
    // The kill was a win, but a training match shows the draw animation and its text whatever
    // happened in the fight.
    EXPECT_EQ(arena->resultAnimation->getCurrent(1)->getAnimationName(), "draw");
    EXPECT_EQ(textOf(arena->resultTextLabel), "common_500");
    EXPECT_EQ(textOf(arena->resultScoreChangeLabel), "(0)");
}

TEST_F(ArenaFinishTest, TheStatisticsButtonOpensOneDamageMeterOverTheScene) {
    ArenaScene* arena = shownResult(proto::proto_finishArenaRecord(1520, 3, 5, 2, 5, 17, 10, 3, 1));
    ASSERT_NE(arena, nullptr);
    tap(centreOf(arena->resultStatsButton));
    ASSERT_NE(arena->damageMeterPopup, nullptr);
    EXPECT_EQ(arena->damageMeterPopup->getParent(), arena);
    DamageMeterPopup* first = arena->damageMeterPopup;
    // The second tap falls on the same spot while the meter is open. The unchanged pointer shows
    // that it neither opened another meter nor replaced the first.
    tap(centreOf(arena->resultStatsButton));
    EXPECT_EQ(arena->damageMeterPopup, first);
}

TEST_F(ArenaFinishTest, AnOutOfRangeBadgeCountShowsTheLargestRewardNotANegativeOne) {
    // 0xFFFFFFFF is 4294967295, which would become -1 if it were simply cast to a signed 32-bit
    // number. The label has to stop at 2147483647, the largest value such a number holds.
    ArenaScene* arena = shownResult(proto::proto_finishArenaRecord(1520, 0xFFFFFFFFu, 5, 2, 5, 17, 10, 3, 1));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(textOf(arena->resultRewardLabel), "+2147483647");
}

TEST_F(ArenaFinishTest, TheLeaveButtonSoundsAndLeavesTheArena) {
    ArenaScene* arena = shownResult(proto::proto_finishArenaRecord(1520, 3, 5, 2, 5, 17, 10, 3, 1));
    ASSERT_NE(arena, nullptr);
    // The hub the leave reopens is answered empty.
    server.fallback(support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                               return proto::Createproto_unreadReply(fbb);
                                           })});
    // Taken before the tap, because leaving must remove exactly one scene from the director's
    // stack.
    const std::size_t scenes = platform::Director::getInstance()->getSceneCount();
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { tap(centreOf(arena->resultLeaveButton)); }));
    EXPECT_EQ(platform::Director::getInstance()->getSceneCount(), scenes - 1);
}

}  // namespace
}  // namespace arena_scene_test
