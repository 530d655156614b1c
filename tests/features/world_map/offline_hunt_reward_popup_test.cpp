/*
 * Runs the offline hunt reward from its request to the confirmed popup, with a scripted server
 * reply. reward() scripts a reply, triggers the same hook the game uses and waits until the reply
 * has been handled; the tests then step the scene's clock to follow the popup's animation. Gold
 * and items are added as soon as the reply arrives, while the account level waits for the confirm,
 * unless the tutorial keeps the popup from showing. The player's data sits in the UserInfo
 * singleton, so the fixture sets it to known values before each test.
 */
#include "features/world_map/offline_hunt_reward_info_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "features/world_map/offline_popup_fixture.h"
#include "net/messages/frame/message_screens.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::OfflinePopupTest;

// The item the hunt itself pays out; its count has a field of its own in the reply.
constexpr int kHuntItem = 10001;
constexpr const char* kHuntRewardUrl = "http://game.test/v0/user/tile/rewardUserOfflineHunt/0";

// One further reward of the reply. Entries of type 3 are added to the item count of their index.
struct Goods {
    int type;
    int index;
    int count;
};

// 500 gold and 3 of item 10001 for two hours' hunting on (3, 7), with `others` as the further rewards.
support::ScriptedTransport::Reply huntReply(int result, const std::vector<Goods>& others = {{3, 402, 2}, {3, 600, 9}},
                                            std::uint32_t gold = 500, std::uint32_t items = 3) {
    // A FlatBuffers table can't be started while another is open, so the goods, their vector and
    // the account are finished first and the reply is built last from their offsets.
    return {200, support::finishedBuffer([&](auto& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                for (const Goods& one : others) {
                    const auto goods = proto::Createproto_goodsResource(fbb, one.type, one.index, one.count);
                    rewards.push_back(
                        proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
                const auto list = fbb.CreateVector(rewards);
                const auto account = proto::Createproto_offlineHuntAccount(fbb, 2, 50);
                // 7260 seconds is 2 * 3600 + 60, which the popup shows as "2h 1m". The 900 is the
                // account experience, which becomes the first reward in the list, and the account
                // carries level 2 with 50 experience against the fixture's 1 and 10.
                return proto::Createproto_rewardUserOfflineHuntReply(fbb, 3, 7, 7260, gold, 900, items, list, account, result);
            }),
            ""};
}

class OfflineHuntRewardTest : public OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        // The popup fills in the field's name and its two coordinates, in this order.
        texts["common_2271"] = "%s at %d %d";
        Language::SetTextTable(0, texts);
        // The "popup" event at 0.6 seconds is what brings up the texts, so the tests step 0.65
        // seconds to get just past it.
        resources.write("res/ui/effect/lightgirl.json",
                        R"({"animations": [{"name": "lightgirl_open", "duration": 1, "events": [{"name": "popup", "time": 0.6}]},
                            {"name": "lightgirl_loop", "duration": 1.5}]})");
        field(3, 7, 1, 2);
        UserInfo& info = UserInfo::getInstance();
        info.setAccountLevel(1);
        info.setAccountExp(10);
        info.setGoods(1, 0);
        start(3, 7);
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        transport->forgetTransfers();
        // The HUD owns this popup; the fixture only borrows the pointer and never deletes it.
        popup = OfflineHuntRewardInfoPopup::getFromHud();
    }
    void TearDown() override {
        UserInfo::getInstance().setGoods(1, 0);
        OfflinePopupTest::TearDown();
    }
    void reward(int result) { reward(huntReply(result)); }
    // Earlier transfers are forgotten first, since the wait below ends at the first request it
    // finds, and one test calls this several times. Seeing the request doesn't mean that the reply
    // was handled, so the main thread is settled afterwards.
    void reward(support::ScriptedTransport::Reply reply) {
        transport->forgetTransfers();
        transport->script(kHuntRewardUrl, std::move(reply));
        // As the first data load and the resume resync ask for it.
        MessageScreens::call(PacketManager::screens().sendOfflineHuntReward);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !sentTo("rewardUserOfflineHunt").empty(); }));
        support::settleMainThread();
    }
    // The popup keeps its cells and hides those it doesn't need; the visible ones come back in
    // grid order.
    std::vector<const CellItem*> shownCells() const {
        std::vector<const CellItem*> shown;
        for (const CellItem* cell : popup->getCells())
            if (cell->isVisible()) shown.push_back(cell);
        return shown;
    }

    OfflineHuntRewardInfoPopup* popup = nullptr;
};

// Follows the popup over time: nothing but the animation at first, the texts after 0.65 seconds,
// both reward cells by 1.5 and the confirm button by 2.5. The gold is there from the start, but
// level 2 and its experience are applied only by the confirm.
TEST_F(OfflineHuntRewardTest, AGrantedRewardAddsAtOnceAnimatesAndAppliesTheLevelOnConfirm) {
    ASSERT_NE(popup, nullptr);
    reward(127);
    ASSERT_EQ(sentTo("rewardUserOfflineHunt").size(), 1u);
    EXPECT_EQ(sentTo("rewardUserOfflineHunt")[0].method, platform::HttpMethod::Get);
    UserInfo& info = UserInfo::getInstance();
    EXPECT_EQ(info.getGoods(1), 500u);
    EXPECT_EQ(info.getAccountLevel(), 1);
    EXPECT_EQ(GameScene::getInstance()->getGuildTimeOut(), 300.0f);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getDimLayer()->isVisible());
    // The experience and item 402; the reply's entry for index 600 is left out.
    EXPECT_EQ(popup->getHuntRewards().size(), 2u);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), (std::vector<std::string>{"m_offline_hunt_reward"}));
    const std::vector<platform::JavaCall> calls = nativeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "deleteNotification");
    EXPECT_EQ(calls.back().arguments, (std::vector<platform::JavaValue>{1001}));

    // The texts wait for the animation's event.
    EXPECT_EQ(popup->getTimeLabel()->getString(), "");
    seconds(0.65f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "2h 1m");
    EXPECT_EQ(popup->getFieldLine()->getString(), record(3, 7)->getFieldName() + " at 3 7");
    EXPECT_EQ(popup->getGoldLabel()->getString(), "+500");
    EXPECT_EQ(popup->getItemLabel()->getString(), "+3");
    EXPECT_TRUE(shownCells().empty());
    seconds(0.85f);
    const std::vector<const CellItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getReward().type, 10);
    EXPECT_EQ(cells[1]->getReward().index, 402);
    EXPECT_FALSE(popup->getConfirmButton()->isVisible());
    seconds(1.0f);
    ASSERT_TRUE(popup->getConfirmButton()->isVisible());
    // Closing without the confirm keeps it.
    popup->hidePopup(false);
    EXPECT_TRUE(popup->isVisible());
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(toastText(), "common_2270");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(info.getAccountLevel(), 2);
    EXPECT_EQ(info.getAccountExp(), 50);
}

