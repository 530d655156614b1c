/*
 * Sends touches to a Menu and checks which item gets selected, unselected or activated, and
 * whether the touch goes on to whatever lies behind. Trace items write those calls into one shared
 * list, so the tests can compare their exact order, and a backstop in the scene counts the touches
 * the menu did not claim. The later tests use image and label items without a menu and check what
 * they display in the normal, pressed and disabled states.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/menu_item_label.h"
#include "platform/ui/menu_item_sprite.h"
#include "ui_test_fixture.h"

namespace {

using platform::Menu;
using platform::MenuItem;
using platform::Node;
using platform::Size;
using platform::Vec2;

// Records the menu's calls as "A+" (selected), "A-" (unselected) and "A!" (activated).
class TraceItem : public MenuItem {
public:
    static TraceItem* create(const std::string& name, std::vector<std::string>* trace) {
        auto* item = new TraceItem(name, trace);
        // The lambda copies name because the parameter is only a reference that ends with this
        // call. The trace is held by pointer, so the vector must outlive the item.
        item->initWithCallback([trace, name](platform::Ref*) { trace->push_back(name + "!"); });
        item->setContentSize(Size(100, 50));
        // The caller gets no reference of its own, so an item that is to last must be added to a
        // parent.
        item->autorelease();
        return item;
    }
    void selected() override {
        MenuItem::selected();
        trace_->push_back(name_ + "+");
    }
    void unselected() override {
        MenuItem::unselected();
        trace_->push_back(name_ + "-");
    }

private:
    TraceItem(std::string name, std::vector<std::string>* trace) : name_(std::move(name)), trace_(trace) {}
    std::string name_;
    std::vector<std::string>* trace_;
};

// The menu's origin is the window centre (375, 667).
Vec2 inMenu(float x, float y) { return Vec2(375 + x, 667 + y); }

// Two items of 100 x 50 stand left and right of the centre with a gap from x -50 to 50, where a
// tap meets no item.
class MenuTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addBackstop();
        a_ = TraceItem::create("A", &trace_);
        b_ = TraceItem::create("B", &trace_);
        a_->setPosition(-100, 0);  // covers x -150..-50, y -25..25 of the menu
        b_->setPosition(100, 0);   // covers x 50..150
        menu_ = Menu::createWithArray({a_, b_});
        scene()->addChild(menu_);
    }

    std::vector<std::string> trace_;
    TraceItem* a_ = nullptr;
    TraceItem* b_ = nullptr;
    Menu* menu_ = nullptr;
};

// The item is unselected before its callback runs, so the callback finds it already back in its
// resting look.
TEST_F(MenuTest, TapActivatesTheItemAndSwallowsTheTouch) {
    tap(inMenu(-100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-", "A!"}));
    EXPECT_EQ(backstopTouches(), 0);
    EXPECT_EQ(menu_->getState(), Menu::State::WAITING);
    EXPECT_FALSE(a_->isSelected());
}

TEST_F(MenuTest, TouchOutsideEveryItemPassesThrough) {
    tap(inMenu(0, 0));
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(backstopTouches(), 1);
}

// Item A spans x -150..-50 and y -25..25. Points exactly on those limits count as hits, while
// -151, -49 and 26 do not.
TEST_F(MenuTest, ItemEdgesAreInsideAndOnePointBeyondIsOutside) {
    struct Case {
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {inMenu(-150, 0), true},   {inMenu(-50, 0), true},     {inMenu(-100, 25), true},
        {inMenu(-100, -25), true}, {inMenu(-151, 0), false},   {inMenu(-49, 0), false},
        {inMenu(-100, 26), false}, {inMenu(-100, -26), false},
    };
    for (const auto& c : cases) {
        // An empty trace stands for a miss, so entries from the previous point must be gone.
        trace_.clear();
        tap(c.point);
        EXPECT_EQ(!trace_.empty(), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndTheItemUnderItOnReleaseIsActivated) {
    down(inMenu(-100, 0));
    move(inMenu(-60, 0));  // still on A: no change
    move(inMenu(0, 0));    // between the items
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
    move(inMenu(100, 0));
    EXPECT_EQ(menu_->getSelectedItem(), b_);
    up(inMenu(100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-", "B+", "B-", "B!"}));
}

// Sliding off or cancelling still unselects the item, which leaves "A-" and "B-" in the trace but
// no "!" entry.
TEST_F(MenuTest, ReleaseOffEveryItemOrCancelActivatesNothing) {
    down(inMenu(-100, 0));
    move(inMenu(0, 200));
    up(inMenu(0, 200));
    down(inMenu(100, 0));
    cancel(inMenu(100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-", "B+", "B-"}));
    EXPECT_EQ(menu_->getState(), Menu::State::WAITING);
}

// x = -70 lies within both items. B takes the first tap as the upper one; once it is disabled, and
// then once it is hidden, the same tap falls through to A.
TEST_F(MenuTest, TopMostEnabledVisibleItemWins) {
    b_->setPosition(-80, 0);  // overlaps A on x -130..-50; B is later, so drawn on top
    tap(inMenu(-70, 0));
    b_->setEnabled(false);
    tap(inMenu(-70, 0));
    b_->setEnabled(true);
    b_->setVisible(false);
    tap(inMenu(-70, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"B+", "B-", "B!", "A+", "A-", "A!", "A+", "A-", "A!"}));
}

TEST_F(MenuTest, DisabledItemIsNotTrackedWhileSliding) {
    b_->setEnabled(false);
    down(inMenu(-100, 0));
    move(inMenu(100, 0));
    up(inMenu(100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-"}));
}

TEST_F(MenuTest, PlainNodesAmongTheChildrenAreNeverHit) {
    auto* plain = Node::create();
    plain->setContentSize(Size(400, 400));
    plain->setPosition(-200, -200);
    // The high order places the plain node above both items, yet it neither takes the touch nor
    // shields A from it.
    menu_->addChild(plain, 10);
    tap(inMenu(0, 0));
    EXPECT_EQ(backstopTouches(), 1);
    tap(inMenu(-100, 0));
    EXPECT_EQ(trace_.back(), "A!");
}

TEST_F(MenuTest, HiddenOrDisabledMenuClaimsNothing) {
    auto* parent = Node::create();
    // Removing the menu drops its parent's reference, which may be the last one. The extra
    // reference carries it over until the new parent holds it.
    menu_->retain();
    menu_->removeFromParent();
    parent->addChild(menu_);
    menu_->release();
    scene()->addChild(parent);

    // Each tap has just one obstacle: a hidden parent, a hidden menu, then a disabled menu. The
    // earlier flag is restored each time so that it cannot hide a failure of the next, and all
    // three touches reach the backstop.
    parent->setVisible(false);
    tap(inMenu(-100, 0));
    parent->setVisible(true);
    menu_->setVisible(false);
    tap(inMenu(-100, 0));
    menu_->setVisible(true);
    menu_->setEnabled(false);
    tap(inMenu(-100, 0));
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(backstopTouches(), 3);
}

// The second finger lands on B, but the menu is already following finger 1, so that touch goes to
// the backstop and B records nothing. The first press still ends normally.
TEST_F(MenuTest, SecondFingerIsRefusedWhileTracking) {
    down(inMenu(-100, 0), 1);
    tap(inMenu(100, 0), 2);
    up(inMenu(-100, 0), 1);
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-", "A!"}));
    EXPECT_EQ(backstopTouches(), 1);
}

// B goes first because the second tap takes the menu out of the scene. These callbacks replace the
// tracing ones, so the trace is of no use here.
TEST_F(MenuTest, CallbackMayRemoveTheMenuOrItsItem) {
    a_->setCallback([this](platform::Ref* sender) {
        EXPECT_EQ(sender, a_);
        menu_->removeFromParent();
    });
    b_->setCallback([this](platform::Ref*) { b_->removeFromParent(); });
    // A's callback removes the menu from its parent, so the test needs its own reference to read
    // the menu afterwards.
    menu_->retain();
    tap(inMenu(100, 0));
    EXPECT_EQ(menu_->getChildrenCount(), 1u);
    tap(inMenu(-100, 0));
    EXPECT_EQ(menu_->getParent(), nullptr);
    EXPECT_EQ(menu_->getState(), Menu::State::WAITING);
    menu_->release();
}

// The trace ends at "A+": after its removal the item gets neither an unselect nor an activation.
// The test does not touch a_ again, since removal may have destroyed it.
TEST_F(MenuTest, RemovingTheSelectedItemMidPressActivatesNothing) {
    down(inMenu(-100, 0));
    a_->removeFromParent();
    up(inMenu(-100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+"}));
    EXPECT_EQ(menu_->getState(), Menu::State::WAITING);
}

// Leaving the scene ends the press with "A-" and no activation, although the release comes later.
// Adding the same menu back and tapping B shows that no tracking state was left behind.
TEST_F(MenuTest, LeavingTheSceneMidPressDropsThePress) {
    down(inMenu(-100, 0));
    menu_->retain();
    menu_->removeFromParentAndCleanup(false);
    up(inMenu(-100, 0));
    EXPECT_EQ(menu_->getState(), Menu::State::WAITING);
    EXPECT_FALSE(a_->isSelected());

    scene()->addChild(menu_);
    menu_->release();
    tap(inMenu(100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A-", "B+", "B-", "B!"}));
}

class MenuItemTest : public ui_test::UiTest {
protected:
    // A plain node with a size is enough here, because the tests look only at size, visibility,
    // parent and colour.
    static Node* image(float w, float h) {
        auto* node = Node::create();
        node->setContentSize(Size(w, h));
        return node;
    }
};

// Exactly one image is visible at each step, and enabling the item again brings back the normal
// one.
TEST_F(MenuItemTest, ShowsTheImageOfItsState) {
    Node* normal = image(80, 40);
    Node* pressed = image(80, 40);
    Node* disabled = image(80, 40);
    auto* item = platform::MenuItemSprite::create(normal, pressed, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    item->setEnabled(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

// The pressed image is null and the disabled one is not given. Hiding the normal image in those
// states would leave nothing on screen.
TEST_F(MenuItemTest, MissingImagesLeaveTheNormalOneShowing) {
    Node* normal = image(80, 40);
    auto* item = platform::MenuItemSprite::create(normal, nullptr);
    item->selected();
    EXPECT_TRUE(normal->isVisible());
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuItemTest, ReplacingTheNormalImageResizesAndDropsTheOldOne) {
    Node* first = image(80, 40);
    auto* item = platform::MenuItemSprite::create(first, nullptr);
    Node* second = image(120, 60);
    item->setNormalImage(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    // A count of 1 shows that the old image was taken out and not merely hidden.
    EXPECT_EQ(item->getChildrenCount(), 1u);
}

// A repeated image is refused for the second slot only, so the item still exists and simply has no
// selected image. A missing normal image is worse: no item is made at all. Each case logs one
// error, giving two.
TEST_F(MenuItemTest, OneImageCannotFillTwoSlots) {
    auto& errors = captureErrors();
    Node* normal = image(80, 40);
    auto* item = platform::MenuItemSprite::create(normal, normal);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    item->selected();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(platform::MenuItemSprite::create(nullptr, image(1, 1)), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(MenuItemTest, DisabledItemIsNotActivated) {
    int calls = 0;
    auto* item = platform::MenuItemSprite::create(image(80, 40), nullptr, [&](platform::Ref*) { ++calls; });
    item->activate();
    item->setEnabled(false);
    item->activate();
    // The one call comes from the activation made while the item was still enabled.
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuItemTest, LabelItemGetsItsColourBackAfterBeingDisabled) {
    Node* label = image(60, 20);
    auto* item = platform::MenuItemLabel::create(label);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(60, 20));
    item->setColor(platform::Color3B(200, 100, 50));
    item->setEnabled(false);
    EXPECT_EQ(label->getDisplayedColor(), platform::MenuItemLabel::DEFAULT_DISABLED_COLOR);
    // Disabling twice is the point of this test. If the second call saved the current colour
    // again, it would save the disabled colour, and enabling would restore that instead of (200,
    // 100, 50).
    item->setEnabled(false);
    item->setEnabled(true);
    EXPECT_EQ(item->getColor(), platform::Color3B(200, 100, 50));
    EXPECT_EQ(label->getDisplayedColor(), platform::Color3B(200, 100, 50));
}

}  // namespace
