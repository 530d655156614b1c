// The season pass offers: the small card of kinds 0, 1 and 3, the jumping pass's tall screen with
// its headline rewards, their hiding under the tutorial and the week-event read's daily offer.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/missions/mission_fixture.h"
#include "features/passes/pass_buy_popups.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event.h"
#include "package_generated.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// Opens the pass offers through the hook PacketManager::screens() gives out and reads back what
// the popup shows. The fixture fixes the texts, the clock and the pass index held; a case fills
// the mission and product tables first, opens the offer and then finds it in the HUD's popupList.
// The last case instead lets a week-event read open the offer by itself. Tables, texts, clock and
// stored marks are process-wide, so what a case sets has to be taken back before the next one.
// Index 7 ties the missions added here to the pass the user holds.
constexpr int kOfferPassIdx = 7;

class PassBuyPopupTest : public MissionTest {
protected:
    // The order matters: the base fixture comes first, then the texts and the clock, then the
    // scene, so whatever the scene builds already sees the fixed texts and date.
    void SetUp() override {
        MissionTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_458"] = "ends in %s";
        // Each pass product is named by its own key.
        texts.erase("str_shopname%d");
        // A product's index is 6000 plus the kind of the pass, so kind 3 is sold as 6003. 6009
        // belongs to no known pass and serves the kind 9 case; 6001 gets its own name just below.
        for (const int product : {6000, 6001, 6002, 6003, 6009})
            texts["str_shopname" + std::to_string(product)] = "Pass " + std::to_string(product);
        texts["str_shopname6001"] = "Season Pass Plus";
        // The line break in a pass name is deliberate: the cases expect "Season Pass opens" and
        // "get Jumping Pass", so an offer has to turn the break into a space.
        texts["str_pass_season"] = "Season\nPass";
        texts["str_pass_jumping"] = "Jumping\nPass";
        texts["common_2503"] = "%s opens";
        texts["common_2507"] = "%s: %s x%d";
        texts["common_2847"] = "get %s";
        for (const char* key : {"str_pass_revive", "common_2025", "common_2842", "common_2844"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        // 2024-03-05 12:00 UTC; the tests run in UTC.
        platform::WallClock::setTimeSource([] { return std::chrono::system_clock::from_time_t(1709640000); });
        openScene();
        // The same index addMission gives its missions; with another one the offer would find none
        // of them.
        UserInfo::getInstance().setPassIdx(kOfferPassIdx);
    }
    void TearDown() override {
        // An empty source takes the fixed time away again, so later tests do not run on the date
        // set here.
        platform::WallClock::setTimeSource({});
        UserInfo& user = UserInfo::getInstance();
        user.setPassIdx(0);
        user.setPassType(0);
        user.setIsBuyPass(false);
        user.setPassSeasonLeftTime(0.0);
        user.setCurrentByPassType(0);
        // The daily mark is stored under the user's index and outlives the test. Left behind, it
        // would count as an offer already seen on the fixed day and keep a later run from opening
        // one.
        for (const char* key : {"77_pass_buy_no_show", "123_pass_buy_no_show"})
            platform::UserDefault::getInstance().deleteValueForKey(key);
        MissionTest::TearDown();
    }
    // mainReward names the headline slot of the tall screen, counted from 1, and 0 names none. The
    // card ignores it and takes its reward from the mission of order 0.
    static void addMission(int order, int mainReward, int type, int index, int count) {
        auto* mission = new InfoPass();
        mission->setIdx(kOfferPassIdx);
        mission->setOrder(order);
        mission->setQuestCount(10);
        mission->setMainReward(mainReward);
        mission->setPassRewardType(type);
        mission->setPassRewardIdx(index);
        mission->setPassRewardCount(count);
        // The list takes over the raw pointer; nothing here deletes the mission.
        GameManager::getInstance().passes().passList.adopt(mission);
    }
    static void addProduct(int idx, float price) {
        auto* product = new InfoShop();
        product->setIdx(idx);
        product->setPriceType(1);
        product->setPrice(price);
        GameManager::getInstance().shop().shopList.adopt(product);
    }
    template <class Offer>
    static Offer* shownOffer() {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            // Hidden popups can still be listed, so the cast alone would also find an offer that
            // has been put away but not yet removed.
            if (auto* offer = dynamic_cast<Offer*>(popup); offer != nullptr && offer->isVisible()) return offer;
        }
        return nullptr;
    }
    // Counts hidden offers too, unlike shownOffer: 0 means that the HUD has let go of them, not
    // merely that none is seen.
    static int offersListed() {
        int n = 0;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) n += dynamic_cast<PassBuyPopup*>(popup) ? 1 : 0;
        return n;
    }
    void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        // The middle of the node in its own space, turned into world space, so the tap lands on it
        // wherever its parents stand.
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    // The offer of the kind, opened as the pass popup's pass button opens it.
    template <class Offer>
    Offer* open(int kind) {
        // The kind is written to the user before the hook runs, so the offer finds both in
        // agreement.
        UserInfo::getInstance().setCurrentByPassType(static_cast<std::uint8_t>(kind));
        PacketManager::screens().showPassBuyPopup(kind);
        return shownOffer<Offer>();
    }
};

