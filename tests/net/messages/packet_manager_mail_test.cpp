/*
 * Runs the mail and gift requests against scripted replies and checks what they leave in UserInfo,
 * in the recorded screen calls and in the reported texts. A test first stores a reply through
 * answer or one of the helpers built on it, then starts the request inside handled, whose result
 * is the number of times the done callback ran. Posts and gifts sit in two separate lists of the
 * UserInfo singleton, which outlives a single test, so TearDown empties both. Tests that check a
 * post's received mark read the posts first, because the mark is set on the entry that readNewGift
 * put in the list.
 */
#include "net/messages/packet_manager_mail.h"

#include <string>
#include <vector>

#include "data/e_auto_conversion_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/mail/info_gift.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "mail_generated.h"
#include "net/messages/message_reply_fixture.h"
#include "reward_generated.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Mail = PacketManager::Mail;

struct PostReward {
    int type;
    int index;
    int count;
};

class MailMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // These are the texts the replies look up. A refusal with code 9 becomes "Error 9" through
        // common_1004, while code 2 pairs the title of common_1017 with the body of common_1384.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_1384", "Inventory full"},
                                   {"common_858", "Received"}});
    }
    void TearDown() override {
        UserInfo::getInstance().clearNewGiftList();
        UserInfo::getInstance().clearGiftList();
        UserInfo::getInstance().setExistGift(0);
        MessageReplyFixture::TearDown();
    }

    struct Post {
        int index;
        std::vector<PostReward> rewards;
        bool received;
    };

    // The nested vectors and strings go into the builder before the table that refers to them,
    // since FlatBuffers does not allow a child to be started while its parent table is open.
    void answerPosts(const std::vector<Post>& posts) {
        answer("GET", "/v0/user/post/readUserPostInfoList/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_userPostInfo>> tables;
            for (const Post& post : posts) {
                std::vector<proto::proto_postReward> rewards;
                for (const PostReward& r : post.rewards) rewards.emplace_back(r.type, r.index, r.count);
                tables.push_back(proto::Createproto_userPostInfoDirect(fbb, post.index, &rewards, "mail_1", "a", "b",
                                                                       post.received));
            }
            return proto::Createproto_readUserPostInfoListReplyDirect(fbb, &tables);
        });
    }

    // Code 0 accepts the receipt and other codes refuse it. The rewards are sent along in both
    // cases, so a refusal test can prove that they are ignored.
    void answerReceive(unsigned int idx, std::uint8_t code, const std::vector<PostReward>& rewards) {
        answer("GET", "/v1/user/post/receiveUserPostInfo/123/" + std::to_string(idx),
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> paid;
                   for (const PostReward& r : rewards) {
                       // A reward is a union: the finished goods table plus a tag that names its
                       // type. Both have to agree, or the reader would take the table for another
                       // kind of reward.
                       const auto goods = proto::Createproto_goodsResource(fbb, r.type, r.index, r.count);
                       paid.push_back(proto::Createproto_totalResourceInfo(
                           fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                   }
                   // The closing true is the value that later arrives as isNew in the addReward
                   // hook.
                   return proto::Createproto_receiveUserPostInfoReplyDirect(fbb, code, static_cast<int>(idx), &paid, true);
               });
    }

    void answerGifts(const std::vector<int>& indexes) {
        answer("POST", "/v0/user/gift/getLastUserGift", [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_userGiftInfo>> gifts;
            // Only the index differs between these gifts. Kind 1, item 2 and count 10 are filler,
            // because the tests that use this helper look at the order of the indexes alone.
            for (int index : indexes) gifts.push_back(proto::Createproto_userGiftInfoDirect(fbb, index, 1, 2, 10, "m", ""));
            return proto::Createproto_userGiftListReplyDirect(fbb, &gifts);
        });
    }

    static std::vector<int> giftIndexes() {
        std::vector<int> indexes;
        for (const InfoGift* gift : UserInfo::getInstance().getGifts()) indexes.push_back(gift->getGiftIdx());
        return indexes;
    }

    // The gift is reference counted. The list keeps its own reference, so the one from new is
    // given back here. With false the gift goes behind those already held: 5 and then -6 stay in
    // that order.
    static void holdGift(int index) {
        auto* gift = new InfoGift();
        gift->setGiftData(index, "", "", "", false);
        UserInfo::getInstance().addGiftList(gift, false);
        gift->release();
    }
};

