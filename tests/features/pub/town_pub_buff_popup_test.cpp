// The buff dealer's popup opened by the dealer's tap: the advert and ruby exchanges, their counters
// and rest, the reply and the overlay after it.
#include "features/pub/town_pub_buff_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/pub/pub_dealer_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
// This is the path of the purchase, not of the counters read that opens the popup, so a check that
// it is empty is not disturbed by that read.
constexpr const char* kExchangePath = "/v1/user/pub/get/exchangeBuff";

// Opens the popup with chosen counters, then scripts the answer to the exchange and presses the
// buttons. The tests compare what the player holds, what the buttons show and what was sent.
class TownPubBuffPopupTest : public pub_test::PubDealerTest {
protected:
    // The route has to be set before the tap, because the tap is what asks for the counters. The
    // order is ruby, advert, rest, so openBuffs(0, 1, 90) means one advert used and 90 seconds to
    // wait.
    TownPubBuffPopup* openBuffs(unsigned rubyUsed, unsigned advertUsed, unsigned rest) {
        server.route("GET", "/v1/user/pub/exchangeBuff/55", support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                         return proto::Createproto_readPubExchangeBuffReply(fbb, rubyUsed, advertUsed, rest);
                     })});
        tapDealer(InfoPubObject::BUFF_EXCHANGE);
        return shown<TownPubBuffPopup>();
    }
    // The counters and gems are totals after the exchange, not changes: gems 0 leaves the player
    // with no rubies, whatever they had. Result 127 is the one the tests treat as accepted.
    static std::string exchangeReply(int result, int rubyUsed, int advertUsed, int buffSeconds, int gems, int rest) {
        return support::finishedBuffer([=](auto& fbb) {
            return proto::Createproto_getPubExchangeBuffReply(fbb, result, rubyUsed, advertUsed, buffSeconds, gems, rest);
        });
    }
    static std::string upper(ZubNode::ZubSpriteButton* button) { return button->label->getString(); }
    static std::string lower(ZubNode::ZubSpriteButton* button) { return button->label2->getString(); }
    // ASSERT_TRUE needs a function returning void, and when it fails it leaves this helper only,
    // so the calling test goes on.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
};

TEST_F(TownPubBuffPopupTest, AUsedAdvertCountsItsRestDownAndStaysDisabled) {
    UserInfo::getInstance().setPubLV(1);
    // Rest 90 is one minute and thirty seconds, hence 00:01:30, and a second later 00:01:29.
    TownPubBuffPopup* popup = openBuffs(0, 1, 90);
    ASSERT_NE(popup, nullptr);
    ZubNode::ZubSpriteButton* ads = popup->getAdsButton();
    EXPECT_FALSE(ads->isEnabled());
    EXPECT_EQ(upper(ads), "Used");
    EXPECT_EQ(lower(ads), "00:01:30");
    support::stepFor(1.0f);
    EXPECT_EQ(lower(ads), "00:01:29");
    // With the second already stepped this makes the full 90. The countdown then blanks its line,
    // but the used counter is still 1, so the button stays off.
    support::stepFor(89.0f, 0.5f);
    EXPECT_EQ(lower(ads), "");
    EXPECT_FALSE(ads->isEnabled()) << "a new read of the counters frees it";
    EXPECT_EQ(upper(popup->getRubyButton()), "100");
}

TEST_F(TownPubBuffPopupTest, AnOpenAdvertShowsTheLevelsBuffMinutes) {
    UserInfo::getInstance().setPubLV(1);
    // The reverse of the test before: the ruby exchange is used and the advert is open. No buff is
    // running, so its time label and strip are hidden.
    TownPubBuffPopup* popup = openBuffs(1, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getAdsButton()->isEnabled());
    EXPECT_EQ(upper(popup->getAdsButton()), "Watch");
    EXPECT_EQ(lower(popup->getAdsButton()), "30m");
    EXPECT_FALSE(popup->getRubyButton()->isEnabled()) << "the ruby exchange was used";
    EXPECT_FALSE(popup->getBuffTimeLabel()->isVisible());
    EXPECT_FALSE(popup->getTimeStrip()->isVisible());
}

