// The card dealer's trade opened by the dealer's tap: the price and advert lines from the class's
// counts, the saved choices, the trade request, its reply and the animation that ends it.
#include "features/pub/town_pub_card_popup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/guide/info_content_lock.h"
#include "features/pub/pub_dealer_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/craft_skeleton.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "support/timing_offer_watch.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
// Separate from the path of the card read, so requests counted here are trades.
constexpr const char* kTradePath = "/v1/user/pub/get/exchangeHero";

// Gives the player three heroes and opens the trade on the dealer class. Choices are saved per
// class outside the popup, so tests set them through UserInfo, then either open the popup or call
// drawCardTradeUI to have them picked up.
class TownPubCardPopupTest : public pub_test::PubDealerTest {
protected:
    void SetUp() override {
        PubDealerTest::SetUp();
        // The trade's animation is loaded from this file, and its events give the sound and the
        // end of a trade, so it has to exist before a popup is opened.
        resources.write("res/ui/effect/spine_craft.json", testing_support::kCraftSkeleton);
        // Hero 201 has no pieces and serves as a target. Heroes 202 and 137 have 100 each, enough
        // for one trade of 90. The calls fix the order: heroes[0] is 201, heroes[1] is 202 and
        // heroes[2] is 137.
        addHero(201, 2, 1, 0);
        addHero(202, 2, 1, 100);
        addHero(137, 1, 1, 100);
        // The player's list holds the same objects as the vector, so a change made through heroes
        // is seen by the popup.
        UserInfo::getInstance().setCharacters(heroes);
        UserInfo::getInstance().setGoods(2, 500);
    }
    void TearDown() override {
        // The player's data is a singleton, so the heroes are taken out before the base is torn
        // down.
        UserInfo::getInstance().setCharacters({});
        PubDealerTest::TearDown();
    }
    void addHero(int idx, int heroClass, int level, int pieces) {
        auto* hero = new InfoUnit;
        hero->setIdx(idx);
        hero->setType(E_CHARACTER_TYPE::HERO);
        hero->setClassType(heroClass);
        hero->setLevel(level);
        hero->setPiece(pieces, false);
        heroes.push_back(hero);
    }
    // The card read: the dealer class's counts and the advert rest.
    void answerCards(int used, int adverts, int rest) {
        // The values are positional: the dealer class's used trades come third, its adverts
        // fourth, and the rest is the last. The zeros between them leave the other counts
        // untouched by any trade.
        server.route("GET", "/v1/user/pub/exchangeHero/55", support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                         return proto::Createproto_readPubExchangeHeroReply(fbb, 0, 0, used, adverts, 0, 0, 0, 0, 0, 0, rest);
                     })});
    }
    // The level and the route are in place before the tap, because the read it starts and the
    // popup it opens depend on them.
    TownPubCardPopup* openCards(int used = 0, int adverts = 0, int rest = 0, int level = 2) {
        UserInfo::getInstance().setPubLV(level);
        answerCards(used, adverts, rest);
        tapDealer(InfoPubObject::HERO_CARD_EXCHANGE);
        return shown<TownPubCardPopup>();
    }
    // Piece numbers, counts and gems are totals after the trade. With a result alone all the
    // others are 0, so a refusal that was applied by mistake would wipe the player's pieces.
    static std::string tradeReply(int result, unsigned target = 0, unsigned targetPieces = 0, unsigned material = 0,
                                  unsigned materialPieces = 0, int used = 0, int adverts = 0, int gems = 0, int rest = 0) {
        return support::finishedBuffer([=](auto& fbb) {
            return proto::Createproto_userPubExchangeHeroReply(fbb, result, target, targetPieces, material, materialPieces,
                                                               used, adverts, gems, rest);
        });
    }
    // The price is the button's second line, and its ruby icon is a separate node that can show or
    // hide without the text changing.
    static std::string priceText(TownPubCardPopup* popup) { return popup->getPriceButton()->label2->getString(); }
    static bool rubyIcon(TownPubCardPopup* popup) { return popup->getPriceButton()->icon2->isVisible(); }

    std::vector<InfoUnit*> heroes;
};

