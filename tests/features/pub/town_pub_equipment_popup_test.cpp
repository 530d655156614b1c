// The bonus equipment opened by the equipment dealer's tap: the rest label and its countdown, the
// registration, the advert and the take.
#include "features/pub/town_pub_equipment_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/records/info_equip.h"
#include "features/pub/pub_dealer_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Drives the bonus equipment popup with scripted server replies and real taps, then checks its
// labels and buttons, the requests sent and the rests stored in UserInfo. openEquipment scripts
// the read reply and taps the dealer; a test then routes the reply to its next action before the
// tap that asks for it, and waits with awaitReply. Some replies are handed straight to the static
// recvADS and recvTake, which store into UserInfo and update the open popup. Videos pass through
// the shared pub_test counters and pending callback, so tests that loop over cases reset the count
// and hide each popup before the next opens.
class TownPubEquipmentPopupTest : public pub_test::PubDealerTest {
protected:
    // Piece 3001 is the one the replies register. It is added after the base set-up, and the popup
    // and the tests both look it up by this index.
    void SetUp() override {
        PubDealerTest::SetUp();
        auto* piece = new InfoEquip();
        piece->setIndex(3001);
        piece->setNameKey("Iron sword");
        GameManager::getInstance().equipment().equipList.adopt(piece);
    }
    // Scripts the read reply: the registered piece's index, with 0 for none, then the seconds left
    // until the take and the seconds left until the next advert.
    void answerEquipment(unsigned registered, unsigned rest, unsigned advertRest) {
        server.route("GET", "/v0/user/pub/bonusEquipment/55", support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                         return proto::Createproto_readPubBonusEquipmentReply(fbb, registered, rest, advertRest);
                     })});
    }
    // Each call scripts the reply anew, so one test can open the popup several times in different
    // states. The advert is ready unless a rest is given for it. The result is null if the popup
    // did not show, so callers assert on it first.
    TownPubEquipmentPopup* openEquipment(unsigned registered, unsigned rest, unsigned advertRest = 0) {
        answerEquipment(registered, rest, advertRest);
        tapDealer(InfoPubObject::EQUIPMENT_EXCHANGE);
        // The test tables hold no rows of the empty cell's tutorial, whose start alerts the missing
        // step over the popup; the alert is put away so that taps reach the popup.
        PopupManager& popups = *PopupManager::getInstance();
        // Limited to the empty cell, so an alert that appears over a registered piece is left
        // standing and can still fail the test.
        if (registered == 0 && popups.isAlertPopup()) popups.hideAlertPopup();
        return shown<TownPubEquipmentPopup>();
    }
    // Starts from a copy of the current texts and replaces only the given keys, because
    // SetTextTable takes a whole table.
    static void useTexts(std::initializer_list<std::pair<const char*, const char*>> changed) {
        Language::TextTable texts = testing_support::currentTexts();
        for (const auto& [key, text] : changed) texts[key] = text;
        Language::SetTextTable(0, texts);
    }
    // Returns the finished bytes, usable both as a routed reply's body and, through data(), as the
    // direct argument of recvADS.
    static std::string advertReply(int result, unsigned rest, unsigned advertRest) {
        return support::finishedBuffer([=](auto& fbb) {
            return proto::Createproto_updateAdsBonusEquipmentReply(fbb, result, rest, advertRest);
        });
    }
};

TEST_F(TownPubEquipmentPopupTest, TheRestLabelShowsDaysOnlyFromADay) {
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second. The
    // 3661 used below is the same without the day, so the day figure drops out.
    TownPubEquipmentPopup* popup = openEquipment(3001, 90061);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRestLabel()->getString(), "1 1:1:1");
    EXPECT_FALSE(popup->getTakeButton()->isEnabled());
    popup->hidePopup();
    popup = openEquipment(3001, 3661);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRestLabel()->getString(), "1:1:1");
    support::stepFor(1.0f);
    EXPECT_EQ(popup->getRestLabel()->getString(), "1:1:0");
    // 1:1:0 is 3660 seconds, so this runs the countdown exactly to its end, and the take opens
    // without any new reply from the server.
    support::stepFor(3660.0f, 0.5f);
    EXPECT_EQ(popup->getRestLabel()->getString(), "0:0:0");
    EXPECT_TRUE(popup->getTakeButton()->isEnabled());
}

