/*
 * Opens the purchase-reward popup by two routes and checks what it shows, stores and sends. The
 * opener on GameSceneUI may read the player's standing from a scripted transport first, so those
 * tests pump the main thread before looking; direct creation sends no read and gives the popup at
 * once. Tiers, purchase count, clock and texts sit in shared singletons, so each test adds its
 * tiers before the popup is built. The checks then go through the popup's nodes, the alert and
 * toast texts, the stored key and the recorded requests.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "features/shop/package_popup.h"
#include "features/shop/purchase_reward_event_popup.h"
#include "features/shop/shop_fixture.h"
#include "package_generated.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "support/language_texts.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "scene/game_scene.h"
#include "support/main_thread_pump.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// 2025-03-07, midday in UTC, so the same date in every time zone.
constexpr std::int64_t kPurchaseRewardDay = 1741348800;
constexpr int kPurchaseEvent = 39;
// Compared as a prefix by sentTo, so anything that follows the path in a sent request does not
// stop the match.
constexpr const char* kReadUrl = "http://game.test/v0/user/event/readPurchaseReward/123";
constexpr const char* kPackageUrl = "http://game.test/v0/npc/packageShop/123";

// A reward of a tier beyond its first. For type 4 the count is read in two ways: index 1102
// carries whole days (30 is 30 days), the other indexes used here carry seconds (604800 is 7
// days).
struct TierReward {
    int type;
    int index;
    int count;
};

// The purchase-reward event over tiers the test adds, with the HUD, its system popups and a
// recording transport.
class PurchaseRewardEventPopupTest : public shop_test::ShopTest {
protected:
    // The clock and the texts are set before openScene, so whatever the scene builds already sees
    // the fixed day and the test's wording.
    void SetUp() override {
        ShopTest::SetUp();
        // The source returns the same instant on each call, so the day's mark in the notice test
        // comes out as 2025_3_7 whenever the test runs.
        platform::WallClock::setTimeSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kPurchaseRewardDay)); });
        Language::TextTable texts = testing_support::currentTexts();
        // Each key becomes its own text, so the expected alerts and toasts can be written as keys
        // and do not depend on the real wording.
        for (const char* key : {"common_994", "common_1154", "common_2716"}) texts[key] = key;
        // The number comes first and the item name second: 30 and common_2716 give "30 days of
        // common_2716".
        texts["common_2116"] = "%d days of %s";
        Language::SetTextTable(0, texts);
        openScene();
    }
    // The count, the flag and the clock belong to singletons that outlive the fixture, so they are
    // put back here or the next test would start from them.
    void TearDown() override {
        UserInfo::getInstance().setPurchaseCount(0);
        UserInfo::getInstance().setClickGoPackageShopInPurchaseEvent(false);
        platform::WallClock::setTimeSource({});
        ShopTest::TearDown();
    }

    // A tier reached at `value`, reward 1 an item of index value + 1, the others as given.
    static void addTier(int value, std::vector<TierReward> others = {}) {
        auto* tier = new InfoPurchaseReward();
        tier->setValue(value);
        tier->setRewardType(1, 3);
        // The index follows from the value, so a tier can be recognised by its first item: the
        // tier at 300 offers item 301, and that is the tag expected on the featured button.
        tier->setRewardIdx(1, value + 1);
        tier->setRewardCount(1, 1);
        // Slot 1 is already taken, so the others start at 2. The popup's row shows them from
        // there: row slot 0 holds reward 2, row slot 1 holds reward 3.
        int k = 2;
        for (const TierReward& reward : others) {
            tier->setRewardType(k, reward.type);
            tier->setRewardIdx(k, reward.index);
            tier->setRewardCount(k, reward.count);
            ++k;
        }
        GameManager::getInstance().eventRewards().purchaseRewardList.adopt(tier);
    }
    // A refusal travels in the body, not in the HTTP status: results 13 and 7 also arrive with
    // status 200.
    static support::ScriptedTransport::Reply standing(int result, int count) {
        return {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readPurchaseRewardReply(fbb, result, count);
                }),
                ""};
    }
    static PurchaseRewardEventPopup* shownPopup() {
        // The lookup can still return a popup that has been hidden, which is told by its z order.
        // Both a missing and a hidden popup therefore come back as null.
        auto* popup = dynamic_cast<PurchaseRewardEventPopup*>(
            GameSceneUI::getInstance()->getPopup(PurchaseRewardEventPopup::kName));
        return popup && popup->getLocalZOrder() != PopupBase::kHiddenZOrder ? popup : nullptr;
    }
    // Skips the opener, so no event, purchase count or scripted reply is needed.
    static PurchaseRewardEventPopup* openDirect(PurchaseRewardEventPopup::SHOW_TYPE type) {
        PurchaseRewardEventPopup* popup = PurchaseRewardEventPopup::create(type);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // A finger down and up on the middle of the node.
    static void tapMiddle(const platform::Node* node) {
        // The middle is taken in the node's own coordinates and converted to world space for the
        // touch. Going through a real touch, not the handler, lets the test see whether the button
        // reacts.
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
        down(at);
        up(at);
    }
    std::size_t sentTo(const std::string& url) const {
        std::size_t n = 0;
        // rfind with position 0 matches only at the start of the URL. The total covers all
        // requests recorded so far, so callers compare it with a running sum.
        for (const platform::HttpTransfer& transfer : sent()) n += transfer.url.rfind(url, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(PurchaseRewardEventPopupTest, TheOpenerReadsTheStandingAndShowsTheNextTierAboveTheCount) {
    addTier(100);
    addTier(300);
    addTier(500);
    UserInfo::getInstance().addEvent(1, kPurchaseEvent, true, 3600);
    const struct {
        const char* what;
        // With 100 purchases the tier at 300 is the next one above; with 500 no tier is above, so
        // neither a read nor a popup is expected.
        int countBefore;
        int result;
        int countRead;
        std::size_t reads;
        int featuredTag;  // 0: no popup
        std::string alert;
    } cases[] = {
        {"read, tier 300 next", 100, 127, 100, 1, 301, ""},
        {"event over", 100, 13, 0, 1, 0, "common_994/common_1154"},
        {"other refusal", 100, 7, 0, 1, 0, "common_994/error 7"},
        {"every tier reached", 500, 127, 500, 0, 0, ""},
    };
    std::size_t reads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::getInstance().setPurchaseCount(c.countBefore);
        transport->script(kReadUrl, standing(c.result, c.countRead));
        GameSceneUI::getInstance()->showPurchaseRewardEventPopup(PurchaseRewardEventPopup::SHOW_NORMAL);
        reads += c.reads;
        // For the case with no read the condition holds at once. A stray read that came later
        // would still be caught by the total compared at the end of the test.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kReadUrl) == reads; }));
        // The request being sent does not mean its reply has been handled; the loading popup
        // closing marks that point, and only then are the alert and popup checked.
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        EXPECT_EQ(alertText(), c.alert);
        PurchaseRewardEventPopup* popup = shownPopup();
        EXPECT_EQ(popup != nullptr, c.featuredTag != 0);
        if (popup) {
            EXPECT_EQ(popup->getFeaturedButton()->getTag(), c.featuredTag);
            // Hidden so that the next case cannot mistake this popup for its own; the alert is
            // cleared for the same reason.
            popup->hidePopup();
        }
        PopupManager::getInstance()->hideAlertPopup();
    }
    // The notice form is never read for.
    UserInfo::getInstance().setPurchaseCount(100);
    // A count of 100 leaves tiers to reach, so the missing read can only come from the form asked
    // for, not from a finished list.
    GameSceneUI::getInstance()->showPurchaseRewardEventPopup(PurchaseRewardEventPopup::SHOW_NOTICE);
    support::settleMainThread();
    EXPECT_EQ(sentTo(kReadUrl), reads);
}

TEST_F(PurchaseRewardEventPopupTest, RowRewardsOfTheIconKindShowTheirDaysAndTheDayItemPressToastsThem) {
    addTier(300, {{4, 1102, 30}, {4, 1200, 604800}, {4, 1201, 3600}, {1, 1, 604800}});
    PurchaseRewardEventPopup* popup = openDirect(PurchaseRewardEventPopup::SHOW_NORMAL);
    const std::vector<platform::Sprite*>& slots = popup->getRowSlots();
    ASSERT_EQ(slots.size(), 4u);
    // 604800 seconds are 7 days, while 3600 are less than one day and give no label. The last
    // reward has the same 604800 but type 1, so the type decides before the count does.
    const char* expected[] = {"30 DAY", "7 DAY", nullptr, nullptr};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        SCOPED_TRACE(k);
        ZubNode::ZubLabel* days = PurchaseRewardEventPopup::dayLabelOf(slots[k]);
        if (expected[k] == nullptr) {
            EXPECT_EQ(days, nullptr);
        } else {
            ASSERT_NE(days, nullptr);
            EXPECT_EQ(days->getString(), expected[k]);
        }
    }
    // A row button is tagged with its reward's index, which is how the press handler finds the
    // reward again.
    auto* dayItem = dynamic_cast<ZubNode::ZubButtonItem*>(slots[0]->getChildByTag(1102));
    ASSERT_NE(dayItem, nullptr);
    popup->onClick_Items(dayItem);
    EXPECT_EQ(toastText(), "30 days of common_2716");
}

TEST_F(PurchaseRewardEventPopupTest, ARewardPressActsOnTheFirstRewardOfItsIndexAndShowsOtherKindsInTheInfoPopup) {
    // Rewards 2 and 3 share an index: a press on the type-4 box of reward 3 acts on reward 2.
    addTier(300, {{1, 500, 7}, {4, 500, 2 * 86400}, {4, 1200, 3 * 86400}});
    PurchaseRewardEventPopup* popup = openDirect(PurchaseRewardEventPopup::SHOW_NORMAL);
    const std::vector<platform::Sprite*>& slots = popup->getRowSlots();
    ASSERT_EQ(slots.size(), 4u);
    // Row slot 1 is reward 3, the type-4 one, though its tag 500 also belongs to reward 2.
    auto* shared = dynamic_cast<ZubNode::ZubButtonItem*>(slots[1]->getChildByTag(500));
    ASSERT_NE(shared, nullptr);
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    // A tag no reward of the tier carries does nothing.
    shared->setTag(999);
    popup->onClick_Items(shared);
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(info->getLocalZOrder(), PopupBase::kHiddenZOrder);
    shared->setTag(500);
    popup->onClick_Items(shared);
    EXPECT_NE(info->getLocalZOrder(), PopupBase::kHiddenZOrder);
    // Type 1 and count 7 are reward 2's values; acting on reward 3 would have given a days toast
    // and no info popup.
    EXPECT_EQ(info->getReward().type, 1);
    EXPECT_EQ(info->getReward().index, 500);
    EXPECT_EQ(info->getReward().count, 7);
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_REWARD);
    EXPECT_FALSE(info->getPassNote());
    EXPECT_EQ(toastText(), "");
    info->hidePopup();
    // A type-4 reward of another item toasts its days counted in seconds.
    auto* timed = dynamic_cast<ZubNode::ZubButtonItem*>(slots[2]->getChildByTag(1200));
    ASSERT_NE(timed, nullptr);
    popup->onClick_Items(timed);
    // 259200 seconds are 3 days. Only the start is compared, so the item's name does not matter.
    EXPECT_EQ(toastText().rfind("3 days of ", 0), 0u) << toastText();
}

TEST_F(PurchaseRewardEventPopupTest, TheFeaturedCountStandsRightAlignedInTheBitmapFontAtItsSize) {
    // Written before the popup opens, so the font file is there when the count label is built.
    resources.write("fonts/font_bm.fnt", "font");
    addTier(300);
    UserInfo::getInstance().addEvent(1, kPurchaseEvent, true, 3600);
    UserInfo::getInstance().setPurchaseCount(100);
    transport->script(kReadUrl, standing(127, 100));
    GameSceneUI::getInstance()->showPurchaseRewardEventPopup(PurchaseRewardEventPopup::SHOW_NORMAL);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return shownPopup() != nullptr; }));
    PurchaseRewardEventPopup* popup = shownPopup();
    platform::Node* frame = popup->getFeaturedButton()->getParent();
    ASSERT_NE(frame, nullptr);
    ZubNode::ZubLabel* count = nullptr;
    // The count is a sibling of the featured button inside the frame, so it is looked for among
    // the parent's children.
    for (platform::Node* child : frame->getChildren()) {
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) count = label;
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1");
    EXPECT_EQ(count->getBMFontFilePath(), "fonts/font_bm.fnt");
    EXPECT_FLOAT_EQ(count->getBMFontSize(), 26.0f);
    EXPECT_EQ(count->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(count->getScale(), 1.3f);
    EXPECT_EQ(count->getAnchorPoint(), platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    const platform::Size frameSize = frame->getContentSize();
    // With the anchor at the middle right, this is the label's right edge, so a longer number
    // grows to the left.
    EXPECT_FLOAT_EQ(count->getPositionX(), frameSize.width * 0.88f);
    EXPECT_FLOAT_EQ(count->getPositionY(), frameSize.height * 0.22f);
    EXPECT_EQ(popup->getNoShowBox(), nullptr);
    popup->hidePopup();
}

TEST_F(PurchaseRewardEventPopupTest, TheNoticeFormHasAGreyButtonAndStoresTodaysMarkOnlyWhenTicked) {
    addTier(300);
    const struct {
        const char* what;
        int ticks;
        // An empty string stands for no stored mark. The date has no padding zeros: 7 March gives
        // 2025_3_7.
        std::string stored;
    } cases[] = {
        {"not ticked", 0, ""},
        {"ticked twice", 2, ""},
        {"ticked", 1, "2025_3_7_no_show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a mark found afterwards comes from this case alone.
        platform::UserDefault::getInstance().deleteValueForKey(PurchaseRewardEventPopup::kNoShowKey);
        PurchaseRewardEventPopup* popup = openDirect(PurchaseRewardEventPopup::SHOW_NOTICE);
        ZubNode::ZubSpriteButton* bottom = popup->getBottomButton();
        ASSERT_NE(bottom, nullptr);
        // The tap must leave the same popup showing; in the normal form below, the same tap closes
        // it.
        tapMiddle(bottom);
        EXPECT_EQ(shownPopup(), popup);
        ASSERT_NE(popup->getNoShowBox(), nullptr);
        // Each call flips the box, so two ticks cancel out. The key is read after the popup is
        // hidden, when the mark has to be in place.
        for (int i = 0; i < c.ticks; ++i) popup->onClick_NoShowToday(popup->getNoShowBox());
        popup->hidePopup();
        EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey(PurchaseRewardEventPopup::kNoShowKey), c.stored);
    }
    // The normal form has no box and a live button.
    PurchaseRewardEventPopup* normal = openDirect(PurchaseRewardEventPopup::SHOW_NORMAL);
    EXPECT_EQ(normal->getNoShowBox(), nullptr);
    tapMiddle(normal->getBottomButton());
    EXPECT_EQ(shownPopup(), nullptr);
}

TEST_F(PurchaseRewardEventPopupTest, TheShopButtonReadsThePackagesThenOpensThePackageShopOnTheLevelTab) {
    addTier(300);
    PurchaseRewardEventPopup* popup = openDirect(PurchaseRewardEventPopup::SHOW_NORMAL);
    // Makes sure the sound was not requested earlier, or the check after the press would say
    // nothing about the button.
    ASSERT_FALSE(soundRequested("sound/ui/ui_button.mp3"));
    popup->onClick_Bottom(popup->getBottomButton());
    // Checked before any pumping: the popup closes on the press itself and does not wait for the
    // packages to arrive.
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_FALSE(soundRequested("sound/ui/ui_button.mp3")) << "the button plays no sound";
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return sentTo(kPackageUrl) == 1; }));
    PackagePopup* shop = awaitPackageShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->getLocalZOrder(), PopupBase::kHiddenZOrder);
    EXPECT_EQ(shop->getRequestedTab(), PackagePopup::TAP_LEVEL);
    EXPECT_TRUE(UserInfo::getInstance().getClickGoPackageShopInPurchaseEvent());
}

}  // namespace
