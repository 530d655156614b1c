// The anniversary pull mode of the event detail screen, opened as the event list opens it, its
// reads and pulls answered through the message frame.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/events/daily_pick_reward.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_pull_item.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "features/gifts/cell_box_reward.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"
#include "ui/reward/cell_reward_list.h"
#include "platform/runtime/director.h"
#include "support/ui_effect_skeleton.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Stored through SetSettingValue as a float and read back as an item index, so it must stay a
// value that a float holds exactly, as 30401 is.
constexpr int kPullCoin = 30401;
// The trailing 123 is the user index SetUp stores, so the two must change together. sentTo
// compares by prefix, so a query string after it does no harm.
constexpr const char* kPullRead = "http://game.test/v1/user/event/readDaliyPickEvent/123";
constexpr const char* kPullSend = "http://game.test/v0/user/event/summonDaliyPickEvent";
// The same JSON is written for both pull skeletons. The one-second lengths matter: the ten-pull
// test steps three seconds and counts on the running animation being over by then.
constexpr const char* kPullSkeleton = R"({"skins": [{"name": "basic"}], "animations": [
    {"name": "idle", "duration": 1}, {"name": "gacha_1", "duration": 1}, {"name": "gacha_2", "duration": 1},
    {"name": "box", "duration": 1}, {"name": "box_light", "duration": 1}, {"name": "quest_reward_fx", "duration": 1},
    {"name": "wait_pick", "duration": 1}]})";

// One featured entry of the state reply. Its count is what the "left" label shows, while the
// amount in the cell comes from the pull item table.
struct Featured {
    int type;
    int index;
    int count;
};

