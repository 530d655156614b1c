/*
 * Plays the town quest messages against a scripted server: reading the taken quests, taking,
 * counting, finishing and giving up a quest, and reading or refreshing a quest giver's offers. A
 * test scripts a reply with answer, sends the message through handled, and then checks the player
 * state, the request the server recorded, and the calls and reports left by the screen hooks.
 * Player state and tables are shared, so a quest taken by one message is there for the next. The
 * tests that finish or give up a quest therefore fill the taken list first.
 */
#include "net/messages/packet_manager_town_quests.h"

#include <httplib.h>

#include <algorithm>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "net/messages/message_reply_fixture.h"
#include "quest_generated.h"
#include "reward_generated.h"
#include "town_quest_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using TownQuests = PacketManager::TownQuests;

class TownQuestMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // The tests compare reports written as title, bar and text, such as "Notice|Expired"; a
        // short notice appears as "fitted|Taken". The texts differ from each other, so a wrong key
        // shows up as a wrong report.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_1552", "Full"},
                                   {"common_1559", "Too many quests"},
                                   {"common_1564", "Not reached"},
                                   {"common_1561", "Expired"},
                                   {"common_1562", "Not yours"},
                                   {"common_1557", "Taken elsewhere"},
                                   {"common_991", "No refresh left"},
                                   {"common_1549", "Too early"},
                                   {"common_1989", "Rewards"},
                                   {"common_905", "Taken"},
                                   {"common_81", "Done: %s"}});
        // Quest 4 is the odd one out: type 6 asking for 500, which the finish tests pay in gold.
        // The others are of type 1 with a goal of 3.
        for (int number = 1; number <= 5; ++number) addTownQuest(number, number == 4 ? 6 : 1, number == 4 ? 500 : 3);
        auto* town = new InfoTown();
        town->setTownIdx(1);
        // The tests read offers and done marks through this plain pointer, while the town that
        // holds the giver is handed to the world tables below. SetUp makes a new giver for each
        // test.
        giver = new InfoNpcQuest();
        giver->setTownIdx(1);
        giver->setNpcType(static_cast<int>(E_NPCTYPE::QUEST));
        giver->setNpcNum(1);
        town->addNpc(giver);
        GameManager::getInstance().world().townMap.adopt(1, town);
        // Makes a hook that only notes its name, so the order of the screen calls can be compared.
        // The hooks capture this and must not be called once the fixture is gone.
        const auto record = [this](const char* name) {
            return [this, name] { calls.push_back(name); };
        };
        MessageScreens& screens = PacketManager::screens();
        screens.drawQuestNpcAlarm = record("npcAlarm");
        screens.drawMiniMap = record("miniMap");
        screens.drawFieldMiniMap = record("fieldMiniMap");
        screens.showNormalQuestProgress = record("questProgress");
        screens.drawTownQuestList = [this](bool) { calls.push_back("questBoard"); };
        // Auto play asks for a finish through this hook. Here it leaves a mark only, so no finish
        // request reaches the server.
        screens.sendFinishUserQuest = [this](int, int, int quest) { calls.push_back("finish " + std::to_string(quest)); };
    }
    void TearDown() override {
        // UserInfo is one shared object, so taken quests, the daily count and the auto play switch
        // would otherwise carry over into the next test.
        UserInfo::getInstance().clearQuestNormals();
        UserInfo::getInstance().questClearCount = 0;
        UserInfo::getInstance().setNormalQuestAutoEnabled(false);
        MessageReplyFixture::TearDown();
    }

    // Adds a quest of town 1 and giver 1. The index is ten times the number, so quest 2 has index
    // 20, and code that mixes up the two cannot pass by luck.
    static InfoQuestNormal& addTownQuest(int number, int type, int count) {
        auto* quest = new InfoQuestNormal();
        quest->setTownIdx(1);
        quest->setNpcNum(1);
        quest->setQuestNum(number);
        quest->setQuestIdx(number * 10);
        quest->setQuestType(type);
        quest->setQuestCount(count);
        quest->setTitle("Quest " + std::to_string(number));
        GameManager::getInstance().quests().questNormalList.adopt(quest);
        return *quest;
    }
    // The lookup result is dereferenced unchecked, so the number must be one of the quests added
    // in SetUp.
    static InfoQuestNormal& townQuest(int number) {
        return *GameManager::getInstance().quests().GetQuestNormal(1, 1, number);
    }
    // Gives the taken quests as "number:progress" in list order, so "2:7" is quest 2 at progress
    // 7.
    static std::vector<std::string> takenQuests() {
        std::vector<std::string> taken;
        for (InfoQuestNormal* quest : UserInfo::getInstance().getQuestNormalList()) {
            taken.push_back(std::to_string(quest->getQuestNum()) + ":" + std::to_string(quest->getProgress()));
            // The list hands out its quests with a reference that the caller has to give back;
            // without this the count would grow with each look.
            quest->release();
        }
        return taken;
    }

    // Each entry holds town, giver, quest number and progress in that order: {1, 1, 2, 7} is later
    // read back as "2:7".
    void answerTaken(const std::vector<proto::proto_userQuestInfo>& quests) {
        answer("GET", "/v0/user/quest/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readUserQuestReplyDirect(fbb, &quests);
        });
    }

    // An offer of quests 11 to 15 for the five slots of the giver. Only the third value varies, so
    // a test can tell one offer from the next. The done bytes include a 2 to show that any value
    // but 0 counts as done.
    static proto::proto_npcQuestInfo offer(int paid) {
        const std::array<std::int32_t, 5> numbers{11, 12, 13, 14, 15};
        const std::array<std::uint8_t, 5> done{0, 1, 0, 0, 2};
        return proto::proto_npcQuestInfo(1, 1, paid, numbers, done, 300, 600);
    }

    InfoNpcQuest* giver = nullptr;
};

