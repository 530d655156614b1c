// The pub master's popup opened by the master's tap against a scripted server: its reads, the
// information tab's gauges, the wait counters, the ad-funded investment and the sales collection.
#include "features/pub/town_pub_info_popup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/pub/pub_popup_fixture.h"
#include "features/pub/town_pub_info_gauge.h"
#include "features/pub/town_pub_regular_reward_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"
#include "ui/game_button.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace {

using pub_test::PubRead;
namespace proto = GameWeb::Document::Protocol::Definition;

// Holds the end-of-video callback of the last video the popup asked for. No video ends by itself
// here: a test moves the callback out and calls it with a result code of its choice, so it decides
// whether the popup is still open at that moment.
rewarded_video::ResultCallback pubPendingVideo;
// Counts the calls to the scripted player. Tests that hold the pass expect it to stay 0, which
// shows that the button sent its request without a video.
int pubVideos = 0;

// Puts a scripted video player under the pub popup fixture. A test scripts the answers with
// answerPub and answerSales, opens the popup with openByMaster, then calls click handlers directly
// and lets each reply in with awaitReply.
class TownPubInfoPopupTest : public pub_test::PubPopupTest {
protected:
    void SetUp() override {
        PubPopupTest::SetUp();
        // setPlayer hands back the player it replaces, which TearDown needs to restore. The lambda
        // captures nothing, so it cannot reach the fixture, and that is why the callback and the
        // counter live at namespace scope.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++pubVideos;
            pubPendingVideo = std::move(callback);
        });
        pubVideos = 0;
    }
    void TearDown() override {
        // A video that a test left unfinished still has its callback here. It is dropped so that
        // it cannot reach into a popup of a finished test.
        pubPendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        // These lists belong to singletons that outlive the test. A pass left in the shop list
        // would make later tests skip the video, and left-over quests would go on counting.
        GameManager::getInstance().shop().shopList.clear();
        GameManager::getInstance().quests().questDailyList.clear();
        GameManager::getInstance().eventRewards().eventQuestList.clear();
        UserInfo::getInstance().clearEvents();
        PubPopupTest::TearDown();
    }

    // Reads the text of one gauge. The kind must be a TownPubInfoGauge type the popup has, since
    // the gauge is used without a null check.
    static std::string gaugeText(TownPubInfoPopup* popup, int kind) {
        return popup->getGauge(kind)->getCountLabel()->getString();
    }
    // With this entry in the shop list, both ad buttons send their request straight from the tap.
    // The list adopts the raw pointer, so the caller must not delete it; TearDown empties the
    // list.
    static void holdAdvertPass() {
        auto* pass = new InfoShop();
        pass->setIdx(4003);
        pass->setDay(5);
        GameManager::getInstance().shop().shopList.adopt(pass);
    }

    rewarded_video::Player previousPlayer = nullptr;
};