TEST_F(MailMessagesTest, PostsFillTenSlotsCountPlaceTakingRewardsAndSetTheGiftFlag) {
    std::vector<PostReward> twelve;
    // Rewards 1 to 9 are of kind 1, and the last three are of kinds 5, 11 and 15. Index and count
    // follow i, so the twelfth is kind 15, index 12, count 120.
    for (int i = 1; i <= 12; ++i) twelve.push_back({i == 10 ? 5 : i == 11 ? 11 : i == 12 ? 15 : 1, i, i * 10});
    answerPosts({{7, twelve, false}, {8, {{-5, 1, 1}}, true}});
    EXPECT_EQ(handled([](auto done) { Mail::readNewGift(done); }), 1);

    EXPECT_EQ(server.requests().at(0).method, "GET");
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/post/readUserPostInfoList/123");
    const UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.getNewGifts().size(), 2u);
    const InfoGift& post = *user.getNewGiftList(7);
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(post.getRewardIdx(slot), slot + 1) << slot;
    // A post has ten slots. Rewards past the tenth do not get dropped but overwrite the last slot,
    // so slot 9 ends with the twelfth reward and not the tenth.
    EXPECT_EQ(post.getRewardIdx(9), 12);
    EXPECT_EQ(post.getRewardType(9), 15);
    EXPECT_EQ(post.getRewardCount(9), 120);
    // Kinds 5, 11 and 15 add one each, and the nine rewards of kind 1 add nothing. The tenth and
    // eleventh rewards still count although their slot was overwritten, so the total cannot be
    // worked out again from the slots.
    EXPECT_EQ(post.getRewardTotalCnt(), 3);
    EXPECT_EQ(post.getInfoArg2(), "b");
    // A negative kind never counts.
    EXPECT_EQ(user.getNewGiftList(8)->getRewardTotalCnt(), 0);
    // Post 7 is still unreceived, and that one is enough to raise the flag even though post 8 has
    // been received.
    EXPECT_EQ(user.getExistGift(), 1);

    // Replaced whole; with every post received the flag stays down.
    answerPosts({{9, {}, true}});
    handled([](auto done) { Mail::readNewGift(done); });
    ASSERT_EQ(user.getNewGifts().size(), 1u);
    EXPECT_EQ(user.getNewGifts().at(0)->getRewardType(0), 0);
    EXPECT_EQ(user.getExistGift(), 0);
}

TEST_F(MailMessagesTest, ReceivingAPostAppliesItsRewardsAndMarksItByMode) {
    answerPosts({{77, {{1, 2, 5}}, false}});
    handled([](auto done) { Mail::readNewGift(done); });
    answerReceive(77, 0, {{1, 2, 5}, {1, 1, 9}});
    std::vector<bool> newFlags;
    // A copy of the fixture's hook is kept so that the replacement can pass the reward on to it.
    // Without that the addReward entries would be missing from calls, and looking the hook up at
    // call time would make the lambda call itself.
    const auto recordReward = PacketManager::screens().addReward;
    PacketManager::screens().addReward = [&newFlags, recordReward](const StructReward& reward, bool isNew) {
        newFlags.push_back(isNew);
        recordReward(reward, isNew);
    };

    EXPECT_EQ(handled([](auto done) { Mail::recvNewGift(77, false, done); }), 1);
    // The reply's flag goes with every reward.
    EXPECT_EQ(newFlags, (std::vector<bool>{true, true}));
    // The read of the posts is request 0 and the receipt is request 2, as the log holds one more
    // entry between them.
    EXPECT_EQ(server.requests().at(2).path, "/v1/user/post/receiveUserPostInfo/123/77");
    EXPECT_EQ(calls, (std::vector<std::string>{"dailyQuest 13 1", "addReward 1 2 5", "addReward 1 1 9"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"fitted|Received"}));
    EXPECT_TRUE(UserInfo::getInstance().getNewGiftList(77)->getIsReceived());

    calls.clear();
    reports.clear();
    // The stored reply serves a second receipt, and the mark set by the first one does not stop
    // the rewards from being applied again. With true a popup follows each reward and the toast is
    // left out.
    EXPECT_EQ(handled([](auto done) { Mail::recvNewGift(77, true, done); }), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"dailyQuest 13 1", "addReward 1 2 5", "popupReward 1 2 5",
                                               "addReward 1 1 9", "popupReward 1 1 9"}));
    EXPECT_TRUE(reports.empty());
}

