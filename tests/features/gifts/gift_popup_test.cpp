// The mailbox opened from the top bar: the two tabs' rows, receiving one post and receiving all
// within the bag's room, against the loopback server.
#include <gtest/gtest.h>

#include "features/gifts/gifts_fixture.h"
#include "package_generated.h"
#include "platform/ui/scroll_view.h"
#include "shop_generated.h"
#include "support/popup_texts.h"
#include "support/timing_offer_watch.h"
#include "ui/cell_item.h"

namespace gifts_test {
namespace {

class GiftPopupTest : public GiftsTest {};

const std::vector<PostReward> kGold{{1, 1, 100}};
const std::vector<PostReward> kSevenRewards{{1, 1, 10}, {1, 2, 20}, {3, 501, 1}, {3, 501, 2}, {1, 1, 5}, {1, 2, 5}, {1, 1, 1}};
const std::vector<PostReward> kEquipment{{5, 4, 1}};

TEST_F(GiftPopupTest, OpeningReadsThePostsAndStacksTheRowsUnderTheAdvertRow) {
    // The player's list is [A, B]: the last post comes first.
    answerPosts({{11, kGold}, {12, kSevenRewards}});
    GiftPopup* popup = openMailbox();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    const auto reads = server.requestsTo(kListPath);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "GET");
    EXPECT_NE(reads[0].query.find("useridx=77"), std::string::npos) << reads[0].query;

    platform::ScrollView* view = popup->getScrollView(GiftPopup::kUnreceivedTab);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getContainerSize().width, 688.0f);
    EXPECT_EQ(view->getContainerSize().height, 946.0f);
    ASSERT_NE(popup->getAdsItem(), nullptr);
    EXPECT_EQ(popup->getAdsItem()->getPositionY(), 696.0f);
    GiftItem* a = rowOf(popup, GiftPopup::kUnreceivedTab, 11);
    GiftItem* b = rowOf(popup, GiftPopup::kUnreceivedTab, 12);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->getPositionY(), 298.0f);
    EXPECT_EQ(b->getContentSize().height, 398.0f);
    EXPECT_EQ(b->getCell(5)->getPositionY(), 82.0f);
    EXPECT_EQ(b->getCell(0)->getPositionY(), 182.0f);
    EXPECT_FALSE(b->getCell(7)->isVisible());
    EXPECT_EQ(a->getPositionY(), 0.0f);
    EXPECT_EQ(a->getContentSize().height, 298.0f);
    EXPECT_EQ(a->getDetailLabel()->getString(), "a|b");
    EXPECT_EQ(a->getTitleLabel()->getString(), "mail_1");
    EXPECT_TRUE(a->getReceiveButton()->isEnabled());
    EXPECT_EQ(a->getReceiveButton()->label->getString(), "common_699");
    EXPECT_TRUE(popup->getAllButton()->isEnabled());
    EXPECT_FALSE(popup->getEmptyLabel()->isVisible());
}

TEST_F(GiftPopupTest, AnEmptyMailboxShowsTheAdvertRowAloneAndClearsTheGiftsMark) {
    user().setExistGift(1);
    GiftPopup* popup = openMailbox();
    EXPECT_EQ(popup->getScrollView(0)->getContainerSize().height, 250.0f);
    EXPECT_FALSE(popup->getAllButton()->isEnabled());
    EXPECT_EQ(user().getExistGift(), 0);
    EXPECT_TRUE(popup->getEmptyLabel()->isVisible());
    EXPECT_EQ(popup->getEmptyLabel()->getString(), "common_1712");
    // A title that is no language key shows as it came.
    answerPosts({{3, kGold, true, "Sorry for the wait"}});
    popup->showPopup();
    awaitReply();
    tapNode(popup->getTabButton(GiftPopup::kReceivedTab));
    GiftItem* row = rowOf(popup, GiftPopup::kReceivedTab, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTitleLabel()->getString(), "Sorry for the wait");
    EXPECT_FALSE(popup->getAllButton()->isVisible());
    EXPECT_FALSE(popup->getEmptyLabel()->isVisible());
}