class EventPullModeTest : public event_test::EventScreenTest {
protected:
    // The format texts set here appear in the alerts and toasts the tests compare as whole
    // strings, such as "common_994/ten: Coin 30" built from the name of item 30401 and the price
    // of ten pulls.
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_994", "common_988", "coin_gacha1", "coin_gacha2"});
        setText("common_1004", "refused %d");
        setText("common_2385", "one: %s %d");
        setText("common_2386", "ten: %s %d");
        setText("common_2086", "left %d");
        setText("item_name_30401", "Coin");
        for (const char* skeleton : {"res/ui/effect/spine_20gacha.json", "res/ui/effect/spine_20gacha_2.json"})
            resources.write(skeleton, kPullSkeleton);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        resources.writePng("res/ui/craft/craft_list_bg_2.png", 220, 260);
        resources.writePng("res/ui/tutorial/tutorial_skip_0.png", 120, 50);
        GameManager::SetSettingValue(E_SETTING::COIN_GACHA_ITEM, static_cast<float>(kPullCoin));
        // Three coins a pull makes a ten pull cost 30, which is why the tests open the screen with
        // 2, 3, 30 or 31 coins, just around those limits.
        GameManager::SetSettingValue(E_SETTING::TWO_YEARS_GACHA_COUNT, 3.0f);
        addItem(kPullCoin, 0);
        // Exact totals such as 11 of item 1201 after a ten pull hold only because both reward
        // items start at zero.
        addItem(1201, 0);
        addItem(1501, 0);
        EventTables& events = GameManager::getInstance().events();
        int idx = 1;
        // These counts also set the gauge scale, 5 at its empty end and 20 at its full end, so
        // changing them moves the widths expected in the mileage test.
        for (int count : {5, 10, 15, 20}) {
            auto* row = new DailyPickReward();
            row->setIdx(idx++);
            row->setCount(count);
            row->setRewardType(3);
            row->setRewardIdx(1201);
            row->setRewardCount(count);
            events.dailyPickRewardList.adopt(row);
        }
        // Day 1 has two rows, and day 0 has the one used for a day with no rows of its own. The
        // amounts differ from the counts in the state replies, so a test can tell which source a
        // cell took its number from.
        const struct {
            int day, type, index, count;
            float percent;
        } pool[] = {{1, 3, 1201, 2, 0.5f}, {1, 3, 1501, 1, 0.25f}, {0, 3, 1201, 9, 1.0f}};
        idx = 1;
        for (const auto& p : pool) {
            auto* row = new InfoEventPullItem();
            row->setIdx(idx++);
            row->setDay(p.day);
            row->setRewardType(p.type);
            row->setRewardIdx(p.index);
            row->setRewardCount(p.count);
            row->setPercent(p.percent);
            events.pullItemList.adopt(row);
        }
        UserInfo::getInstance().setUserIdx(123);
    }
    // Both values sit in the UserInfo singleton, not in the fixture object, so they would not
    // vanish with the fixture.
    void TearDown() override {
        UserInfo::getInstance().setAnnivPullRemainTime(0);
        UserInfo::getInstance().setPullEventDay(0);
        MakingTest::TearDown();
    }

    // The defaults keep day 1, which has its own pool rows, and an hour on the clock, so a test
    // that doesn't care about time sees no ended day. An empty featured list is still sent as a
    // vector, of length zero.
    static support::ScriptedTransport::Reply readReply(int mileage, int claimed, const std::vector<Featured>& featured,
                                                       std::uint32_t seconds = 3600, int day = 1) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<flatbuffers::Offset<proto::proto_dailyPickFeatured>> list;
                    // FlatBuffers can't nest table building, so each entry is finished and its
                    // offset kept before the reply table is started.
                    for (const Featured& f : featured)
                        list.push_back(proto::Createproto_dailyPickFeatured(fbb, f.type, f.index, f.count));
                    return proto::Createproto_readDaliyPickEventReplyDirect(fbb, day, seconds, &list, mileage,
                                                                            static_cast<std::uint16_t>(claimed));
                }),
                ""};
    }
    // A pull answered with `count` rewards of item 1501 (the first one) and 1201 (the rest).
    static support::ScriptedTransport::Reply pullReply(int result, int count) {
        // Result 127 is used where the tests expect coins spent and rewards added, 20 where they
        // expect a refusal. A count of 12 gives one 1501 and eleven 1201, and a count of 0 gives
        // an accepted pull with an empty reward list.
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                    for (int i = 0; i < count; ++i) {
                        // Putting 1501 only at the front lets a test feature that item and then
                        // see the first card treated differently from the ones after it.
                        const auto goods = proto::Createproto_goodsResource(fbb, 3, i == 0 ? 1501 : 1201, 1);
                        rewards.push_back(proto::Createproto_totalResourceInfo(
                            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                    }
                    return proto::Createproto_summonDaliyPickEventReplyDirect(fbb, result, &rewards);
                }),
                ""};
    }

    // Coins and reply are put in place before showPopup, because the first refresh draws the
    // buttons from both. Tests that count requests call forgetTransfers afterwards, so that the
    // opening read isn't counted.
    EventDetailPopup* openPull(int coins, const support::ScriptedTransport::Reply& read) {
        UserInfo::getInstance().setItem(kPullCoin, static_cast<std::uint32_t>(coins));
        transport->script(kPullRead, read);
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        // Type 20 is the value that gives the screen the name "EventDetailPopup_pull", checked in
        // the first test.
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(20));
        settle();
        return detail;
    }
    // Waits for the loading popup to go, then lets the remaining main thread work run. The wait is
    // met at once when no popup is up yet, so tests whose request may start later first wait on
    // the sent transfers.
    static void settle() {
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
    }
    void pressAlertYes() {
        PopupManager* popups = PopupManager::getInstance();
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on with
        // its own checks.
        ASSERT_TRUE(popups->isAlertPopup());
        // The zero vector in anchor-relative space is the button's anchor point, so the press
        // follows the button wherever the alert is laid out.
        const platform::Vec2 yes = popups->getAlertButtonYes()->convertToWorldSpaceAR(platform::Vec2::ZERO);
        down(yes);
        up(yes);
    }
    // A button without a second label gives an empty string, so a missing price fails the
    // comparison instead of crashing.
    static std::string priceOf(const GameButton* button) {
        return button->label2 != nullptr ? button->label2->getString() : "";
    }
    // Looks at track 1, not track 0. A null skeleton or an empty track gives an empty string,
    // which matches none of the expected names.
    static std::string animationOf(platform::SkeletonAnimation* skeleton) {
        platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(1) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }
    // Milestones are children of the gauge back, tagged from 0, so the index i of a test is also
    // the tag.
    static platform::Node* milestone(EventDetailPopup* detail, int i) { return detail->getAnnivGaugeBack()->getChildByTag(i); }
    // A milestone counts as claimable when its reward cell shows the alarm mark. A cell that has
    // no alarm part at all counts as not claimable.
    static bool claimable(EventDetailPopup* detail, int i) {
        auto* item = milestone(detail, i)->getChildByName("rewardNode")->getChildByName<CellItem>("rewardItem");
        return item->getParts().alarm != nullptr && item->getParts().alarm->isVisible();
    }
    static bool stamped(EventDetailPopup* detail, int i) {
        return milestone(detail, i)->getChildByName("rewardNode")->getChildByName("check")->isVisible();
    }
    // rfind with position 0 can match only at the start, so this is a prefix test: the address
    // counts with or without a query string. The count runs from the last forgetTransfers.
    std::size_t sentTo(const std::string& url) const {
        std::size_t count = 0;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(url, 0) == 0) ++count;
        return count;
    }
};