TEST_F(TownPubInfoPopupTest, TheMastersTapReadsThePubThenItsSalesBeforeThePopupShows) {
    answerPub({});
    answerSales(0, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isInfoPageShown());
    std::vector<std::string> pubReads;
    // Opening may send other requests too, so only paths under the pub's prefix are kept.
    // Comparing the whole vector then checks the order and also that neither read is sent twice.
    for (const support::RecordedRequest& request : server.requests())
        if (request.path.starts_with("/v1/user/pub")) pubReads.push_back(request.method + " " + request.path);
    EXPECT_EQ(pubReads, (std::vector<std::string>{"GET /v1/user/pub/55", "GET /v1/user/pub/sales/55"}));
    EXPECT_FALSE(master->isAlarmShown()) << "the master's dot goes once its screen opened";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    shown->onClick_Close(nullptr);
    EXPECT_EQ(popup(), nullptr);

    // Behind a closed lock the tap only tells why.
    GameManager::getInstance().guide().contentLockList.clear();
    // The list was emptied just before, so no earlier entry can stand beside the closed lock set
    // here.
    setLock(70, false);
    server.forgetRequests();
    EXPECT_EQ(openByMaster(), nullptr);
    // The lock has to be checked before the first read goes out, not when the reply arrives.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(TownPubInfoPopupTest, TheInformationTabShowsTheWayToTheNextLevel) {
    // The expected experience text counts from the start of the current level, not from zero. At
    // level 2, 800 points show as 300/1000, because the first 500 were spent on level 1. With 100
    // points the difference would be negative, and the gauge must show 0 instead.
    const struct Case {
        const char* name;
        PubRead read;
        int guests;
        std::string exp;
        // The bar's horizontal scale is progress divided by need: 200/500 gives 0.4 and 300/1000
        // gives 0.3.
        float expScale;
        // True only for the top level row, where 5500/5000 is past the end. The full bar shows
        // there, and expScale is not compared.
        bool expFull;
        std::string guestsText;
        bool itemGauge;
        // Read only when itemGauge is true; the top level row leaves it empty because that gauge
        // is hidden.
        std::string items;
    } cases[] = {
        {"level 1", {1, 200, 3}, 2, "200/500", 0.4f, false, "2/6", true, "3/10"},
        {"level 2", {2, 800, 0}, 0, "300/1000", 0.3f, false, "0/9", true, "0/15"},
        {"below the level's mark", {2, 100, 0}, 0, "0/1000", 0.0f, false, "0/9", true, "0/15"},
        {"the top level", {5, 9500, 0}, 4, "5500/5000", 1.0f, true, "4/15", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Met guests are kept in the player state, not in the popup. Without this the guests of
        // one row would add to those of the next and spoil its guest text.
        UserInfo::getInstance().getPubGuest().clear();
        meetGuests(c.guests);
        answerPub(c.read);
        // The three sales matter for the top level row, whose counts box shows them as "3".
        answerSales(3, 0);
        TownPubInfoPopup* shown = openByMaster();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLevelLabel()->getString(), "Lv " + std::to_string(c.read.level));
        EXPECT_EQ(gaugeText(shown, TownPubInfoGauge::TYPE_EXP), c.exp);
        TownPubInfoGauge* exp = shown->getGauge(TownPubInfoGauge::TYPE_EXP);
        EXPECT_EQ(exp->getFullBar()->isVisible(), c.expFull);
        if (!c.expFull) { EXPECT_FLOAT_EQ(exp->getBar()->getScaleX(), c.expScale); }
        EXPECT_EQ(gaugeText(shown, TownPubInfoGauge::TYPE_GUEST), c.guestsText);
        EXPECT_EQ(shown->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM)->isVisible(), c.itemGauge);
        // The counts box and the level-up item gauge exclude each other: exactly one of them is
        // visible at any level.
        EXPECT_EQ(shown->getCountsBox()->isVisible(), !c.itemGauge);
        if (c.itemGauge) {
            EXPECT_EQ(gaugeText(shown, TownPubInfoGauge::TYPE_LEVEL_UP_ITEM), c.items);
        } else {
            EXPECT_EQ(shown->getSalesCountLabel()->getString(), "3");
            EXPECT_EQ(shown->getGuestCountLabel()->getString(), std::to_string(c.guests));
        }
        // Each row needs a popup of its own, so this one is closed before the next tap opens
        // another.
        shown->onClick_Close(nullptr);
    }
}

// At the largest int, adding one to find the next level would overflow, which is undefined for
// signed numbers. The popup has to treat this level like the top one: no item gauge, but the
// counts box.
TEST_F(TownPubInfoPopupTest, APubLevelAtTheTopOfItsNumberHasNoNextLevel) {
    answerPub({std::numeric_limits<int>::max(), 0, 3});
    answerSales(2, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getLevelLabel()->getString(), "Lv " + std::to_string(std::numeric_limits<int>::max()));
    EXPECT_FALSE(shown->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM)->isVisible());
    EXPECT_TRUE(shown->getCountsBox()->isVisible());
    // A lowered loading cover shows that the opening ran to its end and did not stop halfway.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    shown->onClick_Close(nullptr);
}

TEST_F(TownPubInfoPopupTest, TheAdInvestmentWaitCountsDownOncePerSecond) {
    // The fourth value is the wait in seconds: 3661 is one hour, one minute and one second, hence
    // "01:01:01" on the button.
    answerPub({1, 0, 0, 3661});
    answerSales(0, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    TextButton* button = shown->getAdsInvestButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->label->getString(), "01:01:01");
    support::stepFor(1.0f);
    EXPECT_EQ(button->label->getString(), "01:01:00");
    // One second is already gone, so these 3660 take "01:01:00" down to zero, where the button
    // must come back without a new read from the server.
    support::stepFor(3660.0f, 0.5f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->label->getString(), "Ad invest");
    // The countdown runs in the popup only. Code that redraws from the player state therefore sees
    // the full wait again unless that value is changed first.
    EXPECT_EQ(UserInfo::getInstance().getPubAdsContributeSeconds(), 3661) << "the player state keeps the reply's value";
}