TEST_F(TownQuestMessagesTest, TheTakenQuestReadReplacesTheListWithTheQuestsTheTablesKnow) {
    // The tables have no quest 9 of town 9, so the third entry is dropped and two remain.
    answerTaken({{1, 1, 1, 0}, {1, 1, 2, 7}, {9, 9, 9, 1}});
    EXPECT_EQ(handled([](auto done) { TownQuests::readUserQuest(done); }), 1);
    EXPECT_EQ(takenQuests(), (std::vector<std::string>{"1:0", "2:7"}));
    // The same reply is read a second time. Appending instead of replacing would leave four
    // entries here.
    handled([](auto done) { TownQuests::readUserQuest(done); });
    EXPECT_EQ(takenQuests(), (std::vector<std::string>{"1:0", "2:7"}));
}

TEST_F(TownQuestMessagesTest, TakingAQuestShowsOnlyItsListedCodesAndAlwaysRedrawsTheAlarms) {
    const struct {
        std::uint8_t code;
        std::vector<std::string> shown;
        std::vector<std::string> taken;
    } cases[] = {{31, {"Full|Too many quests"}, {}}, {5, {}, {}}, {0, {"fitted|Taken"}, {"3:0"}}};
    // The accepted code comes last because quest 3 then stays taken, while the refused cases
    // expect an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        calls.clear();
        reports.clear();
        answer("POST", "/v0/user/quest", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_createUserQuestReply(fbb, c.code);
        });
        // handled returns how often done was called, so 1 means that the caller heard back exactly
        // once.
        EXPECT_EQ(handled([](auto done) { TownQuests::recvUserQuest(1, 1, 3, done); }), 1);
        EXPECT_EQ(reports, c.shown);
        // The alarm redraw must be the last call even when the server refused and nothing was
        // taken.
        EXPECT_EQ(calls.back(), "npcAlarm");
        EXPECT_EQ(takenQuests(), c.taken);
    }
    // A quest the tables lack is given up without a callback.
    EXPECT_EQ(handled([](auto done) { TownQuests::recvUserQuest(1, 1, 99, done); }), 0);
}

TEST_F(TownQuestMessagesTest, GivingUpSendsTheJsonSegmentAndEndsAutoPlayOnlyForTheFirstQuest) {
    answerTaken({{1, 1, 1, 0}, {1, 1, 2, 7}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    calls.clear();
    PacketManager::screens().endedNormalQuestAuto = [this] { calls.push_back("autoEnded"); };
    // The segment is only known once encoded: every unscripted path gets the empty reply.
    server.fallback(support::ScriptedReply{200, settleReply(), "application/octet-stream"});
    EXPECT_EQ(handled([](auto done) { TownQuests::deleteUserQuest(1, 1, 2, done); }), 1);
    // The read above accounts for entries 0 and 1, so the delete is entry 2.
    const support::RecordedRequest sent = server.requests().at(2);
    EXPECT_EQ(sent.method, "DELETE");
    const std::string prefix = "/v0/user/quest/";
    ASSERT_EQ(sent.path.rfind(prefix, 0), 0u);
    // The JSON travels percent-encoded inside the path and is decoded before the comparison. Its
    // numbers are sent as strings, and questidx carries the quest number 2, not the table index
    // 20.
    EXPECT_EQ(httplib::detail::decode_url(sent.path.substr(prefix.size()), false),
              R"({"useridx":"123","townidx":"1","npcnum":"1","questidx":"2"})");
    EXPECT_EQ(takenQuests(), (std::vector<std::string>{"1:0"}));
    // Giving up also resets the table's record, so progress 7 does not come back when the quest is
    // taken again.
    EXPECT_EQ(townQuest(2).getProgress(), 0);
    // Quest 2 was second in the taken list, so auto play goes on. Quest 1, given up next, is the
    // first and ends it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "autoEnded"), 0);

    handled([](auto done) { TownQuests::deleteUserQuest(1, 1, 1, done); });
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "autoEnded"), 1);
    // Not taken any more: nothing changes, but the caller still hears back and lowers its cover.
    EXPECT_EQ(handled([](auto done) { TownQuests::deleteUserQuest(1, 1, 1, done); }), 1);
    EXPECT_EQ(takenQuests(), (std::vector<std::string>{}));
}