TEST_F(TownPubBuffPopupTest, TheRubyExchangeNeedsAHundredRubiesAndSendsNoAdvertFlag) {
    // The overlay's panel takes its width from this picture, so the 320 written here is the 320
    // expected of the panel below.
    resources.writePng("res/ui/common/common_toast_popup_1.png", 320, 120);
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    auto* frame = dynamic_cast<platform::Scale9Sprite*>(popup->getChildByName("BG"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getCapInsets(), platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    EXPECT_EQ(frame->getContentSize(), platform::Size(660.0f, 780.0f));
    // One ruby short of the price. The refusal comes after the confirmation is answered, and
    // before anything is sent.
    UserInfo::getInstance().setGoods(2, 99);
    server.forgetRequests();
    tapNode(popup->getRubyButton());
    pressYes();
    EXPECT_EQ(alertText(), "Notice|Too few rubies");
    EXPECT_TRUE(server.requestsTo(kExchangePath).empty());
    // Closes the notice, so that the next pressYes can answer nothing but the exchange's own
    // confirmation.
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());

    // Exactly the price is enough.
    UserInfo::getInstance().setGoods(2, 100);
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(127, 1, 0, 5400, 0, 0)});
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    tapNode(popup->getRubyButton());
    pressYes();
    awaitReply();
    const auto sent = server.requestsTo(kExchangePath);
    ASSERT_EQ(sent.size(), 1u);
    // Looks for the field itself, because FlatBuffers gives an absent scalar its default, and
    // advert() could not tell a missing flag from a false one. The generated type hides
    // CheckField, so the root is read as a plain Table.
    EXPECT_FALSE(flatbuffers::GetRoot<flatbuffers::Table>(sent[0].body.data())
                     ->CheckField(proto::proto_getPubExchangeBuff::VT_ADVERT))
        << "the ruby exchange leaves the flag out";
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_EQ(UserInfo::getInstance().getBuffTime(2), 5400);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws) << "a ruby exchange is no advert view";
    EXPECT_FALSE(popup->getRubyButton()->isEnabled());
    auto* overlay = shown<TownPubBuffResultLayer>();
    ASSERT_NE(overlay, nullptr);
    // The label is found by node names, so renaming panel or buffMinutes in the overlay breaks
    // this lookup. The 5400 seconds of the reply are shown as 5400 / 60 = 90 minutes.
    auto* minutes = dynamic_cast<ZubNode::ZubLabel*>(overlay->getChildByName("panel")->getChildByName("buffMinutes"));
    ASSERT_NE(minutes, nullptr);
    EXPECT_EQ(minutes->getString(), "90 min");
    EXPECT_FALSE(minutes->isShadowEnabled()) << "the overlay's texts are outlined only";
    EXPECT_EQ(overlay->getChildByName("panel")->getContentSize(), platform::Size(320.0f, 250.0f))
        << "the panel keeps its picture's width and is 250 high";
    // The popup's buff time is looked at after one second has been stepped, not straight after the
    // reply.
    support::stepFor(1.0f);
    EXPECT_TRUE(popup->getBuffTimeLabel()->isVisible());
    // Together with the second before, 4.1 seconds have passed, just beyond the overlay's 4.
    support::stepFor(3.1f, 0.1f);
    EXPECT_EQ(shown<TownPubBuffResultLayer>(), nullptr) << "the overlay is gone after 4 s";
}

// An exchange's answer goes to the popup that sent it: one opened after it closed is left alone,
// while the player still gets the buff and pays for it.
TEST_F(TownPubBuffPopupTest, AnAnswerForAClosedPopupLeavesTheOneOpenedAfterItAlone) {
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    UserInfo::getInstance().setGoods(2, 100);
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(127, 1, 0, 5400, 0, 0)});
    tapNode(popup->getRubyButton());
    pressYes();
    // No reply has been awaited yet, so the popup closes while its exchange is still unanswered.
    popup->hidePopup();
    // Created directly, because openBuffs would go through a counters read and could let the
    // pending answer in before the new popup exists.
    TownPubBuffPopup* newer = TownPubBuffPopup::create();
    ASSERT_NE(newer, nullptr);
    GameSceneUI::getInstance()->addPopup(newer, true);
    newer->setRestADSTime(0);
    // An equal address would mean that the closed popup's memory had been taken again, and the
    // test could not tell the two apart.
    ASSERT_NE(newer, popup);
    awaitReply();
    ASSERT_EQ(server.requestsTo(kExchangePath).size(), 1u);
    // The balance and the buff belong to the player, so the reply's 0 rubies and 5400 seconds are
    // applied without the popup that asked.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_EQ(UserInfo::getInstance().getBuffTime(2), 5400);
    EXPECT_EQ(shown<TownPubBuffResultLayer>(), nullptr) << "the newer popup shows no buff it never bought";
}