// Walks the limits of a price of 3: with 3 coins one pull is offered and ten is shown but
// disabled, with 2 both pulls give way to the get-coins button, and with exactly 30 the ten pull
// is enabled.
TEST_F(EventPullModeTest, TheRefreshOffersThePullsTheCoinsAffordAndTheGetCoinsButtonOtherwise) {
    openScene();
    EventDetailPopup* detail = openPull(3, readReply(0, 0, {}));
    EXPECT_EQ(detail->getName(), "EventDetailPopup_pull");
    EXPECT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), detail);
    EXPECT_TRUE(detail->getAnnivOnePullButton()->isVisible());
    EXPECT_TRUE(detail->getAnnivOnePullButton()->isEnabled());
    EXPECT_EQ(priceOf(detail->getAnnivOnePullButton()), "3/3");
    EXPECT_TRUE(detail->getAnnivTenPullButton()->isVisible());
    EXPECT_FALSE(detail->getAnnivTenPullButton()->isEnabled());
    EXPECT_EQ(priceOf(detail->getAnnivTenPullButton()), "3/30");
    EXPECT_FALSE(detail->getAnnivGetCoinButton()->isVisible());
    // The shipped offer package is not in this table set: the box stays hidden.
    EXPECT_FALSE(detail->getAnnivPackageBox()->isVisible());
    EXPECT_EQ(detail->getAnnivPackageCountLabel()->getString(), "X 0");
    detail->hidePopup(false);

    detail = openPull(2, readReply(0, 0, {}));
    EXPECT_FALSE(detail->getAnnivOnePullButton()->isVisible());
    EXPECT_FALSE(detail->getAnnivTenPullButton()->isVisible());
    EXPECT_TRUE(detail->getAnnivGetCoinButton()->isVisible());
    detail->hidePopup(false);

    detail = openPull(30, readReply(0, 0, {}));
    EXPECT_TRUE(detail->getAnnivTenPullButton()->isEnabled());
    EXPECT_EQ(priceOf(detail->getAnnivTenPullButton()), "30/30");
}

// Long captions shrink to their buttons; a featured reward's long name wraps in its cell.
TEST_F(EventPullModeTest, TheButtonCaptionsFitTheirButtonsAndFeaturedNamesWrap) {
    openScene();
    // The long texts are set before the screen opens, so its captions are laid out with them.
    setText("common_2090", "Every item this pull can give");
    setText("common_2101", "Get more coins for the pull");
    EventDetailPopup* detail = openPull(2, readReply(0, 0, {}));
    const auto* list = dynamic_cast<TextButton*>(detail->getBackground()->getChildByName("itemList"));
    const ZubNode::ZubLabel* listCaption = list != nullptr ? list->label : nullptr;
    ASSERT_NE(listCaption, nullptr);
    // The content size leaves out the label's own scale, so the drawn width is the product of the
    // two. The half unit allows for rounding in the fit.
    EXPECT_LE(listCaption->getContentSize().width * listCaption->getScaleX(), 105.0f + 0.5f);
    const ZubNode::ZubLabel* coins = detail->getAnnivGetCoinButton()->label;
    ASSERT_NE(coins, nullptr);
    EXPECT_LE(coins->getContentSize().width * coins->getScaleX(), 130.0f + 0.5f);
    // The reply lists no featured rewards, so this also relies on every cell being built up front,
    // with its name label under tag 2.
    for (int j = 0; j < EventDetailPopup::kAnnivFeatured; ++j) {
        const platform::Scale9Sprite* cell = detail->getAnnivFeaturedCell(j);
        const auto* name = dynamic_cast<const ZubNode::ZubLabel*>(cell->getChildByTag(2));
        ASSERT_NE(name, nullptr) << j;
        EXPECT_FLOAT_EQ(name->getMaxLineWidth(), 0.8f * cell->getContentSize().width) << j;
    }
}

