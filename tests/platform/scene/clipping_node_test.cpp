#include "platform/scene/clipping_node.h"

#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace {

using platform::ClippingNode;
using platform::Node;
using platform::Size;
using platform::Vec2;

// A node drawing a box of the given size, anchored at its centre.
Node* box(float x, float y, float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(x, y);
    return node;
}

class ClippingNodeTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Director::getInstance()->reset(); }
};

TEST_F(ClippingNodeTest, ChildrenShowInsideTheStencilOrOutsideWhenInverted) {
    ClippingNode* clip = ClippingNode::create(box(50.0f, 50.0f, 100.0f, 100.0f));
    EXPECT_TRUE(clip->hitTest(Vec2(50.0f, 50.0f)));
    EXPECT_TRUE(clip->hitTest(Vec2(100.0f, 0.0f)));
    EXPECT_FALSE(clip->hitTest(Vec2(150.0f, 50.0f)));
    clip->setInverted(true);
    EXPECT_FALSE(clip->hitTest(Vec2(50.0f, 50.0f)));
    EXPECT_TRUE(clip->hitTest(Vec2(150.0f, 50.0f)));
    EXPECT_TRUE(clip->isInStencil(Vec2(50.0f, 50.0f)));
}

TEST_F(ClippingNodeTest, TheStencilLiesInTheClippingNodesSpace) {
    Node* parent = Node::create();
    parent->setPosition(200.0f, 0.0f);
    // The stencil covers 10..110 of the clipping node, which is 220..420 of the world.
    ClippingNode* clip = ClippingNode::create(box(60.0f, 60.0f, 100.0f, 100.0f));
    clip->setScale(2.0f);
    parent->addChild(clip);
    EXPECT_FALSE(clip->isInStencil(Vec2(60.0f, 60.0f)));
    EXPECT_TRUE(clip->isInStencil(Vec2(415.0f, 215.0f)));
    EXPECT_FALSE(clip->isInStencil(Vec2(215.0f, 215.0f)));
    EXPECT_FALSE(clip->isInStencil(Vec2(425.0f, 215.0f)));
}

TEST_F(ClippingNodeTest, HolesUnderAnEmptyRootCountWhileVisible) {
    Node* root = Node::create();
    Node* hole = box(100.0f, 100.0f, 20.0f, 20.0f);
    Node* hidden = box(300.0f, 300.0f, 20.0f, 20.0f);
    hidden->setVisible(false);
    root->addChild(hole);
    root->addChild(hidden);
    ClippingNode* clip = ClippingNode::create(root);
    clip->setInverted(true);
    EXPECT_FALSE(clip->isInStencil(Vec2(0.0f, 0.0f)));
    EXPECT_TRUE(clip->isInStencil(Vec2(105.0f, 95.0f)));
    EXPECT_FALSE(clip->isInStencil(Vec2(300.0f, 300.0f)));
    root->setVisible(false);
    EXPECT_FALSE(clip->isInStencil(Vec2(105.0f, 95.0f)));
}

TEST_F(ClippingNodeTest, BelowOneTheAlphaThresholdIgnoresFaintNodes) {
    Node* faint = box(50.0f, 50.0f, 100.0f, 100.0f);
    faint->setOpacity(100);
    ClippingNode* clip = ClippingNode::create(faint);
    EXPECT_TRUE(clip->isInStencil(Vec2(50.0f, 50.0f)));
    clip->setAlphaThreshold(0.5f);
    EXPECT_FALSE(clip->isInStencil(Vec2(50.0f, 50.0f)));
    faint->setOpacity(200);
    EXPECT_TRUE(clip->isInStencil(Vec2(50.0f, 50.0f)));
}

TEST_F(ClippingNodeTest, WithoutAStencilEverythingShows) {
    ClippingNode* clip = ClippingNode::create();
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FALSE(clip->isInStencil(Vec2::ZERO));
    EXPECT_TRUE(clip->hitTest(Vec2::ZERO));
}

TEST_F(ClippingNodeTest, TheStencilEntersAndExitsWithTheNode) {
    auto* director = platform::Director::getInstance();
    platform::Scene* scene = platform::Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);

    Node* first = Node::create();
    Node* second = Node::create();
    ClippingNode* clip = ClippingNode::create(first);
    clip->retain();
    scene->addChild(clip);
    EXPECT_TRUE(first->isRunning());
    clip->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(second->isRunning());
    clip->release();
}

}  // namespace