TEST_F(TownPubBuffPopupTest, TheAdvertExchangeWithThePassSendsAtOnceAndCountsTheAdvert) {
    // With the pass, the tap neither plays a video nor asks for confirmation: the request goes out
    // directly.
    holdAdvertPass();
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isAdFreeIcon());
    // Noted before the tap, since the test is about the rise by one that an accepted advert
    // exchange brings.
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(127, 0, 1, 1800, 0, 600)});
    tapNode(popup->getAdsButton());
    awaitReply();
    EXPECT_EQ(pub_test::videosShown, 0);
    const auto sent = server.requestsTo(kExchangePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_getPubExchangeBuff>(sent[0].body.data())->advert());
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    EXPECT_EQ(popup->getRestADSTime(), 600u);
    // 600 seconds are ten minutes.
    EXPECT_EQ(lower(popup->getAdsButton()), "00:10:00");

    // A failed exchange changes nothing.
    support::stepFor(4.1f, 0.1f);
    // The refusal carries zeros, so applying it by mistake would turn the 100 rubies set below
    // into 0.
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(30, 0, 0, 0, 0, 0)});
    // The ruby button has to be usable for this part: no ruby exchange used and the full price in
    // hand. The time stepped above lets the first exchange's overlay leave.
    UserInfo::getInstance().setPubExchangeBuffRuby(0);
    UserInfo::getInstance().setGoods(2, 100);
    tapNode(popup->getRubyButton());
    pressYes();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 100u);
    EXPECT_EQ(UserInfo::getInstance().getPubExchangeBuffRuby(), 0);
}

// Only a video watched to its end sends the exchange; every other result, one the kit never
// names too, toasts while holding back touches and sends nothing.
TEST_F(TownPubBuffPopupTest, AVideoNotWatchedThroughSendsNoExchange) {
    // Result 0, a video watched through, is missing here on purpose of the loop and is played
    // after it. Result 2 has its own text, while 1, 3 and the unknown 7 share one.
    const struct Case {
        int result;
        const char* toast;
    } cases[] = {{1, "Video failed"}, {2, "No video"}, {3, "Video failed"}, {7, "Video failed"}};
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    server.forgetRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Cleared before each tap, so that the assertion below proves this tap started a video and
        // does not find the callback of an earlier round.
        pub_test::pendingVideo = nullptr;
        tapNode(popup->getAdsButton());
        ASSERT_TRUE(pub_test::pendingVideo);
        // The wait covers the video until its result comes, and the callback has to end it for
        // failures as well.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        pub_test::pendingVideo(c.result);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(PopupManager::getInstance()->isToastHoldingTouches());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(server.requestsTo(kExchangePath).empty());
        // Takes this round's toast away, so the next round reads its own.
        PopupManager::getInstance()->hideToastPopup();
    }
    // A failed video uses up no advert, which is why the same button could be tapped in each
    // round.
    EXPECT_EQ(UserInfo::getInstance().getPubExchangeBuffADS(), 0);

    // This reply uses the advert but gives a rest of 0, so the button checked at the end is off
    // because of the counter and not because of a wait.
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(127, 0, 1, 1800, 0, 0)});
    pub_test::pendingVideo = nullptr;
    tapNode(popup->getAdsButton());
    ASSERT_TRUE(pub_test::pendingVideo);
    pub_test::pendingVideo(0);
    awaitReply();
    const auto sent = server.requestsTo(kExchangePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_getPubExchangeBuff>(sent[0].body.data())->advert());
    EXPECT_EQ(UserInfo::getInstance().getBuffTime(2), 1800);
    EXPECT_FALSE(popup->getAdsButton()->isEnabled());
}

// A video watched through after its popup closed still buys the buff and counts the advert; it
// draws no overlay over what shows now.
TEST_F(TownPubBuffPopupTest, AVideoWatchedAfterThePopupClosedStillEarnsTheBuff) {
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    server.forgetRequests();
    server.route("POST", kExchangePath, support::ScriptedReply{200, exchangeReply(127, 0, 1, 1800, 40, 600)});
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    tapNode(popup->getAdsButton());
    ASSERT_TRUE(pub_test::pendingVideo);
    // Moved out so that the test holds the callback and can run it after the popup is gone.
    rewarded_video::ResultCallback ended = std::move(pub_test::pendingVideo);
    popup->hidePopup();
    ended(0);
    awaitReply();
    ASSERT_EQ(server.requestsTo(kExchangePath).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getPubExchangeBuffADS(), 1);
    EXPECT_EQ(UserInfo::getInstance().getBuffTime(2), 1800);
    // The reply's 40 becomes the balance although an advert exchange costs no rubies: the server's
    // total is taken as it stands.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 40u);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    // With the popup closed there is no button to give back, but the wait still has to end or the
    // screen would stay covered.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(shown<TownPubBuffResultLayer>(), nullptr);
}

