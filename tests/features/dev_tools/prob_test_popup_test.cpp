/*
 * Drives the probability test popup against a scripted server and checks how many clears a run
 * sends, what the log and counters hold, and when the loading cover comes down. A test first
 * queues the replies for the clear path, then fills the three boxes and taps OK through run(), and
 * pumps the main thread until the cover is gone. Replies must be queued before the tap, since the
 * popup sends the next clear by itself after a good reply. A held first reply gives the test time
 * to look at the run, or close the popup, in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "dev_tools_fixture.h"
#include "features/dev_tools/prob_test_popup.h"
#include "platform/core/ref_ptr.h"
#include "reward_generated.h"
#include "support/unanswered_replies.h"
#include "ui/text_button.h"
#include "zuvuvor_tribe_generated.h"

namespace {

using dev_tools_test::DevToolsTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kClearPath = "/v0/user/dungeon/zuvuvor/clear";

// One reward of a reply, in the order the log prints it: {3, 30201, 1} becomes "3 30201 1, ".
struct Reward {
    int type;
    int index;
    int count;
};

// The probability test on the HUD, the game server scripted, stage 2-3 in the creature dungeon's table.
class ProbTestPopupTest : public DevToolsTest {
protected:
    // The base builds the HUD first, as the popup is added to it. Requests made up to this point
    // are forgotten, so that clears() starts from zero in the test.
    void SetUp() override {
        DevToolsTest::SetUp();
        auto* stage = new InfoDungeonZuvuvor();
        stage->setIdx(2);
        stage->setStageNum(3);
        GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
        popup = ProbTestPopup::create();
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        server.forgetRequests();
    }
    // The user record and the dungeon table are shared objects that outlive a test, so the cleared
    // stage, the gems and the adopted stage are taken back before the base tears the scene down.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setZuvuvorClearStage(0);
        user.clearZuvuvorDungeonStageCleared();
        user.setGoods(static_cast<int>(E_GOODS::GEM), 0);
        GameManager::getInstance().dungeons().zuvuvorDungeonList.clear();
        DevToolsTest::TearDown();
    }

    // Builds a clear reply. Runs here go on after result 127 and stop after 2. `gems` is the new
    // total, not a gain, and a held reply stays with the server until release().
    static support::ScriptedReply reply(int result, int gems, const std::vector<Reward>& rewards, bool held = false) {
        support::ScriptedReply scripted{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> paid;
                                            for (const Reward& r : rewards) {
                                                const auto goods = proto::Createproto_goodsResource(fbb, r.type, r.index, r.count);
                                                paid.push_back(proto::Createproto_totalResourceInfo(
                                                    fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                                            }
                                            return proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, result, gems, 1, nullptr,
                                                                                                     &paid);
                                        })};
        scripted.held = held;
        return scripted;
    }
    // The texts go in as a player would type them: the dungeon becomes the request's chapter, the
    // stage its floor, and the repeat the number of clears, where "0" still sends one.
    void run(const char* dungeon, const char* stage, const char* repeat) {
        popup->dungeonBox->setText(dungeon);
        popup->stageBox->setText(stage);
        popup->repeatBox->setText(repeat);
        tap(popup->okButton);
    }
    // The cover stays up through the whole chain of clears, so its going down marks the end of the
    // run. The result is false when the wait runs out, hence the ASSERT_TRUE around the calls.
    bool settled() {
        return support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    }
    // Counts since the last forgetRequests(), so a test with several runs must forget between
    // them.
    std::size_t clears() const { return server.requestsTo(kClearPath).size(); }

    ProbTestPopup* popup = nullptr;
};

TEST_F(ProbTestPopupTest, ARepeatOfThreeSendsOneClearAfterEachReplyAndWritesALineEach) {
    server.route("POST", kClearPath,
                 std::vector<support::ScriptedReply>{reply(127, 40, {{1, 1, 500}, {2, 2, 3}}, true),
                                                     reply(127, 41, {}), reply(127, 42, {{3, 30201, 1}})});
    run("2", "3", "3");
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return clears() >= 1; }));
    // Gives a second clear the chance to go out too early; without this wait the count of one
    // would prove little.
    support::settleMainThread(server);
    EXPECT_EQ(clears(), 1u) << "the next clear waits for the reply";
    server.release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(clears(), 3u);
    EXPECT_EQ(popup->getDoneCount(), 3);
    // A reply adds its rewards and then a line break, so the empty second reply leaves a bare
    // break between the lines of the first and the third.
    EXPECT_EQ(popup->outputBox->getText(), "1 1 500, 2 2 3, \n\n3 30201 1, \n");
    EXPECT_GE(UserInfo::getInstance().getZuvuvorClearStage(), 13);
    // The replies carry 40, 41 and 42; the last one replaces the amount instead of adding to it.
    EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)), 42u);
    for (const support::RecordedRequest& sent : server.requestsTo(kClearPath)) {
        const auto* body = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvor>(sent.body.data());
        EXPECT_EQ(body->chapter(), 2u);
        EXPECT_EQ(body->floor(), 3u);
    }
}

TEST_F(ProbTestPopupTest, ARepeatOfZeroSendsOneAndAFailedReplyStopsTheRun) {
    server.route("POST", kClearPath, std::vector<support::ScriptedReply>{reply(127, 1, {{1, 1, 5}})});
    run("2", "3", "0");
    ASSERT_TRUE(settled());
    EXPECT_EQ(clears(), 1u);
    EXPECT_EQ(popup->outputBox->getText(), "1 1 5, \n");

    server.forgetRequests();
    // The third reply is there to be left over: the refusal with result 2 ends the run after two
    // clears, and just the first of them counts as done.
    server.route("POST", kClearPath,
                 std::vector<support::ScriptedReply>{reply(127, 1, {{1, 1, 6}}), reply(2, 1, {}), reply(127, 1, {})});
    run("2", "3", "3");
    ASSERT_TRUE(settled());
    EXPECT_EQ(clears(), 2u);
    EXPECT_EQ(popup->getDoneCount(), 1);
    EXPECT_EQ(popup->outputBox->getText(), "1 1 6, \n") << "a new run starts an empty log; the refusal writes none";
}

// A clear that brings no reply to handle (an unreadable body, an error the server ends it with, or
// a connection that keeps failing until the player gives up) stops the run with the lines so far,
// and the cover comes down.
TEST_F(ProbTestPopupTest, AClearWithoutAReplyStopsTheRunAndLowersTheCover) {
    // One good clear comes before each ending, so that the run has a line and a count of 1 to keep
    // when the second clear fails.
    const support::ScriptedReply first = reply(127, 1, {{1, 1, 7}});
    std::vector<support::UnansweredReply> endings =
        support::unansweredReplies(first.body);
    endings.push_back({"given up", support::neverAnswered()});
    for (const support::UnansweredReply& ending : endings) {
        SCOPED_TRACE(ending.outcome);
        server.forgetRequests();
        server.route("POST", kClearPath, std::vector<support::ScriptedReply>{first, ending.reply});
        run("2", "3", "3");
        support::settleMainThread(server);
        // This ending leaves the request pending, so the test plays the player who gives up by
        // clearing it; then the cover can come down.
        if (std::string(ending.outcome) == "given up") {
            ASSERT_TRUE(Global::Instance()->Web()->IsPendingRequest());
            Global::Instance()->Web()->ClearPendingRequest();
        }
        ASSERT_TRUE(settled());
        PopupManager::getInstance()->hideAlertPopup();
        // A failing connection may send the same clear again, so the number is at least two and
        // not fixed. What matters is that it no longer grows afterwards.
        const std::size_t sent = clears();
        EXPECT_GE(sent, 2u);
        EXPECT_EQ(popup->getDoneCount(), 1);
        EXPECT_EQ(popup->outputBox->getText(), "1 1 7, \n");
        support::settleMainThread(server);
        EXPECT_EQ(clears(), sent) << "no clear goes out after the failed one";
    }
}

TEST_F(ProbTestPopupTest, ClosedMidRunTheRestOfTheClearsStillGoOutAndTheGemsFollowTheLastReply) {
    server.route("POST", kClearPath,
                 std::vector<support::ScriptedReply>{reply(127, 40, {{1, 1, 500}}, true), reply(127, 41, {}),
                                                     reply(127, 42, {{3, 30201, 1}})});
    run("2", "3", "3");
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return clears() >= 1; }));
    // hidePopup() takes the popup off its parent; this reference keeps it alive for the replies'
    // results to be read below.
    const platform::RefPtr<ProbTestPopup> held(popup);
    popup->hidePopup();
    ASSERT_EQ(popup->getParent(), nullptr);
    // Released after the popup is closed, so all three replies are handled while it is off the
    // scene.
    server.release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(clears(), 3u);
    EXPECT_EQ(popup->getDoneCount(), 3);
    EXPECT_EQ(popup->getLog(), "1 1 500, \n\n3 30201 1, \n");
    EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)), 42u);
}

}  // namespace