TEST_F(TownPubInfoPopupTest, TheSalesTabShowsItsWaitOrItsGuests) {
    // 90000 seconds are 86400 for one day plus 3600 for one hour. With a day in front, the parts
    // carry no leading zeros.
    EXPECT_EQ(TownPubInfoPopup::salesWaitText(90000), "1 1:0:0");
    // One second short of a full day, so the text has no day part.
    EXPECT_EQ(TownPubInfoPopup::salesWaitText(86399), "23:59:59");

    answerPub({});
    answerSales(12, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    // The tab button is found by the node names BG, tabArea and tab_2. Renaming one of them breaks
    // this lookup, not the tab itself.
    shown->onClick_Tap(dynamic_cast<ZubNode::ZubButtonItem*>(shown->getChildByName("BG")
                                                                   ->getChildByName("tabArea")
                                                                   ->getChildByName("tab_2")));
    ASSERT_TRUE(shown->isSalesPageShown());
    // With a wait of 0 the sales can be collected, so the cover must not lie over the guests.
    EXPECT_FALSE(shown->getSalesCover()->isVisible());
    EXPECT_TRUE(shown->getCollectButton()->isEnabled());
    EXPECT_FLOAT_EQ(shown->getSalesView()->getContainer()->getContentSize().height, 320.0f);
    EXPECT_EQ(shown->getSalesCells().size(), 12u);

    // The wait is written straight into the player state and drawn from there, so the waiting look
    // is tested without another server read.
    UserInfo::getInstance().setPubSalesSeconds(90000);
    shown->drawSalesInfo();
    EXPECT_TRUE(shown->getSalesCover()->isVisible());
    EXPECT_FALSE(shown->getCollectButton()->isEnabled());
    EXPECT_EQ(shown->getSalesTimeLabel()->getString(), "1 1:0:0");
    EXPECT_TRUE(shown->getBonusButton()->isVisible());
    UserInfo::getInstance().setIsPubAdsSales(true);
    shown->drawSalesInfo();
    EXPECT_FALSE(shown->getBonusButton()->isVisible()) << "the ad shortcut was taken today";
    server.forgetRequests();
    // The handler is called directly although its button is hidden. It must check the state itself
    // and not rely on the button being out of reach.
    shown->onClick_BonusBtn(nullptr);
    EXPECT_EQ(pubVideos, 0) << "a tap where the bonus button was does nothing";
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownPubInfoPopupTest, TheSalesBonusSkipsTheVideoWithThePass) {
    holdAdvertPass();
    answerPub({});
    answerSales(3, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    // Result 30 with an empty list is the server's answer for nothing to collect.
    server.route("POST", "/v1/user/pub/finishUserPubSales",
                 support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> none;
                     return proto::Createproto_finishUserPubSalesReplyDirect(fbb, 30, &none);
                 })});
    server.forgetRequests();
    shown->onClick_BonusBtn(nullptr);
    // The button is locked by the tap itself, before the reply, so a second tap cannot send a
    // second request.
    EXPECT_FALSE(shown->getBonusButton()->isEnabled());
    // Two replies are awaited: first the one to the bonus request, then the sales read that it
    // sets off.
    awaitReply();
    awaitReply();
    EXPECT_EQ(pubVideos, 0);
    const auto sent = server.requestsTo("/v1/user/pub/finishUserPubSales");
    ASSERT_EQ(sent.size(), 1u);
    // Collecting by hand posts to the same path, and this flag is what tells the two apart.
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_finishUserPubSales>(sent[0].body.data())->advert_bonus());
    EXPECT_EQ(server.requestsTo("/v1/user/pub/sales/55").size(), 1u) << "nothing to take: the sales are read again";
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
}

