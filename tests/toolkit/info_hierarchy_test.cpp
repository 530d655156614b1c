/*
 * Checks the entries that describe a scene's nodes as a tree: the type name they show, how they
 * follow a node's lifetime, and when they count as shown. An entry holds its node and learns of
 * its exit from a running scene, so the tests differ in whether the node is in the scene and in
 * who holds the entry. Created objects belong to the frame's autorelease pool, which makes
 * explicit retains and stepped frames part of each setup.
 */
#include "toolkit/info_hierarchy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/menu.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "toolkit/zub_label.h"

// A global class whose own name ends in the letter that closes nested type names.
class InspectorProbeNODE : public platform::Node {
public:
    // The pool owns the result, so a caller that needs it past the frame must retain it or add it
    // to a parent.
    static InspectorProbeNODE* create() {
        auto* node = new InspectorProbeNODE;
        node->init();
        node->autorelease();
        return node;
    }
};

namespace {

using platform::Node;

class InfoHierarchyTest : public support::PlatformTest {
protected:
    // Builds an entry the pool owns. Depth and parent are passed independently, so callers keep
    // them in step; linking a parent here does not add the entry to that parent's child list.
    static InfoHierarchy* listed(Node* node, InfoHierarchy* parent = nullptr, int depth = 0) {
        InfoHierarchy* info = InfoHierarchy::create();
        info->setData(nullptr, node, depth, parent);
        return info;
    }
};

TEST_F(InfoHierarchyTest, ClassNameIsTheBareRunTimeTypeName) {
    struct Case {
        std::function<Node*()> make;
        const char* expected;
    };
    // Under the Itanium C++ ABI a namespaced type is encoded like N8platform4NodeE, while the
    // global probe is 18InspectorProbeNODE. Cutting a final E without regard to the nesting would
    // turn the probe into InspectorProbeNOD.
    const std::vector<Case> cases = {
        {[] { return Node::create(); }, "Node"},
        {[] { return platform::Label::createWithSystemFont("a", "Helvetica", 20); }, "Label"},
        {[] { return platform::Scale9Sprite::create(); }, "Scale9Sprite"},
        {[] { return platform::Menu::create(); }, "Menu"},
        {[] { return ZubNode::ZubLabel::createWithSystemFont("a", "Helvetica", 20); }, "ZubLabel"},
        {[] { return InfoHierarchy::create(); }, "InfoHierarchy"},
        {[] { return InspectorProbeNODE::create(); }, "InspectorProbeNODE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(c.make())->getClassName(), c.expected);
    }
}

TEST_F(InfoHierarchyTest, LeavingTheSceneMarksTheEntryDeletedAndDropsTheNode) {
    Node* node = Node::create();
    scene()->addChild(node);
    InfoHierarchy* info = listed(node);
    info->retain();
    ASSERT_TRUE(info->isNode());

    node->removeFromParent();
    EXPECT_FALSE(info->isNode());
    EXPECT_EQ(info->getNode(), nullptr);
    // The node pointer is already null here, so the name has to come from what the entry kept
    // earlier.
    EXPECT_EQ(info->getClassName(), "Node[DELETE]");
    info->release();
}

TEST_F(InfoHierarchyTest, EntryKeepsItsNodeAliveWhileTheTreeIsNotRunning) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    InfoHierarchy* info = listed(child);
    info->retain();

    // Off the running scene no exit is told, so only the entry's hold keeps the pointer good.
    parent->removeAllChildren();
    support::stepFrames(1);
    ASSERT_TRUE(info->isNode());
    // The parent's reference went with the removal and the pool's with the frame, which leaves the
    // entry's own.
    EXPECT_EQ(info->getNode()->getReferenceCount(), 1u);
    EXPECT_EQ(info->getClassName(), "Node");
    info->release();
}

TEST_F(InfoHierarchyTest, NodeLeavingAfterItsEntryWentIsHarmless) {
    Node* node = Node::create();
    scene()->addChild(node);
    listed(node);
    // Nothing else holds the entry: the frame's pool lets it go, leaving its callback on the node.
    support::stepFrames(1);
    node->removeFromParent();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(InfoHierarchyTest, ViewNeedsEveryAncestorEntryOpenAndParentVisibilityEveryAncestorNode) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene()->addChild(a);
    a->addChild(b);
    b->addChild(c);
    InfoHierarchy* infoA = listed(a);
    InfoHierarchy* infoB = listed(b, infoA, 1);
    InfoHierarchy* infoC = listed(c, infoB, 2);

    // An entry's own open state does not count: the root entry is shown while closed, and the
    // grandchild needs both entries above it open.
    EXPECT_TRUE(infoA->isView());
    EXPECT_FALSE(infoC->isView());
    infoB->setOpen(true);
    EXPECT_FALSE(infoC->isView());
    infoA->setOpen(true);
    EXPECT_TRUE(infoC->isView());

    // Hiding the node itself leaves its parent visibility true; hiding the topmost ancestor
    // changes it two levels down.
    c->setVisible(false);
    EXPECT_TRUE(infoC->isParentVisible());
    a->setVisible(false);
    EXPECT_FALSE(infoC->isParentVisible());
    EXPECT_TRUE(infoA->isParentVisible());
}

TEST_F(InfoHierarchyTest, AddInfoRetainsTheChildEntries) {
    InfoHierarchy* parent = listed(Node::create());
    InfoHierarchy* child = listed(Node::create(), parent, 1);
    parent->addInfo(child);
    // A null entry is ignored, so the list still holds one element below.
    parent->addInfo(nullptr);
    ASSERT_EQ(parent->getChildInfos().size(), 1u);
    EXPECT_EQ(parent->getChildInfos().at(0), child);
    // One reference is the pool's, since no frame has passed, and the other is the parent entry's.
    EXPECT_EQ(child->getReferenceCount(), 2u);
    EXPECT_EQ(child->getParentInfo(), parent);
}

}  // namespace