// The rest texts colour their figures; the label shows the colours, never the tags.
TEST_F(TownPubEquipmentPopupTest, TheRestLabelReadsTheColourTagsOfItsTexts) {
    // The text with three figures serves rests below a day and the one with four serves the longer
    // ones. They use different tag forms, six hexadecimal digits and nine decimal ones, so both
    // forms are read.
    useTexts({{"str_pirupub_37", "[ff0000]%d[-]:%d:%d"}, {"str_pirupub_33", "[255000000]%d[-] %d:%d:%d"}});
    struct Case {
        unsigned rest;
        const char* shown;
    };
    // One rest for the text with days, one for the text without, and one that is already over.
    for (const Case c : {Case{90061, "1 1:1:1"}, Case{3661, "1:1:1"}, Case{0, "0:0:0"}}) {
        SCOPED_TRACE(c.rest);
        TownPubEquipmentPopup* popup = openEquipment(3001, c.rest);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getRestLabel()->getString(), c.shown);
        popup->hidePopup();
    }
}

TEST_F(TownPubEquipmentPopupTest, NoRegisteredEquipmentLeavesAnEmptyCellAndStartsItsTutorial) {
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The registered piece goes first: once the empty cell has set the index to 23, the value
    // could no longer show that a registered piece leaves it alone.
    TownPubEquipmentPopup* popup = openEquipment(3001, 60);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(tutorial->TutorialIndex, 23) << "a registered piece starts no tutorial";
    popup->hidePopup();

    popup = openEquipment(0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tutorial->TutorialIndex, 23);
    EXPECT_EQ(popup->getRegisteredEquipment(), nullptr);
    EXPECT_EQ(popup->getNameLabel()->getString(), "");
    EXPECT_FALSE(popup->getClassIcon()->isVisible());
    // The rest is 0 here, yet the take stays closed, because there is no piece to take. With piece
    // 3001 and the same rest it is open.
    EXPECT_FALSE(popup->getTakeButton()->isEnabled());
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    EXPECT_FALSE(popup->getAdvertCaption()->isVisible());
    // The caption's text is filled in even while the caption is hidden: 180 minutes divided by 60
    // give the 3 hours.
    EXPECT_EQ(popup->getAdvertCaptionLabel()->getString(), "-3h") << "setting 422 counts minutes";
}

// The class mark names the one class that may wear the piece; a piece of several classes has none.
TEST_F(TownPubEquipmentPopupTest, TheClassIconShowsOnlyForAPieceOfOneClass) {
    // This is the stored piece itself, not a copy, so the sub type set in the loop is what the
    // next opened popup reads.
    InfoEquip* piece = GameManager::getInstance().equipment().GetEquip(3001);
    ASSERT_NE(piece, nullptr);
    struct Case {
        int subType;
        bool icon;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.subType);
        piece->setSubType(c.subType);
        // Checks the class table before the popup, so a changed table fails here instead of
        // looking like a fault of the icon.
        ASSERT_EQ(EquipmentTables::GetEquipClass(c.subType).size() == 1, c.icon);
        TownPubEquipmentPopup* popup = openEquipment(3001, 60);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getClassIcon()->isVisible(), c.icon);
        EXPECT_EQ(popup->getNameLabel()->getString(), GameManager::GetStringLineSpace(1, piece->getName().c_str()));
        popup->hidePopup();
    }
}

