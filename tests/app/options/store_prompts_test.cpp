/*
 * Checks when the community and review prompts appear after a finished quest, and what pressing
 * their buttons does. The rules are tested first as plain functions, then through the packet
 * manager's screens, with settings, achievement and HUD in place. For a like, the request goes to
 * a local server, the scripted reply comes back, and the main thread is pumped until the prompt
 * has gone. The cases share one community achievement record, whose step decides whether the
 * prompt is still offered and is moved on by the reply.
 */
#include "app/options/store_prompts.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/options/options_fixture.h"
#include "app/options/store_prompt_popup.h"
#include "daily_quest_generated.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/io/user_default.h"
#include "quest_generated.h"
#include "reward_generated.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

TEST(StorePromptRulesTest, TheCommunityPromptFollowsItsFirstQuestAndInterval) {
    struct Case {
        int first, interval;
        std::vector<int> shown, notShown;
    };
    // With first 5 and interval 10 the prompt is due at 5, 15 and 25, but not at 14. Interval 0
    // leaves just the first quest, and -1 means every quest from the first one on.
    for (const Case& c : {Case{5, 10, {5, 15, 25}, {4, 6, 14}}, Case{5, 0, {5}, {4, 6, 15}},
                          Case{5, -1, {5, 6, 7, 100}, {0, 4}}}) {
        for (int quest : c.shown) EXPECT_TRUE(StorePrompts::communityDue(quest, c.first, c.interval, true)) << quest;
        for (int quest : c.notShown)
            EXPECT_FALSE(StorePrompts::communityDue(quest, c.first, c.interval, true)) << quest;
    }
    // Quest 5 would be due by number; the last argument alone holds the prompt back.
    EXPECT_FALSE(StorePrompts::communityDue(5, 5, 10, false));
}

TEST(StorePromptRulesTest, TheReviewPromptComesEveryIntervalButNeverAtZeroOrOnceUsed) {
    struct Case {
        int interval;
        std::vector<int> shown, notShown;
    };
    // Interval 20 takes multiples of 20, yet quest 0 is left out although it divides evenly.
    // Interval 0 turns the prompt off, and -1 asks after every quest but 0.
    for (const Case& c : {Case{20, {20, 40, 60}, {0, 10, 21}}, Case{0, {}, {0, 1, 20}}, Case{-1, {1, 2, 37}, {0}}}) {
        for (int quest : c.shown) EXPECT_TRUE(StorePrompts::reviewDue(quest, c.interval, false)) << quest;
        for (int quest : c.notShown) EXPECT_FALSE(StorePrompts::reviewDue(quest, c.interval, false)) << quest;
    }
    // Quest 20 is due by its number, but the last argument says the prompt was already used.
    EXPECT_FALSE(StorePrompts::reviewDue(20, 20, true));
}

class StorePromptsTest : public options_test::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // The quest list adopts the record, so the test doesn't delete it. The member community
        // points at the same object, which lets a case change its step directly.
        auto* achievement = new InfoAchievement();
        achievement->setIdx(StorePrompts::kCommunityAchievement);
        AchievementLevel level;
        // One local value serves for both steps. Only the reward count changes in between, so the
        // first step gives 50 and the second 80.
        level.questCount = 1;
        level.setRewardType(1, 1);
        level.setRewardIdx(1, 2);
        level.setRewardCount(1, 50);
        achievement->addLevel(level);
        level.setRewardCount(1, 80);
        achievement->addLevel(level);
        GameManager::getInstance().quests().achievementList.adopt(achievement);
        community = achievement;
        // These values make the community prompt due at 5, 15, 25 and so on, and the review prompt
        // at 20, 40, 60.
        GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST, 5.0f);
        GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST_T, 10.0f);
        GameManager::SetSettingValue(E_SETTING::REVIEW_QUEST, 20.0f);
        WebClient& web = *Global::Instance()->Web();
        // Requests go to the fixture's own server. The first header value, 55, is the user index
        // that the like case reads back from the request.
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    }
    void TearDown() override {
        // Closes the networking while the server member still exists, since members are destroyed
        // only after TearDown has run.
        Global::Close();
        OptionsTest::TearDown();
    }

    std::vector<std::string> shownPrompts() {
        std::vector<std::string> names;
        // Names are collected in list order, front first. Hidden prompts and other kinds of popup
        // are left out.
        for (PopupBase* popup : hud()->popupList) {
            if (dynamic_cast<StorePromptPopup*>(popup) != nullptr && popup->isVisible())
                names.push_back(popup->getTypeName());
        }
        return names;
    }
    void closeAll() {
        // Works on a copy of the list, because hiding a popup may take it out of the list being
        // walked.
        for (PopupBase* popup : std::vector<PopupBase*>(hud()->popupList.begin(), hud()->popupList.end())) {
            if (dynamic_cast<StorePromptPopup*>(popup) != nullptr && popup->isVisible()) popup->hidePopup();
        }
    }

    support::LoopbackServer server;
    InfoAchievement* community = nullptr;
};