TEST_F(EventPullModeTest, TheMileageFillsTheGaugeAndOnlyTheFirstUnclaimedReachedMilestoneIsClaimable) {
    openScene();
    // The gauge runs from the first count, 5, to the last, 20. Mileage 12 is 7 into that span of
    // 15, and 7/15 of 318.56 is 148.66. Mileage 3 lies below the start and gives 0, and 25 lies
    // past the end and stops at the full width.
    const struct {
        int mileage;
        int claimed;
        float width;
        std::vector<bool> claimable;
        std::vector<bool> stamped;
    } cases[] = {
        {12, 0, 148.66f, {true, false, false}, {false, false, false}},
        {12, 1, 148.66f, {false, true, false}, {true, false, false}},
        {3, 0, 0.0f, {false, false, false}, {false, false, false}},
        {25, 3, 318.56f, {false, false, false}, {true, true, true}},
    };
    for (const auto& c : cases) {
        // Folds both inputs into one number for the failure message: mileage 12 with 1 claimed
        // reads as 121.
        SCOPED_TRACE(c.mileage * 10 + c.claimed);
        EventDetailPopup* detail = openPull(3, readReply(c.mileage, c.claimed, {}));
        EXPECT_NEAR(detail->getAnnivGaugeBack()->getContentSize().width, 318.56f, 0.01f);
        EXPECT_NEAR(detail->getAnnivGaugeFill()->getContentSize().width, c.width, 0.01f);
        EXPECT_EQ(detail->getAnnivMileageLabel()->getString(), std::to_string(c.mileage));
        for (int i = 0; i < EventDetailPopup::kAnnivMilestones; ++i) {
            SCOPED_TRACE(i);
            // With mileage 12 both 5 and 10 are reached, yet only one is claimable at a time: the
            // first while nothing is claimed, the second once the claimed count is 1.
            EXPECT_EQ(claimable(detail, i), c.claimable[static_cast<std::size_t>(i)]);
            EXPECT_EQ(stamped(detail, i), c.stamped[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(UserInfo::getInstance().getPullEventDay(), 1);
        detail->hidePopup(false);
        support::settleMainThread();
    }
}

// Runs the same claim twice, the second time closing the screen while the answer is pending, since
// the reward and the follow-up read must not depend on the screen.
TEST_F(EventPullModeTest, AClaimedMilestoneAddsItsRewardAndReadsTheStateAgainEvenOnceTheScreenClosed) {
    openScene();
    constexpr const char* kClaim = "http://game.test/v0/user/event/rewardDaliyPickEvent/123";
    const support::ScriptedTransport::Reply claimed{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const auto goods = proto::Createproto_goodsResource(fbb, 3, 1201, 5);
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{proto::Createproto_totalResourceInfo(
            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union())};
        return proto::Createproto_rewardDaliyPickEventReplyDirect(fbb, 127, &rewards);
    }), ""};
    const auto tapMilestone = [this](EventDetailPopup* detail, int i) {
        tapNode(milestone(detail, i)->getChildByName("rewardNode")->getChildByName("rewardItem"));
    };
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst);
        // The first round leaves 5 of this item behind, so without the reset the second would end
        // at 10.
        UserInfo::getInstance().setItem(1201, 0);
        EventDetailPopup* detail = openPull(3, readReply(12, 0, {}));
        ASSERT_TRUE(claimable(detail, 0));
        transport->forgetTransfers();
        transport->script(kClaim, claimed);
        // Day 2, 1800 seconds and one claimed all differ from the opening reply, so the values
        // checked below can only come from the second read.
        transport->script(kPullRead, readReply(12, 1, {}, 1800, 2));
        tapMilestone(detail, 0);
        if (closeFirst) detail->hidePopup(false);
        settle();
        EXPECT_EQ(sentTo(kClaim), 1u);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(1201), 5u);
        // The state read follows the claim whether or not the screen is still there.
        EXPECT_EQ(sentTo(kPullRead), 1u);
        EXPECT_EQ(UserInfo::getInstance().getPullEventDay(), 2);
        EXPECT_EQ(UserInfo::getInstance().getAnnivPullRemainTime(), 1800u);
        // The remaining checks look at the widgets of an open screen, so the closed round stops
        // here.
        if (closeFirst) continue;
        EXPECT_FALSE(claimable(detail, 0));
        EXPECT_TRUE(stamped(detail, 0));
        EXPECT_TRUE(claimable(detail, 1));
        detail->hidePopup(false);
        support::settleMainThread();
    }
}

