/*
 * Checks how PopupBase shows, stacks, hides and removes itself, through a small subclass that
 * counts calls to initUI(). Most tests add popups to the HUD of a running game scene, drive them
 * with showPopup(), hidePopup() and removePopup(), then compare z-order, the order of
 * hud->popupList and lifetime. References decide the lifetime tests: a new popup is autoreleased,
 * so a frame has to pass before the HUD and the list are its sole holders. That step comes before
 * the call under test, and another one after it lets a removed popup die.
 */
#include "scene/popup_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/event_listener_touch.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/frame_stepper.h"
#include "ui/popup_fixture.h"

namespace {

using platform::Vec2;

// Counts its builds and tells when it is gone.
class TestPopup : public PopupBase {
public:
    // Two-phase creation: a popup whose init() fails is deleted by hand, since it has not reached
    // the autorelease pool yet. A caller that neither adds, shows nor retains the result loses it
    // when the frame ends.
    static TestPopup* create(bool* destroyed = nullptr) {
        auto* popup = new TestPopup(destroyed);
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }

    void initUI() override { ++builds; }

    int builds = 0;

protected:
    explicit TestPopup(bool* destroyed) : destroyed_(destroyed) {}
    ~TestPopup() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_;
};

class PopupBaseTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        runGameScene();
        ASSERT_NE(GameScene::getInstance(), nullptr);
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
    }

    TestPopup* addPopup(bool* destroyed = nullptr) {
        TestPopup* popup = TestPopup::create(destroyed);
        hud->addChild(popup);
        return popup;
    }

    // The test's own popups in list order; the HUD's shared popups are listed from the start.
    std::vector<PopupBase*> list() const {
        // Filtering by type keeps the order of hud->popupList, so the comparisons in the tests
        // still check which popup comes first.
        std::vector<PopupBase*> own;
        for (PopupBase* popup : hud->popupList) {
            if (dynamic_cast<TestPopup*>(popup)) own.push_back(popup);
        }
        return own;
    }

    GameSceneUI* hud = nullptr;
    // Owned by the fixture: a popup still in the list when the test body ends is destroyed with
    // the scene, after the body's locals are gone.
    bool destroyed = false;
};

TEST_F(PopupBaseTest, StartsHiddenAndDimmed) {
    TestPopup* popup = addPopup();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getOpacity(), 200);
    EXPECT_EQ(popup->getColor(), platform::Color3B::BLACK);
    // Creating and adding a popup builds no contents; that waits for showPopup().
    EXPECT_EQ(popup->builds, 0);
    EXPECT_FALSE(popup->getRemove());
}

// A shown popup gets the highest z-order among the shown ones plus one, starting from a base of
// 100, and moves to the front of the list. Hiding puts it back to 100 but leaves its place in the
// list. So with b at 102 and a hidden, c gets 103; once all are hidden, a starts again at 101.
TEST_F(PopupBaseTest, ShownPopupsStackAboveEachOther) {
    TestPopup* a = addPopup();
    TestPopup* b = addPopup();
    a->showPopup();
    b->showPopup();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getLocalZOrder(), 101);
    EXPECT_EQ(b->getLocalZOrder(), 102);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{b, a}));

    a->hidePopup();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getLocalZOrder(), 100);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{b, a}));

    // The hidden one at 100 raises nobody; the shown one does.
    TestPopup* c = addPopup();
    c->showPopup();
    EXPECT_EQ(c->getLocalZOrder(), 103);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{c, b, a}));

    b->hidePopup();
    c->hidePopup();
    a->showPopup();
    EXPECT_EQ(a->getLocalZOrder(), 101);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{a, b, c}));
}

TEST_F(PopupBaseTest, ShowingAShownPopupAgainRaisesItAboveTheRest) {
    TestPopup* a = addPopup();
    TestPopup* b = addPopup();
    a->showPopup();
    b->showPopup();
    a->showPopup();
    EXPECT_EQ(a->getLocalZOrder(), 103);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{a, b}));
    // Already the highest: one above its own.
    a->showPopup();
    EXPECT_EQ(a->getLocalZOrder(), 104);
    // Raising moves the existing entry, so repeated shows add no duplicates.
    EXPECT_EQ(list().size(), 2u);
}

// While the cloud layer exists the base is 200 instead of 100, so the first popup gets 201. The
// layer is still there 1.2 s after startCloudAnimation() and gone by 1.4 s, and the next show
// counts from 100 again.
TEST_F(PopupBaseTest, CloudCoverRaisesTheBaseUntilItLifts) {
    GameScene* scene = GameScene::getInstance();
    scene->readyCloudAnimation();
    ASSERT_NE(scene->getCloudLayer(), nullptr);
    TestPopup* a = addPopup();
    TestPopup* b = addPopup();
    a->showPopup();
    b->showPopup();
    EXPECT_EQ(a->getLocalZOrder(), 201);
    EXPECT_EQ(b->getLocalZOrder(), 202);

    a->hidePopup();
    b->hidePopup();
    scene->startCloudAnimation();
    support::stepFor(1.2f);
    ASSERT_NE(scene->getCloudLayer(), nullptr);
    support::stepFor(0.2f);
    EXPECT_EQ(scene->getCloudLayer(), nullptr);
    a->showPopup();
    EXPECT_EQ(a->getLocalZOrder(), 101);
}

