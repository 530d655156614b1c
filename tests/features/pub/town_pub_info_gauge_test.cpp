// The pub gauges and the level-up item put-in popup, reached from the master's popup as the
// player taps them, against a scripted server.
#include "features/pub/town_pub_info_gauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "data/equipment/info_item.h"
#include "data/guide/info_content_lock.h"
#include "data/pub/info_pub_guest.h"
#include "features/pub/pub_popup_fixture.h"
#include "features/pub/town_pub_guest_popup.h"
#include "features/pub/town_pub_put_level_up_item_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/sound_probe.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

using pub_test::PubRead;
namespace proto = GameWeb::Document::Protocol::Definition;

// Fixture for the gauges and the put-in popup. It adds to the base fixture the one item that
// raises the pub's level, and tests change how many of it the player holds through levelUpItem.
class TownPubInfoGaugeTest : public pub_test::PubPopupTest {
protected:
    void SetUp() override {
        PubPopupTest::SetUp();
        auto* item = new InfoItem();
        // This is the number the pub's level rows ask for, so the held count of this row is the
        // stock the put-in popup draws on.
        item->setIdx(5003);
        GameManager::getInstance().equipment().itemList.adopt(item);
        levelUpItem = item;
    }
    // Clears both tables here, although the equipment list is filled by just one test, so that no
    // test has to do it before an assert may end it.
    void TearDown() override {
        GameManager::getInstance().equipment().itemList.clear();
        GameManager::getInstance().equipment().equipList.clear();
        PubPopupTest::TearDown();
    }

    // The put-in popup the item gauge's icon opens at level 1 with three items in.
    TownPubPutLevelUpItemPopup* openPutIn(std::uint32_t held) {
        // The held count and both replies must be in place before the master's popup opens,
        // because the gauges are filled from them and the put-in popup takes its limit from the
        // held count. The last value of the pub's answer is the three items already in.
        levelUpItem->setCount(held);
        answerPub({1, 0, 3});
        answerSales(0, 0);
        TownPubInfoPopup* shown = openByMaster();
        // Gives up with null instead of crashing, so callers assert on the result. The cast
        // further down gives null as well when the icon opened nothing.
        if (shown == nullptr) return nullptr;
        shown->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM)->onClick_IconBG();
        return dynamic_cast<TownPubPutLevelUpItemPopup*>(
            GameSceneUI::getInstance()->getPopup(TownPubPutLevelUpItemPopup::kName));
    }
    // Hands the named button straight to the popup's click handler. That skips the button's own
    // listener, so a test about the click sound has to run the listener instead.
    static void tap(TownPubPutLevelUpItemPopup* popup, const char* name) {
        popup->onClick_Btn(dynamic_cast<ZubNode::ZubButtonItem*>(popup->getChildByName("BG")->getChildByName(name)));
    }

    // Points at the row held by the item list; it is set anew in SetUp and must not be used after
    // TearDown has cleared that list.
    InfoItem* levelUpItem = nullptr;
};

// The ratio must be worked out in floating point: 3 of 10 gives a scale of 0.3, where integer
// division would give 0. The edge rows settle a maximum of zero, where 0/0 is empty and 5/0 is
// full, and a count over the maximum, where 12/10 is full but keeps its real numbers in the text.
TEST_F(TownPubInfoGaugeTest, AGaugeFillsByItsRatioInFloatingPoint) {
    const struct {
        int current;
        int maximum;
        std::string text;
        bool full;
        float scale;
    } cases[] = {{0, 0, "0/0", false, 0.0f}, {5, 0, "5/0", true, 1.0f}, {3, 10, "3/10", false, 0.3f},
                 {10, 10, "10/10", true, 1.0f}, {12, 10, "12/10", true, 1.0f}};
    TownPubInfoGauge* gauge = TownPubInfoGauge::create(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM);
    ASSERT_NE(gauge, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gauge->setData(c.current, c.maximum);
        EXPECT_EQ(gauge->getCountLabel()->getString(), c.text);
        EXPECT_EQ(gauge->getFullBar()->isVisible(), c.full);
        EXPECT_EQ(gauge->getBar()->isVisible(), !c.full);
        // The scale matters while the partial bar is shown; a full gauge hides that bar and shows
        // the full one in its place.
        if (!c.full) { EXPECT_FLOAT_EQ(gauge->getBar()->getScaleX(), c.scale); }
        EXPECT_EQ(gauge->getPlusMark()->isVisible(), !c.full);
        EXPECT_EQ(gauge->isIconTouchable(), !c.full) << "a full item gauge takes no more";
    }
}