// Entry 0 says 4 left while the day's pool gives 2 of item 1201, so its cell holds 2 and its label
// reads "left 4". Item 999 has no pool row and gets a count of 0.
TEST_F(EventPullModeTest, FiveFeaturedEntriesFillTwoRowsWithThePoolsCounts) {
    openScene();
    EventDetailPopup* detail =
        openPull(3, readReply(0, 0, {{3, 1201, 4}, {3, 1501, 1}, {3, 1201, 2}, {3, 999, 7}, {3, 1501, 3}}));
    platform::ScrollView* view = detail->getAnnivFeaturedView();
    for (int j = 0; j < 5; ++j) EXPECT_EQ(detail->getAnnivFeaturedCell(j)->getParent(), view->getContainer()) << j;
    // A cell beyond the five entries has no parent, so it is neither drawn nor part of the scroll
    // content.
    EXPECT_EQ(detail->getAnnivFeaturedCell(5)->getParent(), nullptr);
    const auto* first = dynamic_cast<CellItem*>(detail->getAnnivFeaturedCell(0)->getChildByTag(1));
    EXPECT_EQ(first->getRewardIndex(), 1201);
    EXPECT_EQ(first->getRewardCount(), 2);
    EXPECT_EQ(dynamic_cast<CellItem*>(detail->getAnnivFeaturedCell(3)->getChildByTag(1))->getRewardCount(), 0);
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(detail->getAnnivFeaturedCell(0)->getChildByTag(3))->getString(), "left 4");
    const float w = view->getViewSize().width;
    const float cell = detail->getAnnivFeaturedCell(0)->getContentSize().width;
    // Index 4 is the middle cell of the second row of three, hence the edge at two thirds of the
    // width. A view 300 wide with cells 80 wide would put it at 200 - 40 - 10 = 150. The next
    // check compares it with cell 1, the one above it.
    EXPECT_NEAR(detail->getAnnivFeaturedCell(4)->getPositionX(), w / 3.0f * 2.0f - cell / 2.0f - 10.0f, 0.01f);
    EXPECT_LT(detail->getAnnivFeaturedCell(4)->getPositionY(), detail->getAnnivFeaturedCell(1)->getPositionY());
}