TEST_F(TownPubInfoPopupTest, TheAdFundedInvestmentSkipsTheVideoWithThePassAndRereadsARisenPub) {
    holdAdvertPass();
    // A daily quest with a goal of 5. One accepted investment must move its count from 0 to 1.
    auto* quest = new InfoQuestDaily();
    quest->setIdx(1036);
    QuestDailyLevel step;
    step.setQuestCount(5);
    quest->addLevel(step);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    // A running event's quest that follows the pub's level.
    UserInfo::getInstance().addEvent(77, 77, false, 3600);
    auto* pubLevelQuest = new InfoEventQuest();
    pubLevelQuest->setEventIdx(77);
    pubLevelQuest->setIdx(1);
    pubLevelQuest->setQuestType(17);
    pubLevelQuest->setQuestCount(5);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(pubLevelQuest);
    answerPub({});
    answerSales(0, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    server.forgetRequests();
    // The reply accepts the investment and reports level 2 with 550 points. The rise above the
    // opening level is what makes the popup read the pub again.
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 2, 550)});
    // Replaces the answer used for the opening, so the second read agrees with the investment's
    // reply and brings a wait of 3600 seconds.
    answerPub({2, 550, 0, 3600});
    // The draw counter is compared with its value from before the tap, so the check does not
    // depend on where it started.
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    shown->onClick_ADSInvest(nullptr);
    // The first wait takes the investment's reply, the second the pub read that follows the level
    // rise.
    awaitReply();
    awaitReply();
    EXPECT_EQ(pubVideos, 0);
    const proto::proto_contributeUserPub* sent = sentContribution();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->kind(), 1u);
    ASSERT_NE(sent->resources(), nullptr) << "the empty list is sent, not left out";
    EXPECT_EQ(sent->resources()->size(), 0u);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPubEXP(), 550u);
    EXPECT_EQ(user.getPubLV(), 2);
    EXPECT_EQ(user.getADSDrawCount(), draws + 1);
    EXPECT_EQ(quest->getCount(), 1);
    EXPECT_EQ(server.requestsTo("/v1/user/pub/55").size(), 1u) << "the risen pub is read again";
    EXPECT_EQ(pubLevelQuest->getCurrentCount(), 2) << "the event quest takes the new level";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The wait over, the investment is tapped again and answered with this result.
    const auto investAgain = [&](std::int32_t result, int exp) {
        server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(result, 2, exp)});
        // The last reply left a wait in the player state. It must be 0 before drawPubInfo, or the
        // redraw would keep the button locked.
        UserInfo::getInstance().setPubAdsContributeSeconds(0);
        shown = popup();
        // A failed ASSERT inside a lambda leaves only the lambda, not the test, so shown is
        // checked once more after the last call.
        ASSERT_NE(shown, nullptr);
        shown->drawPubInfo();
        shown->onClick_ADSInvest(nullptr);
        awaitReply();
    };

    // Accepted again at the same level: the pub is not read again and the quest stays.
    pubLevelQuest->setCurrentCount(0);
    server.forgetRequests();
    // The level in this reply is 2 again. Points rise from 550 to 600, but with no level gained
    // there is no second read.
    investAgain(127, 600);
    EXPECT_EQ(user.getPubEXP(), 600u);
    EXPECT_TRUE(server.requestsTo("/v1/user/pub/55").empty());
    // The count was set to 0 beforehand, so a needless update would show here as 2.
    EXPECT_EQ(pubLevelQuest->getCurrentCount(), 0);
    // The toast of this round is removed so that the next toast check cannot read an old text.
    PopupManager::getInstance()->hideToastPopup();

    // The day is full: the button stays waiting.
    investAgain(106, 550);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(toastText(), "Day full");
    EXPECT_FALSE(shown->getAdsInvestButton()->isEnabled());
    EXPECT_EQ(shown->getAdsInvestButton()->label->getString(), "Waiting");
}