TEST_F(TownPubInfoGaugeTest, ThePutInPopupAllowsTheLesserOfWhatIsHeldAndWhatIsStillRequired) {
    const struct {
        std::uint32_t held;
        // Level 1 asks for 10 items and 3 are in, so 7 are still required. Holding 20 allows 7,
        // holding 2 allows 2, and holding none allows 0.
        int most;
    } cases[] = {{20, 7}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        TownPubPutLevelUpItemPopup* putIn = openPutIn(c.held);
        ASSERT_NE(putIn, nullptr);
        EXPECT_EQ(putIn->getSlider()->getMaxPercent(), c.most);
        // Asks for five more than allowed; the slider and the label must both stop at the limit.
        putIn->setSliderCount(c.most + 5);
        EXPECT_EQ(putIn->getSlider()->getPercent(), c.most);
        EXPECT_EQ(putIn->getCountLabel()->getString(), "x" + std::to_string(c.most));
        // With nothing to choose from, SELECT asks for a count by toast and must not close the
        // popup.
        if (c.most == 0) {
            tap(putIn, "SELECT");
            EXPECT_EQ(toastText(), "Choose");
            EXPECT_TRUE(putIn->isVisible()) << "the popup stays for a count";
        }
        tap(putIn, "CLOSE");
        // Closes the master's popup as well, because openPutIn opens it afresh in the next round
        // with another held count.
        popup()->onClick_Close(nullptr);
    }
}

// Without a next level, or with one that asks for no item, the item gauge's icon opens nothing;
// at the top level the icon is gone.
TEST_F(TownPubInfoGaugeTest, TheItemIconOpensNothingWithoutANextLevelsItem) {
    // This is the shared row of pub level 2, changed in place by the cases and set back to 5003 at
    // the end.
    InfoPub* second = GameManager::getInstance().pub().GetInfoPub(2);
    ASSERT_NE(second, nullptr);
    // Level 5 has no level after it, so the icon is hidden even though level 2 still names its
    // item. At level 1 the next level names item 0, meaning none, and the icon stays but leads
    // nowhere.
    const struct {
        const char* name;
        int level;
        unsigned secondItem;
        bool iconShown;
    } cases[] = {{"top level", 5, 5003, false}, {"next level without an item", 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().setPubLV(c.level);
        second->setIdx(c.secondItem);
        TownPubInfoGauge* gauge = TownPubInfoGauge::create(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM);
        ASSERT_NE(gauge, nullptr);
        // 0 of 5 is not a full gauge, so fullness cannot be the reason for a hidden icon or a
        // popup that does not open.
        gauge->setData(0, 5);
        EXPECT_EQ(gauge->getIcon()->isVisible(), c.iconShown);
        // The click sounds even when it opens nothing, so the handler must play the sound before
        // it decides to give up.
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [gauge] { gauge->onClick_IconBG(); }));
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubPutLevelUpItemPopup::kName), nullptr);
    }
    second->setIdx(5003);
}

TEST_F(TownPubInfoGaugeTest, TheTitleHangsFromAboveTheIconButtonsMiddle) {
    TownPubInfoGauge* gauge = TownPubInfoGauge::create(TownPubInfoGauge::TYPE_GUEST);
    ASSERT_NE(gauge, nullptr);
    const ZubNode::ZubSpriteButton* button = gauge->getIconButton();
    const ZubNode::ZubLabel* title = gauge->getTitle();
    // The expected height is measured from the button's middle: a button 100 high at y 50 puts the
    // title's top at 96.
    EXPECT_FLOAT_EQ(title->getPositionY(), button->getPositionY() + 0.46f * button->getBoundingBox().size.height)
        << "the title's top stands 0.46 of the button's height above its middle";
    EXPECT_FLOAT_EQ(gauge->getQuickButton()->getPositionY(), title->getBoundingBox().getMidY());
}