TEST_F(PassBuyPopupTest, TheSeasonPassCardNamesItsProductAndCountsTheSeasonDown) {
    addMission(0, 0, 2, 1, 50);
    addProduct(6001, 300.0f);
    UserInfo& user = UserInfo::getInstance();
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour and one minute, with a second the
    // format does not name.
    user.setPassSeasonLeftTime(90061.0);
    PassBuyPopup* offer = open<PassBuyPopup>(1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getName(), "PassBuyPopup");
    EXPECT_EQ(offer->getNameLabel()->getString(), "Season Pass Plus");
    EXPECT_EQ(offer->getUnlocksLabel()->getString(), "Season Pass opens");
    EXPECT_TRUE(offer->getHeadlineLabel()->getBBCode());
    EXPECT_EQ(offer->getHeadlineLabel()->getString(), "Season Pass Plus: " + GameManager::GetRewardName(2, 1) + " x50");
    ASSERT_NE(offer->getOfferButton(), nullptr);
    EXPECT_EQ(offer->getOfferButton()->label->getString(), "300");
    EXPECT_FLOAT_EQ(offer->getOfferButton()->getPositionY(), 780.0f * 0.145f);
    // Builds the expected text with the helper's own format, so the case checks which seconds are
    // shown and not how a time is spelled.
    const auto shown = [](double seconds) {
        return "ends in " + ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    };
    ASSERT_TRUE(offer->getTimeBox()->isVisible());
    EXPECT_FLOAT_EQ(offer->getTimeBox()->getContentSize().width, 320.0f);
    // The count starts with the task's first run, 0.1 s after the card is built.
    EXPECT_EQ(offer->getTimeLabel()->getString(), "");
    stepSeconds(0.15f);
    EXPECT_EQ(offer->getTimeLabel()->getString(), shown(90061.0));
    // The season time changes under the open card and the label has to follow, so the count cannot
    // work from a copy taken at opening. The half second is dropped: 3600.5 reads as 3600.
    user.setPassSeasonLeftTime(3600.5);
    stepSeconds(0.2f);
    EXPECT_EQ(offer->getTimeLabel()->getString(), shown(3600.0));
    offer->hidePopup();
    EXPECT_EQ(offersListed(), 0);
}

TEST_F(PassBuyPopupTest, OtherKindsHideTheTimeAndAMissingProductShowsNoPriceButton) {
    struct Case {
        int kind;
        const char* unlocks;
    };
    // Kind 9 has a product text but no pass name, which leaves the unlock line with an empty name
    // in front of " opens". Kinds 0 and 3 each take the name of their own pass.
    for (const Case& c : {Case{3, "str_pass_revive opens"}, Case{0, "common_2025 opens"}, Case{9, " opens"}}) {
        SCOPED_TRACE(c.kind);
        PassBuyPopup* offer = open<PassBuyPopup>(c.kind);
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->getTimeBox()->isVisible());
        // No product was added in this case, so there is no price to put on a button, and the
        // getter gives null instead of a hidden button.
        EXPECT_EQ(offer->getOfferButton(), nullptr);
        EXPECT_EQ(offer->getNameLabel()->getString(), "Pass " + std::to_string(6000 + c.kind));
        EXPECT_EQ(offer->getUnlocksLabel()->getString(), c.unlocks);
        // No mission of order 0: no reward named.
        EXPECT_EQ(offer->getHeadlineLabel()->getString(), "Pass " + std::to_string(6000 + c.kind) + ":  x0");
        offer->hidePopup();
    }
}

