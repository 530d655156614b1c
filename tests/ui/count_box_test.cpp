/*
 * Checks a box that shows how much of a reward the player holds. Tests write amounts into the
 * UserInfo singleton, point a box at a reward with setData, and read the label and icon back.
 * Later changes reach the label through autoDraw, which needs frames to be stepped, whereas
 * setData refreshes at once. The last test taps a box and looks at the shared information popup it
 * opens.
 */
#include "ui/count_box.h"

#include <gtest/gtest.h>

#include "data/equipment/info_item.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popups/resource_popup.h"

namespace {

using platform::Size;
using platform::Vec2;

class CountBoxTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (const char* image : {"res/ui/common/popup/common_popup_bottom_texgbg.png", "res/ui/arena/arena_icon_bg.png",
                                  "res/icon/goods/crystal.png"}) {
            resources.writePng(image, 40, 40);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    void TearDown() override {
        // UserInfo is a singleton and outlives the test, so amounts left here would appear in the
        // next test's boxes. They are reset before the base fixture is torn down.
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(static_cast<int>(E_GOODS::GEM), 0);
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 0);
        user.setItem(501, 0);
        CellTest::TearDown();
    }

    CountBox* addBox(CountBox::Type type, Size size = Size(200, 60), int fontSize = 20) {
        CountBox* box = CountBox::create(type, size, fontSize);
        // ASSERT_NE cannot be used here, since it returns without a value and this function
        // returns a pointer.
        EXPECT_NE(box, nullptr);
        box->setPosition(200, 200);
        GameScene::getInstance()->addChild(box, 50);
        return box;
    }
};

TEST_F(CountBoxTest, HeldAmountsShowWithThousandsCommas) {
    const struct {
        std::uint32_t held;
        const char* shown;
    } cases[] = {{1234567, "1,234,567"}, {999, "999"}, {0, "0"}, {1000, "1,000"}};
    // One box serves the whole table, so each setData has to replace the number left by the case
    // before. 999 and 1000 sit on either side of the first comma.
    CountBox* box = addBox(CountBox::TYPE_SHOP);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), c.held);
        box->setData(E_REWARDTYPE::GOODS, E_GOODS::GOLD);
        EXPECT_EQ(box->label->getString(), c.shown);
        EXPECT_EQ(box->getCount(), c.held);
    }
    loadItem(501);
    UserInfo::getInstance().setItem(501, 4321);
    // The plain number form of setData: type 3 with index 501 selects the item, and its icon file
    // is named after the index.
    box->setData(3, 501);
    EXPECT_EQ(box->label->getString(), "4,321");
    EXPECT_EQ(relative(box->icon->getFileName()), "res/icon/item/item_501.png");
    EXPECT_FLOAT_EQ(box->icon->getScale(), 0.8f);
}

TEST_F(CountBoxTest, LooksPlaceTheNumberAndTheIconOnTheLeftEdge) {
    CountBox* event = addBox(CountBox::TYPE_EVENT, Size(200, 60), 24);
    EXPECT_EQ(event->label->getString(), "0");
    EXPECT_EQ(event->label->getAnchorPoint(), Vec2(1.0f, 0.5f));
    // The event look sets the number right-aligned, 12 in from the right edge (200 − 12 = 188) and
    // 3 above the middle (30 + 3 = 33). The shop look below centres it, 4 right of the middle: 100
    // + 4 = 104.
    EXPECT_EQ(event->label->getPosition(), Vec2(188.0f, 33.0f));
    EXPECT_FLOAT_EQ(event->label->getTTFConfig().fontSize, 24.0f);
    // No setData has been called on this box, so the zero and the gold icon are what a new box
    // starts with.
    EXPECT_EQ(event->icon->getPosition(), Vec2(0.0f, 30.0f));
    EXPECT_EQ(relative(event->icon->getFileName()), "res/icon/goods/gold.png");

    CountBox* shop = addBox(CountBox::TYPE_SHOP, Size(200, 60), 20);
    EXPECT_EQ(shop->label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(shop->label->getPosition(), Vec2(104.0f, 33.0f));

    CountBox* plain = addBox(CountBox::TYPE_PLAIN);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(200, 60));
}

TEST_F(CountBoxTest, ANullItemChangesNothing) {
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), 50);
    CountBox* box = addBox(CountBox::TYPE_SHOP);
    box->setData(E_REWARDTYPE::GOODS, E_GOODS::GEM);
    // The cast selects the overload taking an item. The box must keep the earlier reward, which
    // reads back as type 1 and index 2, along with its number.
    box->setData(static_cast<InfoItem*>(nullptr));
    EXPECT_EQ(box->getReward().type, 1);
    EXPECT_EQ(box->getReward().index, 2);
    EXPECT_EQ(box->label->getString(), "50");
}

TEST_F(CountBoxTest, AutoDrawFollowsSpendingWithinASecondOfFrames) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), 800);
    CountBox* box = addBox(CountBox::TYPE_SHOP);
    box->setData(E_REWARDTYPE::GOODS, E_GOODS::GEM);
    box->autoDraw(true);
    user.setGoods(static_cast<int>(E_GOODS::GEM), 300);
    support::stepFor(0.5f);
    EXPECT_EQ(box->label->getString(), "800") << "read once a second";
    // Together with the first half second this makes 1.05 seconds, just past the one second
    // interval, so exactly one refresh is due.
    support::stepFor(0.55f);
    EXPECT_EQ(box->label->getString(), "300");

    box->autoDraw(false);
    user.setGoods(static_cast<int>(E_GOODS::GEM), 100);
    // Two seconds would cover two refreshes, so an unchanged label shows that the timer really
    // stopped.
    support::stepFor(2.0f);
    EXPECT_EQ(box->label->getString(), "300");
}

TEST_F(CountBoxTest, OtherKindsFallBackToZeroAndKindZeroIsLeftAlone) {
    CountBox* other = addBox(CountBox::TYPE_SHOP);
    other->setData(E_REWARDTYPE::PET, 3);
    EXPECT_EQ(other->getUserCount(), 0u);
    // The 77 is there to be overwritten: the refresh reads the user's count for this kind, which
    // is zero, and replaces it.
    other->setCount(77);
    other->autoDraw(true);
    support::stepFor(1.05f);
    EXPECT_EQ(other->label->getString(), "0");

    // This box was given no reward, so the refresh has nothing to read and must leave the number
    // set by hand.
    CountBox* none = addBox(CountBox::TYPE_SHOP);
    none->setCount(5);
    none->autoDraw(true);
    support::stepFor(1.05f);
    EXPECT_EQ(none->label->getString(), "5");
}

TEST_F(CountBoxTest, ATapOpensTheHeldAmountsInformation) {
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), 12);
    CountBox* box = addBox(CountBox::TYPE_SHOP);
    box->setData(E_REWARDTYPE::GOODS, E_GOODS::GEM);
    // Sound state is cleared right before the tap, so that the request checked below can only come
    // from the tap.
    platform::AudioEngine::getInstance().reset();
    SoundManager::SoundUnload();
    // A node's position is in its parent's space, so the parent converts it to the world point to
    // be tapped.
    tap(box->getParent()->convertToWorldSpace(box->getPosition()));
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getReward().type, 1);
    EXPECT_EQ(info->getReward().index, 2);
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_OWNED);
    EXPECT_FALSE(info->getPassNote());
}

}  // namespace
