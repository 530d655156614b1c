// The ad draw popup opened on the HUD: the page the read opens on, the draw with its confirmation,
// the machine's two animations and the reward popup, the big reward's claim, and the refusals.
#include "features/event_games/ads_draw_event_popup.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/e_setting.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/event_games_fixture.h"
#include "features/shop/layer_shop.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "reward_generated.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The draw and claim paths end in a slash because the page's number is added to them. That number
// counts from 1 while the popup counts from 0, so page 0 asks for ".../123/1".
constexpr const char* kDrawRead = "v1/user/event/readAdsDrawEvent/123";
constexpr const char* kDraw = "v1/user/event/rewardAdsDrawEvent/123/";
constexpr const char* kClaim = "v1/user/event/completAdsDrawEvent/123/";

// Always a successful read, result 127. The arrays hold the draws made and the big reward's
// claimed flag for pages 0 to 2.
support::ScriptedTransport::Reply readReply(unsigned ads, std::array<int, 3> draws, std::array<bool, 3> claimed) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readAdsDrawEventReply(fbb, 127, ads, draws[0], draws[1], draws[2], claimed[0],
                                                                claimed[1], claimed[2]);
            }),
            ""};
}

// Serves for draws and claims alike, as both are answered with the same table. With only a result
// given, the counts are 0 and the reward list is empty.
support::ScriptedTransport::Reply drawReply(int result, unsigned ads = 0, int pageDraws = 0, int rewardItem = 0) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                // An item of 0 means no reward: the list is then written but has no entries.
                // Otherwise it holds one reward of type 3 with a count of 2, which is why the
                // tests expect exactly 2 of the item afterwards.
                if (rewardItem != 0) {
                    const auto goods = proto::Createproto_goodsResource(fbb, 3, rewardItem, 2);
                    rewards.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
                return proto::Createproto_adsDrawRewardReplyDirect(fbb, result, ads, pageDraws, &rewards);
            }),
            ""};
}