TEST_F(StorePromptsTest, AFinishedQuestOpensThePromptsItsSettingsAskFor) {
    struct Case {
        int finished;
        std::vector<std::string> shown;
    };
    // The list's front is the prompt shown last.
    for (const Case& c : {Case{0, {}}, Case{4, {}}, Case{5, {"FBLikepopup"}}, Case{6, {}}, Case{20, {"ReviewPopup"}},
                          Case{40, {"ReviewPopup"}}, Case{25, {"FBLikepopup"}}, Case{15, {"FBLikepopup"}}}) {
        // Quest 25 is 5 plus two intervals of 10, so it brings the community prompt. Quest 20 is a
        // multiple of 20 but lies 15 past the first, so it brings the review prompt alone.
        PacketManager::screens().showStorePrompts(c.finished);
        EXPECT_EQ(shownPrompts(), c.shown) << c.finished;
        closeAll();
    }
    // Both at once: the community prompt is added first, so the review prompt ends on top.
    GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST_T, -1.0f);
    // Quest 40 lies 35 past the first and would miss an interval of 10; with -1 it counts, and it
    // is a multiple of 20 as well.
    PacketManager::screens().showStorePrompts(40);
    EXPECT_EQ(shownPrompts(), (std::vector<std::string>{"ReviewPopup", "FBLikepopup"}));
    closeAll();

    // Shuts both prompts off by their own conditions: the review by its stored flag, the community
    // one by step 3 of an achievement with two steps. The same quest 40 then opens nothing.
    platform::UserDefault::getInstance().setBoolForKey(ReviewPopup::kUsedKey, true);
    community->setLevel(3);
    PacketManager::screens().showStorePrompts(40);
    EXPECT_TRUE(shownPrompts().empty());
}

TEST_F(StorePromptsTest, TheCommunityPromptWaitsUntilTheAchievementHasGonePastItsLastStep) {
    // Interval 0 keeps the review prompt out, so the list shows the community prompt or nothing.
    GameManager::SetSettingValue(E_SETTING::REVIEW_QUEST, 0.0f);
    struct Case {
        int steps, step;
        std::vector<std::string> shown;
    };
    // On the last step it is still offered; an achievement without steps starts on none of them.
    for (const Case& c : {Case{2, 2, {"FBLikepopup"}}, Case{2, 3, {}}, Case{0, 0, {"FBLikepopup"}}, Case{0, 1, {}}}) {
        // Clearing is not undone within the loop, so the cases without steps have to come after
        // those with two.
        if (c.steps == 0) community->clearLevels();
        community->setLevel(c.step);
        PacketManager::screens().showStorePrompts(5);
        EXPECT_EQ(shownPrompts(), c.shown) << c.steps << " steps, on " << c.step;
        closeAll();
    }
}

TEST_F(StorePromptsTest, LikeReportsTheVisitAndTakesTheAchievementTheReplyGives) {
    support::ScriptedReply reply;
    // The progress entry reads step 2, count 1, achievement 18. The leading 0 is the result that
    // lets the reply be taken.
    reply.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_achievementCountProgress> progress{{2, 1, 18}};
        const auto quests = fbb.CreateVectorOfStructs(progress);
        return proto::Createproto_updateUserAchievementCountReply(fbb, 0, quests);
    });
    server.route("POST", "/v2/user/achievement/updateUserAchievementCount", reply);
    FBLikepopup* popup = FBLikepopup::create();
    hud()->addPopup(popup, true);
    // A current step of 0 is raised to 1 and shows the first step's reward.
    EXPECT_EQ(community->getLevel(), 1);
    const auto* reward = popup->getActionButton()->getChildByName<ZubNode::ZubLabel>("REWARD");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), "LIKE +50");

    // The click handler goes by the node's name, so a bare node called LIKE stands in for the real
    // button.
    platform::Node* like = platform::Node::create();
    like->setName("LIKE");
    popup->onClick_Btn(like);
    // The click only sends the request; the prompt stays up until the reply is handled on the main
    // thread, which the pump below makes happen.
    EXPECT_TRUE(popup->isVisible());
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->getParent() == nullptr; }));
    EXPECT_EQ(community->getLevel(), 2);
    EXPECT_EQ(community->getCount(), 1);

    // An assertion and not an expectation, because taking the front of an empty request list would
    // be undefined.
    ASSERT_EQ(server.requestCount(), 1u);
    const support::RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    // The root is a view into the request's bytes, not a copy, so the local request has to outlive
    // it.
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserAchievement_count>(request.body.data());
    ASSERT_NE(body->header(), nullptr);
    EXPECT_EQ(body->header()->user_index(), 55u);
    EXPECT_EQ(body->achievement_index(), 18u);
    EXPECT_EQ(body->count(), 1u);
}