// A piece marked for conversion makes the conversion ask the server to break it up, behind the
// loading popup; the receipt of a post the list no longer holds still pays and toasts.
TEST_F(MailMessagesTest, OnlyASingleReceiptRunsTheAutomaticConversion) {
    constexpr std::uint32_t kMarkedPiece = 31;
    GameManager::SetAutoConversion(true);
    GameManager::SetAutoConversionType(E_AUTO_CONVERSION_TYPE::PIECE_GEAR, true);
    auto* sword = new InfoEquip();
    sword->setIndex(1001);
    sword->setMainType(1);
    // The equipment record has to be in the tables under index 1001 before a piece that names that
    // index is added. The ASSERT_NE below stops the test if the piece was not taken, since the
    // pointer is used right after it.
    GameManager::getInstance().equipment().equipList.adopt(sword);
    UserInfo::OwnedPiece owned;
    owned.equipIdx = 1001;
    owned.uniqueId = kMarkedPiece;
    owned.grade = 5;
    UserInfo::getInstance().addEquip(owned);
    ASSERT_NE(UserInfo::getInstance().getEquip(kMarkedPiece), nullptr);
    UserInfo::getInstance().getEquip(kMarkedPiece)->setCheckConversion(true);
    PacketManager::screens().showLoading = [this] { calls.push_back("showLoading"); };
    PacketManager::screens().hideLoading = [this] { calls.push_back("hideLoading"); };
    // Turned down, so the conversion ends at once.
    answer("POST", "/v0/user/equipment/disassembleUserEquipment", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_disassembleUserEquipmentReply(fbb, 3);
    });

    // Both modes run with the same marked piece. Receiving with true ends in a popup and no
    // loading entries, while receiving with false ends in the toast and the conversion.
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all);
        calls.clear();
        reports.clear();
        answerReceive(78, 0, {{1, 2, 5}});
        EXPECT_EQ(handled([all](auto done) { Mail::recvNewGift(78, all, done); }), 1);
        std::vector<std::string> expected{"dailyQuest 13 1", "addReward 1 2 5"};
        if (all) {
            expected.push_back("popupReward 1 2 5");
        } else {
            expected.push_back("showLoading");
            // The receipt's callback does not wait for the conversion, so the reply to the
            // break-up request may still be on its way when handled returns. Pumping until
            // hideLoading is recorded lets it arrive inside this test.
            EXPECT_TRUE(support::pumpMainThreadUntil([this] { return calls.back() == "hideLoading"; }));
            expected.push_back("hideLoading");
        }
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(reports, all ? std::vector<std::string>{} : std::vector<std::string>{"fitted|Received"});
    }
    EXPECT_EQ(UserInfo::getInstance().getNewGiftList(78), nullptr);
    // The piece and the two conversion settings are process-wide and TearDown above does not touch
    // them, so they are put back here to keep later receipts from starting a conversion.
    UserInfo::getInstance().subEquip(kMarkedPiece);
    GameManager::SetAutoConversion(false);
    GameManager::SetAutoConversionType(E_AUTO_CONVERSION_TYPE::PIECE_GEAR, false);
}