// Both counts exceed 2147483647, the largest int: 0x80000001 is 2147483649. Held in a signed int
// anywhere on the way, they would turn negative.
TEST_F(OfflineHuntRewardTest, AGoldOrItemCountPastTheIntRangeIsAddedAndShownWhole) {
    ASSERT_NE(popup, nullptr);
    reward(huntReply(127, {}, 3000000000u, 0x80000001u));
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 3000000000u);
    seconds(0.65f);
    EXPECT_EQ(popup->getGoldLabel()->getString(), "+3000000000");
    EXPECT_EQ(popup->getItemLabel()->getString(), "+2147483649");
}

TEST_F(OfflineHuntRewardTest, ARefusedRewardOnlyDuesTheLogOutReport) {
    reward(8);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 0u);
    // The same 300 seconds as after a granted reward, so the timer is set whatever the result.
    EXPECT_EQ(GameScene::getInstance()->getGuildTimeOut(), 300.0f);
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty());
}

// With the popup held back there is no confirm to wait for, so level and experience are applied
// together with the gold.
TEST_F(OfflineHuntRewardTest, UnderTheTutorialTheRewardIsAppliedWithoutShowing) {
    GameSceneUI::getInstance()->getTutorialLayer()->setVisible(true);
    reward(127);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 500u);
    EXPECT_EQ(UserInfo::getInstance().getAccountLevel(), 2);
    EXPECT_EQ(UserInfo::getInstance().getAccountExp(), 50);
    GameSceneUI::getInstance()->getTutorialLayer()->setVisible(false);
}

// Gold and item 10001 already have their own fields in the reply, so repeating them in the list
// must not add them twice: gold stays at 500, not 540, and the item at 3, not 8.
TEST_F(OfflineHuntRewardTest, FurtherRewardsLeaveOutGoldItem10001AndIndex600AndAddTheRest) {
    // All three indices get an item record, so that a count of 0 for 600 shows it was left out and
    // not that it was unknown. The list takes ownership of each new item.
    for (int index : {402, 600, kHuntItem}) {
        auto* item = new InfoItem();
        item->setIdx(index);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
    reward(huntReply(127, {{1, 1, 40}, {3, kHuntItem, 5}, {3, 600, 9}, {3, 402, 2}}));
    UserInfo& info = UserInfo::getInstance();
    EXPECT_EQ(info.getGoods(1), 500u);
    EXPECT_EQ(info.getItemCount(kHuntItem), 3u);
    EXPECT_EQ(info.getItemCount(402), 2u);
    EXPECT_EQ(info.getItemCount(600), 0u);
    ASSERT_EQ(popup->getHuntRewards().size(), 2u);
    EXPECT_EQ(popup->getHuntRewards()[0].type, 10);
    EXPECT_EQ(popup->getHuntRewards()[0].count, 900);
    EXPECT_EQ(popup->getHuntRewards()[1].index, 402);
}

// The list is one longer than the further rewards, as the experience leads it. With five cells to
// a row of 130, 25 others make 26 rewards, six rows and a height of 780, although only 22 cells
// are shown.
TEST_F(OfflineHuntRewardTest, TheGridShowsAtMostTwentyTwoRewardsOnContentSizedForTheWholeList) {
    const struct {
        int others;
        std::size_t shown;
        float height;
    } cases[] = {{0, 1, 130.0f}, {21, 22, 650.0f}, {25, 22, 780.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.others);
        std::vector<Goods> others;
        for (int n = 0; n < c.others; ++n) others.push_back({3, 700 + n, 1});
        reward(huntReply(127, others));
        ASSERT_TRUE(popup->isVisible());
        seconds(0.65f + 0.85f);
        const std::vector<const CellItem*> cells = shownCells();
        ASSERT_EQ(cells.size(), c.shown);
        EXPECT_EQ(cells[0]->getReward().type, 10) << "the account experience comes first";
        EXPECT_FLOAT_EQ(popup->getRewardView()->getContainerSize().height, c.height);
        // Cells start 65 in from the left and top and step 130 across but 127 down. The 22nd is in
        // column 1 of row 4, counted from 0, so on a height of 650 it sits at x = 195 and y = 650
        // - 65 - 508 = 77.
        EXPECT_EQ(cells.back()->getPosition(),
                  platform::Vec2(static_cast<float>((c.shown - 1) % 5) * 130 + 65,
                                 c.height - 65 - static_cast<float>((c.shown - 1) / 5) * 127));
        // Passing true closes the popup without the confirm, so that the next row starts with it
        // hidden.
        popup->hidePopup(true);
    }
}

}  // namespace