TEST_F(PopupBaseTest, ContentsAreBuiltOnTheFirstShowOnly) {
    TestPopup* popup = addPopup();
    popup->showPopup();
    popup->hidePopup();
    popup->showPopup();
    EXPECT_EQ(popup->builds, 1);
}

TEST_F(PopupBaseTest, HideCallbackRunsOnceOnTheNextHide) {
    TestPopup* popup = addPopup();
    int calls = 0;
    popup->setHideCallback([&] { ++calls; });
    popup->showPopup();
    popup->hidePopup();
    popup->showPopup();
    popup->hidePopup();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->getHideCallback());
}

TEST_F(PopupBaseTest, HideCallbackMayArmTheNextOne) {
    TestPopup* popup = addPopup();
    int second = 0;
    // The callback replaces itself while it runs. The new one must survive the clearing that
    // follows a hide, and must wait for the next hide: second stays 0 after the first and becomes
    // 1 after the second. Hiding runs it even though the popup was never shown.
    popup->setHideCallback([&] { popup->setHideCallback([&] { ++second; }); });
    popup->hidePopup();
    EXPECT_EQ(second, 0);
    popup->hidePopup();
    EXPECT_EQ(second, 1);
}

TEST_F(PopupBaseTest, RemoveFlagRunsTheCallbackThenTakesThePopupAway) {
    TestPopup* popup = addPopup(&destroyed);
    TestPopup* other = addPopup();
    popup->showPopup();
    other->showPopup();
    popup->setRemove(true);
    bool inListDuringCallback = false;
    popup->setHideCallback([&] { inListDuringCallback = hud->popupList.contains(popup); });
    support::stepFrames(1);  // only the HUD and the list hold it now

    popup->hidePopup();
    EXPECT_TRUE(inListDuringCallback);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{other}));
    EXPECT_FALSE(destroyed);  // the caller may still read it until the frame ends
    support::stepFrames(1);
    EXPECT_TRUE(destroyed);
}

// A subclass's hide reads a part of itself after the base's hide took it away.
TEST_F(PopupBaseTest, ARemovedPopupAndItsPartsStayValidUntilTheFrameEnds) {
    bool partGone = false;
    class Part : public platform::Node {
    public:
        explicit Part(bool* gone) : gone_(gone) {}
        ~Part() override { *gone_ = true; }

    private:
        bool* gone_;
    };
    TestPopup* popup = addPopup(&destroyed);
    auto* part = new Part(&partGone);
    part->autorelease();
    popup->addChild(part);
    popup->showPopup();
    popup->setRemove(true);
    support::stepFrames(1);  // only the HUD and the list hold the popup, only the popup its part

    popup->hidePopup();
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(partGone);
    // Touches the part after the hide, as a subclass would; this needs the part to outlive its
    // removal from the popup until the frame ends.
    part->setVisible(false);
    support::stepFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(partGone);
}

// The popup has no parent here, so the list holds the last reference. Moving its entry to the
// front must not drop that reference on the way, or the popup would be destroyed in the middle of
// showPopup().
TEST_F(PopupBaseTest, PopupHeldOnlyByTheListSurvivesItsMoves) {
    TestPopup* popup = TestPopup::create(&destroyed);
    popup->showPopup();
    support::stepFrames(1);  // the creation reference is gone
    popup->showPopup();
    popup->hidePopup();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(list(), (std::vector<PopupBase*>{popup}));
}

TEST_F(PopupBaseTest, RemovingAPopupWithoutParentChangesNothing) {
    TestPopup* popup = TestPopup::create();
    popup->showPopup();
    popup->removePopup();
    EXPECT_EQ(list(), (std::vector<PopupBase*>{popup}));
}

TEST_F(PopupBaseTest, RemovedPopupLosesItsChildren) {
    TestPopup* popup = addPopup();
    // Keeps the popup readable after removePopup() has taken it from both the HUD and the list;
    // the release() at the end balances it.
    popup->retain();
    popup->addChild(platform::Node::create());
    popup->showPopup();
    popup->removePopup();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_TRUE(list().empty());
    popup->release();
}

TEST_F(PopupBaseTest, ShownPopupSwallowsEveryTouchAndAHiddenOneNone) {
    int below = 0;
    // The backstop counts in below the taps that get past the popup.
    addTouchBackstop(GameScene::getInstance(), below);
    TestPopup* popup = addPopup();
    popup->setContentSize(platform::Size(100, 100));

    tap(Vec2(375, 667));
    EXPECT_EQ(below, 1);
    popup->showPopup();
    // Far outside its own rectangle too.
    tap(Vec2(375, 667));
    tap(Vec2(5, 5));
    EXPECT_EQ(below, 1);
    // The popup's own visible flag is still set; hiding its parent is enough to let touches
    // through again.
    hud->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(below, 2);
}

// Leaves out runGameScene(), so the popup is shown with no main scene running.
class PopupBaseOutsideMainSceneTest : public toolkit_test::PopupTest {};

TEST_F(PopupBaseOutsideMainSceneTest, ShowDoesNothing) {
    TestPopup* popup = TestPopup::create();
    scene()->addChild(popup);
    popup->showPopup();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->builds, 0);
}

}  // namespace