TEST_F(MailMessagesTest, ReceiveFailuresLeaveThePostAndStillCallBack) {
    const struct {
        std::uint8_t code;
        std::string shown;
    } cases[] = {{2, "Notice|Inventory full"}, {9, "|Error 9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // The posts are read again for each code, so the check for an unreceived post starts from
        // a fresh entry.
        answerPosts({{77, {{1, 2, 5}}, false}});
        handled([](auto done) { Mail::readNewGift(done); });
        calls.clear();
        reports.clear();
        answerReceive(77, c.code, {{1, 2, 5}});
        EXPECT_EQ(handled([](auto done) { Mail::recvNewGift(77, false, done); }), 1);
        EXPECT_EQ(reports, std::vector<std::string>{c.shown});
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(UserInfo::getInstance().getNewGiftList(77)->getIsReceived());
    }

    // Without the main scene nothing is applied and nobody is called back.
    sceneUp = false;
    // Code 0 would be accepted, so the missing scene is the only thing that can hold the rewards
    // back.
    answerReceive(77, 0, {{1, 2, 5}});
    EXPECT_EQ(handled([](auto done) { Mail::recvNewGift(77, false, done); }), 0);
    EXPECT_FALSE(UserInfo::getInstance().getNewGiftList(77)->getIsReceived());
}

TEST_F(MailMessagesTest, TheLastGiftReadAsksAboveTheHighestIndexAndPutsNewGiftsInFront) {
    answerGifts({});
    handled([](auto done) { Mail::readGiftLast(done); });
    const std::string empty = server.requests().at(0).body;
    // With no gift held the index is absent from the request. GetRoot only points into the bytes,
    // which is why the body is kept in a local string while it is read.
    EXPECT_FALSE(flatbuffers::GetRoot<flatbuffers::Table>(empty.data())->CheckField(proto::proto_getLastUserGift::VT_LAST_INDEX));

    holdGift(5);
    holdGift(-6);
    answerGifts({8, 9, 5});
    handled([](auto done) { Mail::readGiftLast(done); });
    const std::string body = server.requests().at(2).body;
    EXPECT_EQ(server.requests().at(2).path, "/v0/user/gift/getLastUserGift");
    // The indexes are compared as unsigned numbers: -6 becomes 4294967296 - 6 = 4294967290, which
    // is above 5.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_getLastUserGift>(body.data())->last_index(), 4294967290u);
    // Gifts 8 and 9 are put in front one after the other, so the later one comes first. The second
    // 5 is already held and is skipped, and the old entries keep their order.
    EXPECT_EQ(giftIndexes(), (std::vector<int>{9, 8, 5, -6}));
}

TEST_F(MailMessagesTest, TheGiftReadReplacesTheListWithOneRewardPerGiftAndLeavesTheGiftFlag) {
    holdGift(3);
    // The flag is raised by hand and has to be still up at the end. Unlike the read of the posts,
    // this read does not work it out again.
    UserInfo::getInstance().setExistGift(1);
    answer("POST", "/v0/user/gift/getUserGiftExceptCompleted", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_userGiftInfo>> gifts{
            proto::Createproto_userGiftInfoDirect(fbb, 8, 5, 301, 2, "mail_8", "x"),
            proto::Createproto_userGiftInfoDirect(fbb, 9, 1, 2, 40, "mail_9", "y")};
        return proto::Createproto_userGiftListReplyDirect(fbb, &gifts);
    });
    EXPECT_EQ(handled([](auto done) { Mail::readGift(done); }), 1);
    EXPECT_EQ(giftIndexes(), (std::vector<int>{8, 9}));
    const InfoGift& equipment = *UserInfo::getInstance().getGifts().at(0);
    // The single reward goes to slot 0, and the kind 0 in slot 1 shows that nothing was written
    // after it.
    EXPECT_EQ((std::vector<int>{equipment.getRewardType(0), equipment.getRewardIdx(0), equipment.getRewardCount(0),
                                equipment.getRewardType(1)}),
              (std::vector<int>{5, 301, 2, 0}));
    EXPECT_EQ(equipment.getMessage(), "mail_8");
    EXPECT_EQ(equipment.getInfoArg1(), "x");
    EXPECT_EQ(equipment.getInfoArg2(), "");
    EXPECT_FALSE(equipment.getIsReceived());
    // Equipment takes a place in the inventory; gems do not.
    EXPECT_EQ(equipment.getRewardTotalCnt(), 1);
    EXPECT_EQ(UserInfo::getInstance().getGifts().at(1)->getRewardTotalCnt(), 0);
    EXPECT_EQ(UserInfo::getInstance().getExistGift(), 1);
}

}  // namespace
