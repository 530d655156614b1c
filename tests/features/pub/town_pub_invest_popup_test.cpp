// The pub investment opened from the master's popup: the cells of the contribution table, the
// slider of whole rate steps under the day's cap, the confirmation and the reply.
#include "features/pub/town_pub_invest_popup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "features/pub/pub_dealer_fixture.h"
#include "features/pub/town_pub_info_gauge.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "support/sound_probe.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
// Tests here share one path: load contribution rows, open the invest popup through the master's
// popup with openInvest, choose a cell and an amount, then confirm against a scripted reply.
// Holdings live in the UserInfo singleton and outlast a test, so whatever a test grants beyond
// SetUp it has to take back itself.
class TownPubInvestPopupTest : public pub_test::PubDealerTest {
protected:
    void SetUp() override {
        PubDealerTest::SetUp();
        // Item 1002 gets a table row but no holding, unlike 1001 and 5003, so a test can meet a
        // cell whose item is known yet not owned.
        for (int item : {1001, 1002, 5003}) loadItem(item);
        UserInfo::getInstance().setItem(1001, 50);
        UserInfo::getInstance().setItem(5003, 50);
    }
    void TearDown() override {
        // The holdings are zeroed because UserInfo outlives the fixture; a leftover 50 would
        // change which cells are enabled in a later test.
        UserInfo::getInstance().setItem(1001, 0);
        UserInfo::getInstance().setItem(5003, 0);
        PubDealerTest::TearDown();
    }
    // The rows differ only in their idx, so an item's identity in these tests is its number and
    // not its name or its price.
    static void loadItem(int item) {
        loadRow("item", "{\"idx\": " + std::to_string(item) +
                            ", \"type\": 1, \"inventype\": 1, \"name\": \"item_name\", \"desc\": \"d\", \"value\": 0, "
                            "\"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0, "
                            "\"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
    }
    // Picks the only cell, steps the slider once to take 100 of it and confirms; the answer leaves
    // the holding at 400.
    void investHundred(TownPubInvestPopup* popup, int type, int idx) {
        // An ASSERT returns from this helper only, not from the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on to wait for a
        // reply to a request never sent.
        ASSERT_EQ(popup->getCells().size(), 1u);
        tapNode(popup->getCells().at(0)->getButton());
        tapNode(popup->getPlusButton());
        // This holds only for a contribution row of count 100: one press of plus is one step of
        // the row's EXP, and one step costs the row's count.
        ASSERT_EQ(popup->getNeedItemCount(), 100u);
        // The reply has to be in place before pressYes, which is what sends the request. Its
        // resource entry carries the amount left, 400 of 500, and not the 100 spent.
        server.route("POST", "/v1/user/pub/contributeUserPub",
                     support::ScriptedReply{200, contributeReply(127, 1, 10, {proto::proto_resourceInfo(type, idx, 400)})});
        tapNode(popup->getInvestButton());
        ASSERT_NO_FATAL_FAILURE(pressYes());
    }
    // One step of the slider is `exp` EXP and costs `count` of the item. With count 3 and exp 2, a
    // slider at 4 is two steps and needs 6.
    static void contribution(int type, int idx, int count, int exp) {
        loadRow("piru_pub_contribute", "{\"item_type\": " + std::to_string(type) + ", \"item_idx\": " +
                                           std::to_string(idx) + ", \"count\": " + std::to_string(count) +
                                           ", \"get_pub_exp\": " + std::to_string(exp) + "}");
    }
    // The master's read sets the day's contribution to 0; `invested` is what it is after.
    TownPubInvestPopup* openInvest(int level = 1, std::uint32_t invested = 0) {
        // Both answers are scripted before the master's popup opens, since opening it is what
        // reads them. The result is null when either popup fails to show, so callers assert on it
        // before use.
        answerPub({level});
        answerSales(0, 0);
        TownPubInfoPopup* master = openByMaster();
        if (master == nullptr) return nullptr;
        // This has to stand between the two popups: set earlier, the master's read would overwrite
        // it, and set later, the invest popup would already have opened with the day at 0.
        UserInfo::getInstance().setPubDayContribute(invested);
        tapNode(master->getInvestButton());
        return shown<TownPubInvestPopup>();
    }
    // Calling the listener by hand stands in for a finger on the slider. The listener is what
    // snaps the raw value to a step, so callers read the slider back afterwards instead of
    // trusting `value`.
    static void drag(TownPubInvestPopup* popup, int value) {
        popup->getSlider()->setPercent(value);
        popup->addSliderListener(popup->getSlider(), static_cast<int>(platform::Slider::EventType::ON_PERCENTAGE_CHANGED));
    }
    // The alert's callback is called with the yes button directly, without a touch. It says
    // nothing about whether the button would take a press, so a test that cares checks isEnabled
    // itself.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
};

// Follows one investment from the choice to the stored reply, at 1 item for 10 EXP, with 50 items
// held and nothing invested today.
TEST_F(TownPubInvestPopupTest, ASnappedAmountIsConfirmedAndSentAsOneResource) {
    contribution(3, 1001, 1, 10);
    TownPubInvestPopup* popup = openInvest();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSummaryValue(0)->getString(), "1000");
    ASSERT_EQ(popup->getCells().size(), 1u);
    CellItem* cell = popup->getCells().at(0);
    EXPECT_EQ(cell->getRewardCount(), 50) << "the cell holds what the player owns";
    tapNode(cell->getButton());
    EXPECT_EQ(popup->getSelectedCell(), cell);
    // Despite its name the slider's percent counts EXP: its maximum is the day's 1000 less the 0
    // already invested.
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 1000);
    // 25 lies between the steps 20 and 30. It goes up, because 30 still fits under the maximum of
    // 1000.
    drag(popup, 25);
    EXPECT_EQ(popup->getSlider()->getPercent(), 30) << "up to the next whole step";
    tapNode(popup->getPlusButton());
    EXPECT_EQ(popup->getSlider()->getPercent(), 40);
    // 40 EXP is four steps of 10 at one item each.
    EXPECT_EQ(popup->getNeedItemCount(), 4u);
    const std::string name = GameManager::GetRewardName(3, 1001);
    EXPECT_EQ(popup->getSummaryValue(1)->getString(), "+40");
    EXPECT_EQ(popup->getSummaryValue(2)->getString(), name + " x4");
    EXPECT_EQ(popup->getSliderLabel()->getString(), "40/1000");
    // 4 needed against 50 held leaves the warning off.
    EXPECT_FALSE(popup->getNeededWarning()->isVisible());

    // Opening the popups sent reads of its own. They are dropped here so that the count of 0 below
    // speaks only of the investment.
    server.forgetRequests();
    server.route("POST", "/v1/user/pub/contributeUserPub",
                 support::ScriptedReply{200, contributeReply(127, 1, 40, {proto::proto_resourceInfo(3, 1001, 46)})});
    tapNode(popup->getInvestButton());
    // The tap on invest only raises the alert; the text names the item and the amount the request
    // will carry.
    EXPECT_EQ(alertText(), "Confirm|Invest " + name + " x4?");
    EXPECT_EQ(server.requestCount(), 0u) << "nothing goes before the confirmation";
    pressYes();
    awaitReply();
    const proto::proto_contributeUserPub* sent = sentContribution();
    ASSERT_NE(sent, nullptr);
    // FlatBuffers leaves out a scalar equal to its default, and reading the field back would give
    // 0 either way. Only CheckField tells the two apart, and generated types inherit Table
    // privately, so the bytes are read as a plain Table.
    EXPECT_FALSE(flatbuffers::GetRoot<flatbuffers::Table>(sentBody.data())->CheckField(proto::proto_contributeUserPub::VT_KIND))
        << "kind 0 stays out of the buffer";
    ASSERT_NE(sent->resources(), nullptr);
    ASSERT_EQ(sent->resources()->size(), 1u);
    EXPECT_EQ(sent->resources()->Get(0)->type(), 3);
    EXPECT_EQ(sent->resources()->Get(0)->index(), 1001);
    EXPECT_EQ(sent->resources()->Get(0)->count(), 4);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1001), 46u);
    // Adding the 40 EXP to the day's 0 locally would give 40. The 60 shows that the total is taken
    // from the reply.
    EXPECT_EQ(UserInfo::getInstance().getPubDayContribute(), 60u) << "the reply's total";
    EXPECT_EQ(popup->getSelectedCell(), nullptr) << "a done investment clears the choice";
    EXPECT_EQ(popup->getSlider()->getPercent(), 0);
}