// The guests row's quick button reads the guests and then their quests before the book opens. A
// closed book asks nothing; an answer that finds the master's popup gone keeps the guests it read
// but opens no book.
TEST_F(TownPubInfoGaugeTest, TheGuestsQuickButtonReadsTheGuestsBeforeTheBookOpens) {
    // Number of the lock that guards the guest book; the cases below open and close it through its
    // unlock value.
    constexpr int kGuestBookLock = 87;
    server.route("GET", "/v0/user/pub/guestList/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     std::vector<proto::proto_pubGuestInfo> guests{proto::proto_pubGuestInfo(1, 4, 2)};
                     return proto::Createproto_readPubGuestListReplyDirect(fbb, &guests);
                 })});
    server.route("GET", "/v0/user/pub/guestquestList/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     std::vector<proto::proto_pubGuestQuestInfo> quests;
                     return proto::Createproto_readPubGuestQuestListReplyDirect(fbb, &quests);
                 })});
    // A guest row with the same type 1 and number 4 as the guest in the scripted reply, so that
    // the guest the player has met also exists in the table.
    auto* met = new InfoPubGuest();
    met->setNpcType(1);
    met->setNpcIdx(4);
    GameManager::getInstance().pub().pubGuestList.adopt(met);
    setLock(kGuestBookLock, true);
    const struct {
        const char* name;
        bool lockOpen;
        bool masterClosed;
        bool bookOpens;
    } cases[] = {{"lock closed", false, false, false}, {"open", true, false, true}, {"master gone", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unlock value of 0 opens the lock. 999 keeps it closed and reappears in the toast
        // "From level 999".
        GameManager::getInstance().guide().GetInfoContentLock(kGuestBookLock)->setUnlock_idx(c.lockOpen ? 0 : 999);
        answerPub({1});
        answerSales(0, 0);
        TownPubInfoPopup* master = openByMaster();
        ASSERT_NE(master, nullptr);
        // Opening the master's popup has sent requests of its own. Forgetting them makes the
        // counts below cover the quick button's click alone.
        server.forgetRequests();
        // Empties the guests left by the round before, so that a size of 1 afterwards proves this
        // round's answer was stored.
        UserInfo::getInstance().getPubGuest().clear();
        ZubNode::ZubSpriteButton* quick = master->getGauge(TownPubInfoGauge::TYPE_GUEST)->getQuickButton();
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [quick] { quick->runClickListener(); }));
        if (c.lockOpen) {
            EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
            // The popup goes while the first read is still on its way, which is the moment the
            // "master gone" case is about.
            if (c.masterClosed) master->hidePopup();
            // Two waits, because the second read is sent only after the first has been answered.
            awaitReply();
            awaitReply();
            EXPECT_EQ(server.requestsTo("/v0/user/pub/guestList/55").size(), 1u);
            EXPECT_EQ(server.requestsTo("/v0/user/pub/guestquestList/55").size(), 1u);
            EXPECT_EQ(UserInfo::getInstance().getPubGuest().size(), 1u) << "the guests are stored either way";
        } else {
            EXPECT_EQ(toastText(), "From level 999");
            EXPECT_EQ(server.requestCount(), 0u);
        }
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupBase* book = GameSceneUI::getInstance()->getPopup(TownPubGuestPopup::kName);
        EXPECT_EQ(book != nullptr, c.bookOpens);
        // The rounds share one scene, so the book, the master's popup, the toast and a tutorial
        // the book may have started are all removed before the next round.
        if (book != nullptr) book->hidePopup();
        if (!c.masterClosed) master->hidePopup();
        PopupManager::getInstance()->hideToastPopup();
        if (TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer()) tutorial->closeTutorial();
    }
    // This fixture's own TearDown empties the item and equipment tables, so the guests added here
    // are cleared by the test.
    UserInfo::getInstance().getPubGuest().clear();
    GameManager::getInstance().pub().pubGuestList.clear();
}