class AdsDrawEventPopupTest : public event_games_test::EventGamesTest {
protected:
    // Prepares what the popup reads when it is created and drawn: the machine's animations, texts,
    // settings, reward rows and the open pages. Tests that need other settings or pages change
    // them before they open the popup.
    void SetUp() override {
        EventGamesTest::SetUp();
        // Builds a skeleton file with just the nine animation names, joined by commas. Each lasts
        // one second, so a step of 1.1 seconds is enough to finish one.
        std::string animations;
        for (const char* name : {"gachapon_event_idle", "gachapon_event_idle_c", "gachapon_event_idle_b",
                                 "gachapon_event_gacha", "gachapon_event_gacha_c", "gachapon_event_gacha_b", "gachapon",
                                 "gachapon_c", "gachapon_b"})
            animations += std::string(animations.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "duration": 1})";
        resources.write("res/ui/effect/special_event.json", R"({"animations": [)" + animations + "]}");
        for (const char* key : {"common_1017", "common_357", "common_754", "common_295", "common_3111", "common_1815",
                                "common_3112", "common_3110"})
            setText(key, key);
        // Both formats show the number of draws, so the tests can read the popup's calculation
        // from its texts.
        setText("common_3113", "draw %d");
        setText("common_3114", "draw %d times?");
        // A draw costs 10 ads and a page holds 30 draws. The numbers expected in the tests follow
        // from these two: 25 ads pay for 2 draws.
        GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 10.0f);
        GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM, 30.0f);
        addItem(1201);
        addItem(1301);
        // Rows below 100 give item 1201, and those from 100 on give 1301. The count equals the
        // row's index, so the count a cell shows tells which row it was filled from.
        for (int idx : {1, 2, 3, 100, 200, 300}) {
            auto* row = new InfoEventADSDrawReward();
            row->setIdx(idx);
            row->setRewardType(3);
            row->setRewardIdx(idx >= 100 ? 1301 : 1201);
            row->setRewardCount(idx);
            GameManager::getInstance().eventRewards().adsDrawRewardList.adopt(row);
        }
        openPages({true, true, true});
    }
    void TearDown() override {
        // Nothing of this test may still be in flight when the next one sends.
        settle();
        // The table, the settings and the user's values live in objects shared by all tests, so
        // each is put back by hand.
        GameManager::getInstance().eventRewards().adsDrawRewardList.clear();
        for (auto setting : {E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM})
            GameManager::SetSettingValue(setting, 0.0f);
        UserInfo& user = UserInfo::getInstance();
        user.clearAdsDrawRewardTaken();
        user.setADSDrawCount(0);
        // Refilled with three entries and not emptied, because code that indexes them by page
        // needs all three to exist.
        user.getADSDrawProgress().assign(3, 0);
        user.getADSDrawRewarded().assign(3, false);
        // A test may end while the machine still plays, and the loading popup stays up that long.
        PopupManager::getInstance()->hideLoadingPopup(true);
        EventGamesTest::TearDown();
    }
    // A true entry sets the page's flag in UserInfo, and a page with the flag set is one the popup
    // offers. Everything is cleared first, so a false entry shuts a page that an earlier call had
    // opened.
    static void openPages(std::array<bool, 3> open) {
        UserInfo& user = UserInfo::getInstance();
        user.clearAdsDrawRewardTaken();
        for (std::size_t page = 0; page < open.size(); ++page)
            if (open[page]) user.setAdsDrawRewardTaken(page, true);
    }

    // For a test's first opening. Later ones use reopen(), which keeps the scene and whatever is
    // on the HUD.
    AdsDrawEventPopup* open(const support::ScriptedTransport::Reply& read) {
        openScene();
        return reopen(read);
    }
    // Another opening over the scene as it stands.
    AdsDrawEventPopup* reopen(const support::ScriptedTransport::Reply& read) {
        // Scripted before the popup is added, because the popup sends its read while it opens.
        script(kDrawRead, {read});
        hud()->addPopup(AdsDrawEventPopup::create(), true);
        settle();
        // Looked up by name and not kept from create(), so the result is null when the popup is no
        // longer on the HUD.
        return dynamic_cast<AdsDrawEventPopup*>(hud()->getPopup(AdsDrawEventPopup::kName));
    }
    static std::string title(const AdsDrawEventPopup* popup) { return popup->getDrawButton()->label->getString(); }
    static std::string price(const AdsDrawEventPopup* popup) { return popup->getDrawButton()->label2->getString(); }
    // ASSERT only leaves this helper, not the test that called it. Its use here is to keep the tap
    // from running without an alert to tap on.
    void confirm() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        tapNode(PopupManager::getInstance()->getAlertButtonYes());
    }
    // The machine's current animation on its track, empty without one.
    static std::string playing(const AdsDrawEventPopup* popup) {
        // The machine plays on track 1; a look at track 0 would not find its animation.
        const platform::TrackEntry* entry = popup->getMachine()->getCurrent(1);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
};