// An investment's answer goes to the popup that sent it: one opened after it closed keeps its choice,
// while the player still holds what the answer says.
TEST_F(TownPubInvestPopupTest, AnAnswerForAClosedPopupLeavesTheOneOpenedAfterItAlone) {
    contribution(3, 1001, 1, 10);
    TownPubInvestPopup* popup = openInvest();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    drag(popup, 40);
    server.route("POST", "/v1/user/pub/contributeUserPub",
                 support::ScriptedReply{200, contributeReply(127, 1, 40, {proto::proto_resourceInfo(3, 1001, 46)})});
    tapNode(popup->getInvestButton());
    pressYes();
    // The request is still out here. The popup that sent it is gone before awaitReply lets its
    // answer in.
    popup->hidePopup();
    // openInvest returns only the invest popup, so the master's popup is looked up by its name to
    // open another from it.
    TownPubInfoPopup* master = dynamic_cast<TownPubInfoPopup*>(GameSceneUI::getInstance()->getPopup(TownPubInfoPopup::kName));
    ASSERT_NE(master, nullptr);
    // Under the cover of the request out, as a second tap would find it.
    master->onClick_Invest(nullptr);
    auto* newer = shown<TownPubInvestPopup>();
    ASSERT_NE(newer, nullptr);
    // Without this the checks below could pass while looking at the closed popup.
    ASSERT_NE(newer, popup);
    CellItem* cell = newer->getCells().at(0);
    // The cell's callback is called directly because the loading cover of the pending request lies
    // over the popup and would take a tap.
    newer->cbItem(cell);
    // 20 differs both from the 40 that was sent and from the 0 a cleared popup shows, so a wrongly
    // applied answer would be seen.
    drag(newer, 20);
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1001), 46u);
    EXPECT_EQ(UserInfo::getInstance().getPubDayContribute(), 60u);
    EXPECT_EQ(newer->getSelectedCell(), cell) << "the newer popup keeps the choice it never sent";
    EXPECT_EQ(newer->getSlider()->getPercent(), 20);
}