// The cover over the advert button takes its taps while the lock is closed, whether or not the
// button itself could be pressed.
TEST_F(TownPubEquipmentPopupTest, AClosedAdvertLockAnswersTapsOnTheButtonWithItsMessage) {
    struct Case {
        unsigned registered;
        unsigned rest;
        bool advertEnabled;
    };
    // Without a piece the button is disabled; with one that still rests for 7200 seconds it is
    // enabled. The cover has to answer in both cases.
    for (const Case c : {Case{0, 0, false}, Case{3001, 7200, true}}) {
        SCOPED_TRACE(c.registered);
        InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(83);
        ASSERT_NE(lock, nullptr);
        // Set before the popup opens, because the cover's visibility is checked right after the
        // opening. The number also fills the toast's text, which gives "From level 983".
        lock->setUnlock_idx(983);
        lock->setUnlock_toast("common_1017");
        TownPubEquipmentPopup* popup = openEquipment(c.registered, c.rest);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getAdvertButton()->isEnabled(), c.advertEnabled);
        ASSERT_TRUE(popup->getAdvertCover()->isVisible());
        // Drops the requests made by the opening, so the check below sees only what the tap sends.
        server.forgetRequests();
        tapNode(popup->getAdvertButton());
        EXPECT_EQ(toastText(), "From level 983");
        EXPECT_EQ(pub_test::videosShown, 0);
        EXPECT_TRUE(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").empty());
        popup->hidePopup();

        // Open again, the cover is gone and the button answers for itself.
        lock->setUnlock_idx(0);
        popup = openEquipment(c.registered, c.rest);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->getAdvertCover()->isVisible());
        tapNode(popup->getAdvertButton());
        EXPECT_EQ(pub_test::videosShown, c.advertEnabled ? 1 : 0);
        // Ends the video that the enabled case started. Result 2 counts as not watched through, so
        // no advert request follows from it.
        if (pub_test::pendingVideo) pub_test::pendingVideo(2);
        // The counter is shared by the whole run, so each case has to start again from zero.
        pub_test::videosShown = 0;
        popup->hidePopup();
    }
}

TEST_F(TownPubEquipmentPopupTest, ARegistrationIsSentAndARefusalToasts) {
    TownPubEquipmentPopup* popup = openEquipment(0, 0);
    ASSERT_NE(popup, nullptr);
    // The first answer refuses with result 71 and names no piece, so the player's registered index
    // has to stay 0.
    server.route("POST", "/v0/user/pub/registBonusEquipment", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_registPubBonusEquipmentReply(fbb, 71, 0, 0);
                 })});
    // The reference keeps the cell alive through both registrations. It is handed to
    // recvSelectEquipment directly, without opening a list to pick from.
    const platform::RefPtr<CellItem> cell(CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {}));
    cell->setReward(5, 3001, 1);
    popup->recvSelectEquipment(cell.get());
    awaitReply();
    const auto sent = server.requestsTo("/v0/user/pub/registBonusEquipment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_registPubBonusEquipment>(sent[0].body.data())->equipment_id(), 3001u);
    EXPECT_EQ(toastText(), "Not on the list");
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeIdx(), 0);

    // Routing the same path again replaces the refusal. Result 127 is the success: the piece is
    // stored and its 7200 seconds show as 2:0:0, with the advert now on offer.
    server.route("POST", "/v0/user/pub/registBonusEquipment", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_registPubBonusEquipmentReply(fbb, 127, 3001, 7200);
                 })});
    popup->recvSelectEquipment(cell.get());
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeIdx(), 3001);
    EXPECT_EQ(popup->getRegisteredEquipment(), GameManager::getInstance().equipment().GetEquip(3001));
    EXPECT_EQ(popup->getRestLabel()->getString(), "2:0:0");
    EXPECT_TRUE(popup->getAdvertButton()->isEnabled());
    EXPECT_TRUE(popup->getAdvertCaption()->isVisible());
}