TEST_F(TownPubInfoPopupTest, AVideoThatDidNotPlayGivesTheButtonBackAndSendsNothing) {
    struct Case {
        const char* name;
        // A pointer to the click handler lets both ad buttons run through the same steps.
        void (TownPubInfoPopup::*tap)(ZubNode::ZubButtonItem*);
        // The result passed to the callback. Only 2 gives its own message, "No video"; 1, 3 and
        // values outside the known range, such as 4 and -1, fall back to "Video failed". A video
        // watched to the end reports 0 and is not among these cases.
        int result;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"investment, no video", &TownPubInfoPopup::onClick_ADSInvest, 2, "No video"},
        {"investment, closed early", &TownPubInfoPopup::onClick_ADSInvest, 3, "Video failed"},
        {"investment, a result the kit never gives", &TownPubInfoPopup::onClick_ADSInvest, 4, "Video failed"},
        {"sales bonus, failed", &TownPubInfoPopup::onClick_BonusBtn, 1, "Video failed"},
        {"sales bonus, a result the kit never gives", &TownPubInfoPopup::onClick_BonusBtn, -1, "Video failed"},
    };
    answerPub({});
    // The sales wait is 0, and no pass is held, so both buttons are open and both must play a
    // video.
    answerSales(3, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.forgetRequests();
        pubVideos = 0;
        (shown->*c.tap)(nullptr);
        ASSERT_EQ(pubVideos, 1);
        ASSERT_TRUE(pubPendingVideo);
        // The callback is moved out of the global before it runs, so a video started during the
        // call would not overwrite the function being executed.
        rewarded_video::ResultCallback ended = std::move(pubPendingVideo);
        ended(c.result);
        // Nothing should be sent, but a request sent by mistake gets the time to show up before
        // the count is checked.
        awaitReply();
        EXPECT_TRUE(shown->getAdsInvestButton()->isEnabled());
        EXPECT_EQ(shown->getAdsInvestButton()->label->getString(), "Ad invest");
        EXPECT_TRUE(shown->getBonusButton()->isEnabled());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(server.requestCount(), 0u);
    }
}

// A video's end goes to the popup that played it: one opened after it closed is left as it is,
// while the watched video still earns what it was watched for.
TEST_F(TownPubInfoPopupTest, AVideoEndingAfterItsPopupClosedStillEarnsItsRewardButLeavesTheNewerPopupAlone) {
    struct Case {
        const char* name;
        void (TownPubInfoPopup::*tap)(ZubNode::ZubButtonItem*);
        const char* sentTo;
    };
    // The level stays at 1, so this reply causes no further pub read.
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 1, 300)});
    server.route("POST", "/v1/user/pub/finishUserPubSales",
                 support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> none;
                     return proto::Createproto_finishUserPubSalesReplyDirect(fbb, 127, &none);
                 })});
    for (const Case& c : std::vector<Case>{{"investment", &TownPubInfoPopup::onClick_ADSInvest, "/v1/user/pub/contributeUserPub"},
                                           {"sales bonus", &TownPubInfoPopup::onClick_BonusBtn, "/v1/user/pub/finishUserPubSales"}}) {
        SCOPED_TRACE(c.name);
        answerPub({});
        answerSales(3, 0);
        TownPubInfoPopup* played = openByMaster();
        ASSERT_NE(played, nullptr);
        (played->*c.tap)(nullptr);
        ASSERT_TRUE(pubPendingVideo);
        // The callback is kept aside before the popup closes; it is the only link left to the
        // video that is still running.
        rewarded_video::ResultCallback ended = std::move(pubPendingVideo);
        played->onClick_Close(nullptr);
        TownPubInfoPopup* newer = openByMaster();
        ASSERT_NE(newer, nullptr);
        ASSERT_NE(newer, played);
        server.forgetRequests();
        // Set after the newer popup has opened, so only a later sales read can bring the 7200
        // seconds into the player state.
        answerSales(0, 7200, true);
        // 0 means watched to the end, so the reward is due even though the popup that played the
        // video is gone.
        ended(0);
        awaitReply();
        awaitReply();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(server.requestsTo(c.sentTo).size(), 1u) << "the watched video is not lost with its popup";
        EXPECT_TRUE(newer->isInfoPageShown());
        // The newer popup opened with no wait. In the investment case the player state now holds
        // 3600 seconds, so a redraw would have locked this button.
        EXPECT_TRUE(newer->getAdsInvestButton()->isEnabled()) << "the newer popup is not redrawn by another's reply";
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
        if (c.tap == &TownPubInfoPopup::onClick_ADSInvest) {
            EXPECT_EQ(UserInfo::getInstance().getPubAdsContributeSeconds(), 3600) << "the investment's reply is stored";
        } else {
            EXPECT_EQ(UserInfo::getInstance().getPubSalesSeconds(), 7200u) << "the sales are read again after the bonus";
        }
        newer->onClick_Close(nullptr);
    }
    // The request record was cleared in the middle of each pass, so what is left here belongs to
    // the second one, the sales bonus.
    const auto bonus = server.requestsTo("/v1/user/pub/finishUserPubSales");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_finishUserPubSales>(bonus[0].body.data())->advert_bonus());
}