// Gems invested count towards their portrait by the units the invested EXP took, whether or
// not the popup is still there for the answer.
TEST_F(TownPubInvestPopupTest, InvestedGemsCountTowardsTheirPortraitEvenAfterThePopupClosed) {
    constexpr int kGems = 2;
    contribution(1, kGems, 100, 10);
    UserInfo::getInstance().setGoods(kGems, 500);
    auto* portrait = new InfoPortrait();
    portrait->setIdx(1020);
    // The list holds the record from here on and the test never deletes it. The raw pointer is
    // kept for reading and must not be used after the clear at the end.
    GameManager::getInstance().characters().portraitList.adopt(portrait);
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed before the answer" : "shown");
        // The first round opens the portrait, so the flag is put back; otherwise the second round
        // would pass without counting anything.
        portrait->setIsOpen(false);
        TownPubInvestPopup* popup = openInvest();
        ASSERT_NE(popup, nullptr);
        ASSERT_NO_FATAL_FAILURE(investHundred(popup, 1, kGems));
        // pressYes has already sent the request inside investHundred, and the answer has not been
        // waited for yet.
        if (closed) popup->hidePopup();
        awaitReply();
        EXPECT_EQ(UserInfo::getInstance().getGoods(kGems), 400u);
        EXPECT_TRUE(portrait->getIsOpen()) << "100 gems for 10 EXP count 1000 towards it";
        // The round that closed its popup early must not close it twice. After this both rounds
        // leave no invest popup behind.
        if (!closed) popup->hidePopup();
        PopupManager::getInstance()->hideToastPopup();
        // The master's popup is closed too, since openInvest opens it anew in the next round.
        GameSceneUI::getInstance()->getPopup(TownPubInfoPopup::kName)->hidePopup();
        // The reply set the gems to 400, so they are refilled for the next round.
        UserInfo::getInstance().setGoods(kGems, 500);
    }
    GameManager::getInstance().characters().portraitList.clear();
}