TEST_F(GiftPopupTest, ReceivingOnePostKeepsTheScrollAndMovesItToTheReceivedTab) {
    std::vector<Post> posts{{11, kGold}};
    for (int k = 20; k < 25; ++k) posts.push_back({k, kGold});
    answerPosts(posts);
    answerReceive(11, 0, kGold);
    // The server opens the offer of goods gained with the receipt.
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", kOfferReadPath, support::ScriptedReply{200, offer.openReply()});
    GiftPopup* popup = openMailbox();
    platform::ScrollView* view = popup->getScrollView(0);
    // Post 11 is the last row; scrolled down to it.
    view->setContentOffset(platform::Vec2(0.0f, 0.0f), false);
    const platform::Vec2 offset = view->getContentOffset();
    GiftItem* row = rowOf(popup, 0, 11);
    ASSERT_NE(row, nullptr);
    tapNode(row->getReceiveButton());
    awaitRequests(kReceivePath + std::string("11"), 1);
    awaitReply();
    EXPECT_EQ(receivedPaths(), std::vector<std::string>{"11"});
    EXPECT_EQ(toastText(), "common_858");
    // The toast's panel fits its one line of text.
    ASSERT_NE(support::shownToastPanel(), nullptr);
    EXPECT_FLOAT_EQ(support::shownToastPanel()->getContentSize().height,
                    support::shownToastLabel()->getContentSize().height * 1.1f);
    EXPECT_EQ(view->getContentOffset().y, offset.y);
    EXPECT_EQ(rowOf(popup, 0, 11), nullptr);
    // The offers are read again after the receipt, without a report, and the opened one shows.
    awaitRequests(kOfferReadPath, 1);
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    EXPECT_EQ(requestsTo("/v1/updateTimingData"), 0u);

    tapNode(popup->getTabButton(GiftPopup::kReceivedTab));
    GiftItem* received = rowOf(popup, GiftPopup::kReceivedTab, 11);
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->getReceiveButton()->isEnabled());
    EXPECT_EQ(received->getReceiveButton()->label->getString(), "common_1815");
    EXPECT_EQ(received->getReceiveButton()->label->getColor(), platform::Color3B(172, 244, 88));
    // The tab is kept between openings.
    popup->hidePopup();
    popup->showPopup();
    awaitReply();
    EXPECT_EQ(popup->getCurrentTab(), GiftPopup::kReceivedTab);
}

TEST_F(GiftPopupTest, APostWithEquipmentWaitsForBagRoom) {
    answerPosts({{11, kEquipment}});
    GiftPopup* popup = openMailbox();
    user().inventoryBase = user().getInventoryCount();
    tapNode(rowOf(popup, 0, 11)->getReceiveButton());
    settle();
    EXPECT_TRUE(receivedPaths().empty());
    EXPECT_EQ(alertText(), "common_1017|common_295");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

class ReceiveAllTest : public GiftPopupTest {
protected:
    // Top first: A (one equipment piece), B, C.
    GiftPopup* openFullBag() {
        answerPosts({{13, kGold}, {12, {{1, 2, 30}}}, {11, kEquipment}});
        answerReceive(12, 0, {{1, 2, 30}});
        answerReceive(13, 0, kGold);
        GiftPopup* popup = openMailbox();
        user().inventoryBase = user().getInventoryCount();
        return popup;
    }
    // Top first: B, C; both fit.
    GiftPopup* openRoomyBag() {
        answerPosts({{13, kGold}, {12, {{1, 2, 30}}}});
        answerReceive(12, 0, {{1, 2, 30}});
        answerReceive(13, 0, kGold);
        return openMailbox();
    }
    void receiveAll() {
        tapNode(popup->getAllButton());
        EXPECT_EQ(alertText(), "common_1017|common_655");
        tapAlertYes();
        support::pumpMainThreadUntil([] { return RewardPopup::shared()->isVisible(); });
        settle();
    }
    GiftPopup* popup = nullptr;
};

TEST_F(ReceiveAllTest, AFullBagReceivesThePostsWithoutBagRewardsInListOrder) {
    popup = openFullBag();
    receiveAll();
    EXPECT_EQ(receivedPaths(), (std::vector<std::string>{"12", "13"}));
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_861");
    EXPECT_EQ(listedRewards(), (std::vector<std::pair<int, int>>{{2, 30}, {1, 100}}));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_EQ(popup->getUnreceivedList().size(), 1u);
    EXPECT_EQ(popup->getUnreceivedList().front()->getGiftIdx(), 11);
}

// The run takes the posts from the top, shows what it collected and, having emptied the list,
// reads the offers again once.
TEST_F(ReceiveAllTest, ARoomyBagReceivesFromTheTopAndReadsTheOffersAtTheEnd) {
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", kOfferReadPath, support::ScriptedReply{200, offer.openReply()});
    popup = openRoomyBag();
    receiveAll();
    EXPECT_EQ(receivedPaths(), (std::vector<std::string>{"12", "13"}));
    EXPECT_EQ(listedRewards(), (std::vector<std::pair<int, int>>{{2, 30}, {1, 100}}));
    EXPECT_TRUE(popup->getUnreceivedList().empty());
    awaitRequests(kOfferReadPath, 1);
    EXPECT_EQ(requestsTo(kOfferReadPath), 1u);
}

// Closed while a run is out, the mailbox draws nothing more, but the run still receives the rest
// and reads the offers again, opening neither the reward popup nor an alert.
TEST_F(ReceiveAllTest, ARunGoesOnAfterTheMailboxClosesWithoutShowingAnything) {
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", kOfferReadPath, support::ScriptedReply{200, offer.openReply()});
    popup = openRoomyBag();
    tapNode(popup->getAllButton());
    tapAlertYes();
    popup->hidePopup();
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return receivedPaths().size() == 2 && !PopupManager::getInstance()->isLoadingPopup(); }));
    settle();
    EXPECT_EQ(receivedPaths(), (std::vector<std::string>{"12", "13"}));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
    EXPECT_TRUE(RewardPopup::shared()->isRewardList());
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(popup->isVisible());
    awaitRequests(kOfferReadPath, 1);
    EXPECT_EQ(requestsTo(kOfferReadPath), 1u);
}