// A video that was not watched through sends nothing and hands the button back, with a toast that
// holds the touches while it shows.
TEST_F(TownPubEquipmentPopupTest, AVideoNotWatchedThroughGivesTheButtonBackWithItsToast) {
    useTexts({{"common_393", "No video"}, {"common_942", "Video failed"}});
    struct Case {
        int result;
        const char* toast;
    };
    // Only result 2 has a text of its own; 1 and 3 share the failure text. The two texts are set
    // above so that the toasts can be told apart.
    for (const Case c : {Case{2, "No video"}, Case{1, "Video failed"}, Case{3, "Video failed"}}) {
        SCOPED_TRACE(c.result);
        TownPubEquipmentPopup* popup = openEquipment(3001, 7200);
        ASSERT_NE(popup, nullptr);
        server.forgetRequests();
        tapNode(popup->getAdvertButton());
        ASSERT_TRUE(pub_test::pendingVideo);
        // The loading popup stands from the tap until the video's result arrives, and the result
        // must take it down again, as checked below.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        rewarded_video::ResultCallback ended = std::move(pub_test::pendingVideo);
        ended(c.result);
        awaitReply();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(PopupManager::getInstance()->isToastHoldingTouches());
        EXPECT_TRUE(popup->getAdvertButton()->isEnabled());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").empty());
        EXPECT_EQ(UserInfo::getInstance().getPubADSItemExchangeSeconds(), 0);
        popup->hidePopup();
        // Gives the toast time to go, since it holds the touches that the next case needs for its
        // own tap.
        support::stepFor(10.0f, 0.5f);
        pub_test::videosShown = 0;
    }
}

// A plain success rests the advert for the setting's period unless the server gives a rest of more
// than a second; a success with a notice always takes the server's rest.
TEST_F(TownPubEquipmentPopupTest, TheAdvertRestComesFromTheServerOrTheSetting) {
    struct Case {
        int result;
        unsigned advertRest;
        int stored;
    };
    // With 127, a rest of 1 is not more than a second, so the setting's 180 minutes apply, 180 *
    // 60 = 10800, while 2 and 500 are kept. With 13, even 0 and 1 are stored as they came.
    for (const Case c : {Case{127, 1, 10800}, Case{127, 2, 2}, Case{127, 500, 500}, Case{13, 0, 0}, Case{13, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.result << " " << c.advertRest);
        TownPubEquipmentPopup* popup = openEquipment(3001, 7200);
        ASSERT_NE(popup, nullptr);
        // The reply goes in without a tap or a request. recvADS is static and has no popup
        // argument, yet the open popup must take over the new rest. The temporary buffer lives
        // until the call returns.
        TownPubEquipmentPopup::recvADS(advertReply(c.result, 3600, c.advertRest).data());
        EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 3600);
        EXPECT_EQ(UserInfo::getInstance().getPubADSItemExchangeSeconds(), c.stored);
        EXPECT_EQ(popup->getRestADSTime(), c.stored);
        // The button opens only below one second: a stored rest of 1 still keeps it closed.
        EXPECT_EQ(popup->getAdvertButton()->isEnabled(), c.stored < 1);
        popup->hidePopup();
    }
}

TEST_F(TownPubEquipmentPopupTest, AWatchedAdvertShortensTheRestAndRestsTheAdvert) {
    // With the pass the tap goes straight to the request, so there is no video callback to run.
    holdAdvertPass();
    TownPubEquipmentPopup* popup = openEquipment(3001, 7200);
    ASSERT_NE(popup, nullptr);
    // Read before the tap, since the check is that one view is added, whatever the count was.
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    server.route("GET", "/v0/user/pub/updateAdsBonusEquipment/55", support::ScriptedReply{200, advertReply(127, 3600, 0)});
    tapNode(popup->getAdvertButton());
    awaitReply();
    EXPECT_EQ(pub_test::videosShown, 0) << "the advert pass skips the video";
    EXPECT_EQ(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 3600);
    EXPECT_EQ(UserInfo::getInstance().getPubADSItemExchangeSeconds(), 10800) << "180 minutes";
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    EXPECT_EQ(popup->getRestADSTime(), 10800);
    // The button counts down in its own label with two digits per figure, unlike the rest label:
    // 10800 seconds give 03:00:00.
    EXPECT_EQ(popup->getAdvertButton()->label->getString(), "03:00:00");

    server.route("GET", "/v0/user/pub/updateAdsBonusEquipment/55", support::ScriptedReply{200, advertReply(13, 0, 500)});
    // The advert now rests for 10800 seconds, which disables the button, so the result of a
    // watched video, 0, is passed in directly. The reply's 13 is the success with a notice: its
    // 500 seconds replace the longer rest and the toast shows the notice.
    popup->resultShowADS(0);
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubADSItemExchangeSeconds(), 500);
    EXPECT_EQ(toastText(), "Period over");
}