// Only gems count towards that portrait: gold, or an item that shares the gems' index, invested by
// the same amounts counts nothing.
TEST_F(TownPubInvestPopupTest, OnlyInvestedGemsCountTowardsTheirPortrait) {
    // SetUp loads rows for 1001, 1002 and 5003 only, so the item sharing the gems' index needs its
    // own.
    loadItem(2);
    auto* portrait = new InfoPortrait();
    portrait->setIdx(1020);
    GameManager::getInstance().characters().portraitList.adopt(portrait);
    // Each case matches the gems, type 1 and index 2, in one field only: gold shares the type and
    // item 2 shares the index. Comparing just one of the two would open the portrait in one of the
    // rounds.
    const struct {
        const char* name;
        int type;
        int idx;
    } cases[] = {{"gold", 1, 1}, {"item 2", 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows pile up in the list between rounds, and investHundred insists on a single cell.
        GameManager::getInstance().pub().pubContributeList.clear();
        contribution(c.type, c.idx, 100, 10);
        // Type 1 is held as goods and type 3 as items, so the grant here and the check below go
        // through different accessors.
        if (c.type == 1) UserInfo::getInstance().setGoods(c.idx, 500);
        else UserInfo::getInstance().setItem(c.idx, 500);
        portrait->setIsOpen(false);
        TownPubInvestPopup* popup = openInvest();
        ASSERT_NE(popup, nullptr);
        ASSERT_NO_FATAL_FAILURE(investHundred(popup, c.type, c.idx));
        awaitReply();
        // A portrait that stays shut proves nothing if the investment failed, so the drop from 500
        // to 400 is checked first.
        EXPECT_EQ(c.type == 1 ? UserInfo::getInstance().getGoods(c.idx) : UserInfo::getInstance().getItemCount(c.idx), 400u)
            << "the investment went through";
        EXPECT_FALSE(portrait->getIsOpen());
        popup->hidePopup();
        PopupManager::getInstance()->hideToastPopup();
        GameSceneUI::getInstance()->getPopup(TownPubInfoPopup::kName)->hidePopup();
    }
    // TearDown resets only 1001 and 5003, so the gold and item 2 granted here are taken back by
    // hand.
    UserInfo::getInstance().setGoods(1, 0);
    UserInfo::getInstance().setItem(2, 0);
    GameManager::getInstance().characters().portraitList.clear();
}

// An accepted investment whose answer lists no holdings changes none, yet stores the pub's EXP
// and the day's total and draws the master's popup again.
TEST_F(TownPubInvestPopupTest, AnAnswerWithoutHoldingsStillStoresTheEXPAndRedrawsTheMaster) {
    contribution(3, 1001, 1, 10);
    TownPubInvestPopup* popup = openInvest();
    ASSERT_NE(popup, nullptr);
    auto* master = dynamic_cast<TownPubInfoPopup*>(GameSceneUI::getInstance()->getPopup(TownPubInfoPopup::kName));
    ASSERT_NE(master, nullptr);
    // The same label is kept and read again at the end, so the change to 40/500 shows that the
    // open popup was redrawn, not replaced.
    const ZubNode::ZubLabel* expCount = master->getGauge(TownPubInfoGauge::TYPE_EXP)->getCountLabel();
    EXPECT_EQ(expCount->getString(), "0/500");
    tapNode(popup->getCells().at(0)->getButton());
    tapNode(popup->getPlusButton());
    // The reply is built by hand so that its list of holdings is absent, by way of a zero offset,
    // which readers see as a null vector and not as an empty one.
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_contributeUserPubReply(fbb, 127, 1, 40, 0, 10, 0);
                 })});
    tapNode(popup->getInvestButton());
    pressYes();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1001), 50u) << "no holdings listed, none changed";
    // One press of plus is worth 10 EXP, yet 40 is stored: the reply gives the pub's EXP as a
    // total that replaces the old one.
    EXPECT_EQ(UserInfo::getInstance().getPubEXP(), 40u);
    EXPECT_EQ(UserInfo::getInstance().getPubDayContribute(), 10u);
    EXPECT_EQ(expCount->getString(), "40/500") << "the master's popup is drawn again";
}

