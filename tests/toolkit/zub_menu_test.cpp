#include "toolkit/zub_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/menu_item.h"
#include "toolkit/zub_menu_item.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "touch_fixture.h"

namespace {

using platform::Node;
using platform::Size;
using platform::Vec2;
using ZubNode::ZubMenu;
using ZubNode::ZubMenuItem;
using ZubNode::ZubMenuItemSprite;

using toolkit_test::image;

class ZubMenuTest : public toolkit_test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        menu_ = ZubMenu::create();
        scene()->addChild(menu_);
    }

    // A 40 x 40 image item centred on `position` of the menu; activations are logged by name.
    ZubMenuItemSprite* addItem(const std::string& name, const Vec2& position) {
        auto* item = ZubMenuItemSprite::create(image(40, 40), nullptr,
                                               [this, name](platform::Ref*) { activated_.push_back(name); });
        item->setPosition(position);
        menu_->addChild(item);
        return item;
    }

    // Menu points to world points: the menu's corner sits at the window centre.
    Vec2 at(float x, float y) const { return menu_->convertToWorldSpace(Vec2(x, y)); }
    void tapMenu(float x, float y) { tap(at(x, y)); }

    ZubMenu* menu_ = nullptr;
    std::vector<std::string> activated_;
};

TEST_F(ZubMenuTest, StartsWindowSizedWithItsCornerAtTheWindowCentre) {
    EXPECT_EQ(menu_->getContentSize(), Size(750, 1334));
    EXPECT_EQ(menu_->getPosition(), Vec2(375, 667));
    EXPECT_TRUE(menu_->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(menu_->isEnabled());
}

struct RectCase {
    Vec2 point;
    bool hits;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << "(" << c.point.x << ", " << c.point.y << ")"; }

class ZubMenuTouchRectTest : public ZubMenuTest, public ::testing::WithParamInterface<RectCase> {};

// 300 x 100 around (100, 100): from (-50, 50) to (250, 150), edges included, whatever the image.
TEST_P(ZubMenuTouchRectTest, AnswersInsideTheTouchRectangleOnly) {
    addItem("wide", Vec2(100, 100))->setTouchRect(Size(300, 100));
    tapMenu(GetParam().point.x, GetParam().point.y);
    EXPECT_EQ(activated_.size(), GetParam().hits ? 1u : 0u);
    EXPECT_EQ(backstopTouches(), GetParam().hits ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Points, ZubMenuTouchRectTest,
                         ::testing::Values(RectCase{{-50, 50}, true}, RectCase{{250, 150}, true},
                                           RectCase{{-50, 150}, true}, RectCase{{250, 50}, true},
                                           RectCase{{100, 100}, true}, RectCase{{-50.5f, 100}, false},
                                           RectCase{{250.5f, 100}, false}, RectCase{{100, 49.5f}, false},
                                           RectCase{{100, 150.5f}, false}));

TEST_F(ZubMenuTest, ZeroTouchSizeGoesBackToTheContentRectangle) {
    ZubMenuItemSprite* item = addItem("a", Vec2(100, 100));
    item->setTouchRect(Size(300, 100));
    item->setTouchRect(Size::ZERO);
    EXPECT_EQ(item->getTouchRect(), platform::Rect(80, 80, 40, 40));
    tapMenu(-40, 100);
    tapMenu(121, 100);
    EXPECT_TRUE(activated_.empty());
    tapMenu(119, 119);
    EXPECT_EQ(activated_, (std::vector<std::string>{"a"}));
}

TEST_F(ZubMenuTest, TouchRectangleFollowsTheAnchor) {
    ZubMenuItemSprite* item = addItem("a", Vec2(100, 100));
    item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    item->setTouchRect(Size(300, 100));
    EXPECT_EQ(item->getTouchRect(), platform::Rect(100, 100, 300, 100));
}

TEST_F(ZubMenuTest, TouchOnAnItemIsSwallowedAndOneOutsidePassesThrough) {
    addItem("a", Vec2(0, 0));
    tapMenu(0, 0);
    tapMenu(100, 0);
    EXPECT_EQ(activated_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(backstopTouches(), 1);
}

TEST_F(ZubMenuTest, OverlappingItemsGiveTheTouchToTheOneOnTop) {
    addItem("under", Vec2(0, 0));
    addItem("over", Vec2(10, 0));
    tapMenu(5, 0);
    EXPECT_EQ(activated_, (std::vector<std::string>{"over"}));
}

// The menu's parent space: the menu's own scale and an item's scale do not move the rectangles,
// the menu's position and the parents' transforms do.
TEST_F(ZubMenuTest, HitTestIsInTheParentSpaceShiftedByTheMenuPosition) {
    menu_->removeFromParent();
    Node* holder = Node::create();
    holder->setPosition(50, 30);
    scene()->addChild(holder);
    menu_ = ZubMenu::create();
    menu_->setPosition(100, 100);
    menu_->setScale(2.0f);
    holder->addChild(menu_);
    ZubMenuItemSprite* item = addItem("a", Vec2(0, 0));
    item->setScale(3.0f);
    // The rectangle (-20, -20, 40, 40) lands at (130, 110) to (170, 150) of the world.
    tap(Vec2(130, 110));
    tap(Vec2(170, 150));
    EXPECT_EQ(activated_.size(), 2u);
    tap(Vec2(171, 130));
    tap(Vec2(129, 130));
    EXPECT_EQ(activated_.size(), 2u);
}

TEST_F(ZubMenuTest, ItemsThatCannotTakeTheTouchAreNeverHit) {
    ZubMenuItemSprite* hidden = addItem("hidden", Vec2(0, 0));
    hidden->setVisible(false);
    ZubMenuItemSprite* disabled = addItem("disabled", Vec2(100, 0));
    disabled->setEnabled(false);
    bool plainActivated = false;
    auto* plain = platform::MenuItem::create([&](platform::Ref*) { plainActivated = true; });
    plain->setContentSize(Size(40, 40));
    plain->setPosition(200, 0);
    menu_->addChild(plain);
    for (float x : {0.0f, 100.0f, 200.0f}) tapMenu(x, 0);
    EXPECT_TRUE(activated_.empty());
    EXPECT_FALSE(plainActivated);
    EXPECT_EQ(backstopTouches(), 3);
}

TEST_F(ZubMenuTest, InvisibleAncestorOrDisabledMenuIgnoresTouches) {
    menu_->removeFromParent();
    Node* holder = Node::create();
    scene()->addChild(holder);
    menu_ = ZubMenu::create();
    holder->addChild(menu_);
    addItem("a", Vec2(0, 0));
    holder->setVisible(false);
    tapMenu(0, 0);
    holder->setVisible(true);
    menu_->setEnabled(false);
    tapMenu(0, 0);
    EXPECT_TRUE(activated_.empty());
    EXPECT_EQ(backstopTouches(), 2);
}

TEST_F(ZubMenuTest, SelectionFollowsTheFingerAndTheReleaseActivatesOnlyTheLastItem) {
    ZubMenuItemSprite* a = addItem("a", Vec2(0, 0));
    ZubMenuItemSprite* b = addItem("b", Vec2(100, 0));
    down(at(0, 0));
    EXPECT_TRUE(a->isSelected());
    move(at(100, 0));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    up(at(100, 0));
    EXPECT_EQ(activated_, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(b->isSelected());

    down(at(0, 0));
    move(at(50, 300));
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
    up(at(50, 300));
    EXPECT_EQ(activated_.size(), 1u);
    EXPECT_EQ(menu_->getState(), platform::Menu::State::WAITING);
}

TEST_F(ZubMenuTest, CancelledPressActivatesNothing) {
    ZubMenuItemSprite* a = addItem("a", Vec2(0, 0));
    down(at(0, 0));
    cancel(at(0, 0));
    EXPECT_TRUE(activated_.empty());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu_->getState(), platform::Menu::State::WAITING);
}

TEST_F(ZubMenuTest, CallbackMayRemoveTheMenu) {
    auto* item = ZubMenuItemSprite::create(image(40, 40), nullptr, [this](platform::Ref*) {
        menu_->removeFromParent();
        menu_ = nullptr;
    });
    menu_->addChild(item);
    tap(Vec2(375, 667));
    EXPECT_EQ(menu_, nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
}

}  // namespace
