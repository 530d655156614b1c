// The messages whose screens wait behind the loading cover: whatever becomes of the request, the
// cover is down afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/messages/message_reply_fixture.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_hero_comment.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_world.h"
#include "support/unanswered_replies.h"

namespace {

using Callback = PacketManager::ReplyCallback;

// One message under test. The method and path must be exactly what send requests, since the
// scripted reply is routed there: readUnitDetailInfo(500, 4) asks for /v4/user/hero/500/4/12.
struct CoveredMessage {
    const char* name;
    const char* method;
    const char* path;
    // Wraps functions with different parameters into one shape, so that a single loop can send
    // them all.
    std::function<void(const Callback&)> send;
};

class LoadingCoverTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, so nothing it sets up can replace the two counting hooks
        // installed below.
        MessageReplyFixture::SetUp();
        MessageScreens& screens = PacketManager::screens();
        screens.showLoading = [this] { ++raised; };
        screens.hideLoading = [this] { ++lowered; };
    }

    int raised = 0;
    int lowered = 0;
};

TEST_F(LoadingCoverTest, EveryCoveredMessageLowersItsCoverWhenRefusedOrDropped) {
    const std::vector<CoveredMessage> messages = {
        {"sendContentLockTileOpen", "POST", "/v0/user/tile/contentLockTileOpen",
         [](const Callback& done) { PacketManager::World::sendContentLockTileOpen(40, done); }},
        {"readUnitDetailInfo", "GET", "/v4/user/hero/500/4/12",
         [](const Callback& done) {
             // This message reports with a text and a unit instead of a reply; both are dropped,
             // as the loop only needs to learn that the callback ran.
             PacketManager::Hero::readUnitDetailInfo(500, 4, [done](const std::string&, InfoUnit*) { done(nullptr); });
         }},
        {"updateEquipReinforce", "POST", "/v0/user/equipment/reinforceUserEquipment",
         [](const Callback& done) { PacketManager::Growth::updateEquipReinforce(21, false, done); }},
        {"saveEquipmentDeck", "POST", "/v1/user/hero/updateUserHeroEquipmentSlot",
         [](const Callback& done) {
             PacketManager::TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(2), done);
         }},
        {"updateCommentLike", "POST", "/v0/user/hero/updateCommentLike",
         [](const Callback& done) { PacketManager::HeroComment::updateCommentLike(7, 5, done); }},
        {"sendEventCupon", "POST", "/v0/user/event/executeGameCouponReward",
         [](const Callback& done) { PacketManager::EventRewards::sendEventCupon("ABC", done); }},
        {"joinDungeonPaid", "POST", "/v1/user/dungeon/resetUserDungeon",
         [](const Callback& done) { PacketManager::Dungeons::joinDungeonPaid(5, false, done); }},
    };
    for (const CoveredMessage& message : messages) {
        for (const support::UnansweredReply& c : support::unansweredReplies(settleReply())) {
            SCOPED_TRACE(std::string(message.name) + " " + c.outcome);
            server.route(message.method, message.path, c.reply);
            // Counted per combination of message and outcome, so a cover left up by one cannot be
            // evened out by the next.
            raised = 0;
            lowered = 0;
            handled([&](const Callback& done) {
                message.send(done);
                // Checked right after sending, before any reply is handled: the cover must already
                // be up and must not come down early.
                EXPECT_EQ(raised, 1) << "raised on send";
                EXPECT_EQ(lowered, 0);
            });
            // Exactly one lowering is wanted. None would leave the screen covered, and two would
            // show that a message ends its wait twice.
            EXPECT_EQ(lowered, 1) << "raised " << raised;
        }
    }
    // Without the scene the gated replies are dropped, and their cover goes down all the same.
    sceneUp = false;
    server.route("POST", "/v0/user/equipment/reinforceUserEquipment", support::ScriptedReply{200, settleReply()});
    raised = 0;
    lowered = 0;
    // The reply itself is a good one this time, and handled returns 0 because the callback is
    // never called. The cover must therefore not depend on that callback to come down.
    EXPECT_EQ(handled([](const Callback& done) { PacketManager::Growth::updateEquipReinforce(21, false, done); }), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lowered, 1);
}

// The equipment screen learns of a failure through its own callback, which must run once with a
// null reply for each outcome.
TEST_F(LoadingCoverTest, ARefusedOrDroppedEquipmentSaveTellsTheScreenWithNoReply) {
    for (const support::UnansweredReply& c : support::unansweredReplies(settleReply())) {
        server.route("POST", "/v1/user/hero/updateUserHeroEquipmentSlot", c.reply);
        std::vector<bool> replies;
        handled([&](const Callback&) {
            // The fixture's callback is left unused and the message gets this one, which notes for
            // each call whether there was a reply.
            PacketManager::TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(2),
                                                            [&](const char* reply) { replies.push_back(reply != nullptr); });
        });
        // A single false means one call with null; a missing call, a second call or a real reply
        // would each give a different vector.
        EXPECT_EQ(replies, std::vector<bool>{false}) << c.outcome;
    }
}

}  // namespace
