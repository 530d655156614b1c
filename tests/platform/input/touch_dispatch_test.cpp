/*
 * Injects touches and keys into the event dispatcher and checks which listeners hear them and in
 * what order. Listeners tied to a node are asked front-most first; those with a negative fixed
 * priority come before them and those with a positive one after. A listener that returns true from
 * its began handler has claimed the touch and hears the rest of it, and if it also swallows, those
 * behind it are left out. The layers write what they hear into one shared log, so a test builds a
 * scene, injects input and compares the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/autorelease_pool.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// A layer that claims touches inside its bounds while it and its ancestors are visible, binding
// its own listener through the layer's slot as game layers do.
class TouchLayer : public Layer {
public:
    // The handlers hold a bare pointer to the layer, which works because the dispatcher drops the
    // listener when its node is destroyed. The layer comes back autoreleased, so it must be added
    // to a parent or retained before the pool is next cleared.
    static TouchLayer* create(const std::string& name, Log* log, const Rect& area, bool swallow) {
        auto* layer = new TouchLayer;
        layer->init();
        layer->setName(name);
        layer->log_ = log;
        layer->setContentSize(area.size);
        layer->setPosition(area.origin);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [layer](Touch* t, Event* e) { return layer->onTouchBegan(t, e); };
        listener->onTouchMoved = [layer](Touch* t, Event* e) { layer->onTouchMoved(t, e); };
        listener->onTouchEnded = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
        listener->onTouchCancelled = [layer](Touch* t, Event* e) { layer->onTouchCancelled(t, e); };
        layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        // The line above already registered the listener; the slot lets a test reach it later
        // through getTouchListener.
        layer->setTouchListener(listener);
        layer->autorelease();
        return layer;
    }

    // A hidden or missed layer still logs "passed". That shows it was asked, while a layer the
    // touch did not reach logs nothing.
    bool onTouchBegan(Touch* touch, Event*) override {
        bool claim = isVisibleInTree() && hitTest(touch->getLocation());
        log_->push_back(getName() + (claim ? " began" : " passed"));
        return claim;
    }
    void onTouchMoved(Touch*, Event*) override { log_->push_back(getName() + " moved"); }
    void onTouchEnded(Touch*, Event*) override { log_->push_back(getName() + " ended"); }
    void onTouchCancelled(Touch*, Event*) override { log_->push_back(getName() + " cancelled"); }

private:
    Log* log_ = nullptr;
};

class TouchDispatchTest : public support::PlatformTest {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // The parent holds the layer, so the returned pointer is good only while the layer stays in
    // the tree or is retained. Among siblings with the same z, the one added later is in front.
    TouchLayer* addLayer(Node* parent, const std::string& name, const Rect& area, bool swallow, int z = 0) {
        TouchLayer* layer = TouchLayer::create(name, &log, area, swallow);
        parent->addChild(layer, z);
        return layer;
    }

    // Sends one touch with id 0 from press to release; it ends at the point it moved to.
    void drag(const Vec2& from, const Vec2& to) {
        dispatcher()->injectTouchBegan(0, from);
        dispatcher()->injectTouchMoved(0, to);
        dispatcher()->injectTouchEnded(0, to);
    }

    Log log;
};

TEST_F(TouchDispatchTest, FrontLayerThatSwallowsKeepsTheWholeTouch) {
    addLayer(scene(), "back", Rect(0, 0, 400, 400), true);
    addLayer(scene(), "front", Rect(100, 100, 100, 100), true);
    // The move goes outside front's bounds, yet front still hears it: the bounds are tested only
    // when a touch begins, and the claim holds until its end.
    drag(Vec2(150, 150), Vec2(300, 300));
    EXPECT_EQ(log, (Log{"front began", "front moved", "front ended"}));

    log.clear();
    // This point lies outside front, which passes; swallowing takes effect only together with a
    // claim, so back gets the touch.
    tap(Vec2(50, 50));
    EXPECT_EQ(log, (Log{"front passed", "back began", "back ended"}));
}

TEST_F(TouchDispatchTest, NonSwallowingClaimLetsTheTouchOnToTheNextClaimer) {
    addLayer(scene(), "back", Rect(0, 0, 400, 400), true);
    addLayer(scene(), "front", Rect(0, 0, 400, 400), false);
    drag(Vec2(10, 10), Vec2(20, 20));
    EXPECT_EQ(log,
              (Log{"front began", "back began", "front moved", "back moved", "front ended", "back ended"}));
}

TEST_F(TouchDispatchTest, SwallowingCanBeSwitchedWhileATouchIsDown) {
    addLayer(scene(), "back", Rect(0, 0, 400, 400), true);
    TouchLayer* front = addLayer(scene(), "front", Rect(0, 0, 400, 400), false);
    dispatcher()->injectTouchBegan(0, Vec2(10, 10));
    // Back has claimed the touch by now. The swallow setting is looked at again for each later
    // event, so front takes the move and the end, and back hears nothing more, not even a cancel.
    front->getTouchListener()->setSwallowTouches(true);
    dispatcher()->injectTouchMoved(0, Vec2(11, 11));
    dispatcher()->injectTouchEnded(0, Vec2(11, 11));
    EXPECT_EQ(log, (Log{"front began", "back began", "front moved", "front ended"}));
}

TEST_F(TouchDispatchTest, InvisibleAncestorMakesTheLayerPassTheTouchBelow) {
    addLayer(scene(), "base", Rect(0, 0, 400, 400), true);
    Node* popupRoot = Node::create();
    // With z 10 the popup's branch is in front of base, so the popup is asked first even while it
    // is hidden.
    scene()->addChild(popupRoot, 10);
    addLayer(popupRoot, "popup", Rect(0, 0, 400, 400), true);
    popupRoot->setVisible(false);
    tap(Vec2(10, 10));
    // Invisible nodes still hear: whether to claim is the listener's decision.
    EXPECT_EQ(log, (Log{"popup passed", "base began", "base ended"}));
    log.clear();
    // Visible again, the popup claims and swallows the touch, and base is no longer asked.
    popupRoot->setVisible(true);
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"popup began", "popup ended"}));
}

TEST_F(TouchDispatchTest, SceneGraphOrderIsFrontMostFirst) {
    Rect all(0, 0, 400, 400);
    TouchLayer* parent = addLayer(scene(), "parent", all, false, 0);
    addLayer(parent, "child", all, false, 0);
    // A child with a negative z is behind its own parent, while one at z 0 is in front of it.
    addLayer(parent, "underChild", all, false, -1);
    addLayer(scene(), "later", all, false, 0);
    addLayer(scene(), "below", all, false, -5);
    TouchLayer* lifted = addLayer(scene(), "lifted", all, false, -10);
    // The global order outranks the tree: with 1 against the others' 0 this layer comes first,
    // although its local z of -10 is the lowest here.
    lifted->setGlobalZOrder(1.0f);
    dispatcher()->injectTouchBegan(0, Vec2(10, 10));
    // Later comes before the whole parent branch, as the sibling added afterwards at the same z.
    // None of the layers swallows, so a single touch shows the full order.
    EXPECT_EQ(log, (Log{"lifted began", "later began", "child began", "parent began", "underChild began",
                        "below began"}));
}

// The order is found anew for every touch: a reordered branch moves all its listeners, a node
// deep below a child under z 0 stays behind its grandparent, and a node off the scene hears nothing.
TEST_F(TouchDispatchTest, OrderFollowsReorderingAndNodesOffTheSceneHearNothing) {
    Rect all(0, 0, 400, 400);
    TouchLayer* first = addLayer(scene(), "first", all, false, 0);
    TouchLayer* back = addLayer(first, "back", all, false, -2);
    // The z of 3 counts only among back's children. It puts deep in front of back, but both remain
    // behind first, because back itself is at -2.
    addLayer(back, "deep", all, false, 3);
    addLayer(scene(), "second", all, false, 0);
    // Not added to the scene, so the listener below it is registered but left out of the order.
    Node* detached = Node::create();
    addLayer(detached, "detached", all, false, 0);
    dispatcher()->injectTouchBegan(0, Vec2(10, 10));
    dispatcher()->injectTouchEnded(0, Vec2(10, 10));
    EXPECT_EQ(log, (Log{"second began", "first began", "deep began", "back began", "second ended", "first ended",
                        "deep ended", "back ended"}));

    log.clear();
    // Raising first above second carries its whole branch along, with the order inside the branch
    // unchanged.
    scene()->reorderChild(first, 1);
    dispatcher()->injectTouchBegan(0, Vec2(10, 10));
    EXPECT_EQ(log, (Log{"first began", "deep began", "back began", "second began"}));
}

TEST_F(TouchDispatchTest, FixedPrioritiesWrapTheSceneGraph) {
    addLayer(scene(), "node", Rect(0, 0, 400, 400), false);
    // Added out of order on purpose: lower numbers are asked first, and the node's listener falls
    // between -3 and 1.
    for (int priority : {5, -3, 1, -7}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, priority](Touch*, Event*) {
            log.push_back("fixed " + std::to_string(priority));
            // Refusing the touch lets it go on to the next listener, so one injection reaches them
            // all.
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    }
    dispatcher()->injectTouchBegan(0, Vec2(10, 10));
    EXPECT_EQ(log, (Log{"fixed -7", "fixed -3", "node began", "fixed 1", "fixed 5"}));
}

TEST_F(TouchDispatchTest, OnlyClaimersHearTheRestOfATouch) {
    addLayer(scene(), "left", Rect(0, 0, 100, 100), false);
    addLayer(scene(), "right", Rect(200, 0, 100, 100), false);
    drag(Vec2(50, 50), Vec2(250, 50));
    // Right is asked first and passes. The touch later moves onto it, but a layer that did not
    // claim at the start is not brought in.
    EXPECT_EQ(log, (Log{"right passed", "left began", "left moved", "left ended"}));
}

TEST_F(TouchDispatchTest, TouchesAreTrackedSeparatelyById) {
    addLayer(scene(), "left", Rect(0, 0, 100, 100), true);
    addLayer(scene(), "right", Rect(200, 0, 100, 100), true);
    // Each id has claimers of its own, so ending one touch leaves the other running.
    dispatcher()->injectTouchBegan(1, Vec2(50, 50));
    dispatcher()->injectTouchBegan(2, Vec2(250, 50));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);
    log.clear();
    dispatcher()->injectTouchEnded(2, Vec2(250, 50));
    // A cancel ends the tracking just as a normal end does, which brings the count to 0.
    dispatcher()->injectTouchCancelled(1, Vec2(50, 50));
    EXPECT_EQ(log, (Log{"right ended", "left cancelled"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, ListenerGoesWithItsNode) {
    TouchLayer* layer = addLayer(scene(), "layer", Rect(0, 0, 400, 400), true);
    EventListenerTouchOneByOne* listener = layer->getTouchListener();
    // Keeps the listener alive past its layer, so that its pointer can still be used to ask the
    // dispatcher about it.
    listener->retain();

    layer->retain();
    // Off the scene the listener stays registered but hears nothing; adding the layer back is
    // enough for it to hear again.
    layer->removeFromParent();
    tap(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    scene()->addChild(layer);
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"layer began", "layer ended"}));

    layer->removeFromParent();
    layer->release();
    // The layer may still have a reference in the pool from its creation; only when that is
    // dropped too is it destroyed and its listener removed.
    AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(dispatcher()->hasEventListener(listener));
    listener->release();
}

// The dispatcher keeps count of each node's listeners, so that a destroyed node finds its own
// however they came and went: one removed by hand and one added again both leave with the node.
TEST_F(TouchDispatchTest, EveryListenerStillHeldGoesWithItsNodeAfterOthersCameAndWent) {
    auto* node = Layer::create();
    node->retain();
    // Retains each listener, so that the three pointers can be checked after the node has gone;
    // the loop at the end gives those references back.
    auto listen = [this, node] {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->retain();
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    };
    EventListenerTouchOneByOne* removed = listen();
    EventListenerTouchOneByOne* kept = listen();
    EventListenerTouchOneByOne* readded = listen();
    dispatcher()->removeEventListener(removed);
    dispatcher()->removeEventListener(readded);
    dispatcher()->addEventListenerWithSceneGraphPriority(readded, node);
    // Its listener belongs to another node and must survive, which shows that the cleanup goes by
    // node.
    auto* bystander = Layer::create();
    scene()->addChild(bystander);
    EventListenerTouchOneByOne* other = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(other, bystander);

    node->release();
    AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(dispatcher()->hasEventListener(removed));
    EXPECT_FALSE(dispatcher()->hasEventListener(kept));
    EXPECT_FALSE(dispatcher()->hasEventListener(readded));
    EXPECT_TRUE(dispatcher()->hasEventListener(other));
    for (EventListenerTouchOneByOne* listener : {removed, kept, readded}) listener->release();
}

TEST_F(TouchDispatchTest, HandlerMayRemoveItsOwnNodeMidTouch) {
    addLayer(scene(), "back", Rect(0, 0, 400, 400), true);
    auto* doomed = Layer::create();
    // In front of back through its z of 5, so it takes the first tap until it removes itself.
    scene()->addChild(doomed, 5);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [doomed, this](Touch*, Event*) {
        log.push_back("doomed began");
        return true;
    };
    listener->onTouchEnded = [doomed, this](Touch*, Event*) {
        log.push_back("doomed ended");
        // The node leaves the scene while the dispatcher is still delivering to its listener. The
        // delivery has to get through that, and the next tap must reach back.
        doomed->removeFromParent();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, doomed);
    tap(Vec2(10, 10));
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"doomed began", "doomed ended", "back began", "back ended"}));
}

TEST_F(TouchDispatchTest, DisabledListenersAndTheGlobalSwitchSilenceInput) {
    TouchLayer* layer = addLayer(scene(), "layer", Rect(0, 0, 400, 400), true);
    layer->getTouchListener()->setEnabled(false);
    tap(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    layer->getTouchListener()->setEnabled(true);
    dispatcher()->setEnabled(false);
    tap(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    // With the switch off the touch is not tracked either, so no half-finished touch is left
    // behind when input is turned on again.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    dispatcher()->setEnabled(true);
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"layer began", "layer ended"}));
}

TEST_F(TouchDispatchTest, RemovingTheSlottedListenerTurnsTheLayerDeaf) {
    TouchLayer* layer = addLayer(scene(), "layer", Rect(0, 0, 400, 400), true);
    // The slot supplies the pointer, so the listener is removed from the dispatcher before the
    // slot is emptied.
    dispatcher()->removeEventListener(layer->getTouchListener());
    layer->setTouchListener(nullptr);
    tap(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatchTest, BackKeyReleaseReachesKeyboardListenersUntilStopped) {
    auto* node = Node::create();
    scene()->addChild(node);
    std::vector<int> keys;
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [&](EventKeyboard::KeyCode key, Event* event) {
        // Records the number of the key; the other listener records -1, so the list tells which of
        // the two ran.
        keys.push_back(static_cast<int>(key));
        event->stopPropagation();
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) { keys.push_back(-1); };
    // Registered ahead of the node's listener, yet it comes after it: a priority of 1 places it
    // behind the scene graph, whatever the order of registration.
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(first, node);
    dispatcher()->injectKeyPressed(EventKeyboard::KeyCode::Back);
    dispatcher()->injectKeyReleased(EventKeyboard::KeyCode::Back);
    // The 6 is the number behind Back. The press adds nothing, since neither listener handles it,
    // and a missing -1 means that stopPropagation kept the second from running.
    EXPECT_EQ(keys, (std::vector<int>{6}));
}

}  // namespace
}  // namespace platform