// The world map's quest marks change with the taken quests, and the HUD's mini map copies them:
// the scene redraws both, not the mini map alone.
TEST_F(TownQuestMessagesTest, TakingGivingUpAndFinishingAQuestRedrawTheScenesMiniMap) {
    // Returns a running total, because calls is not cleared between the steps: the expected values
    // climb from 1 to 3. It also checks on each use that the mini map was not redrawn on its own.
    const auto redraws = [this] {
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "miniMap"), 0);
        return std::count(calls.begin(), calls.end(), "fieldMiniMap");
    };
    answer("POST", "/v0/user/quest", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_createUserQuestReply(fbb, 0);
    });
    handled([](auto done) { TownQuests::recvUserQuest(1, 1, 3, done); });
    EXPECT_EQ(redraws(), 1) << "taken";

    server.fallback(support::ScriptedReply{200, settleReply(), "application/octet-stream"});
    handled([](auto done) { TownQuests::deleteUserQuest(1, 1, 3, done); });
    EXPECT_EQ(redraws(), 2) << "given up";

    answerTaken({{1, 1, 2, 3}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    answer("POST", "/v0/user/quest/finishUserQuest", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishUserQuestReplyDirect(fbb, 0, nullptr, 0, 0);
    });
    handled([](auto done) {
        // finishUserQuest reports an int, while done takes a text pointer, so the callback is
        // wrapped to let handled see that it ran.
        TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 1, 1, 2, [done](int) { done(nullptr); });
    });
    EXPECT_EQ(redraws(), 3) << "finished";
}

TEST_F(TownQuestMessagesTest, FinishingAGoldQuestPaysItsGoldAndListsTheRewardsInReverse) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(1, 800);
    // Slot 2 of the giver offers quest 4, so finishing the quest must mark that slot as done and
    // leave slot 1 alone.
    giver->setQuestNum(2, 4);
    answerTaken({{1, 1, 4, 0}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    calls.clear();
    // The reply carries the same rewards and figures whatever the code, so the refused round also
    // shows that a filled reply alone changes neither the gold nor the taken list.
    const auto answerFinish = [this](std::uint8_t code) {
        answer("POST", "/v0/user/quest/finishUserQuest", [code](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            for (int index : {3, 4, 5}) {
                const auto goods = proto::Createproto_goodsResource(fbb, 1, index, 10);
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
            }
            // A reward of kind 0 is applied too and listed without an icon.
            const auto empty = proto::Createproto_goodsResource(fbb, 0, 6, 2);
            rewards.push_back(proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_goodsResource, empty.Union()));
            return proto::Createproto_finishUserQuestReplyDirect(fbb, code, &rewards, 1, 1200);
        });
    };
    std::vector<int> results;
    answerFinish(10);
    handled([&results](auto done) {
        TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 1, 1, 4, [&results, done](int code) {
            results.push_back(code);
            done(nullptr);
        });
    });
    // Code 10 raises its alert and leaves the 800 gold and the taken quest as they were, which
    // allows the second try below.
    EXPECT_EQ(reports, (std::vector<std::string>{"Notice|Not reached"}));
    EXPECT_EQ(user.getGoods(1), 800u);
    EXPECT_EQ(takenQuests(), (std::vector<std::string>{"4:0"}));

    answerFinish(0);
    handled([&results](auto done) {
        TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 1, 1, 4, [&results, done](int code) {
            results.push_back(code);
            done(nullptr);
        });
    });
    // The callback gets the server's own code for the refused try as well as for the accepted one.
    EXPECT_EQ(results, (std::vector<int>{10, 0}));
    // GetRoot reads the buffer in place, so body has to be a named copy that lives as long as
    // sent.
    const std::string body = server.requests().at(2).body;
    const auto& sent = *flatbuffers::GetRoot<proto::proto_finishUserQuest>(body.data());
    EXPECT_EQ(static_cast<int>(sent.finish_type()), 0);
    EXPECT_EQ(sent.town(), 1u);
    EXPECT_EQ(sent.npc(), 1u);
    EXPECT_EQ(sent.quest(), 4u);
    // The price comes from the quest's own row and is taken off locally: 800 - 500 = 300.
    EXPECT_EQ(user.getGoods(1), 300u);
    EXPECT_EQ(user.questClearCount, 1);
    EXPECT_TRUE(giver->getQuestDone(2));
    EXPECT_FALSE(giver->getQuestDone(1));
    EXPECT_TRUE(takenQuests().empty());
    // The reply's figure 1200 goes through setReward as an amount to store, and the reward of kind
    // 0 goes through addReward like a normal one.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setReward 1 2 1200"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "addReward 0 6 2"), calls.end());
    // The reply lists indexes 3, 4, 5 and then 6; the toast shows 6 first and 3 last, and it comes
    // after the other screen calls.
    EXPECT_EQ(calls.back(), "rewardToast Rewards (0,6,2) (1,5,10) (1,4,10) (1,3,10)");
}