// Covers a row whose step does not divide the room left, and a second row of 3 items for 2 EXP.
TEST_F(TownPubInvestPopupTest, StepsStopUnderTheMaximumAndCountsRoundUp) {
    contribution(3, 1001, 1, 5);
    contribution(3, 1002, 3, 2);
    TownPubInvestPopup* popup = openInvest(1, 993);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    // 1000 less the 993 already invested. Only one step of 5 fits, since two would make 10.
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 7);
    tapNode(popup->getPlusButton());
    tapNode(popup->getPlusButton());
    EXPECT_EQ(popup->getSlider()->getPercent(), 5) << "a second step of 5 does not fit under 7";
    // Snapping up from 7 would give 10, which is over the maximum of 7, so the value falls back to
    // 5.
    drag(popup, 7);
    EXPECT_EQ(popup->getSlider()->getPercent(), 5) << "down to the step below when the one above is over";
    tapNode(popup->getMinButton());
    EXPECT_EQ(popup->getSlider()->getPercent(), 0);

    EXPECT_FALSE(popup->getCells().at(1)->getButton()->isEnabled()) << "nothing of it is held";
    EXPECT_TRUE(popup->getCells().at(0)->getButton()->isEnabled());
    // Changing the holding alone does not touch the popup. The cell is enabled only once drawInfo
    // has read it again.
    UserInfo::getInstance().setItem(1002, 5);
    popup->drawInfo();
    EXPECT_TRUE(popup->getCells().at(1)->getButton()->isEnabled()) << "the holding is read again";
    popup->cbItem(popup->getCells().at(1));
    // 4 EXP is two steps of 2 at 3 items each, so 6 are needed while 5 are held.
    drag(popup, 4);
    EXPECT_EQ(popup->getNeedItemCount(), 6u);
    EXPECT_TRUE(popup->getNeededWarning()->isVisible()) << "6 needed, 5 held";
    EXPECT_EQ(popup->getSummaryValue(2)->getColor(), platform::Color3B(255, 106, 73));
    // Being short does not disable the button; the press is answered with a toast in place of the
    // confirmation.
    tapNode(popup->getInvestButton());
    EXPECT_EQ(toastText(), "Too few");
    // TearDown does not reset 1002.
    UserInfo::getInstance().setItem(1002, 0);
}

// With 1000 invested no room is left, so the slider has nowhere to go: its ball and icon are
// hidden and the label gives the reason in the warning colour.
TEST_F(TownPubInvestPopupTest, TheDaysCapRefusesWithoutSending) {
    contribution(3, 1001, 1, 10);
    TownPubInvestPopup* popup = openInvest(1, 1000);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    EXPECT_EQ(popup->getSliderLabel()->getString(), "Day full");
    EXPECT_EQ(popup->getSliderLabel()->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(popup->getSliderIcon()->isVisible());
    EXPECT_FALSE(popup->getSlider()->getSlidBallRenderer()->isVisible());
    // The reads made while opening are dropped, so a count of 0 means that the refused press sent
    // nothing.
    server.forgetRequests();
    tapNode(popup->getInvestButton());
    EXPECT_EQ(toastText(), "Day full");
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(TownPubInvestPopupTest, TheStepButtonsTakeTouchesBeyondTheirPictureAndTheCrossSounds) {
    contribution(3, 1001, 1, 10);
    TownPubInvestPopup* popup = openInvest();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    // Three quarters of the drawn picture's width right of the middle: off the picture, on the
    // touch area twice its size.
    const auto besideMiddle = [](const ZubNode::ZubSpriteButton* button) {
        const float picture = button->sprite->getContentSize().width * button->getScaleX();
        return button->getParent()->convertToWorldSpace(button->getPosition() + platform::Vec2(0.75f * picture, 0.0f));
    };
    tap(besideMiddle(popup->getPlusButton()));
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(popup->getSlider()->getPercent(), 10);
    tap(besideMiddle(popup->getMinButton()));
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(popup->getSlider()->getPercent(), 0);

    // The cross is reached through its node names, so renaming either node breaks this test.
    auto* cross = dynamic_cast<ZubNode::ZubButtonItem*>(popup->getChildByName("BG")->getChildByName("close"));
    ASSERT_NE(cross, nullptr);
    // The click runs inside the sound probe and closes the popup as well, so `cross` is not used
    // after this line.
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [cross] { cross->runClickListener(); }));
    EXPECT_EQ(shown<TownPubInvestPopup>(), nullptr) << "the cross closes the popup";
}