// A refused exchange names its reason for the codes it knows and changes neither the player nor
// the buttons; a reply without its result is dropped the same way.
TEST_F(TownPubBuffPopupTest, ARefusedExchangeChangesNothing) {
    // The replies carry counters, 900 buff seconds and a rest that differ from the player's state,
    // so any field applied despite the refusal would show in the checks below.
    const struct Case {
        const char* what;
        std::string reply;
        const char* toast;
    } cases[] = {
        {"used up", exchangeReply(30, 1, 1, 900, 0, 60), "No exchanges left"},
        {"too few rubies", exchangeReply(2, 1, 1, 900, 0, 60), "Too few rubies"},
        {"other code", exchangeReply(5, 1, 1, 900, 0, 60), ""},
        {"no result", support::finishedBuffer([](auto& fbb) {
             // FlatBuffers leaves a scalar equal to its default out of the buffer, so a result of
             // 0 travels as no result at all.
             return proto::Createproto_getPubExchangeBuffReply(fbb, 0, 1, 1, 900, 0, 60);
         }),
         ""},
    };
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again in each round: enough for the price of 100, and different from the 0 in the
        // replies.
        user.setGoods(2, 150);
        server.route("POST", kExchangePath, support::ScriptedReply{200, c.reply});
        tapNode(popup->getRubyButton());
        pressYes();
        awaitReply();
        // An unnamed code and a missing result bring no toast, which is compared as an empty text.
        EXPECT_EQ(PopupManager::getInstance()->isToastPopup() ? toastText() : std::string(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(user.getGoods(2), 150u);
        EXPECT_EQ(user.getPubExchangeBuffRuby(), 0);
        EXPECT_EQ(user.getPubExchangeBuffADS(), 0);
        EXPECT_EQ(user.getBuffTime(2), 0);
        // Both buttons stay on after a refusal, and the next round relies on it to tap the same
        // popup again.
        EXPECT_TRUE(popup->getRubyButton()->isEnabled());
        EXPECT_TRUE(popup->getAdsButton()->isEnabled());
        EXPECT_EQ(shown<TownPubBuffResultLayer>(), nullptr);
        PopupManager::getInstance()->hideToastPopup();
    }
}

// A closed lock covers its button and its tap only toasts the lock's message: no video, no
// confirmation, nothing sent. The detail information's button hides while its lock is closed.
TEST_F(TownPubBuffPopupTest, AClosedLockStopsItsExchangeAtTheTap) {
    holdAdvertPass();
    // Each lock opens at its own level, so that a toast names which lock it came from.
    for (const auto& [closed, level] : {std::pair{74, 974}, std::pair{85, 985}, std::pair{86, 986}}) {
        // Changes the row already in the table instead of adding a second one with the same index.
        InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(closed);
        ASSERT_NE(lock, nullptr);
        lock->setUnlock_idx(level);
    }
    UserInfo::getInstance().setPubLV(1);
    // Rubies for several exchanges, together with the advert pass, leave the lock as the one thing
    // that can stop either button.
    UserInfo::getInstance().setGoods(2, 500);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    // Lock 74 belongs to the information button, which is hidden rather than covered.
    EXPECT_FALSE(popup->getInfoButton()->isVisible());
    server.forgetRequests();
    const struct Case {
        ZubNode::ZubSpriteButton* button;
        int lock;
        const char* toast;
    } cases[] = {{popup->getAdsButton(), 85, "From level 985"}, {popup->getRubyButton(), 86, "From level 986"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        EXPECT_TRUE(c.button->getChildByName("lock")->isVisible());
        tapNode(c.button);
        EXPECT_EQ(toastText(), c.toast);
        // An alert here would be the ruby confirmation, and a loading popup the start of an
        // exchange: the lock is checked before both.
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupManager::getInstance()->hideToastPopup();
    }
    // Gives a request sent by mistake time to arrive before the record is found empty.
    awaitReply();
    EXPECT_TRUE(server.requestsTo(kExchangePath).empty());
    EXPECT_EQ(pub_test::videosShown, 0);
}

TEST_F(TownPubBuffPopupTest, TheOpenPopupGreysTheOptionButtonUntilItCloses) {
    UserInfo::getInstance().setPubLV(1);
    TownPubBuffPopup* popup = openBuffs(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    // The option button belongs to the scene, not to the popup, so its grey would remain if
    // closing did not undo it.
    ZubNode::ZubButtonItem* option = GameSceneUI::getInstance()->getOptionButton();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getColor(), platform::Color3B::GRAY);
    // Closes through the button itself, found by its node names, so the whole path of a player's
    // tap is covered.
    tapNode(popup->getChildByName("BG")->getChildByName("close"));
    EXPECT_EQ(shown<TownPubBuffPopup>(), nullptr);
    EXPECT_EQ(option->getColor(), platform::Color3B::WHITE);
}

}  // namespace