// Headline slot n is read with getHeadline(n - 1). Orders 0 and 2 both name slot 2: the counts add
// up to 5 + 7 = 12, while type 4 and index 30035 come from order 2, the later one.
TEST_F(PassBuyPopupTest, TheJumpingPassSumsEachHeadlineSlotIntoTheLaterMissionsReward) {
    addMission(0, 2, 2, 1, 5);
    addMission(1, 1, 1, 1, 100);
    addMission(2, 2, 4, 30035, 7);
    // Slot 4 lies past the three headlines read below; its 999 must not turn up in the empty third
    // one.
    addMission(3, 4, 1, 1, 999);
    addProduct(6002, 500.0f);
    resources.writePng("res/ui/event/item_box_ads_free.png", 60, 60);
    NewPassBuyPopup* offer = open<NewPassBuyPopup>(2);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getName(), "NewPassBuyPopup");
    EXPECT_EQ(offer->getTopLabel()->getString(), "Jumping Pass");
    EXPECT_EQ(offer->getNameLabel()->getString(), "common_2842");
    EXPECT_EQ(offer->getBodyLabel()->getString(), "common_2844");
    EXPECT_EQ(offer->getFooterLabel()->getString(), "get Jumping Pass");
    const StructReward& first = offer->getHeadline(0);
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.count, 100);
    const StructReward& second = offer->getHeadline(1);
    EXPECT_EQ(second.type, 4);
    EXPECT_EQ(second.index, 30035);
    EXPECT_EQ(second.count, 12);
    ASSERT_NE(offer->getHeadlineCount(1), nullptr);
    EXPECT_EQ(offer->getHeadlineCount(1)->getString(), "12");
    // Named by no mission: empty, and so handed on.
    EXPECT_EQ(offer->getHeadline(2).type, 0);
    // An empty slot still has its count label, which reads 0.
    EXPECT_EQ(offer->getHeadlineCount(2)->getString(), "0");
    ASSERT_NE(offer->getOfferButton(), nullptr);
    EXPECT_EQ(offer->getOfferButton()->label->getString(), "500");

    ASSERT_NE(offer->getHeadlineButton(1), nullptr);
    offer->onClick_Items(offer->getHeadlineButton(1));
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    offer->hidePopup();
}

TEST_F(PassBuyPopupTest, AHeroHeadlineShowsItsSheetFrameAndATapNamesIt) {
    // A hero without a record shows the first hero's small frame.
    addMission(0, 1, 2, 999999, 1);
    resources.writePng("res/ui/event/item_box_ads_free.png", 60, 60);
    const std::string file = resources.writePng("sheet/ui101_s.png", 46, 46);
    // The frame is registered under its bare file name in the shared cache before the offer is
    // built, since the icon is looked up there by that name.
    platform::SpriteFrameCache::getInstance().addSpriteFrame(platform::SpriteFrame::create(file, platform::Rect(0, 0, 46, 46)),
                                                          "ui101_s.png");
    NewPassBuyPopup* offer = open<NewPassBuyPopup>(2);
    ASSERT_NE(offer, nullptr);
    ZubNode::ZubSpriteButton* icon = offer->getHeadlineButton(0);
    ASSERT_NE(icon, nullptr) << "the hero's icon is a frame of the sheet, not a file";
    // 46 is the width of the sheet frame; the 60 wide box picture written above would give a
    // different size.
    EXPECT_FLOAT_EQ(icon->getContentSize().width, 46.0f);
    tapNode(icon);
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    info->hidePopup();
    offer->hidePopup();
    // The cache outlives the test, and a frame left in it would be found by later ones.
    platform::SpriteFrameCache::getInstance().removeSpriteFrameByName("ui101_s.png");
}