TEST_F(TownPubInfoGaugeTest, ThePutInPopupsStepButtonsSoundAndStopAtTheEnds) {
    // Three held against seven still required gives a limit of 3, the upper end that the PLUS
    // cases run into.
    TownPubPutLevelUpItemPopup* putIn = openPutIn(3);
    ASSERT_NE(putIn, nullptr);
    // Runs the button's own listener, as a real click would, and returns whether the sound was
    // heard. A missing button is reported by name and gives false, so the remaining cases still
    // run.
    const auto press = [putIn](const char* name) {
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(putIn->getChildByName("BG")->getChildByName(name));
        if (button == nullptr) {
            ADD_FAILURE() << name;
            return false;
        }
        return support::playsSound("sound/ui/ui_button.mp3", [button] { button->runClickListener(); });
    };
    // The steps are of one, and the two end cases, MINUS at 0 and PLUS at 3, must keep the count
    // while still playing the sound.
    const struct {
        int from;
        const char* button;
        int to;
    } cases[] = {{1, "MINUS", 0}, {0, "MINUS", 0}, {2, "MINUS", 1}, {2, "PLUS", 3}, {3, "PLUS", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        putIn->setSliderCount(c.from);
        EXPECT_TRUE(press(c.button));
        EXPECT_EQ(putIn->getSlider()->getPercent(), c.to);
        EXPECT_EQ(putIn->getCountLabel()->getString(), "x" + std::to_string(c.to));
    }
}

TEST_F(TownPubInfoGaugeTest, PuttingItemsInSendsTheLevelUpContributionAndAppliesItsReply) {
    // Gives the player a piece of equipment with unique id 77, so that the later reply has
    // something to take away.
    auto* record = new InfoEquip();
    record->setIndex(3001);
    GameManager::getInstance().equipment().equipList.adopt(record);
    UserInfo::OwnedPiece piece;
    piece.equipIdx = 3001;
    piece.uniqueId = 77;
    UserInfo::getInstance().addEquip(piece);
    ASSERT_TRUE(UserInfo::getInstance().isHaveEquip(77));

    // The two replies are used in order: first a refusal with code 31, then a success with two
    // resource entries. In an entry of type 5 the index is the piece's unique id, and in one of
    // type 3 it is the item's number with the count that is left, here 20 - 4 = 16.
    server.route("POST", "/v1/user/pub/contributeUserPub",
                 std::vector<support::ScriptedReply>{{200, contributeReply(31, 1, 0)},
                                                     {200, contributeReply(127, 1, 0, {{5, 77, 0}, {3, 5003, 16}})}});
    TownPubPutLevelUpItemPopup* putIn = openPutIn(20);
    ASSERT_NE(putIn, nullptr);
    putIn->setSliderCount(4);
    tap(putIn, "SELECT");
    // SELECT closes the popup at once, before the server has answered.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(TownPubPutLevelUpItemPopup::kName), nullptr);
    awaitReply();
    const proto::proto_contributeUserPub* sent = sentContribution();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->kind(), 2u);
    ASSERT_NE(sent->resources(), nullptr);
    ASSERT_EQ(sent->resources()->size(), 1u);
    // The request carries the chosen number, 4, as a positive amount, whereas the reply's item
    // entry carries what remains.
    const proto::proto_resourceInfo* entry = sent->resources()->Get(0);
    EXPECT_EQ(entry->type(), 3);
    EXPECT_EQ(entry->index(), 5003);
    EXPECT_EQ(entry->count(), 4);
    EXPECT_EQ(toastText(), "Not needed");
    EXPECT_EQ(UserInfo::getInstance().getPubLevelUpItemCount(), 3u) << "a refusal changes nothing";
    EXPECT_TRUE(UserInfo::getInstance().isHaveEquip(77));

    TownPubInfoGauge* gauge = popup()->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM);
    // Sends a second time straight from the gauge, as the put-in popup has already closed; this
    // request gets the successful reply.
    gauge->sendLevelUpItem(5003, 4);
    awaitReply();
    // The new total is taken from the reply. Adding the 4 sent to the 3 already in would give 7.
    EXPECT_EQ(UserInfo::getInstance().getPubLevelUpItemCount(), 4u);
    EXPECT_FALSE(UserInfo::getInstance().isHaveEquip(77)) << "the equipment entry removes that piece";
    EXPECT_EQ(UserInfo::getInstance().getItemCount(5003), 16u);
    EXPECT_EQ(gauge->getCountLabel()->getString(), "4/10") << "the master's popup is drawn again";
    // The user object outlives the test, so the day's contribution is set back to 0 for the tests
    // that follow.
    UserInfo::getInstance().setPubDayContribute(0);
}