// An ad-funded investment redraws the popup that asked for it, never another one of its name.
TEST_F(TownPubInfoPopupTest, AnInvestmentAnsweredAfterItsPopupClosedRedrawsNoOtherPopup) {
    // With the pass the request leaves at the tap, so the popup can be closed while the reply is
    // still on its way.
    holdAdvertPass();
    answerPub({});
    answerSales(0, 0);
    TownPubInfoPopup* asked = openByMaster();
    ASSERT_NE(asked, nullptr);
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 1, 300)});
    asked->onClick_ADSInvest(nullptr);
    asked->onClick_Close(nullptr);
    // Created and added by hand instead of through the master's tap, so no opening reads mix with
    // the reply that is still awaited.
    TownPubInfoPopup* other = TownPubInfoPopup::create();
    ASSERT_NE(other, nullptr);
    GameSceneUI::getInstance()->addPopup(other, true);
    ASSERT_TRUE(other->getAdsInvestButton()->isEnabled());
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubAdsContributeSeconds(), 3600);
    EXPECT_EQ(UserInfo::getInstance().getPubEXP(), 300u);
    // The state already holds the 3600 second wait; a button that is still enabled proves that
    // this popup was not redrawn.
    EXPECT_TRUE(other->getAdsInvestButton()->isEnabled());
    EXPECT_EQ(other->getAdsInvestButton()->label->getString(), "Ad invest");
    other->onClick_Close(nullptr);
}

// A collection answered after its popup closed shows no rewards but still reads the sales again.
TEST_F(TownPubInfoPopupTest, ACollectionAnsweredAfterItsPopupClosedStillRereadsTheSales) {
    // Both outcomes are run, 127 for accepted and 30 for nothing to take, because each must lead
    // to a new sales read.
    for (const int result : {127, 30}) {
        SCOPED_TRACE(result);
        answerPub({});
        answerSales(2, 0);
        TownPubInfoPopup* asked = openByMaster();
        ASSERT_NE(asked, nullptr);
        server.route("POST", "/v1/user/pub/finishUserPubSales",
                     support::ScriptedReply{200, support::finishedBuffer([result](auto& fbb) {
                         std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> rewards;
                         // FlatBuffers does not allow one table to be built inside another, so the
                         // goods are finished before the reward that refers to them.
                         const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 100);
                         rewards.push_back(proto::Createproto_pubSalesReward(
                             fbb, 1, 1,
                             proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                  goods.Union())));
                         return proto::Createproto_finishUserPubSalesReplyDirect(fbb, result, &rewards);
                     })});
        // The popup is already open with a wait of 0, so the 5000 seconds can only come from the
        // read after the collection.
        answerSales(0, 5000);
        server.forgetRequests();
        asked->onClick_TakeRewards(nullptr);
        asked->onClick_Close(nullptr);
        awaitReply();
        awaitReply();
        EXPECT_EQ(server.requestsTo("/v1/user/pub/sales/55").size(), 1u);
        EXPECT_EQ(UserInfo::getInstance().getPubSalesSeconds(), 5000u);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Clears the wait so that the next pass cannot find its expected 5000 left over from this
        // one.
        UserInfo::getInstance().setPubSalesSeconds(0);
    }
}

