/*
 * Follows the event tree in a town from a tap through the server request and its reply to the
 * gift, the touch animation and the reward popup. Tests usually script the reply first, tap the
 * tree, pump the main thread until the answer has been handled, and then step frames to let the
 * animation end. The fixture replaces the message screens with recorders that write to one list,
 * so the order of screens can be compared as a whole. The tree depends on a running event, the
 * player's tree count and the town field, all of which must be in place before the scene sets its
 * field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_games_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field_move_fixture.h"
#include "toolkit/language.h"

namespace {

using scene_test::FieldMoveTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTreePath = "v0/user/event/getChristmasTreeEventItemList";
constexpr int kTreeEventType = 15;
// Goes into the settings as a float. A tree count equal to it already stops the requests, so with
// 2 the third touch would be ignored.
constexpr int kTouchLimit = 2;

// A town on (12, 7) while the tree event runs, its tree reachable by taps; the screens the tree
// reaches are recorded.
class TreeEventTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        // The tree needs a size to be touched.
        resources.write("res/bg/spine/touch_event.json",
                        R"({"size": {"width": 60, "height": 80}, "animations": [)"
                        R"({"name": "tree_idle", "duration": 1}, {"name": "tree_led_1", "duration": 1},)"
                        R"({"name": "tree_led_2", "duration": 1}, {"name": "tree_touch", "duration": 1},)"
                        R"({"name": "halloween_idle", "duration": 1}, {"name": "halloween_led_1_2", "duration": 1}]})");
        Language::SetTextTable(0, {{"common_128", "Tree %d"},
                                   {"common_994", "Tree"},
                                   {"common_753", "Used up"},
                                   {"common_1004", "Error %d"}});
        GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, static_cast<float>(kTouchLimit));
        UserInfo& user = UserInfo::getInstance();
        // The tree appears only while this event runs, so it is added before setField builds the
        // town.
        user.addEvent(1, kTreeEventType, false, 3600);
        user.setTreeCount(0);
        scene->getEntranceOpenA()->setVisible(false);
        scene->getEntranceOpenB()->setVisible(false);
        MessageScreens& screens = PacketManager::screens();
        // The handlers set below capture this, so the saved set must go back in TearDown before
        // the fixture is gone.
        installed = screens;
        screens.showLoading = [this] { calls.push_back("loading"); };
        screens.hideLoading = [this] { calls.push_back("loaded"); };
        screens.alert = [this](const std::string& title, const std::string& text) {
            calls.push_back("alert " + title + "|" + text);
        };
        screens.addPopupReward = [this](const StructReward& reward) {
            calls.push_back("popup reward " + std::to_string(reward.type) + " " + std::to_string(reward.count));
        };
        screens.showRewardPopup = [this](const std::string& title, const std::string& text) {
            calls.push_back("reward popup " + title + "|" + text);
        };
        // The tree stands on the first field only; the second one gives a test somewhere to walk
        // to, where the tree has to disappear.
        addField(12, 7, 2, 2)->setObjNum(100);
        addField(13, 7, 1, 2)->setObjNum(100);
        standAt(12, 7);
        // Comes last because it puts up the tree from the event, the count and the skeleton file
        // prepared above.
        scene->setField();
    }
    void TearDown() override {
        PacketManager::screens() = installed;
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.setTreeCount(0);
        GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, 0.0f);
        Language::SetTextTable(0, {});
        FieldMoveTest::TearDown();
    }

    // Builds the reply body, with an empty reward list when gold is 0. FlatBuffers does not allow
    // one table to be started inside another, so the goods and the reward entries are finished
    // before the reply that refers to them.
    static std::string treeReply(int result, int gold) {
        return support::finishedBuffer([result, gold](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            if (gold > 0) {
                const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, gold);
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
            }
            return proto::Createproto_getChristmasTreeEventItemListReply(fbb, result, fbb.CreateVector(rewards));
        });
    }
    // The result code travels inside the body, so even a refused touch arrives with HTTP status
    // 200.
    void answerTree(int result, int gold = 0) {
        transport->script(std::string(kBase) + kTreePath + "/" + std::to_string(kUser), {200, treeReply(result, gold), ""});
    }

    // The bounding box is in the coordinates of the field, the tree's parent, so its centre is
    // converted to world space before the tap.
    void tapTree() {
        platform::SkeletonAnimation* tree = scene->getEventTree();
        ASSERT_NE(tree, nullptr);
        const platform::Rect box = tree->getBoundingBox();
        tap(scene->getField()->convertToWorldSpace(
            platform::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    }
    // Waits until the newest recorded call is something other than the loading screen. An empty
    // list doesn't count as an answer, so the wait can't end before the request has begun.
    bool answered() {
        return support::pumpMainThreadUntil([this] { return !calls.empty() && calls.back() != "loading"; });
    }
    // Reads track 1. A missing tree or an empty track gives an empty string, so a comparison fails
    // instead of crashing.
    static std::string playing(platform::SkeletonAnimation* tree) {
        platform::TrackEntry* entry = tree != nullptr ? tree->getCurrent(1) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }

    MessageScreens installed;
    std::vector<std::string> calls;
};

TEST_F(TreeEventTest, TheTownTreeStandsOnTheGroundAndBlocksItsFoot) {
    platform::SkeletonAnimation* tree = scene->getEventTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getParent(), scene->getField());
    EXPECT_EQ(tree->getPosition(), platform::Vec2(600.0f, 300.0f));
    EXPECT_EQ(tree->getLocalZOrder(), 1700);
    EXPECT_EQ(tree->getTag(), 1);
    EXPECT_FLOAT_EQ(tree->getScale(), 2.0f);
    EXPECT_EQ(playing(tree), "tree_idle");
    EXPECT_TRUE(scene->getBlockingObjects().contains(tree));
    ASSERT_FALSE(scene->getBlockedAreas().empty());
    // The skeleton is 60 wide and drawn at scale 2, so the area is 120 wide and centred on x 600,
    // from 540 to 660. It starts at the tree's y of 300 and covers only the lowest 42 of the 160
    // the tree is tall.
    EXPECT_EQ(scene->getBlockedAreas().back(), platform::Rect(540.0f, 300.0f, 120.0f, 42.0f));
    EXPECT_NE(scene->getFieldTouchListener(), nullptr);
    EXPECT_FALSE(scene->getIsTreeAnimIng());

    // A lit tree keeps its count's light; the Halloween form has its own names.
    UserInfo::getInstance().setTreeCount(1);
    // The tree is fetched again after setField instead of reusing the pointer, as setting the
    // field can replace or remove it.
    scene->setField();
    EXPECT_EQ(playing(scene->getEventTree()), "tree_led_1");
    scene->setTouchEvent_Halloween();
    EXPECT_EQ(playing(scene->getEventTree()), "halloween_led_1_2");
}

TEST_F(TreeEventTest, ATouchAsksOnceGivesTheGiftAndOpensThePopupWhenItsAnimationEnds) {
    // Result 127 is the one that pays out; the gold must show up both in the player's goods and in
    // the recorded reward.
    answerTree(127, 300);
    const auto goldBefore = UserInfo::getInstance().getGoods(1);
    tapTree();
    // A second touch while the first is out asks nothing more.
    tapTree();
    ASSERT_TRUE(answered());
    EXPECT_EQ(requestsTo(kTreePath), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"loading", "loaded", "popup reward 1 300"}));
    EXPECT_EQ(UserInfo::getInstance().getTreeCount(), 1);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), goldBefore + 300);
    EXPECT_EQ(playing(scene->getEventTree()), "tree_touch");
    EXPECT_TRUE(scene->getIsTreeAnimIng());
    tapTree();
    EXPECT_EQ(requestsTo(kTreePath), 1u) << "the touch animation still plays";

    // The touch animation lasts one second, so 1.1 seconds carry it past its end. Only then does
    // the popup open, its title made from "Tree %d" and the new count of 1, and the tree goes over
    // to the light for that count.
    stepSeconds(1.1f);
    EXPECT_EQ(calls.back(), "reward popup Tree 1|");
    EXPECT_EQ(playing(scene->getEventTree()), "tree_led_1");
    EXPECT_FALSE(scene->getIsTreeAnimIng());
    tapTree();
    // A second request proves that the end of the animation has freed the tree for touches.
    EXPECT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo(kTreePath) == 2; }));
}

TEST_F(TreeEventTest, ARefusedTouchAlertsAndFreesTheTree) {
    // Result 129 has a text of its own, while 5 falls back to the general text with the number
    // filled in. Neither raises the count or plays the touch animation.
    const struct {
        int result;
        const char* alert;
    } cases[] = {{129, "alert Tree|Used up"}, {5, "alert Tree|Error 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Without this, the last entry of the round before would make answered return at once.
        calls.clear();
        answerTree(c.result);
        tapTree();
        ASSERT_TRUE(answered());
        EXPECT_EQ(calls, (std::vector<std::string>{"loading", "loaded", c.alert}));
        EXPECT_EQ(UserInfo::getInstance().getTreeCount(), 0);
        EXPECT_FALSE(scene->getIsTreeAnimIng());
        EXPECT_EQ(playing(scene->getEventTree()), "tree_idle");
    }
    // A reply that cannot be read frees the tree too, or no later touch would ask again.
    calls.clear();
    transport->script(std::string(kBase) + kTreePath + "/" + std::to_string(kUser), {200, "not a reply", ""});
    tapTree();
    // No alert follows an unreadable reply, so the wait is on the tree's busy flag; the loading
    // screen still has to close.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !scene->getIsTreeAnimIng(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"loading", "loaded"}));
}

TEST_F(TreeEventTest, TheTreeIgnoresTouchesOnceUsedUpAndLeavesWithTheTown) {
    answerTree(127, 100);
    UserInfo::getInstance().setTreeCount(kTouchLimit);
    tapTree();
    stepSeconds(0.1f);
    EXPECT_EQ(requestsTo(kTreePath), 0u);

    UserInfo::getInstance().setTreeCount(0);
    platform::SkeletonAnimation* tree = scene->getEventTree();
    // Keeps the node alive after the scene lets go of it, so that its missing parent can be
    // checked.
    tree->retain();
    const platform::Rect box = tree->getBoundingBox();
    // The point is worked out while the tree is still on the field; the later tap on the same spot
    // must find nothing to touch.
    const platform::Vec2 point = scene->getField()->convertToWorldSpace(
        platform::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    standAt(13, 7);
    scene->setField();
    EXPECT_EQ(scene->getFieldTouchListener(), nullptr);
    EXPECT_EQ(scene->getEventTree(), nullptr);
    EXPECT_EQ(tree->getParent(), nullptr);
    tree->release();
    tap(point);
    stepSeconds(0.1f);
    EXPECT_EQ(requestsTo(kTreePath), 0u);

    // Without the event the town has no tree.
    UserInfo::getInstance().clearEvents();
    standAt(12, 7);
    scene->setField();
    EXPECT_EQ(scene->getEventTree(), nullptr);
    EXPECT_EQ(scene->getFieldTouchListener(), nullptr);
}

}  // namespace