// Twelve rewards against eleven grid cells shows that what is added to the items isn't limited by
// what is displayed: all twelve are kept and added, while the first is on show and eleven wait in
// the queue.
TEST_F(EventPullModeTest, ATenPullAddsEveryRewardRevealsThemOneATapAndShowsElevenInTheGrid) {
    openScene();
    EventDetailPopup* detail = openPull(31, readReply(0, 0, {{3, 1501, 1}}));
    // After this the pull is the first transfer recorded, which the read of sent()[0] below relies
    // on.
    transport->forgetTransfers();
    transport->script(kPullSend, pullReply(127, 12));
    tapNode(detail->getAnnivTenPullButton());
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_994/ten: Coin 30");
    pressAlertYes();
    // Waiting for the loading popup alone could end before the pull is sent, so the request itself
    // must be seen first.
    support::pumpMainThreadUntil([this] { return sentTo(kPullSend) > 0 && !PopupManager::getInstance()->isLoadingPopup(); });
    support::settleMainThread();
    ASSERT_EQ(sentTo(kPullSend), 1u);
    // The request carries the kind of pull, 1 for ten, and not the number of pulls.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_summonDaliyPickEvent>(sent()[0].body.data())->summon_type(), 1);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1201), 11u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1501), 1u);
    EXPECT_EQ(detail->getAnnivLastRewards().size(), 12u);
    EXPECT_EQ(detail->getAnnivRevealQueue().size(), 11u);

    // The first reward is featured: the second machine animation, the frame and the glitter.
    EXPECT_EQ(animationOf(detail->getAnnivPullSpine()), "gacha_2");
    EXPECT_TRUE(detail->getAnnivRevealCell()->getChildByName("frame")->isVisible());
    EXPECT_TRUE(detail->getAnnivRevealCell()->getChildByName("glitter")->isVisible());
    EXPECT_EQ(detail->getAnnivRevealCell()->reward.boxKind, 11111);
    EXPECT_TRUE(detail->getAnnivSkipButton()->isVisible());
    // A tap before the prompt shows does nothing.
    tapNode(detail->getAnnivRevealLayer());
    EXPECT_EQ(detail->getAnnivRevealQueue().size(), 11u);
    // Longer than any one-second animation of the test skeleton, so the reveal has finished and
    // the prompt is up.
    stepSeconds(3.0f);
    ASSERT_TRUE(detail->getAnnivRevealPrompt()->isVisible());
    tapNode(detail->getAnnivRevealLayer());
    EXPECT_EQ(detail->getAnnivRevealQueue().size(), 10u);
    // The second reward is item 1201, which the state reply doesn't feature, so the machine plays
    // the plain animation and the frame goes away.
    EXPECT_EQ(animationOf(detail->getAnnivPullSpine()), "gacha_1");
    EXPECT_FALSE(detail->getAnnivRevealCell()->getChildByName("frame")->isVisible());

    // Skip goes to the grid with all of them.
    stepSeconds(0.1f);
    tapNode(detail->getAnnivSkipButton());
    ASSERT_TRUE(detail->getAnnivResultLayer()->isVisible());
    stepSeconds(1.0f);
    const platform::Size screen = platform::Director::getInstance()->getVisibleSize();
    for (int i = 0; i < EventDetailPopup::kAnnivGrid; ++i) EXPECT_TRUE(detail->getAnnivResultCell(i)->isVisible()) << i;
    // The last two cells form a centred pair, 120 to each side of the middle: on a screen 720 wide
    // they stand at 240 and 480.
    EXPECT_NEAR(detail->getAnnivResultCell(9)->getPositionX(), screen.width / 2.0f - 120.0f, 0.01f);
    EXPECT_NEAR(detail->getAnnivResultCell(9)->getPositionY(), 0.9f * screen.height - 888.0f, 0.01f);
    EXPECT_NEAR(detail->getAnnivResultCell(10)->getPositionX(), screen.width / 2.0f + 120.0f, 0.01f);
    // The frame follows the featured item into the grid: cell 0 holds the 1501, cell 1 a 1201.
    EXPECT_TRUE(detail->getAnnivResultCell(0)->getChildByName("frame")->isVisible());
    EXPECT_FALSE(detail->getAnnivResultCell(1)->getChildByName("frame")->isVisible());

    // A tap closes the grid and the refresh reads the state again.
    transport->forgetTransfers();
    tapNode(detail->getAnnivResultLayer());
    settle();
    EXPECT_FALSE(detail->getAnnivResultLayer()->isVisible());
    EXPECT_EQ(sentTo(kPullRead), 1u);
    EXPECT_FALSE(detail->isAnnivShinePending());
}

TEST_F(EventPullModeTest, ARefusedPullToastsItsCodeAndSpendsNothing) {
    openScene();
    EventDetailPopup* detail = openPull(3, readReply(0, 0, {}));
    transport->script(kPullSend, pullReply(20, 0));
    tapNode(detail->getAnnivOnePullButton());
    EXPECT_EQ(alertText(), "common_994/one: Coin 3");
    pressAlertYes();
    settle();
    EXPECT_EQ(toastText(), "refused 20");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 3u);
    // After a refusal the button is disabled even though three coins would still pay for a pull.
    // The given-up pull further down differs: there the state is read again and the button is
    // enabled.
    EXPECT_FALSE(detail->getAnnivOnePullButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Too few coins asks nothing of the server.
    UserInfo::getInstance().setItem(kPullCoin, 2);
    transport->forgetTransfers();
    // Called directly because the button is disabled at this point and a tap would not reach the
    // coin check. The argument false asks for one pull.
    detail->onClick_AnnivPull(false);
    EXPECT_EQ(alertText(), "common_994/common_988");
    EXPECT_TRUE(sent().empty());
}