TEST_F(StorePromptsTest, ALikeReplyTakesItsProgressAndRewardOnlyWhenClaimedAndSkipsUnknownAchievements) {
    // A second achievement, apart from the prompt's own, shows that progress goes to the record
    // the reply names.
    auto* counted = new InfoAchievement();
    counted->setIdx(7);
    counted->addLevel(AchievementLevel{});
    GameManager::getInstance().quests().achievementList.adopt(counted);
    // Makes sure that 999 really is unknown, or the skipping below would prove nothing.
    ASSERT_EQ(GameManager::getInstance().quests().GetAchievement(999), nullptr);
    struct Case {
        int result;
        int sentStep;
        std::int64_t sentCount;
        int step;
        std::int64_t count;
        std::uint32_t gems;
    };
    // The reply's progress names an achievement the tables lack; it is passed over, not read. The
    // progress is signed: a step and count below zero reach the record as they are.
    for (const Case& c : {Case{1, 2, 40, 0, 0, 100}, Case{0, 2, 40, 2, 40, 130}, Case{0, -1, -5, -1, -5, 130}}) {
        // The rounds share this record and the gem count, so both go back to their starting values
        // first.
        counted->setLevel(0);
        counted->setCount(0);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), 100);
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<proto::proto_achievementCountProgress> progress{{c.sentStep, c.sentCount, 7}, {1, 5, 999}};
            const auto quests = fbb.CreateVectorOfStructs(progress);
            // FlatBuffers needs nested objects finished before the table that holds them, so the
            // gem entry comes first, then the list, then the reply.
            const auto gem = proto::Createproto_goodsResource(fbb, 1, static_cast<int>(E_GOODS::GEM), 30);
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list{
                proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, gem.Union())};
            return proto::Createproto_updateUserAchievementCountReply(fbb, static_cast<std::uint8_t>(c.result), quests,
                                                                 fbb.CreateVector(list));
        });
        server.route("POST", "/v2/user/achievement/updateUserAchievementCount", reply);
        FBLikepopup* popup = FBLikepopup::create();
        hud()->addPopup(popup, true);
        platform::Node* like = platform::Node::create();
        like->setName("LIKE");
        popup->onClick_Btn(like);
        // The prompt closes for either result, so its closing says nothing about whether the
        // reward was taken.
        ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->getParent() == nullptr; })) << c.result;
        EXPECT_EQ(counted->getLevel(), c.step) << c.result;
        EXPECT_EQ(counted->getCount(), c.count) << c.result;
        EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)), c.gems) << c.result;
    }
}

TEST_F(StorePromptsTest, ALikeRequestGivenUpOrRefusedClosesThePromptAndChangesNothing) {
    // A reply that would move the achievement to step 2 if it were accepted, so a step that stays
    // put shows that the spoiled variants had no effect.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_achievementCountProgress> progress{{2, 1, 18}};
        return proto::Createproto_updateUserAchievementCountReply(fbb, 0, fbb.CreateVectorOfStructs(progress));
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        // Adds the outcome's name to failure messages, since the rounds run the same checks.
        SCOPED_TRACE(c.outcome);
        server.route("POST", "/v2/user/achievement/updateUserAchievementCount", c.reply);
        FBLikepopup* popup = FBLikepopup::create();
        hud()->addPopup(popup, true);
        // Read after the prompt was added, because opening it raises a step of 0 to 1, which would
        // otherwise look like a change made by the reply.
        const int step = community->getLevel();
        // Held by the test too, so that it can be looked at once the prompt is gone.
        popup->retain();
        platform::Node* like = platform::Node::create();
        like->setName("LIKE");
        popup->onClick_Btn(like);
        // An expectation, so that a prompt that fails to close still reaches the release below.
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->getParent() == nullptr; }));
        EXPECT_EQ(community->getLevel(), step);
        popup->release();
    }
}

TEST_F(StorePromptsTest, ReviewIsRememberedAndThePromptStaysOpen) {
    ReviewPopup* popup = ReviewPopup::create();
    hud()->addPopup(popup, true);
    platform::Node* review = platform::Node::create();
    review->setName("REVIEW");
    popup->onClick_Btn(review);
    // The default is false, so a true here can only come from a stored value.
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey(ReviewPopup::kUsedKey, false));
    EXPECT_TRUE(popup->isVisible());
    platform::Node* close = platform::Node::create();
    // Closing needs no reply: the prompt has left its parent as soon as the click returns, without
    // pumping.
    close->setName("CLOSE");
    popup->onClick_Btn(close);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
