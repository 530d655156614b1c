/*
 * Runs the real HUD and checks which event buttons checkEventButton shows, where they stand, which
 * icons and alarm dots they carry and what a tap on one does. The tests fill the UserInfo and
 * GameManager singletons first, then call checkEventButton, then read the pass row, the offer row
 * and the separate custom package button. The tap tests call onClick_Btn directly; two of them put
 * a loopback server behind the web client and pump the main thread until the reply has been
 * handled. Because that state is shared between tests, the fixture resets the user values it
 * touches in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "features/passes/event_pass_popups.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/timing_package_popup.h"
#include "net/global.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "package_generated.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/top_event_button.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

class TopEventButtonsTest : public HudTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the sprite frames, then the scene, so the frames the
        // buttons name are already registered when the HUD is built. The tests compare frame
        // names, so the 100 by 100 size matters only for layout.
        HudTest::SetUp();
        for (const char* frame : {"common_event.png", "pass_ticket_03.png", "special_package_limit_icon_3.png",
                                  "special_package_limit_icon_5.png", "rubyback_package_limit_icon.png",
                                  "common_alarm.png", "battle_map_bg_0.png"})
            addFrame(frame, 100, 100);
        runGameScene();
        ui = hud();
        // The tests index both rows by fixed slots, so the row sizes are checked once here. A
        // fatal failure in SetUp keeps googletest from running the test body, while TearDown still
        // runs.
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->passEventButtons.size(), 5u);
        ASSERT_EQ(ui->offerEventButtons.size(), 8u);
        ASSERT_NE(ui->customPackButton, nullptr);
        // A visible quest frame is a condition for any event button to show, so each test starts
        // with it on and only the test of that condition turns it off.
        ui->questBackground->setVisible(true);
    }

    void TearDown() override {
        // UserInfo is a singleton that outlives the fixture: a pass type, a left time or an event
        // kept here would put extra buttons into the next test's rows. Global is closed before the
        // base fixture goes down, which ends the web client that the tap tests pointed at a server
        // of their own.
        UserInfo& user = UserInfo::getInstance();
        user.setPassType(0);
        user.setPassSeasonLeftTime(0.0);
        user.setPassIdx(0);
        user.setIsBuyPass(false);
        user.setUserIdx(0);
        user.setEventPassLeftTime(0.0);
        user.clearEvents();
        Global::Close();
        HudTest::TearDown();
    }

    // A timed offer on sale: its special limited package has one left.
    static InfoNewTimingPackage& addOffer(int idx, unsigned int timer, int offerType = 3) {
        // Offer and package are separate records joined by the package id: addOffer(2, 120, 15)
        // makes package 5002 with one to sell and offer 2 pointing at 5002. Without the package
        // record the offer would have no stock to be judged by.
        auto* package = new InfoWeekPackage();
        package->setPackageType(PackageTables::kSpecialLimitType);
        package->setPackageIdx(5000 + idx);
        package->setSellCount(1);
        // The list is handed the record, and nothing in this fixture deletes it.
        GameManager::getInstance().packages().specialLimitList.adopt(package);
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setType(offerType);
        offer->setPackageID(5000 + idx);
        offer->setTimer(timer);
        GameManager::getInstance().packages().newTimingPackageList.adopt(offer);
        return *offer;
    }

    // A pay-back offer on sale and not bought, with time left.
    static void addPayBack(int idx) {
        // Ids from 7000 up keep these packages apart from the timed offers' 5000 range, so both
        // kinds can use the same small idx: idx 1 is package 7001 here and 5001 there.
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(7000 + idx);
        package->setSellCount(1);
        GameManager::getInstance().packages().rubyBackList.adopt(package);
        auto* record = new InfoRubyPayBack();
        record->setIdx(idx);
        record->setPackageId(7000 + idx);
        record->setTimer(600);
        GameManager::getInstance().packages().rubyPayBackList.adopt(record);
    }

    // Gives one entry per slot in row order. A hidden button counts as TYPE_NONE whatever type it
    // still holds, so a type left over from an earlier layout is not taken for a shown offer.
    std::vector<TopEventButton::TYPE> shownOffers() const {
        std::vector<TopEventButton::TYPE> shown;
        for (TopEventButton* button : ui->offerEventButtons) shown.push_back(button->isVisible() ? button->getType() : TopEventButton::TYPE_NONE);
        return shown;
    }

    // Reads the frame name from the sprite on the inner button, so the check covers what is drawn
    // and not just the data the button was given.
    std::string frameOf(const TopEventButton* button) const { return button->getButton()->sprite->getSpriteFrameName(); }

    // Borrowed from the running scene and set again in each SetUp; the fixture does not free it.
    GameSceneUI* ui = nullptr;
};

// With a season pass as the only thing running, slot 0 must take it and slots 1 to 4 must stay
// hidden. The lookup by type follows what is shown: it gives null for the chapter pass, which has
// no button here.
TEST_F(TopEventButtonsTest, TheSeasonPassOfTypeThreeStandsFirstUnderTheMinimap) {
    UserInfo& user = UserInfo::getInstance();
    user.setPassType(3);
    user.setPassSeasonLeftTime(3600.0);
    ui->checkEventButton();

    TopEventButton* first = ui->passEventButtons.at(0);
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->getType(), TopEventButton::TYPE_SEASON_PASS);
    EXPECT_EQ(first->getTitleLabel()->getString(), Language::Lang("str_pass_revive"));
    EXPECT_EQ(frameOf(first), "pass_ticket_03.png");
    // Positions are derived from the minimap's box, so the test holds wherever the minimap stands.
    // With a left edge of 20 and a lower edge of 500, the pass row would start at (20, 456).
    const platform::Rect map = ui->miniMapButton->getBoundingBox();
    EXPECT_EQ(first->getPosition(), Vec2(map.getMinX(), map.getMinY() - 44.0f));
    EXPECT_TRUE(first->getTimeLabel()->isVisible());
    for (std::size_t i = 1; i < ui->passEventButtons.size(); ++i) EXPECT_FALSE(ui->passEventButtons.at(i)->isVisible());
    EXPECT_EQ(ui->getTopEventButton(TopEventButton::TYPE_SEASON_PASS), first);
    EXPECT_EQ(ui->getTopEventButton(TopEventButton::TYPE_CHAPTER_PASS), nullptr);
}

// Offers end in 300, 120 and 600 seconds, with a fourth already at 0. The one with 120 wins the
// single timed slot although it was added second, so the order comes from the timer and not from
// the list. Its offer type 15 selects the icon ending in 5, where the default type 3 selects the
// one ending in 3.
TEST_F(TopEventButtonsTest, OnlyTheTimedOfferThatEndsFirstGetsAButtonWithItsLimitIcon) {
    addOffer(1, 300);
    addOffer(2, 120, 15);
    addOffer(3, 600);
    // A timer of 0 means closed: this offer is left out of the count of 3 below, and it must not
    // sort in front of the others as the smallest timer.
    InfoNewTimingPackage& closed = addOffer(4, 0);
    ui->checkEventButton();

    EXPECT_EQ(shownOffers()[0], TopEventButton::TYPE_TIMING_PACKAGE);
    for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(shownOffers()[i], TopEventButton::TYPE_NONE) << i;
    TopEventButton* offer = ui->offerEventButtons.at(0);
    EXPECT_EQ(offer->getValue(), 2);
    EXPECT_TRUE(offer->getIsLimitIcon());
    EXPECT_EQ(frameOf(offer), "special_package_limit_icon_5.png");
    const platform::Rect map = ui->miniMapButton->getBoundingBox();
    // The offer row starts 110 points below the pass row, at 154 under the minimap's lower edge
    // instead of 44.
    EXPECT_EQ(offer->getPosition(), Vec2(map.getMinX(), map.getMinY() - 154.0f));
    EXPECT_EQ(ui->getTimingPackageCount(), 3);
    EXPECT_EQ(ui->getTimingPackage(0)->getIdx(), 2);
    EXPECT_FALSE(closed.getAlreadyBt());
    EXPECT_EQ(ui->getTopEventButton(TopEventButton::TYPE_TIMING_PACKAGE), offer);

    // A sold-out package takes its offer off the row.
    GameManager::getInstance().packages().GetPackageSpecialLimit(5002, PackageTables::kSpecialLimitType)->setCount(1);
    // One bought out of a sell count of one leaves nothing to sell, so offer 2 drops out although
    // its timer still runs. Of the remaining 300 and 600 seconds offer 1 ends first and takes the
    // slot, with the icon of type 3.
    ui->checkEventButton();
    EXPECT_EQ(ui->offerEventButtons.at(0)->getValue(), 1);
    EXPECT_EQ(frameOf(ui->offerEventButtons.at(0)), "special_package_limit_icon_3.png");
}

// Unlike timed offers, each pay-back offer gets a button of its own. Alone they fill slots 0 and
// 1; once a timed offer exists it takes slot 0 and they move to slots 1 and 2.
TEST_F(TopEventButtonsTest, PayBackOffersFollowTheTimedOfferTwentyPointsApart) {
    addPayBack(1);
    addPayBack(2);
    ui->checkEventButton();
    EXPECT_EQ(shownOffers()[0], TopEventButton::TYPE_RUBY_PAY_BACK);
    EXPECT_EQ(shownOffers()[1], TopEventButton::TYPE_RUBY_PAY_BACK);
    EXPECT_EQ(shownOffers()[2], TopEventButton::TYPE_NONE);

    addOffer(1, 300);
    ui->checkEventButton();
    const std::vector<TopEventButton::TYPE> expected = {
        TopEventButton::TYPE_TIMING_PACKAGE, TopEventButton::TYPE_RUBY_PAY_BACK, TopEventButton::TYPE_RUBY_PAY_BACK,
        TopEventButton::TYPE_NONE,           TopEventButton::TYPE_NONE,          TopEventButton::TYPE_NONE,
        TopEventButton::TYPE_NONE,           TopEventButton::TYPE_NONE};
    EXPECT_EQ(shownOffers(), expected);
    for (std::size_t k = 1; k < 3; ++k) {
        const TopEventButton* before = ui->offerEventButtons.at(k - 1);
        const TopEventButton* entry = ui->offerEventButtons.at(k);
        // The gap is measured from the right edge of the button before, not from its position, so
        // button width counts: a button whose box ends at x 140 puts the next one at x 160.
        EXPECT_FLOAT_EQ(entry->getPositionX(), before->getBoundingBox().getMaxX() + 20.0f) << k;
        EXPECT_FLOAT_EQ(entry->getPositionY(), before->getPositionY()) << k;
        EXPECT_EQ(frameOf(entry), "rubyback_package_limit_icon.png");
    }
}

// A pass and an offer are both ready to show throughout, so a hidden row can only come from the
// quest frame or from the player's position.
TEST_F(TopEventButtonsTest, NoButtonShowsInsideTheTowerOrWithoutTheQuestFrame) {
    UserInfo& user = UserInfo::getInstance();
    user.setPassType(3);
    user.setPassSeasonLeftTime(3600.0);
    addOffer(1, 300);
    // Covers both rows and the custom package button, which is held outside the two lists and
    // would be missed by a loop over them.
    const auto anyShown = [this] {
        for (auto* list : {&ui->passEventButtons, &ui->offerEventButtons}) {
            for (TopEventButton* button : *list) {
                if (button->isVisible()) return true;
            }
        }
        return ui->customPackButton->isVisible();
    };
    ui->checkEventButton();
    // Shows that the setup does produce buttons; without this the two checks for none below would
    // pass on an empty HUD.
    ASSERT_TRUE(anyShown());

    ui->questBackground->setVisible(false);
    ui->checkEventButton();
    EXPECT_FALSE(anyShown());

    // The frame is shown again first, so that the field position alone explains the second hiding.
    ui->questBackground->setVisible(true);
    user.fieldX = 1000;
    user.fieldY = 1000;
    ui->checkEventButton();
    EXPECT_FALSE(anyShown());
}

// The step is finished, 3 of 3, with its free reward taken, so only the premium reward can still
// raise the dot. That needs the pass bought and the premium not yet taken, which is true of the
// second case alone.
TEST_F(TopEventButtonsTest, APassStepWithItsFreeRewardTakenDotsOnlyForABoughtPassWithThePremiumOpen) {
    UserInfo& user = UserInfo::getInstance();
    user.setPassType(1);
    user.setPassSeasonLeftTime(3600.0);
    // The step below carries the same idx 9, which ties it to the user's current pass.
    user.setPassIdx(9);
    auto* step = new InfoPass();
    step->setIdx(9);
    step->setOrder(1);
    step->setQuestCount(3);
    step->setQuestCurrent(3);
    step->setIsRewarded(true);
    GameManager::getInstance().passes().passList.adopt(step);

    const struct {
        bool bought;
        bool premiumTaken;
        bool dot;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        // Packs both flags into one number for the failure message: 0, 10 and 11 for the three
        // cases.
        SCOPED_TRACE(c.bought * 10 + c.premiumTaken);
        user.setIsBuyPass(c.bought);
        step->setIsPassRewarded(c.premiumTaken);
        ui->checkEventButton();
        EXPECT_EQ(ui->passEventButtons.at(0)->getAlarm()->isVisible(), c.dot);
    }
    // The free reward still open dots whether or not the pass is bought; a step not yet done never.
    user.setIsBuyPass(false);
    step->setIsRewarded(false);
    // Redraws only the dots of buttons already laid out, so the row need not be rebuilt after a
    // reward changes.
    ui->drawTopAlarm();
    EXPECT_TRUE(ui->passEventButtons.at(0)->getAlarm()->isVisible());
    // Now 2 of 3: the free reward is still not taken, but an unfinished step has nothing to
    // collect.
    step->setQuestCurrent(2);
    ui->drawTopAlarm();
    EXPECT_FALSE(ui->passEventButtons.at(0)->getAlarm()->isVisible());
}

// The two buttons depend on different state: the event pass on its left time, the custom package
// on event 63 being in the user's list. Both taps put their popup on the HUD's list within the
// call, so no pumping is needed here.
TEST_F(TopEventButtonsTest, TheEventPassAndTheCustomPackageOpenTheirScreensOnATap) {
    UserInfo& user = UserInfo::getInstance();
    user.setEventPassLeftTime(7200.0);
    user.addEvent(1, 63, false, 3600);
    ui->checkEventButton();
    TopEventButton* pass = ui->getTopEventButton(TopEventButton::TYPE_EVENT_PASS);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass, ui->passEventButtons.at(0));
    ASSERT_TRUE(ui->customPackButton->isVisible());
    EXPECT_EQ(ui->getTopEventButton(TopEventButton::TYPE_CUSTOM_PACKAGE), ui->customPackButton);
    // The custom package stands first in the offer row.
    const platform::Rect map = ui->miniMapButton->getBoundingBox();
    EXPECT_EQ(ui->customPackButton->getPosition(), Vec2(map.getMinX(), map.getMinY() - 154.0f));

    pass->onClick_Btn(pass->getButton());
    auto* shown = dynamic_cast<EventPassPopup*>(ui->getPopup(EventPassPopup::kName));
    ASSERT_NE(shown, nullptr);
    // Listed at once, and hidden until the pass read answers.
    EXPECT_FALSE(shown->isVisible());
    ui->customPackButton->onClick_Btn(ui->customPackButton->getButton());
    ASSERT_NE(dynamic_cast<CustomPackagePopup*>(ui->getPopup(CustomPackagePopup::kName)), nullptr);

    // Without the event the custom package button opens nothing, even if it was still shown.
    user.clearEvents();
    ui->hidePopup(CustomPackagePopup::kName);
    // Counted after the earlier popup is hidden, so the comparison sees only what the second tap
    // adds. The handler checks the event at tap time and does not rely on the button's visibility.
    const std::size_t listed = ui->popupList.size();
    ui->customPackButton->onClick_Btn(ui->customPackButton->getButton());
    EXPECT_EQ(ui->popupList.size(), listed);
}

TEST_F(TopEventButtonsTest, ATapOnTheTimedOfferReadsThePackagesThenOpensItsPopup) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    support::LoopbackServer server;
    // User 55 appears in the user data, in the header and in the scripted path. They must agree,
    // or the request would miss the route.
    UserInfo::getInstance().setUserIdx(55);
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    server.route("GET", "/v0/npc/packageShop/55",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readPackageReply(fbb);
                                        })});
    addOffer(1, 300);
    ui->checkEventButton();
    TopEventButton* offer = ui->offerEventButtons.at(0);
    ASSERT_EQ(offer->getType(), TopEventButton::TYPE_TIMING_PACKAGE);
    // Clears events logged by earlier work, so the lists read below hold only what this tap logs.
    platform::AttributionKit::getInstance().reset();
    offer->onClick_Btn(offer->getButton());
    // Before any frame: a frame may already bring a quick reply.
    EXPECT_EQ(ui->getPopup("TimingPackagePopup"), nullptr) << "the popup waits for the read";
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty()) << "logged with the reply";
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return ui->getPopup("TimingPackagePopup") != nullptr; }));
    auto* popup = dynamic_cast<TimingPackagePopup*>(ui->getPopup("TimingPackagePopup"));
    ASSERT_NE(popup, nullptr);
    // Offer 1 was made with package 5000 + 1, so the popup carries the package's id and not the
    // offer's idx.
    EXPECT_EQ(popup->getPackageId(), 5001);
    EXPECT_FALSE(popup->getIsAutoOpen()) << "a tap is no automatic opening";
    EXPECT_TRUE(popup->isVisible());
    // The offer's number, two digits, every time it is opened.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"timing_package_01"});
    platform::AttributionKit::getInstance().reset();
}

TEST_F(TopEventButtonsTest, ARefusedReadBehindATapLiftsTheLoadingCoverAndOpensNothing) {
    support::LoopbackServer server;
    UserInfo::getInstance().setUserIdx(55);
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    // The status is 200 and only the body is no valid reply, so the refusal comes from reading the
    // content and not from the transport.
    for (const char* path : {"/v0/user/chapterPass/info/55", "/v0/npc/packageShop/55"})
        server.route("GET", path, support::ScriptedReply{200, "not a reply"});
    addOffer(1, 300);
    addPayBack(2);
    MessageScreens& screens = PacketManager::screens();
    const auto savedShow = screens.showLoading;
    const auto savedHide = screens.hideLoading;
    bool covered = false;
    // These hooks replace the real loading screen and capture a local by reference, so they must
    // be put back before the test returns.
    screens.showLoading = [&covered] { covered = true; };
    screens.hideLoading = [&covered] { covered = false; };

    const struct {
        TopEventButton::TYPE type;
        int value;
    } cases[] = {{TopEventButton::TYPE_CHAPTER_PASS, 0},
                 {TopEventButton::TYPE_TIMING_PACKAGE, 1},
                 {TopEventButton::TYPE_RUBY_PAY_BACK, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TopEventButton* button = TopEventButton::create();
        ASSERT_NE(button, nullptr);
        ui->addChild(button);
        // Each button is given its type directly, without checkEventButton, so three kinds can be
        // tapped without arranging a row for each. Only the timed offer also gets its record as
        // the third argument.
        button->setData(c.type, c.value, c.type == TopEventButton::TYPE_TIMING_PACKAGE
                                             ? GameManager::getInstance().packages().GetInfoNewTimingIdx(1)
                                             : nullptr);
        const std::size_t listed = ui->popupList.size();
        button->onClick_Btn(button->getButton());
        EXPECT_TRUE(covered);
        // The cover goes up within the tap and comes down only when the reply has been dealt with,
        // so its fall marks the moment to check that no popup was added.
        EXPECT_TRUE(support::pumpMainThreadUntil([&covered] { return !covered; }));
        EXPECT_EQ(ui->popupList.size(), listed);
        button->removeFromParent();
    }
    screens.showLoading = savedShow;
    screens.hideLoading = savedHide;
}

}  // namespace
