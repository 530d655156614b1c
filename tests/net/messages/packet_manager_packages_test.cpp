/*
 * Checks how a shop purchase handles refusals and a missing main scene. answerPurchase stores the
 * reply, handled runs the purchase and counts the callbacks, and the recorded calls and reports
 * show what was applied.
 */
#include "net/messages/packet_manager_packages.h"

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/message_reply_fixture.h"
#include "package_generated.h"
#include "reward_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Packages = PacketManager::Packages;

class PackageMessagesTest : public MessageReplyFixture {
protected:
    // Cost and reward are sent with whatever code is asked for, so an empty calls list after a
    // refusal proves that they were ignored and not just absent.
    void answerPurchase(std::int32_t code) {
        answer("POST", "/v0/user/item/purchaseShopItem", [code](flatbuffers::FlatBufferBuilder& fbb) {
            const auto paid = proto::Createproto_paidAmount(fbb, 1, 2, 40);
            const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 500);
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
                proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                     goods.Union())};
            return proto::Createproto_purchaseShopItemReply(fbb, code, paid, 0, fbb.CreateVector(rewards));
        });
    }
};

// No shop row 4242 is in the tables.
TEST_F(PackageMessagesTest, APurchaseRefusedWithAnUnlistedCodeOrNoneToastsItAppliesNothingAndCallsBack) {
    // Only 127 is accepted in these tests. A code of 0 is a refusal like 6 or 77 and is shown with
    // its number.
    const struct {
        std::int32_t code;
        std::string shown;
    } cases[] = {{0, "|Error 0"}, {6, "|Error 6"}, {77, "|Error 77"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reports.clear();
        calls.clear();
        answerPurchase(c.code);
        EXPECT_EQ(handled([](auto done) { Packages::purchaseShopItem(4242, 1, done); }), 1);
        EXPECT_EQ(reports, (std::vector<std::string>{c.shown}));
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(PackageMessagesTest, APurchaseAnsweredWithoutTheMainSceneAppliesNothingAndCallsNoOneBack) {
    answerPurchase(127);
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { Packages::purchaseShopItem(4242, 1, done); }), 0);
    EXPECT_TRUE(calls.empty());
    sceneUp = true;
    EXPECT_EQ(handled([](auto done) { Packages::purchaseShopItem(4242, 1, done); }), 1);
    // The same stored reply now takes effect: the paid amount goes through setReward and the goods
    // through addReward, in that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"setReward 1 2 40", "addReward 1 1 500"}));
}

}  // namespace