// The advert's two answers after the popup closed: a video result sends nothing; an advert reply
// still stores the rests and counts the view, and redraws nothing.
TEST_F(TownPubEquipmentPopupTest, AnAdvertAnsweredAfterTheCloseTouchesOnlyThePlayerState) {
    TownPubEquipmentPopup* popup = openEquipment(3001, 7200);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getAdvertButton());
    ASSERT_EQ(pub_test::videosShown, 1);
    popup->hidePopup();
    server.forgetRequests();
    // 0 is the result that makes an open popup send its request, so it is the close alone that
    // keeps the request from going out.
    pub_test::pendingVideo(0);
    awaitReply();
    EXPECT_TRUE(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    holdAdvertPass();
    // The reference keeps the popup alive after hidePopup, so its own rests can still be read once
    // the answer has come.
    const platform::RefPtr<TownPubEquipmentPopup> closed(openEquipment(3001, 7200));
    ASSERT_NE(closed, nullptr);
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    // Held until the popup is closed, so however fast the server answers, the answer finds it closed.
    server.route("GET", "/v0/user/pub/updateAdsBonusEquipment/55", support::heldReply(advertReply(127, 3600, 500)));
    // The request leaves while the popup is still open, which is why one is counted below although
    // the answer finds it closed.
    tapNode(closed->getAdvertButton());
    closed->hidePopup();
    server.release();
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 3600);
    EXPECT_EQ(UserInfo::getInstance().getPubADSItemExchangeSeconds(), 500);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    // UserInfo already holds 3600, while the popup keeps the 7200 it was opened with.
    EXPECT_EQ(closed->getRestTime(), 7200) << "the closed popup is not redrawn";
    EXPECT_EQ(closed->getRestADSTime(), 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A video's end goes to the popup that played it: one opened after it closed sends nothing of it.
TEST_F(TownPubEquipmentPopupTest, AVideoEndingAfterItsPopupClosedLeavesTheOneOpenedAfterItAlone) {
    TownPubEquipmentPopup* popup = openEquipment(3001, 7200);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getAdvertButton());
    ASSERT_TRUE(pub_test::pendingVideo);
    // The first popup's callback is set aside so that it can be run after that popup has closed
    // and the newer one is open.
    rewarded_video::ResultCallback ended = std::move(pub_test::pendingVideo);
    popup->hidePopup();
    TownPubEquipmentPopup* newer = openEquipment(3001, 7200);
    ASSERT_NE(newer, nullptr);
    ASSERT_NE(newer, popup);
    server.forgetRequests();
    // A watched result, the one that would send a request if it reached the newer popup.
    ended(0);
    awaitReply();
    EXPECT_TRUE(server.requestsTo("/v0/user/pub/updateAdsBonusEquipment/55").empty())
        << "the newer popup sends nothing for a video it never played";
    EXPECT_TRUE(newer->getAdvertButton()->isEnabled());
}