TEST_F(TownPubCardPopupTest, ThePriceLineFollowsTheClassCounts) {
    // Two trades a day are free, and from the third on the price is 50 * (used - 1): 50 with 2
    // used, 100 with 3 and 150 with 4. With 5 used nothing is left and the button goes off, though
    // the icon stays.
    const struct Case {
        int used;
        std::string text;
        bool icon;
    } cases[] = {{0, "2 / 2", false}, {1, "1 / 2", false}, {2, "50", true},
                 {3, "100", true},    {4, "150", true},    {5, "None left", true}};
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    // At level 2 nine pieces give one, so a trade takes 90 pieces and yields 10.
    EXPECT_EQ(popup->getRatioLabel()->getString(), "9 for 1, 90 a trade");
    // The first of the class's two slots, written with false, is the target, and the one written
    // with true is the material. Both are needed, or the button would be off whatever the count.
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        // Sets the count on the player and redraws, which tests each price without another read
        // from the server.
        UserInfo::getInstance().setPubHeroExchangeCount(E_CHARACTER_CLASS::DEALER, c.used);
        popup->drawCardTradeUI();
        EXPECT_EQ(priceText(popup), c.text);
        EXPECT_EQ(rubyIcon(popup), c.icon);
        EXPECT_EQ(popup->getPriceButton()->isEnabled(), c.used < 5);
    }
}

TEST_F(TownPubCardPopupTest, CountsReadAtTheEdgesOfTheirNumberStillOpenTheTrade) {
    // Arithmetic on these counts can leave the range of int: subtracting the smallest int from 5,
    // for instance, does not fit. Both the trade count and the advert count get the value.
    const struct Case {
        const char* name;
        int count;
    } cases[] = {{"the largest", std::numeric_limits<int>::max()}, {"the smallest", std::numeric_limits<int>::min()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TownPubCardPopup* popup = openCards(c.count, c.count);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // More trades used than the day has leaves none.
        if (c.count > 0) EXPECT_EQ(priceText(popup), "None left");
        // Closing here makes the next round open a new popup with its own read.
        popup->onClick_Close(nullptr);
        EXPECT_EQ(shown<TownPubCardPopup>(), nullptr);
    }
}

TEST_F(TownPubCardPopupTest, TheAdvertLineCountsItsRestDownOncePerSecond) {
    // One advert of three is used, so two are left, and the rest of 3700 seconds does not show
    // while any remain.
    TownPubCardPopup* popup = openCards(0, 1, 3700);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled()) << "no heroes chosen";
    EXPECT_EQ(popup->getAdvertButton()->label->getString(), "2/3") << "the count still shows";
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    popup->drawCardTradeUI();
    EXPECT_TRUE(popup->getAdvertButton()->isEnabled());
    EXPECT_EQ(popup->getAdvertButton()->label->getString(), "2/3");
    // With all three used the count gives way to the rest: 3700 seconds are 1 hour, 1 minute and
    // 40 seconds.
    UserInfo::getInstance().setPubADSHeroExchangeCount(E_CHARACTER_CLASS::DEALER, 3);
    popup->drawCardTradeUI();
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    EXPECT_EQ(popup->getAdvertButton()->label->getString(), "01:01:40");
    support::stepFor(1.0f);
    EXPECT_EQ(popup->getAdvertButton()->label->getString(), "01:01:39");
}

TEST_F(TownPubCardPopupTest, AChosenTargetIsKeptPerClassAndOneNoLongerOwnedIsForgotten) {
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    popup->selectGetUnit(nullptr);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    // The saved key is built from the class, 2 for dealers, and a final 1 for the target. Choices
    // already stored under it would be lost if the format changed.
    EXPECT_EQ(ZubUtils::UserDefaultInt("localPubCardTradeSlot_2_1", 0, false), 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    // Level 0 counts as not owned. The redraw then empties the target and also writes 0 over the
    // saved choice.
    heroes[0]->setLevel(0);
    popup->drawCardTradeUI();
    EXPECT_EQ(popup->getTargetHero(), nullptr);
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false), 0);
    EXPECT_EQ(popup->getMaterialHero(), heroes[1]);
    // Shows the pieces one trade takes, not the 100 the hero has.
    EXPECT_EQ(popup->getMaterialSlot()->label->getString(), "90");
    // One piece below the price of a trade, to pin the boundary.
    heroes[1]->setPiece(89, false);
    popup->drawCardTradeUI();
    EXPECT_EQ(popup->getMaterialHero(), nullptr) << "89 pieces are fewer than one trade takes";
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true), 0);
    // Ids of no hero the player has show empty slots and stay saved.
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 999);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 998);
    popup->drawCardTradeUI();
    EXPECT_EQ(popup->getTargetHero(), nullptr);
    EXPECT_EQ(popup->getMaterialHero(), nullptr);
    EXPECT_FALSE(popup->getMaterialSlot()->label->isVisible());
    // Here the saved ids survive, unlike those of a known hero who no longer qualifies, which are
    // reset to 0 above.
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false), 999);
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true), 998);
}