// A text of two lines whose second is the shorter: its last letter stands near the middle only
// when every line is centred.
bool lastLineCentred(ZubNode::ZubLabel* label) {
    const std::string text = label->getString();
    // The last index counts the line break as well: "WWWWWWWWWW\nW" has 12 characters, so the lone
    // W is letter 11. Taking the byte length works because these texts hold single-byte letters.
    const platform::Sprite* letter = label->getLetter(static_cast<int>(text.size()) - 1);
    // Centred, the lone W stands at about half the width; aligned left under a much longer line it
    // would stay well below a quarter.
    return letter != nullptr && letter->getPositionX() > label->getContentSize().width / 4.0f;
}

TEST_F(PassBuyPopupTest, OfferTextsOfSeveralLinesCentreEachLine) {
    const Language::TextTable before = testing_support::currentTexts();
    Language::TextTable texts = before;
    texts["common_2503"] = "%s opens all rewards\nW";
    texts["common_2507"] = "%s gives %s x%d\nW";
    texts["common_2842"] = "WWWWWWWWWW\nW";
    texts["common_2844"] = "WWWWWWWWWW\nW";
    texts["common_2847"] = "get %s\nW";
    // Must come before the offers are opened, for their labels take the texts while they are
    // built.
    Language::SetTextTable(0, texts);
    PassBuyPopup* card = open<PassBuyPopup>(1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(lastLineCentred(card->getUnlocksLabel()));
    EXPECT_TRUE(lastLineCentred(card->getHeadlineLabel()));
    card->hidePopup();
    NewPassBuyPopup* tall = open<NewPassBuyPopup>(2);
    ASSERT_NE(tall, nullptr);
    for (ZubNode::ZubLabel* label : {tall->getNameLabel(), tall->getBodyLabel(), tall->getFooterLabel()}) {
        SCOPED_TRACE(label->getString());
        EXPECT_TRUE(lastLineCentred(label));
    }
    tall->hidePopup();
    // The fixture starts each case from the texts then in force, so these two-line ones would
    // otherwise carry over.
    Language::SetTextTable(0, before);
}

TEST_F(PassBuyPopupTest, UnderTheTutorialAnOfferHidesAtOnceAndLeavesTheHud) {
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    tutorial->setVisible(true);
    // shownOffer looks for visible offers, so null here says that none is shown as soon as the
    // opening call returns. That the HUD has dropped them as well is checked one step later.
    EXPECT_EQ(open<PassBuyPopup>(1), nullptr);
    EXPECT_EQ(open<NewPassBuyPopup>(2), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(offersListed(), 0);
    tutorial->setVisible(false);
}

// The offer's kind comes from the user's pass type, and the mark written on opening holds the day.
// The second read meets the same day and therefore opens nothing, though the pass is still not
// bought.
TEST_F(PassBuyPopupTest, TheWeekEventReadOffersAnUnboughtPassOnceADay) {
    UserInfo& user = UserInfo::getInstance();
    user.setUserIdx(77);
    user.setPassType(1);
    const char* path = "http://game.test/v0/user/event/readWeekEvent";
    transport->script(path, {200, support::finishedBuffer([](auto& fbb) {
                                 return proto::Createproto_readDailyEventReplyDirect(fbb, 1, nullptr);
                             }),
                             ""});
    // The callback sets a local flag through a reference, so the lambda has to pump until the
    // reply has been handled before it returns.
    const auto read = [] {
        bool done = false;
        PacketManager::Event::readDailyEvent([&done](const char*) { done = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&done] { return done; }));
    };
    read();
    PassBuyPopup* offer = shownOffer<PassBuyPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(user.getCurrentByPassType(), 1);
    // The key begins with user index 77, and the date comes from the fixed clock without leading
    // zeros: 2024_3_5, not 2024_03_05.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("77_pass_buy_no_show"), "2024_3_5_pass_buy_no_show");
    offer->hidePopup();
    read();
    EXPECT_EQ(offersListed(), 0);
}

}  // namespace