TEST_F(TownPubEquipmentPopupTest, AFullBagStopsTheTakeAndATakeStartsTheNextRest) {
    TownPubEquipmentPopup* popup = openEquipment(3001, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getTakeButton()->isEnabled());
    // Leaves only what the tap sends, so the empty list below shows that the full bag is noticed
    // before a request goes out.
    server.forgetRequests();
    tapNode(popup->getTakeButton());
    EXPECT_EQ(toastText(), "Bag full") << "a new player's bag holds nothing";
    EXPECT_TRUE(server.requestsTo("/v0/user/pub/updateBonusEquipment/55").empty());

    // With room in the bag the take goes out; the rewards start the next rest for the same piece.
    UserInfo::getInstance().inventoryBase = 10;
    server.route("GET", "/v0/user/pub/updateBonusEquipment/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_updateBonusEquipmentReply(fbb, 127, 7200);
                 })});
    tapNode(popup->getTakeButton());
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/user/pub/updateBonusEquipment/55").size(), 1u);
    // UserInfo is a single shared instance, so the room made for this take is removed again.
    UserInfo::getInstance().inventoryBase = 0;
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 7200);
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeIdx(), 3001);
    EXPECT_EQ(popup->getRestLabel()->getString(), "2:0:0");
    EXPECT_FALSE(popup->getTakeButton()->isEnabled());
    // A refused take, given directly because the button is closed during the new rest. Its reply
    // carries a rest of 0, which must not overwrite the stored 7200.
    TownPubEquipmentPopup::recvTake(support::finishedBuffer([](auto& fbb) {
                                        return proto::Createproto_updateBonusEquipmentReply(fbb, 31, 0);
                                    }).data());
    EXPECT_EQ(toastText(), "Error 31");
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 7200);
}


// The rewards are added in reply order and the reward toast lists them last first.
TEST_F(TownPubEquipmentPopupTest, ATakeAddsEachRewardAndShowsThemLastFirst) {
    TownPubEquipmentPopup* popup = openEquipment(3001, 0);
    ASSERT_NE(popup, nullptr);
    UserInfo& user = UserInfo::getInstance();
    user.inventoryBase = 10;
    // The amounts are read beforehand so that the checks test what was added, not what the player
    // already had.
    const std::uint32_t gold = user.getGoods(1);
    const std::uint32_t gems = user.getGoods(2);
    server.route("GET", "/v0/user/pub/updateBonusEquipment/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                     // Kind 1 gets 100 and kind 2 gets 200. The different amounts would reveal
                     // rewards added to the wrong goods.
                     for (const int kind : {1, 2}) {
                         const auto goods = proto::Createproto_goodsResource(fbb, 1, kind, 100 * kind);
                         rewards.push_back(proto::Createproto_totalResourceInfo(
                             fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                     }
                     return proto::Createproto_updateBonusEquipmentReplyDirect(fbb, 127, 600, &rewards);
                 })});
    tapNode(popup->getTakeButton());
    awaitReply();
    user.inventoryBase = 0;
    EXPECT_EQ(user.getGoods(1), gold + 100);
    EXPECT_EQ(user.getGoods(2), gems + 200);
    // The reward toast's cells sit on its panel (tag 151) on its dim (tag 150).
    std::vector<int> shown;
    // Searches the scene depth first for the toast's panel and collects the reward index of each
    // visible cell directly on it, in child order. It is a std::function because the lambda has to
    // call itself.
    const std::function<void(platform::Node*)> visit = [&](platform::Node* node) {
        // Both tags are required, so a node elsewhere that happens to carry 151 is not taken for
        // the panel.
        if (node->getTag() == 151 && node->getParent() != nullptr && node->getParent()->getTag() == 150) {
            for (platform::Node* child : node->getChildren()) {
                if (auto* cell = dynamic_cast<CellItem*>(child); cell != nullptr && cell->isVisible())
                    shown.push_back(cell->getRewardIndex());
            }
            return;
        }
        for (platform::Node* child : node->getChildren()) visit(child);
    };
    // The search begins at the current scene, since the toast is not a child of the equipment
    // popup.
    platform::Node* host = PopupManager::getInstance()->getCurrentScene();
    ASSERT_NE(host, nullptr);
    visit(host);
    // The reply listed kind 1 before kind 2, so the cells have to come out as 2, 1.
    EXPECT_EQ(shown, (std::vector<int>{2, 1}));
    EXPECT_EQ(user.getPubItemExchangeSeconds(), 600);
    // The reply's 600 seconds are ten minutes, and the open popup shows them at once as 0:10:0.
    EXPECT_EQ(popup->getRestLabel()->getString(), "0:10:0");
}

}  // namespace