// The HUD gives way to a new one while a run is out, and the new HUD's mailbox is open: the run
// still receives the rest and reads the offers again, but shows what it collected on no screen.
TEST_F(ReceiveAllTest, ARunGoesOnAfterItsHudWasBuiltAgainWithoutShowingOverTheNewMailbox) {
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", kOfferReadPath, support::ScriptedReply{200, offer.openReply()});
    popup = openRoomyBag();
    tapNode(popup->getAllButton());
    tapAlertYes();
    GameSceneUI* newer = GameSceneUI::create();
    ASSERT_NE(newer, nullptr);
    GameScene::getInstance()->addChild(newer);
    auto* fresh = dynamic_cast<GiftPopup*>(newer->getPrebuilt(GiftPopup::kName));
    ASSERT_NE(fresh, nullptr);
    fresh->setVisible(true);
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return receivedPaths().size() == 2 && !PopupManager::getInstance()->isLoadingPopup(); }));
    settle();
    EXPECT_EQ(receivedPaths(), (std::vector<std::string>{"12", "13"}));
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
    EXPECT_TRUE(RewardPopup::shared()->isRewardList());
    EXPECT_EQ(alertText(), "");
    awaitRequests(kOfferReadPath, 1);
    EXPECT_EQ(requestsTo(kOfferReadPath), 1u);
    newer->removeFromParent();
}

// A refusal ends the run behind its own alert: what was collected stays listed, unshown.
TEST_F(ReceiveAllTest, ARefusalMidRunShowsItsAlertAndEndsTheRun) {
    popup = openFullBag();
    answerReceive(13, 7, {});
    tapNode(popup->getAllButton());
    tapAlertYes();
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return receivedPaths().size() == 2 && !PopupManager::getInstance()->isLoadingPopup(); }));
    settle();
    EXPECT_EQ(receivedPaths(), (std::vector<std::string>{"12", "13"}));
    EXPECT_EQ(alertText(), "common_1017|common_292");
    RewardPopup* rewards = RewardPopup::shared();
    EXPECT_FALSE(rewards->isVisible());
    EXPECT_TRUE(rewards->isRewardList()) << "what the first post paid stays listed";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ReceiveAllTest, AReplyThatMarksAnotherPostEndsTheRunInsteadOfRepeatingIt) {
    answerPosts({{12, kGold}});
    // The server answers for another post: 12 stays unreceived.
    server.route("GET", kReceivePath + std::string("12"),
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_receiveUserPostInfoReplyDirect(fbb, 0, 99, nullptr, false);
                                        })});
    popup = openMailbox();
    popup->sendNewAllReceive();
    settle();
    awaitReply();
    EXPECT_EQ(receivedPaths(), std::vector<std::string>{"12"});
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(ReceiveAllTest, NothingToReceiveAlerts) {
    popup = openMailbox();
    popup->sendNewAllReceive();
    EXPECT_EQ(alertText(), "common_1017|common_704");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
}  // namespace gifts_test