TEST_F(TownQuestMessagesTest, AFinishRefusedWithACodeShowsOnlyItsListedAlertAndKeepsTheQuest) {
    answerTaken({{1, 1, 2, 3}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    const struct {
        std::uint8_t code;
        std::vector<std::string> shown;
    } cases[] = {{1, {"Notice|Expired"}}, {2, {"Notice|Not yours"}}, {40, {"Notice|Taken elsewhere"}}, {5, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        reports.clear();
        // Clears what the read left behind, so the check for empty calls covers the refusal alone.
        calls.clear();
        answer("POST", "/v0/user/quest/finishUserQuest", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            // The refusal still carries 900. Had it been applied, a setReward entry would appear
            // in calls.
            return proto::Createproto_finishUserQuestReplyDirect(fbb, c.code, nullptr, 1, 900);
        });
        std::vector<int> results;
        handled([&results](auto) {
            TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 1, 1, 2,
                                        [&results](int code) { results.push_back(code); });
        });
        EXPECT_EQ(results, (std::vector<int>{c.code}));
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(takenQuests(), (std::vector<std::string>{"2:3"}));
        EXPECT_EQ(UserInfo::getInstance().questClearCount, 0);
        EXPECT_TRUE(calls.empty()) << "a refusal redraws and counts nothing";
    }
}

TEST_F(TownQuestMessagesTest, AGoldQuestWhoseRowAsksForANegativeAmountTakesNoGold) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(1, 800);
    // Taking off -500 would raise the gold from 800 to 1300. The quest must still finish, but with
    // the gold unchanged.
    townQuest(4).setQuestCount(-500);
    answerTaken({{1, 1, 4, 0}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    answer("POST", "/v0/user/quest/finishUserQuest", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishUserQuestReplyDirect(fbb, 0, nullptr, 1, 1200);
    });
    handled([](auto done) {
        TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 1, 1, 4, [done](int) { done(nullptr); });
    });
    EXPECT_TRUE(takenQuests().empty());
    EXPECT_EQ(user.getGoods(1), 800u);
}

