/*
 * Runs account deletion and the counting of community visits through the game's own senders, and
 * checks both what the server stored and what the game applied. The addReward hook writes rewards
 * into calls, so a test can tell a step that paid from one that was merely counted. Tests add
 * their tables or accounts before the requests go out, wait for the replies on the main thread,
 * and read the server's log last.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account_generated.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/messages/packet_manager_account.h"
#include "net/messages/packet_manager_quests.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The account deletion and the community achievement's count, against the local server.
class OptionMessagesServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        PacketManager::screens().addReward = [this](const StructReward& reward, bool) {
            calls.push_back("addReward " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
    }

    // Sends one deletion and pumps the main thread until the reply arrives; a result of -1 would
    // mean it never did.
    int deletionResult() {
        int result = -1;
        bool called = false;
        PacketManager::Account::accountDelete([&](const char* reply) {
            result = flatbuffers::GetRoot<proto::proto_accountDeleteReply>(reply)->result();
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }
};

TEST_F(OptionMessagesServerTest, ADeletionAnswers127OnceAndThen5) {
    // The account belongs to server 1. The same id sent with server 2 in the header finds nothing
    // to delete, answers 5 and leaves the account in place.
    ASSERT_TRUE(openStore()->createAccount("kit-3", 1));
    start();
    PacketManager::screens().kitAccountId = [] { return std::string("kit-3"); };
    Global::Instance()->Web()->SetHeaderServer(2);
    EXPECT_EQ(deletionResult(), 5);
    EXPECT_TRUE(openStore()->find("kit-3"));
    Global::Instance()->Web()->SetHeaderServer(1);
    EXPECT_EQ(deletionResult(), 127);
    EXPECT_FALSE(openStore()->find("kit-3"));
    // A repeat finds no account and gets the same 5 as the wrong server did.
    EXPECT_EQ(deletionResult(), 5);
    EXPECT_EQ(countOf(stoppedLog(), "POST /v0/user/account/delete"), 3u);
}

TEST_F(OptionMessagesServerTest, TheCommunityVisitCountsAndPaysTheStepItReaches) {
    // The steps of 18 are reached at 1 and 5 visits. Achievement 7 is listed too, so its refusal
    // below is not that of an unknown index.
    sample.addFile("achievement.json",
                   R"([{"idx": 18, "quest_count": 1, "reward1_type": 1, "reward1_idx": 2, "reward1_count": 50},
                       {"idx": 18, "quest_count": 5, "reward1_type": 1, "reward1_idx": 2, "reward1_count": 80},
                       {"idx": 7, "quest_count": 1, "reward1_type": 1, "reward1_idx": 2, "reward1_count": 90}])");
    // The game's copy carries two empty levels, so the 50 in the reward comes from the server's
    // table. The test keeps reading through this pointer after adopt and does not delete it.
    auto* community = new InfoAchievement();
    community->setIdx(18);
    community->addLevel({});
    community->addLevel({});
    GameManager::getInstance().quests().achievementList.adopt(community);
    start();

    ASSERT_TRUE(answered([](auto done) { PacketManager::Quests::updateUserAchievementCount(18, 1, done); }));
    EXPECT_EQ(community->getLevel(), 2);
    EXPECT_EQ(community->getCount(), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"addReward 1 2 50"});

    // The next step is further away: counted, nothing paid.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Quests::updateUserAchievementCount(18, 1, done); }));
    EXPECT_EQ(community->getLevel(), 2);
    EXPECT_EQ(community->getCount(), 2);
    EXPECT_EQ(calls.size(), 1u);

    // An achievement the server does not know, one the game counts itself and a forged count of
    // visits are refused and change nothing: the next visit counts the third.
    const struct {
        unsigned int achievement;
        unsigned int count;
    } refused[] = {{99, 1}, {7, 1}, {18, 3}};
    for (const auto& forged : refused) {
        SCOPED_TRACE(forged.achievement);
        ASSERT_TRUE(answered([&forged](auto done) {
            PacketManager::Quests::updateUserAchievementCount(forged.achievement, forged.count, done);
        }));
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(community->getCount(), 2);
    }
    ASSERT_TRUE(answered([](auto done) { PacketManager::Quests::updateUserAchievementCount(18, 1, done); }));
    EXPECT_EQ(community->getCount(), 3);
    EXPECT_EQ(calls.size(), 1u);
    // Two visits, three refusals and the last visit make six: the refused ones reach the server
    // too and are turned down there.
    EXPECT_EQ(countOf(stoppedLog(), "POST /v2/user/achievement/updateUserAchievementCount"), 6u);
}

}  // namespace