TEST_F(TownPubInfoPopupTest, CollectingShowsTheRewardsThenRereadsTheSales) {
    answerPub({});
    answerSales(7, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    // Builds a collection reply with the given result and number of rewards, so one test can cover
    // a full list, nothing to take and an accepted but empty list.
    const auto salesReply = [](std::int32_t result, int entries) {
        return support::finishedBuffer([=](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> rewards;
            for (int i = 0; i < entries; ++i) {
                const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 100);
                rewards.push_back(proto::Createproto_pubSalesReward(
                    fbb, 1, i + 1,
                    proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                         goods.Union())));
            }
            return proto::Createproto_finishUserPubSalesReplyDirect(fbb, result, &rewards);
        });
    };
    server.route("POST", "/v1/user/pub/finishUserPubSales", support::ScriptedReply{200, salesReply(127, 7)});
    server.forgetRequests();
    shown->onClick_TakeRewards(nullptr);
    awaitReply();
    awaitReply();
    const auto sent = server.requestsTo("/v1/user/pub/finishUserPubSales");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(flatbuffers::GetRoot<proto::proto_finishUserPubSales>(sent[0].body.data())->advert_bonus());
    auto* rewards = dynamic_cast<TownPubRegularRewardPopup*>(
        GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName));
    ASSERT_NE(rewards, nullptr);
    platform::Node* container = rewards->getListView()->getContainer();
    // Seven rows share 840, which makes 120 for each row.
    EXPECT_FLOAT_EQ(container->getContentSize().height, 840.0f);
    auto* first = dynamic_cast<TownPubRegaulerRewardCell*>(container->getChildByName("row_0"));
    auto* last = dynamic_cast<TownPubRegaulerRewardCell*>(container->getChildByName("row_6"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Positions count from the bottom and point at a row's middle: the first row sits at 840 - 60
    // = 780, the seventh at 780 - 6 * 120 = 60.
    EXPECT_FLOAT_EQ(first->getPositionY(), 780.0f);
    EXPECT_FLOAT_EQ(last->getPositionY(), 60.0f);
    // Separators stand between rows, so the last row has none.
    EXPECT_TRUE(first->getSeparator()->isVisible());
    EXPECT_FALSE(last->getSeparator()->isVisible());
    EXPECT_EQ(server.requestsTo("/v1/user/pub/sales/55").size(), 1u) << "the sales are read again";
    rewards->onClick_Close(nullptr);

    // Nothing to take: no popup, the sales are read again.
    server.route("POST", "/v1/user/pub/finishUserPubSales", support::ScriptedReply{200, salesReply(30, 0)});
    server.forgetRequests();
    // Closing the reward popup must leave the pub popup open below it, as the next collection is
    // started from there.
    ASSERT_NE(popup(), nullptr);
    popup()->onClick_TakeRewards(nullptr);
    awaitReply();
    awaitReply();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
    EXPECT_EQ(server.requestsTo("/v1/user/pub/sales/55").size(), 1u);

    // A reward list without entries closes the reward popup at once.
    server.route("POST", "/v1/user/pub/finishUserPubSales", support::ScriptedReply{200, salesReply(127, 0)});
    popup()->onClick_TakeRewards(nullptr);
    awaitReply();
    awaitReply();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
}

TEST_F(TownPubInfoPopupTest, RepliesThatFailVerificationChangeNothingAndLowerTheCover) {
    answerPub({});
    answerSales(0, 0);
    TownPubInfoPopup* shown = openByMaster();
    ASSERT_NE(shown, nullptr);
    // A marker value that differs from what the replies would bring, so a wrongly applied reply is
    // noticed.
    UserInfo::getInstance().setPubEXP(42);
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: 4 leading bytes plus 7 letters make 11.
    const support::ScriptedReply garbage{200, std::string("\x05\x00\x00\x00garbage", 11)};
    server.route("POST", "/v1/user/pub/contributeUserPub", garbage);
    server.route("POST", "/v1/user/pub/finishUserPubSales", garbage);
    holdAdvertPass();
    shown->onClick_ADSInvest(nullptr);
    // One wait is enough here, since a rejected reply must not set off another read.
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubEXP(), 42u);
    shown->onClick_TakeRewards(nullptr);
    awaitReply();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubRegularRewardPopup::kName), nullptr);
    shown->onClick_Close(nullptr);

    // A pub read that fails verification opens nothing and leaves no cover.
    server.route("GET", "/v1/user/pub/55", garbage);
    EXPECT_EQ(openByMaster(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The level from the first, valid opening is still there, so the bad read did not reach the
    // player state.
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 1);
}

// Needs no fixture: rewardName works out the text from the kind and index through the language
// table, without a popup or server.
TEST(TownPubRewardNames, ARewardRowNamesItsRewardByKind) {
    Language::SetTextTable(0, {{"common_1801", "Guild points"}, {"common_1772", "Guild exp"}});
    EXPECT_EQ(TownPubRegaulerRewardCell::rewardName(16, 2), "Guild points");
    EXPECT_EQ(TownPubRegaulerRewardCell::rewardName(16, 1), "Guild exp");
    // An unknown index within a known kind gives an empty name, and so does the unknown kind on
    // the next line.
    EXPECT_EQ(TownPubRegaulerRewardCell::rewardName(16, 3), "");
    EXPECT_EQ(TownPubRegaulerRewardCell::rewardName(99, 1), "");
    // The text table is shared by the whole process, so it is emptied again for the tests that
    // follow.
    Language::SetTextTable(0, {});
}

}  // namespace