TEST_F(TownQuestMessagesTest, AFinishThatCannotBeAppliedStillCallsBackWithAFailure) {
    answerTaken({{1, 1, 2, 3}});
    handled([](auto done) { TownQuests::readUserQuest(done); });
    const std::string accepted = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishUserQuestReply(fbb, 0);
    });
    const struct {
        const char* name;
        unsigned int quest;
        support::ScriptedReply reply;
    } cases[] = {
        {"a quest no longer taken, though the server took it", 5, {200, accepted}},
        {"an unreadable reply", 2, {200, "not a reply"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/v0/user/quest/finishUserQuest", c.reply);
        std::vector<int> results;
        handled([&results, quest = c.quest](auto) {
            TownQuests::finishUserQuest(proto::userQuestFinishType(0), true, 1, 1, quest,
                                        [&results](int code) { results.push_back(code); });
        });
        // These callbacks do not call the done of handled, so the test runs the main thread until
        // a result arrives. It stops here if none does.
        ASSERT_TRUE(support::pumpMainThreadUntil([&results] { return !results.empty(); }));
        // The caller gets the local failure value and not the server's 0, or it would treat the
        // quest as finished.
        EXPECT_EQ(results, (std::vector<int>{TownQuests::kNotFinished}));
        EXPECT_EQ(takenQuests(), (std::vector<std::string>{"2:3"})) << "the taken quest is left as it was";
    }
}

TEST_F(TownQuestMessagesTest, AReachedGoalIsFinishedUnderAutoPlayBelowTheDailyLimitElseAnnounced) {
    // The setting is the daily limit: with 10, a count of 9 still allows an automatic finish and a
    // count of 10 does not.
    GameManager::SetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT, 10.0f);
    // Quest 1 has a goal of 3, so this puts it exactly on its goal.
    townQuest(1).setProgress(3);
    answer("PUT", "/v0/user/quest/count", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_unreadReply(fbb);
    });
    const struct {
        bool autoPlay;
        int finishedToday;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
    } cases[] = {{true, 10, {}, {}}, {true, 9, {"finish 1"}, {}}, {false, 10, {}, {"|Done: Quest 1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishedToday);
        calls.clear();
        reports.clear();
        UserInfo::getInstance().setNormalQuestAutoEnabled(c.autoPlay);
        UserInfo::getInstance().questClearCount = c.finishedToday;
        // Sending a count never calls done, so the expected number of callbacks is 0.
        EXPECT_EQ(handled([](auto done) { TownQuests::updateUserQuest(1, 1, 1, 3, done); }), 0);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
    }
    const std::string body = server.requests().at(0).body;
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateUserQuest_count>(body.data())->count(), 3u);
    // Settings are shared by the tests, so the limit goes back to 0.
    GameManager::SetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT, 0.0f);
}

TEST_F(TownQuestMessagesTest, OffersFillTheQuestGiverAndARefreshPaysByItsKind) {
    answer("GET", "/v1/npc/questOne/123/1/1", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_npcQuestInfo> offers{offer(2)};
        return proto::Createproto_readNpcQuestReplyDirect(fbb, &offers);
    });
    EXPECT_EQ(handled([](auto done) { TownQuests::readNpcQuest(1, 1, done); }), 1);
    EXPECT_TRUE(giver->getQuestRead());
    EXPECT_EQ(giver->getQuestValue3(), 2);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(giver->getQuestNum(slot), 11 + slot);
    // The done bytes were 0, 1, 0, 0, 2, so slots 1 and 4 are done.
    EXPECT_EQ((std::vector<bool>{giver->getQuestDone(0), giver->getQuestDone(1), giver->getQuestDone(2),
                                 giver->getQuestDone(3), giver->getQuestDone(4)}),
              (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(giver->getQuestValue1(), 300);
    EXPECT_EQ(giver->getQuestValue2(), 600);

    UserInfo& user = UserInfo::getInstance();
    const struct {
        std::uint8_t code;
        std::uint8_t paid;
        unsigned int gems;
        std::int32_t draws;
        std::vector<std::string> reports;
    } cases[] = {{0, 1, 300, 0, {}},
                 {0, 2, 300, 1, {}},
                 {1, 1, 999, 0, {"Notice|No refresh left"}},
                 {2, 2, 999, 0, {"Notice|Too early"}},
                 {9, 1, 999, 0, {"|Error 9"}}};
    user.setGoods(2, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.paid));
        calls.clear();
        reports.clear();
        // The count keeps rising from case to case, so only the difference is compared.
        const std::int32_t drawsBefore = user.getADSDrawCount();
        answer("PUT", "/v1/npc/quest", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            const proto::proto_npcQuestInfo next = offer(5);
            return proto::Createproto_updateNpcQuestReply(fbb, c.code, &next, c.paid, c.gems);
        });
        EXPECT_EQ(handled([](auto done) { TownQuests::refreshNpcQuest(proto::npcQuestUpdateType(1), 1, 1, done); }), 1);
        EXPECT_EQ(user.getGoods(2), 300u);
        EXPECT_EQ(user.getADSDrawCount() - drawsBefore, c.draws);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "dailyQuest 1036 1"), c.draws);
        EXPECT_EQ(reports, c.reports);
    }
    // The first offer had 2 here and the refreshed one has 5, so the giver now holds the new
    // offer.
    EXPECT_EQ(giver->getQuestValue3(), 5);
    const std::string body = server.requests().at(2).body;
    const auto& sent = *flatbuffers::GetRoot<proto::proto_updateNpcQuest>(body.data());
    EXPECT_EQ(static_cast<int>(sent.update_type()), 1);
    EXPECT_EQ(sent.town(), 1u);
    EXPECT_EQ(sent.npc(), 1u);
}

}  // namespace