TEST_F(AdsDrawEventPopupTest, TheReadOpensOnTheFirstUnclaimedPageWithItsCounts) {
    // Page 0 has 29 of 30 draws made. The 25 ads would pay for 2 more, but the page has room for
    // only 1, hence "draw 1"; the price still shows all ads against the cost of one draw, "25/10".
    AdsDrawEventPopup* popup = open(readReply(25, {29, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // The flags set in SetUp decide which pages exist; the claimed flags of the reply only decide
    // which of them opens first.
    EXPECT_EQ(popup->getOpenPages(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(popup->getCurrentPage(), 0);
    EXPECT_FALSE(popup->getLeftArrow()->isVisible());
    EXPECT_TRUE(popup->getRightArrow()->isVisible());
    EXPECT_EQ(title(popup), "draw 1");
    EXPECT_EQ(price(popup), "25/10");
    EXPECT_TRUE(popup->getDrawButton()->isEnabled());
    EXPECT_TRUE(popup->getBalloon()->isVisible());
    EXPECT_FALSE(popup->getGreyButton()->isVisible());
    EXPECT_FLOAT_EQ(popup->getGaugeFill()->getScaleX(), 29.0f / 30.0f);
    EXPECT_EQ(popup->getEndMarker()->getString(), "30");
    // The count of 100 shows that page 0 takes its big reward from row 100.
    EXPECT_EQ(popup->getRewardCell()->getRewardIndex(), 1301);
    EXPECT_EQ(popup->getRewardCell()->getRewardCount(), 100);
    EXPECT_EQ(playing(popup), "gachapon_event_idle");
    // The machine stands at 16 % of the popup's height, in its middle.
    const platform::Node* machine = popup->getMachine();
    // Goes through world space, since the machine's position is relative to its own parent and
    // that need not be the popup.
    const platform::Vec2 stands =
        popup->convertToNodeSpace(machine->getParent()->convertToWorldSpace(machine->getPosition()));
    // With a height of 0 the comparison below would hold for a machine left at the origin.
    ASSERT_GT(popup->getContentSize().height, 0.0f);
    EXPECT_FLOAT_EQ(stands.x, popup->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(stands.y, popup->getContentSize().height * 0.16f);

    // Page 1 has no draws yet, so only the ads limit it: 25 / 10 gives 2. It lies between the
    // other two pages, so both arrows show, and the machine changes to the animation of this page.
    tapNode(popup->getRightArrow());
    EXPECT_EQ(popup->getCurrentPage(), 1);
    EXPECT_TRUE(popup->getLeftArrow()->isVisible());
    EXPECT_TRUE(popup->getRightArrow()->isVisible());
    EXPECT_EQ(title(popup), "draw 2");
    EXPECT_EQ(playing(popup), "gachapon_event_idle_c");
}

// The images are written before the popup opens, since the layout is worked out from their sizes.
TEST_F(AdsDrawEventPopupTest, TheInfoButtonSitsInTheEventBackgroundsTopRightCorner) {
    resources.writePng("res/ui/event/event48_bg.png", 362, 634);
    resources.writePng("res/ui/common/common_btn_info.png", 30, 30);
    AdsDrawEventPopup* popup = open(readReply(25, {0, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    // Taken from the button's own parent. As siblings, both nodes have their bounding boxes in the
    // same coordinates and the edges can be compared directly.
    const platform::Node* scenery = popup->getInfoButton()->getParent()->getChildByName("EVENT_BG");
    ASSERT_NE(scenery, nullptr);
    const platform::Rect corner = scenery->getBoundingBox();
    const platform::Rect info = popup->getInfoButton()->getBoundingBox();
    ASSERT_GT(info.size.width, 0.0f);
    EXPECT_FLOAT_EQ(info.getMaxX(), corner.getMaxX());
    EXPECT_FLOAT_EQ(info.getMaxY(), corner.getMaxY());
    // The box includes the scale: the 30 wide image at 1.8 is 54 wide.
    EXPECT_FLOAT_EQ(info.size.width, 30.0f * 1.8f);
}

// Follows one draw through all its steps: the tap asks, the confirmation sends, the reply moves
// the counts, the machine plays its two animations, and only then does the reward popup show.
TEST_F(AdsDrawEventPopupTest, ADrawAsksPlaysBothAnimationsAndShowsTheRewards) {
    AdsDrawEventPopup* popup = open(readReply(25, {29, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    // 15 is what is left of 25 ads after one draw at 10, and the draw takes the page from 29 to
    // its full 30.
    script(std::string(kDraw) + "1", {drawReply(127, 15, 30, 1201)});
    tapNode(popup->getDrawButton());
    EXPECT_EQ(support::shownAlertText(), "common_1017/draw 1 times?");
    confirm();
    settle();
    const std::vector<platform::HttpTransfer> draws = sentTo("v1/user/event/rewardAdsDrawEvent/123/1");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].method, platform::HttpMethod::Get);
    // Ads, progress and items already have their new values while the first animation is still
    // playing. The animations only hold back what the player sees, not the payout.
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), 15u);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawProgress()[0], 30);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1201), 2u);
    // Stage 1 is the first animation, 2 the second, and 0 a machine at rest. The loading popup
    // stays up through stages 1 and 2, so the player cannot start anything in between.
    EXPECT_EQ(popup->getMachineStage(), 1);
    EXPECT_EQ(playing(popup), "gachapon_event_gacha");
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());

    platform::Director* director = platform::Director::getInstance();
    // Just over the animation's one second, so its end is reached and the second animation starts
    // within this step.
    director->step(1.1f);
    EXPECT_EQ(popup->getMachineStage(), 2);
    EXPECT_EQ(playing(popup), "gachapon");
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    director->step(1.1f);
    EXPECT_EQ(popup->getMachineStage(), 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // With 30 of 30 draws made the page takes no more: the grey button replaces the draw button,
    // and the reward cell's alarm calls for the claim.
    EXPECT_TRUE(popup->getGreyButton()->isVisible());
    EXPECT_FALSE(popup->getDrawButton()->isVisible());
    EXPECT_TRUE(popup->getRewardCell()->getParts().alarm != nullptr && popup->getRewardCell()->getParts().alarm->isVisible());
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_357");
}

TEST_F(AdsDrawEventPopupTest, ADrawWithoutRewardsPlaysNothingAndKeepsTheButtonOffUntilARedraw) {
    AdsDrawEventPopup* popup = open(readReply(25, {0, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    // A success without a reward list. The counts are taken over as in any other draw, but the
    // machine has nothing to play for.
    script(std::string(kDraw) + "1", {drawReply(127, 15, 1)});
    tapNode(popup->getDrawButton());
    confirm();
    settle();
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), 15u);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawProgress()[0], 1);
    EXPECT_EQ(popup->getMachineStage(), 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The button stays off and keeps the text of the opening: "draw 2" from 25 ads, although 15
    // are left.
    EXPECT_FALSE(popup->getDrawButton()->isEnabled());
    EXPECT_EQ(title(popup), "draw 2");
    // A page change redraws: one draw is left for 15 counted ads.
    tapNode(popup->getRightArrow());
    tapNode(popup->getLeftArrow());
    EXPECT_TRUE(popup->getDrawButton()->isEnabled());
    EXPECT_EQ(title(popup), "draw 1");
}

TEST_F(AdsDrawEventPopupTest, TheBigRewardIsClaimedOnceThenShownForInformation) {
    // Gives the reward's icon a file on disk, so that the overlay can load it and its file name
    // can be compared below.
    resources.writePng(GameManager::GetRewardIconPath(3, 1301, false), 30, 30);
    // Page 0 is full but unclaimed, the state in which a tap on the reward cell sends the claim.
    // The 5 ads do not matter, as a claim costs none.
    AdsDrawEventPopup* popup = open(readReply(5, {30, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getGreyButton()->isVisible());
    script(std::string(kClaim) + "1", {drawReply(127, 5, 30, 1301)});
    tapNode(popup->getRewardCell()->getButton());
    settle();
    EXPECT_EQ(sentTo("v1/user/event/completAdsDrawEvent/123/1").size(), 1u);
    EXPECT_TRUE(UserInfo::getInstance().getADSDrawRewarded()[0]);
    EXPECT_TRUE(popup->getRewardCheck()->isVisible());
    EXPECT_TRUE(popup->getOverlay()->isVisible());
    EXPECT_EQ(popup->getOverlayIcon()->getFileName(), GameManager::GetRewardIconPath(3, 1301, false));
    // The overlay closes on a tap and leaves the reward cell free for the second tap below.
    tapNode(popup->getOverlay());
    EXPECT_FALSE(popup->getOverlay()->isVisible());

    // The same tap now has another effect: the page is claimed, so the cell opens the information
    // popup. The number of claim requests stays at 1, which shows that nothing more was sent.
    tapNode(popup->getRewardCell()->getButton());
    settle();
    EXPECT_EQ(sentTo("v1/user/event/completAdsDrawEvent").size(), 1u);
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
}

TEST_F(AdsDrawEventPopupTest, RefusalsAndTheFullBagKeepTheDrawButtonUsable) {
    AdsDrawEventPopup* popup = open(readReply(25, {0, 0, 0}, {true, true, false}));
    ASSERT_NE(popup, nullptr);
    // Pages 0 and 1 claimed: the third page opens, and the bag (no room) stops its draw.
    EXPECT_EQ(popup->getCurrentPage(), 2);
    // The test bag has room for nothing and holds nothing, so it counts as exactly full, 0 of 0.
    // The alert still comes first; the bag is only looked at after the confirmation, and no
    // request leaves.
    tapNode(popup->getDrawButton());
    confirm();
    EXPECT_EQ(toastText(), "common_295");
    EXPECT_TRUE(sentTo("v1/user/event/rewardAdsDrawEvent").empty());

    // A claimed page can still be reached with the arrows. The bag is as full as before, yet this
    // draw is sent: the check concerns the third page alone.
    tapNode(popup->getLeftArrow());
    ASSERT_EQ(popup->getCurrentPage(), 1);
    script(std::string(kDraw) + "2", {drawReply(6)});
    tapNode(popup->getDrawButton());
    confirm();
    settle();
    // Result 6 has a text of its own for draws. The refusal also has to give the button back and
    // take the loading popup down, or the player would be stuck.
    EXPECT_EQ(toastText(), "common_3111");
    EXPECT_TRUE(popup->getDrawButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Only a bag exactly full stops the third page; one already past its room is left to the server.
    addEquipRecord(5001, false);
    // Now the bag holds 1 with room for 0. It is no longer exactly full, so the draw on the third
    // page goes out to the server.
    UserInfo::getInstance().addEquip({.equipIdx = 5001, .uniqueId = 77});
    ASSERT_EQ(UserInfo::getInstance().getInventoryCount(), 1);
    tapNode(popup->getRightArrow());
    ASSERT_EQ(popup->getCurrentPage(), 2);
    script(std::string(kDraw) + "3", {drawReply(6)});
    tapNode(popup->getDrawButton());
    confirm();
    settle();
    EXPECT_EQ(sentTo("v1/user/event/rewardAdsDrawEvent/123/3").size(), 1u);
}

TEST_F(AdsDrawEventPopupTest, WithPageZeroClaimedThePopupOpensOnPageOne) {
    // Page 0 is claimed, so the popup starts on the next page. The left arrow shows because page 0
    // can still be visited.
    AdsDrawEventPopup* popup = open(readReply(0, {30, 0, 0}, {true, false, false}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentPage(), 1);
    EXPECT_TRUE(popup->getLeftArrow()->isVisible());
    EXPECT_TRUE(popup->getRightArrow()->isVisible());
    // No ads counted: the button shows but takes no draw.
    EXPECT_TRUE(popup->getDrawButton()->isVisible());
    EXPECT_FALSE(popup->getDrawButton()->isEnabled());
    // Without ads, 0 / 10 gives no draw. The grey button is for full pages only, so the normal
    // button stays and is merely disabled.
    EXPECT_EQ(price(popup), "0/10");
}

TEST_F(AdsDrawEventPopupTest, WithNoOpenPageNothingIsShownToDrawOn) {
    // Shuts the pages SetUp opened, before the popup builds its list from them.
    openPages({false, false, false});
    AdsDrawEventPopup* popup = open(readReply(25, {0, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    // The parts have different types; the casts bring them to the common base that the list in the
    // loop needs.
    for (const platform::Node* part : {static_cast<const platform::Node*>(popup->getLeftArrow()),
                                       static_cast<const platform::Node*>(popup->getRightArrow()),
                                       static_cast<const platform::Node*>(popup->getDrawButton()),
                                       static_cast<const platform::Node*>(popup->getGreyButton()),
                                       static_cast<const platform::Node*>(popup->getRewardCell())})
        EXPECT_FALSE(part->isVisible());
    // Called directly because hidden buttons cannot be tapped. Both handlers have to return
    // without a page to act on, and nothing may be sent.
    popup->onClick_DrawBtn(nullptr);
    popup->onClick_RewardBtn(nullptr);
    settle();
    EXPECT_TRUE(sentTo("v1/user/event/rewardAdsDrawEvent").empty());
    EXPECT_TRUE(sentTo("v1/user/event/completAdsDrawEvent").empty());
}

TEST_F(AdsDrawEventPopupTest, WithoutTheSettingsNoDrawIsAvailable) {
    // A cost of 0 has to give 0 draws, even with 50 ads, and must not be used as a divisor.
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 0.0f);
    UserInfo::getInstance().setADSDrawCount(50);
    EXPECT_EQ(AdsDrawEventPopup::drawsAvailable(0), 0);
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 3.0f);
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM, 10.0f);
    UserInfo::getInstance().setADSDrawCount(7);
    // 7 ads at 3 each pay for 2 draws, but a page at 9 of 10 has room for 1, and the smaller
    // number counts. With the page back at 0 the ads are the limit again and the answer is 2.
    UserInfo::getInstance().getADSDrawProgress()[0] = 9;
    EXPECT_EQ(AdsDrawEventPopup::drawsAvailable(0), 1);
    UserInfo::getInstance().getADSDrawProgress()[0] = 0;
    EXPECT_EQ(AdsDrawEventPopup::drawsAvailable(0), 2);
}

TEST_F(AdsDrawEventPopupTest, RefusedDrawsAndClaimsToastTheirCodeAndChangeNothing) {
    struct Case {
        bool claim;
        int code;
        const char* toast;
    };
    // Draws and claims share the text for 13 but each have their own code with a special text, 45
    // and 6. Codes without a text show their number, and 0 is refused like the others.
    const Case cases[] = {
        {false, 45, "common_3112"}, {false, 13, "common_1154"}, {false, 99, "refused 99"}, {false, 0, "refused 0"},
        {true, 6, "common_3110"},   {true, 13, "common_1154"},  {true, 77, "refused 77"},
    };
    // One scene serves all rounds; each opens its own popup with reopen() and removes it at the
    // end.
    openScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.claim ? "claim " : "draw ") + std::to_string(c.code));
        // Page 0 waits for its claim; page 1 has draws to make.
        AdsDrawEventPopup* popup = reopen(readReply(25, {30, 0, 0}, {false, false, false}));
        ASSERT_NE(popup, nullptr);
        if (c.claim) {
            // The refusal carries other counts and even an item. Had the handler taken them over,
            // the ads would fall to 1 and the player would own the item, so the checks below would
            // notice.
            script(std::string(kClaim) + "1", {drawReply(c.code, 1, 1, 1301)});
            tapNode(popup->getRewardCell()->getButton());
        } else {
            // Page 0 is full and offers no draw button, so the draw is made from page 1.
            tapNode(popup->getRightArrow());
            script(std::string(kDraw) + "2", {drawReply(c.code, 1, 1, 1201)});
            tapNode(popup->getDrawButton());
            confirm();
        }
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        UserInfo& user = UserInfo::getInstance();
        // Still the values of the read, not the 1 and 1 sent with the refusal.
        EXPECT_EQ(user.getADSDrawCount(), 25u);
        EXPECT_EQ(user.getADSDrawProgress(), (std::vector<int>{30, 0, 0}));
        EXPECT_FALSE(user.getADSDrawRewarded()[0]);
        EXPECT_EQ(user.getItemCount(c.claim ? 1301 : 1201), 0u);
        if (c.claim) {
            // The claim stays open after a refusal: the alarm still calls, and the overlay, which
            // only a paid claim brings up, is not shown.
            ASSERT_NE(popup->getRewardCell()->getParts().alarm, nullptr);
            EXPECT_TRUE(popup->getRewardCell()->getParts().alarm->isVisible());
            EXPECT_FALSE(popup->getOverlay()->isVisible());
        } else {
            EXPECT_TRUE(popup->getDrawButton()->isEnabled());
        }
        popup->removePopup();
        // Gives the closed popup and its toast time to go, so that the next round reads its own
        // toast. The list of sent requests is emptied for the same reason.
        stepSeconds(3.0f);
        transport->forgetTransfers();
    }
}

// A reply that comes after the popup went still moves the counts and pays the player.
TEST_F(AdsDrawEventPopupTest, RepliesAfterThePopupWentStillPayAndCount) {
    AdsDrawEventPopup* popup = open(readReply(25, {29, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    script(std::string(kDraw) + "1", {drawReply(127, 15, 30, 1201)});
    tapNode(popup->getDrawButton());
    confirm();
    // Removed after the request was sent and before its reply is handled, so the handler runs with
    // no popup to draw on.
    popup->removePopup();
    settle();
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getADSDrawCount(), 15u);
    EXPECT_EQ(user.getADSDrawProgress()[0], 30);
    EXPECT_EQ(user.getItemCount(1201), 2u);
    // The loading popup must come down too, although no animation is left to end and close it.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Starts again with page 0 full, so that the claim can be tried in the same way. The 2 items
    // of the draw are already checked, and the claim pays another item, 1301.
    popup = reopen(readReply(15, {30, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    script(std::string(kClaim) + "1", {drawReply(127, 15, 30, 1301)});
    tapNode(popup->getRewardCell()->getButton());
    popup->removePopup();
    settle();
    EXPECT_TRUE(user.getADSDrawRewarded()[0]);
    EXPECT_EQ(user.getItemCount(1301), 2u);
}

TEST_F(AdsDrawEventPopupTest, AClaimReplyWithoutRewardsMovesTheCountsOnly) {
    AdsDrawEventPopup* popup = open(readReply(5, {30, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    // The 31 lies beyond the page's 30 draws and is taken over as it comes, without being cut to
    // the limit.
    script(std::string(kClaim) + "1", {drawReply(127, 4, 31)});
    tapNode(popup->getRewardCell()->getButton());
    settle();
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getADSDrawCount(), 4u);
    EXPECT_EQ(user.getADSDrawProgress()[0], 31);
    // Without a reward in the reply the page does not count as claimed, even though the result is
    // 127; so neither the check mark nor the overlay appears.
    EXPECT_FALSE(user.getADSDrawRewarded()[0]);
    EXPECT_FALSE(popup->getRewardCheck()->isVisible());
    EXPECT_FALSE(popup->getOverlay()->isVisible());
}

// After a draw the list's row tells whether the page still calls: a draw left, or a big reward
// to claim once the page is full.
TEST_F(AdsDrawEventPopupTest, ADrawSetsTheEventListRowsMark) {
    struct Case {
        unsigned adsAfter;
        int drawsAfter;
        bool marked;
    };
    const Case cases[] = {
        {10, 5, true},   // one more draw paid for
        {9, 5, false},   // not enough ads for another
        {0, 30, true},   // the page is full and its big reward waits
    };
    openScene();
    // The row is opened once and outlives the popups of all rounds, as the mark has to be set on
    // the list behind the popup.
    EventPopupList* row = openEventListRow(AdsDrawEventPopup::kEventType);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAlarmIcon(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.adsAfter) + " ads, " + std::to_string(c.drawsAfter) + " draws");
        // Starts from the opposite of what is expected, so the check passes only if the draw
        // itself set the mark.
        row->getAlarmIcon()->setVisible(!c.marked);
        AdsDrawEventPopup* popup = reopen(readReply(25, {4, 0, 0}, {false, false, false}));
        ASSERT_NE(popup, nullptr);
        // No reward in the reply, so no animation has to be waited for before the mark can be
        // checked.
        script(std::string(kDraw) + "1", {drawReply(127, c.adsAfter, c.drawsAfter)});
        tapNode(popup->getDrawButton());
        confirm();
        settle();
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), c.marked);
        popup->removePopup();
        stepSeconds(3.0f);
    }
}

TEST_F(AdsDrawEventPopupTest, TheQuickButtonTakesThePlayerToTheShopsAdTab) {
    openScene();
    // The event list must be on the HUD first; otherwise finding it gone at the end would prove
    // nothing.
    ASSERT_NE(openEventListRow(AdsDrawEventPopup::kEventType), nullptr);
    AdsDrawEventPopup* popup = reopen(readReply(25, {0, 0, 0}, {false, false, false}));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getQuickButton());
    settle();
    LayerShop* shop = LayerShop::fromHud();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrentTab(), 4);
    // The button closes both the draw popup and the event list beneath it, so that the shop is not
    // left behind them.
    EXPECT_EQ(hud()->getPopup("EventPopup"), nullptr);
    EXPECT_EQ(hud()->getPopup(AdsDrawEventPopup::kName), nullptr);
}

}  // namespace