TEST_F(TownPubCardPopupTest, ATradeIsSentThenEndsWithItsAnimationsPopupEvent) {
    // Saved now for the second part, where the tanker tab is opened and has to find its own
    // target.
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::TANKER, false, 137);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTargetHero(), nullptr);
    server.forgetRequests();
    // Of 202's 100 pieces a trade of 90 would leave 10, but the reply says 5, and the gems drop to
    // 480 for a free trade. Both differ from a local sum, so the checks show that the server's
    // totals are used.
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(127, 201, 10, 202, 5, 1, 0, 480, 0)});
    // The server opens the offer of goods gained with the trade.
    const support::TimingOfferWatch offer(13, 9013);
    // Routed before the tap, because the read of the offers follows from the trade.
    server.route("GET", support::TimingOfferWatch::readPath(), support::ScriptedReply{200, offer.openReply()});
    tapNode(popup->getPriceButton());
    awaitReply();
    // The trade reads the offers again, reporting nothing, and the open one shows.
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    EXPECT_TRUE(server.requestsTo("/v1/updateTimingData").empty());
    const auto sent = server.requestsTo(kTradePath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_userPubExchangeHero>(sent[0].body.data());
    EXPECT_EQ(body->target_id(), 201u);
    EXPECT_EQ(body->material_id(), 202u);
    EXPECT_FALSE(body->advert());
    // Pieces, count and gems change as soon as the reply is in, while the animation is still
    // running.
    EXPECT_EQ(heroes[0]->getPiece(), 10);
    EXPECT_EQ(heroes[1]->getPiece(), 5);
    EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 1);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 480u);
    // The popup stays busy from the accepted reply until the animation's event, which keeps a
    // second trade from being started meanwhile.
    EXPECT_TRUE(popup->isBusy());
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    // Calls the handler directly, so it is the handler's own check for a running trade that is
    // tested.
    popup->onClick_Close(nullptr);
    EXPECT_EQ(shown<TownPubCardPopup>(), popup) << "the close button is dead during the trade";
    // Long enough to pass the animation's popup event, which ends the busy state and brings up the
    // alert with the gain.
    support::stepFor(1.2f, 0.1f);
    EXPECT_FALSE(popup->isBusy());
    EXPECT_EQ(alertText(), "None left|Got " + heroes[0]->getName());
    EXPECT_EQ(popup->getMaterialHero(), nullptr) << "5 pieces are fewer than a trade takes";

    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());

    // A trade in which hero 137 takes part counts under class 1.
    heroes[1]->setPiece(100, false);
    // Switching the tab loads the saved target 137. The material had been dropped for having too
    // few pieces, so it was filled up to 100 again.
    tapNode(popup->getTab(TownPubCardPopup::TYPE_TANKER));
    EXPECT_EQ(popup->getSelectedTab(), TownPubCardPopup::TYPE_TANKER);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::TANKER, true, 202);
    popup->drawCardTradeUI();
    // The count in the reply is a total: the tanker class goes from 0 straight to 2, and the
    // dealer class stays at 1.
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(127, 137, 20, 202, 10, 2, 0, 480, 0)});
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER), 2);
    EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 1);
    support::stepFor(1.2f, 0.1f);
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());

    // Hero 137 as the material of a dealer: the trade still counts under class 1, not the target's.
    heroes[2]->setPiece(100, false);
    tapNode(popup->getTab(TownPubCardPopup::TYPE_DEALER));
    // Now the target is a dealer and the material is hero 137, so the class that counts cannot be
    // read from the target or from the open tab.
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 137);
    popup->drawCardTradeUI();
    // Hero 137 was given 100 pieces above. With fewer than 90 the slot would be empty and the tap
    // would trade nothing.
    ASSERT_NE(popup->getMaterialHero(), nullptr);
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(127, 201, 20, 137, 90, 3, 0, 480, 0)});
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER), 3);
    EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 1);
}