TEST_F(EventPullModeTest, APullAnsweredAfterTheScreenClosedStillSpendsTheCoinsAndAddsTheRewards) {
    openScene();
    EventDetailPopup* detail = openPull(31, readReply(0, 0, {}));
    transport->script(kPullSend, pullReply(127, 10));
    tapNode(detail->getAnnivTenPullButton());
    pressAlertYes();
    // Closing between the confirmation and settle puts the answer after the close. The 30 coins
    // still go, leaving 1, and the ten rewards arrive as one 1501 and nine 1201.
    detail->hidePopup(false);
    settle();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1501), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1201), 9u);
    // Nothing is revealed on a screen that is gone.
    EXPECT_FALSE(detail->getAnnivRevealLayer()->isVisible());
    EXPECT_EQ(animationOf(detail->getAnnivPullSpine()), "idle");
}

TEST_F(EventPullModeTest, APullTheTransportGaveUpAddsNoToastAndReadsTheStateAgainForItsButtons) {
    openScene();
    EventDetailPopup* detail = openPull(3, readReply(0, 0, {}));
    transport->script(kPullSend, event_test::givenUpReply());
    // This clears only the record of sent transfers: the replies scripted for the pull and the
    // state read stay in force.
    transport->forgetTransfers();
    tapNode(detail->getAnnivOnePullButton());
    pressAlertYes();
    // Waits for a second transfer, as the state read goes out only after the pull has been given
    // up.
    support::pumpMainThreadUntil([this] { return sent().size() >= 2; });
    settle();
    // A missing reply treated as a result of 0 would produce exactly this toast.
    EXPECT_NE(toastText(), "refused 0");
    EXPECT_EQ(sent().back().url.substr(0, sent().back().url.find('?')), kPullRead);
    EXPECT_TRUE(detail->getAnnivOnePullButton()->isEnabled());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 3u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EventPullModeTest, TheGetCoinsWayToTheEventShopLowersItsCoverWhenGivenUpAndOpensNothingOnceClosed) {
    openScene();
    GameManager::SetSettingValue(static_cast<E_SETTING>(366), 10.0f);
    const std::string shopRead = "http://game.test/v0/user/event/readEventShop/123";
    transport->script(shopRead, event_test::givenUpReply());
    // Two coins are below the price of one pull, which is what makes the get-coins button visible
    // for the tap.
    EventDetailPopup* detail = openPull(2, readReply(0, 0, {}));
    GameSceneUI* hud = GameSceneUI::getInstance();
    tapNode(detail->getAnnivGetCoinButton());
    support::pumpMainThreadUntil([&] { return sentTo(shopRead) == 1; });
    settle();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(hud->getEventDetailPopup(), detail);

    // Answered after the screen closed: no shop screen opens in its place.
    transport->script(shopRead, {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                     // A table ended with no fields added is still a valid root,
                                     // and reading its scalar fields gives their defaults. That is
                                     // enough of an answer here, since no shop screen should open.
                                     return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                                 }),
                                 ""});
    tapNode(detail->getAnnivGetCoinButton());
    detail->hidePopup(false);
    // The transfers are not forgotten between the two halves, so the given-up request still counts
    // and this one makes two.
    support::pumpMainThreadUntil([&] { return sentTo(shopRead) == 2; });
    settle();
    EXPECT_EQ(hud->getEventDetailPopup(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The setting is not part of the fixture object, so it is put back by hand. The checks in this
    // body are all EXPECT, which lets a failed one still reach this line.
    GameManager::SetSettingValue(static_cast<E_SETTING>(366), 0.0f);
}

// Follows 9 coins through two accepted pulls, 9 to 6 to 3. The second brings no reward and still
// costs its 3 coins, but it skips the reveal and goes straight to the state read.
TEST_F(EventPullModeTest, AOnePullRevealsItsCardAndAPullWithNoRewardOnlyRefreshes) {
    openScene();
    EventDetailPopup* detail = openPull(9, readReply(0, 0, {}));
    transport->script(kPullSend, pullReply(127, 1));
    tapNode(detail->getAnnivOnePullButton());
    pressAlertYes();
    settle();
    EXPECT_EQ(animationOf(detail->getAnnivPullSpine()), "gacha_1");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 6u);
    // Skip ends the animation at once, with the button sound; the prompt shows.
    stepSeconds(0.1f);
    EXPECT_TRUE(tapClicks(detail->getAnnivSkipButton()));
    // With a single card, skip stays on the reveal layer and brings up the prompt, where a ten
    // pull goes on to the grid. The next tap closes the layer and triggers the read.
    EXPECT_TRUE(detail->getAnnivRevealPrompt()->isVisible());
    EXPECT_TRUE(detail->getAnnivRevealCell()->isVisible());
    EXPECT_FALSE(detail->getAnnivSkipButton()->isVisible());
    transport->forgetTransfers();
    tapNode(detail->getAnnivRevealLayer());
    settle();
    EXPECT_EQ(sentTo(kPullRead), 1u);
    EXPECT_FALSE(detail->getAnnivRevealLayer()->isVisible());

    transport->forgetTransfers();
    transport->script(kPullSend, pullReply(127, 0));
    tapNode(detail->getAnnivOnePullButton());
    pressAlertYes();
    settle();
    EXPECT_FALSE(detail->getAnnivRevealLayer()->isVisible());
    EXPECT_EQ(sentTo(kPullRead), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPullCoin), 3u);
    EXPECT_TRUE(detail->getAnnivOnePullButton()->isEnabled());
}