// Adding 1 to the largest int overflows, which is undefined in C++. At this level the popup asks
// the plain question, although 5003 is the item that level 1 asks about differently.
TEST_F(TownPubInvestPopupTest, APubAtTheTopOfItsNumberAsksNoNextLevelsItem) {
    contribution(3, 5003, 1, 10);
    TownPubInvestPopup* popup = openInvest(std::numeric_limits<int>::max());
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    tapNode(popup->getPlusButton());
    tapNode(popup->getInvestButton());
    EXPECT_EQ(alertText(), "Confirm|Invest " + GameManager::GetRewardName(3, 5003) + " x1?");
}

// Runs one popup through a level-up, an investment at the same level and then several refusals.
// Each part builds on the level and EXP the one before it stored.
TEST_F(TownPubInvestPopupTest, TheNextLevelsItemWaitsThreeSecondsAndALevelUpRereadsThePub) {
    contribution(3, 5003, 1, 10);
    TownPubInvestPopup* popup = openInvest(1);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCells().at(0)->getButton());
    tapNode(popup->getPlusButton());
    tapNode(popup->getInvestButton());
    // At level 1 the item 5003 is the one needed for level 2, so a different question is put and
    // its yes button starts disabled.
    EXPECT_EQ(alertText(), "Confirm|Level-up item");
    PopupManager* popups = PopupManager::getInstance();
    EXPECT_FALSE(popups->getAlertButtonYes()->isEnabled());
    support::stepFor(3.0f, 0.5f);
    EXPECT_TRUE(popups->getAlertButtonYes()->isEnabled()) << "the yes button waits 3 s";

    server.forgetRequests();
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 2, 510)});
    // The reply raises the level from 1 to 2, which makes the popup read the pub again; that read
    // needs its answer scripted before the confirmation.
    answerPub({2, 510});
    pressYes();
    // The first wait takes the investment's reply, the second the read of the pub that it sets
    // off.
    awaitReply();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
    EXPECT_EQ(server.requestsTo("/v1/user/pub/55").size(), 1u) << "a risen pub is read again";

    // At the same level nothing is read again; a refusal keeps the choice.
    tapNode(popup->getCells().at(0)->getButton());
    tapNode(popup->getPlusButton());
    // Drops the read made after the level-up, or the check for no read below would find it.
    server.forgetRequests();
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 2, 520)});
    tapNode(popup->getInvestButton());
    pressYes();
    awaitReply();
    EXPECT_EQ(toastText(), "Invested");
    EXPECT_TRUE(server.requestsTo("/v1/user/pub/55").empty());
    tapNode(popup->getCells().at(0)->getButton());
    tapNode(popup->getPlusButton());
    // Codes 20 and 106 have texts of their own, while others show their number. 0 is among them,
    // so a zero result is not taken for success.
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{20, "Refused"}, {106, "Day full"}, {0, "Error 0"}, {55, "Error 55"}};
    // Each refusal claims level 3 and 999 EXP. The stored 2 and 520 must stay, which shows that
    // nothing is taken from a refused reply.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.result);
        server.route("POST", "/v1/user/pub/contributeUserPub",
                     support::ScriptedReply{200, contributeReply(refusal.result, 3, 999)});
        tapNode(popup->getInvestButton());
        pressYes();
        awaitReply();
        EXPECT_EQ(toastText(), refusal.toast);
        // The kept amount of one step is also what lets the next round press invest without
        // choosing again.
        EXPECT_EQ(popup->getSlider()->getPercent(), 10);
        EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
        EXPECT_EQ(UserInfo::getInstance().getPubEXP(), 520u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Hidden so that the next round cannot read this round's toast.
        PopupManager::getInstance()->hideToastPopup();
    }
}

}  // namespace