TEST_F(TownPubCardPopupTest, ALockedTabWearsASmallLockAndATapOnItKeepsTheShownTab) {
    // Changes the existing row, so the healer tab is closed while the locks of the other tabs keep
    // their level.
    InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(77);
    ASSERT_NE(lock, nullptr);
    lock->setUnlock_idx(977);
    lock->setUnlock_toast("common_1017");
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    ZubNode::ZubSpriteButton* locked = popup->getTab(TownPubCardPopup::TYPE_HEALER);
    platform::Node* cover = locked->getChildByName("lock");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    const platform::Node* icon = cover->getChildByName("lockIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    // The icon sits 2.5 in from the right edge of the cover, so the position follows the tab's
    // width.
    EXPECT_FLOAT_EQ(icon->getPositionX(), cover->getContentSize().width - 2.5f);
    EXPECT_FALSE(popup->getTab(TownPubCardPopup::TYPE_TANKER)->getChildByName("lock")->isVisible());

    // Passes the tab itself, since the handler learns from its sender which tab was meant.
    popup->onClick_TapBtn(locked);
    EXPECT_EQ(toastText(), "From level 977");
    EXPECT_EQ(popup->getSelectedTab(), TownPubCardPopup::TYPE_DEALER);
    // An open tab does switch, which shows that the lock kept the dealer tab and not a handler
    // that ignores taps.
    popup->onClick_TapBtn(popup->getTab(TownPubCardPopup::TYPE_TANKER));
    EXPECT_EQ(popup->getSelectedTab(), TownPubCardPopup::TYPE_TANKER);
}

// A video's end goes to the popup that played it: one opened after it closed trades nothing of it.
TEST_F(TownPubCardPopupTest, AVideoEndingAfterItsPopupClosedLeavesTheOneOpenedAfterItAlone) {
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    // The pass is not held, so the tap starts a video and leaves its callback pending.
    tapNode(popup->getAdvertButton());
    ASSERT_TRUE(pub_test::pendingVideo);
    // Taken out before the popup closes and the next one opens, so the first popup's callback is
    // at hand for later.
    rewarded_video::ResultCallback ended = std::move(pub_test::pendingVideo);
    popup->onClick_Close(nullptr);
    TownPubCardPopup* newer = openCards();
    ASSERT_NE(newer, nullptr);
    ASSERT_NE(newer, popup);
    server.forgetRequests();
    // The video counts as watched through, so with its popup still open it would trade. The buff
    // exchange differs: it is sent even after its popup has closed.
    ended(0);
    awaitReply();
    EXPECT_TRUE(server.requestsTo(kTradePath).empty()) << "the newer popup trades nothing for a video it never played";
    EXPECT_FALSE(newer->isBusy());
    // The newer popup has the same two heroes chosen, so a trade started by mistake could have
    // gone through there.
    EXPECT_TRUE(newer->getAdvertButton()->isEnabled());
    EXPECT_EQ(heroes[1]->getPiece(), 100);
}

TEST_F(TownPubCardPopupTest, ARefusedTradeAlertsAndEndsTheWait) {
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    // The reply carries a material count of 0, and the 100 pieces checked below show that a
    // refusal does not apply it.
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(6)});
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(alertText(), "Notice|Too few gems");
    EXPECT_FALSE(popup->isBusy());
    EXPECT_EQ(heroes[1]->getPiece(), 100);
}

// A refusal answered after the popup left changes no piece and still redraws the top bar.
TEST_F(TownPubCardPopupTest, ARefusalAnsweredAfterThePopupLeftStillRedrawsTheTopBar) {
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    // The answer is kept back until server.release(), which lets the popup leave in between.
    server.route("POST", kTradePath, support::heldReply(tradeReply(6)));
    tapNode(popup->getPriceButton());
    // Waits for the trade to reach the server, so the popup is removed with the request really
    // under way.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kTradePath).size() == 1; }));
    popup->removePopup();
    // Noted after the popup has left, so a redraw caused by the removal itself is not counted.
    const int topDraws = hud()->getTopInfoDraws();
    server.release();
    awaitReply();
    EXPECT_GT(hud()->getTopInfoDraws(), topDraws);
    // The same code raises an alert while the popup is open. Without it the refusal stays silent.
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(heroes[1]->getPiece(), 100);
}

// Each refusal the screen names shows its text; every refusal ends the wait and changes no pieces,
// and the trade buttons stay off until the area is drawn again.
TEST_F(TownPubCardPopupTest, EachRefusalShowsItsOwnTextOrNothing) {
    // Codes 5 and 10 raise an alert, 3 is silent, and 0 toasts the general error with its number.
    const struct Case {
        int result;
        std::string toast;
        std::string alert;
    } cases[] = {{5, "", "Notice|Too few pieces"}, {10, "", "Notice|Trade closed"}, {3, "", ""}, {0, "Error 0", ""}};
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Each round needs a new popup, because the refusal leaves the trade button of the old one
        // off.
        TownPubCardPopup* popup = openCards();
        ASSERT_NE(popup, nullptr);
        server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(c.result)});
        tapNode(popup->getPriceButton());
        awaitReply();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_FALSE(popup->isBusy());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_FALSE(popup->getPriceButton()->isEnabled());
        EXPECT_EQ(heroes[1]->getPiece(), 100);
        EXPECT_EQ(UserInfo::getInstance().getPubHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 0);
        // The alert lies over the popup and is answered first. Rounds without one must not press a
        // button that is not there.
        if (!c.alert.empty()) PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        popup->onClick_Close(nullptr);
        ASSERT_EQ(shown<TownPubCardPopup>(), nullptr);
    }
}