TEST_F(EventPullModeTest, TheTimeLeftShowsAsHoursAndAnEndedDayIsReadAgain) {
    openScene();
    EventDetailPopup* detail = openPull(3, readReply(0, 0, {}, 3725));
    // Set again after opening, so time that passed while settling can't shift the label: 3725 is
    // 3600 + 2 * 60 + 5, shown as 01:02:05.
    UserInfo::getInstance().setAnnivPullRemainTime(3725);
    detail->drawUpdate();
    EXPECT_EQ(detail->getAnnivTimeLabel()->getString(), "01:02:05");

    transport->script(kPullRead, readReply(0, 0, {}, 0, 2));
    UserInfo::getInstance().setAnnivPullRemainTime(0);
    transport->forgetTransfers();
    stepSeconds(1.1f);
    settle();
    // The new reply again carries 0 seconds, so the day may count as ended more than once. The
    // check therefore asks for at least one read and not for exactly one.
    EXPECT_GE(sentTo(kPullRead), 1u);
    EXPECT_EQ(detail->getAnnivPullDay(), 2);
}

TEST_F(EventPullModeTest, TheItemListShowsTheDaysPoolOrDayZerosWithPercents) {
    openScene();
    EventDetailPopup* detail = openPull(3, readReply(0, 0, {}, 3600, 1));
    detail->onClick_AnnivItemList();
    RewardPopup* list = RewardPopup::shared();
    ASSERT_NE(list, nullptr);
    // The popup may keep row objects it isn't showing, so only visible rows count. The shared
    // popup serves both halves of the test, and the lambda reads whatever it shows at the time of
    // the call.
    const auto rows = [list] {
        std::vector<StructReward> shown;
        for (CellRewardList* row : list->getRows())
            if (row->isVisible()) shown.push_back(row->getCell()->getReward());
        return shown;
    };
    EXPECT_EQ(list->getPopupType(), RewardPopup::TYPE_BOX_INFO);
    EXPECT_EQ(list->getTitle(), "coin_gacha2");
    std::vector<StructReward> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].index, 1201);
    EXPECT_NE(list->getRows().at(0)->getPercentLabel(), nullptr);
    list->hidePopup();
    detail->hidePopup(false);

    // No pool row carries day 7, so the list falls back to the day 0 row, recognisable by its
    // count of 9.
    detail = openPull(3, readReply(0, 0, {}, 3600, 7));
    detail->onClick_AnnivItemList();
    shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].count, 9);
}

}  // namespace