// Items put in from a master's popup that closed before the answer still count, but the popup
// opened after it is left as it drew itself.
TEST_F(TownPubInfoGaugeTest, APutInAnsweredAfterItsPopupClosedRedrawsNoNewerPopup) {
    answerPub({1, 0, 3});
    answerSales(0, 0);
    TownPubInfoPopup* first = openByMaster();
    ASSERT_NE(first, nullptr);
    // Holds a reference to the gauge, because hiding its popup could otherwise destroy it before
    // it sends its request and receives the answer.
    const platform::RefPtr<TownPubInfoGauge> asker(first->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM));
    first->hidePopup();
    TownPubInfoPopup* newer = openByMaster();
    ASSERT_NE(newer, nullptr);
    // Makes sure the second popup has a gauge of its own; with a shared one the check at the end
    // would say nothing.
    ASSERT_NE(newer->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM), asker.get());
    EXPECT_EQ(newer->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM)->getCountLabel()->getString(), "3/10");

    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 1, 0)});
    asker->sendLevelUpItem(5003, 1);
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubLevelUpItemCount(), 4u) << "the player's state takes the answer";
    // The stored count is already 4, but the newer popup still shows the 3 it was drawn with, so
    // the late answer did not redraw it.
    EXPECT_EQ(newer->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM)->getCountLabel()->getString(), "3/10");
    UserInfo::getInstance().setPubDayContribute(0);
}

TEST_F(TownPubInfoGaugeTest, ARefusedPutInToastsByItsCodeAndOneThatRaisesThePubReadsItAgain) {
    // Starts from a copy of the texts in use, because SetTextTable is given a complete table and
    // the text "Error %d" is still needed for code 42.
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1487"] = "Refused";
    texts["str_pirupub_89"] = "Not yet";
    texts["common_988"] = "Too few items";
    Language::SetTextTable(0, texts);
    // Opened just to bring up the master's popup with three items in; the put-in popup is closed
    // again and the gauge sends directly.
    TownPubPutLevelUpItemPopup* putIn = openPutIn(20);
    ASSERT_NE(putIn, nullptr);
    tap(putIn, "CLOSE");
    TownPubInfoGauge* gauge = popup()->getGauge(TownPubInfoGauge::TYPE_LEVEL_UP_ITEM);
    // The first three codes have a text of their own; 42 has none and falls back to the general
    // text with the code filled in.
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{20, "Refused"}, {51, "Not yet"}, {6, "Too few items"}, {42, "Error 42"}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.result);
        // The refusals name pub level 2 on purpose. The level staying 1 below shows that nothing
        // is taken from a refused reply.
        server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(refusal.result, 2, 0)});
        gauge->sendLevelUpItem(5003, 1);
        awaitReply();
        EXPECT_EQ(toastText(), refusal.toast);
        EXPECT_EQ(UserInfo::getInstance().getPubLV(), 1);
        EXPECT_EQ(UserInfo::getInstance().getPubLevelUpItemCount(), 3u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Removes the toast so that the next round cannot pass on the text of this one.
        PopupManager::getInstance()->hideToastPopup();
    }

    server.forgetRequests();
    server.route("POST", "/v1/user/pub/contributeUserPub", support::ScriptedReply{200, contributeReply(127, 2, 600)});
    answerPub({2, 600});
    // Seven is what is missing from 10 with 3 in, and the reply names level 2. The first wait
    // below takes that answer, the second the read of the pub that the rise sets off.
    gauge->sendLevelUpItem(5003, 7);
    awaitReply();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
    EXPECT_EQ(server.requestsTo("/v1/user/pub/55").size(), 1u) << "the risen pub is read again";
}

}  // namespace