// Only a video watched to its end trades: every other result, one the kit never names too, gives
// the advert button back with its toast and sends nothing.
TEST_F(TownPubCardPopupTest, AVideoNotWatchedThroughTradesNothing) {
    // Result 0 is left out, since it is the one that trades. The list runs past the named codes on
    // both sides, with 7 and -1.
    const struct Case {
        int result;
        const char* toast;
    } cases[] = {{1, "Video failed"}, {2, "No video"}, {3, "Video failed"}, {7, "Video failed"}, {-1, "Video failed"}};
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    server.forgetRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // An old callback left here would hide a tap that started no video.
        pub_test::pendingVideo = nullptr;
        tapNode(popup->getAdvertButton());
        ASSERT_TRUE(pub_test::pendingVideo);
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        pub_test::pendingVideo(c.result);
        // Lets a trade sent by mistake arrive before the check for an empty record.
        awaitReply();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(popup->getAdvertButton()->isEnabled());
        EXPECT_FALSE(popup->isBusy());
        EXPECT_TRUE(server.requestsTo(kTradePath).empty());
        PopupManager::getInstance()->hideToastPopup();
    }
    EXPECT_EQ(heroes[1]->getPiece(), 100);
    // The advert is not used up, so the player can try again, as the loop itself does.
    EXPECT_EQ(UserInfo::getInstance().getPubADSHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 0);
}

// The trade animation's sound event plays its file from the interface sounds.
TEST_F(TownPubCardPopupTest, TheTradeAnimationPlaysItsSoundEvent) {
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(127, 201, 10, 202, 90, 1, 0, 500, 0)});
    tapNode(popup->getPriceButton());
    awaitReply();
    ASSERT_TRUE(popup->isBusy());
    // The callback runs the scene for 0.6 seconds while the sounds are watched. The second 0.6
    // below complete the 1.2 that a trade takes to end.
    EXPECT_TRUE(support::playsSound("sound/ui/ui_card_make.mp3", [] { support::stepFor(0.6f, 0.1f); }));
    EXPECT_TRUE(popup->isBusy()) << "the sound comes before the result";
    support::stepFor(0.6f, 0.1f);
    EXPECT_FALSE(popup->isBusy());
}

TEST_F(TownPubCardPopupTest, TheRubyCheckUsesTheComputedPrice) {
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    UserInfo::getInstance().setGoods(2, 99);
    // With 3 trades used the price is 50 * 2 = 100, one more than the player's 99 rubies.
    TownPubCardPopup* popup = openCards(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(priceText(popup), "100");
    server.forgetRequests();
    tapNode(popup->getPriceButton());
    // The refusal follows the tap at once, with no confirmation in between, and keeps the request
    // from being sent.
    EXPECT_EQ(alertText(), "Notice|Too few rubies");
    EXPECT_TRUE(server.requestsTo(kTradePath).empty());
}

TEST_F(TownPubCardPopupTest, AnAdvertTradeWithThePassSendsAtOnceAndCountsTheAdvert) {
    holdAdvertPass();
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 202);
    TownPubCardPopup* popup = openCards();
    ASSERT_NE(popup, nullptr);
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    // The reply leaves the paid count at 0 and raises the advert count to 1, with 500 gems as
    // before, so the two ways to trade are seen to count apart.
    server.route("POST", kTradePath, support::ScriptedReply{200, tradeReply(127, 201, 10, 202, 10, 0, 1, 500, 60)});
    tapNode(popup->getAdvertButton());
    awaitReply();
    EXPECT_EQ(pub_test::videosShown, 0);
    const auto sent = server.requestsTo(kTradePath);
    ASSERT_EQ(sent.size(), 1u);
    // The advert flag is what tells the server not to charge this trade to the free and paid ones.
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_userPubExchangeHero>(sent[0].body.data())->advert());
    EXPECT_EQ(UserInfo::getInstance().getPubADSHeroExchangeCount(E_CHARACTER_CLASS::DEALER), 1);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    // The rest is taken over from the reply at once, though two adverts are left and the button
    // therefore has no need to show it yet.
    EXPECT_EQ(popup->getRestADSTime(), 60u);
}

}  // namespace
