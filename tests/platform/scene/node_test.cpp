#include "platform/scene/node.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/actions/actions.h"
#include "platform/core/autorelease_pool.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "platform/scene/layer_color.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using support::stepFrames;

class NodeTest : public support::PlatformTest {
protected:
    static Node* named(const std::string& name) {
        auto* node = Node::create();
        node->setName(name);
        return node;
    }
    static std::vector<std::string> childNames(const Node* parent) {
        std::vector<std::string> names;
        for (const Node* child : parent->getChildren()) names.push_back(child->getName());
        return names;
    }
};

// Records each lifecycle hook as it is entered, before the base passes it down the tree.
struct Tracer : Node {
    std::vector<std::string>* log = nullptr;
    static Tracer* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new Tracer;
        node->setName(name);
        node->log = log;
        node->autorelease();
        return node;
    }
    void onEnter() override {
        log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup " + getName());
        Node::cleanup();
    }
};

TEST_F(NodeTest, ChildrenKeepZOrderThenArrivalAndReorderGoesBehindEqualZ) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "a", "c"}));

    parent->reorderChild(parent->getChildByName("a"), 1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
    EXPECT_EQ(parent->getChildByName("b")->getLocalZOrder(), 5);
}

TEST_F(NodeTest, ChildLookupByTagAndNameFindsTheFirstMatch) {
    Node* parent = Node::create();
    EXPECT_EQ(Node::create()->getTag(), Node::INVALID_TAG);
    parent->addChild(named("x"), 0, 3);
    parent->addChild(named("y"), 0, 3);
    auto* layer = LayerColor::create(Color4B(1, 2, 3, 4));
    parent->addChild(layer, 0, "layer");
    EXPECT_EQ(parent->getChildByTag(3)->getName(), "x");
    EXPECT_EQ(parent->getChildByTag(4), nullptr);
    EXPECT_EQ(parent->getChildByName<LayerColor>("layer"), layer);
    EXPECT_EQ(parent->getChildByName<LayerColor>("x"), nullptr);
    parent->removeChildByTag(3);
    EXPECT_EQ(parent->getChildByTag(3)->getName(), "y");
    parent->removeChildByName("layer");
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ParentsRetainChildrenAndTheirAncestorsWalkUp) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->retain();
    AutoreleasePool::getInstance().clear();
    // Only the parent's reference keeps the child.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(grandchild->getParent()->getParent(), parent);
    parent->release();
}

TEST_F(NodeTest, AddingToARunningTreeEntersTheWholeSubtreeAndRemovingCleansUp) {
    std::vector<std::string> log;
    Tracer* parent = Tracer::create("parent", &log);
    parent->addChild(Tracer::create("child", &log));
    EXPECT_TRUE(log.empty());

    scene()->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));

    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log,
              (std::vector<std::string>{"exit parent", "exit child", "cleanup parent", "cleanup child"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesButWithoutCleanupOnlyPausesThem) {
    Node* node = Node::create();
    node->retain();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(10.0f, Vec2(100.0f, 0.0f)));

    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(node->isScheduled("tick"));
    stepFrames(5);
    EXPECT_EQ(ticks, 0);

    scene()->addChild(node);
    stepFrames(5);
    EXPECT_EQ(ticks, 5);

    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(NodeTest, ExitHookMayRemoveSiblings) {
    struct Greedy : Node {
        void onExit() override {
            Node::onExit();
            if (getParent()) getParent()->removeChildByName("victim");
        }
    };
    auto* greedy = new Greedy;
    greedy->autorelease();
    scene()->addChild(greedy);
    scene()->addChild(named("victim"));
    scene()->addChild(named("bystander"));
    scene()->removeAllChildren();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ExitCallbackRunsBeforeTheChildrenLeaveAndOnlyTheLastOneSetRuns) {
    std::vector<std::string> log;
    Node* parent = named("parent");
    parent->addChild(Tracer::create("child", &log));
    parent->setOnExitCallback([&] { log.push_back("first"); });
    parent->setOnExitCallback([&] { log.push_back("callback"); });
    scene()->addChild(parent);
    log.clear();

    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "exit child", "cleanup child"}));
}

TEST_F(NodeTest, ExitCallbackMayReplaceOrClearItself) {
    Node* node = named("node");
    int runs = 0;
    node->setOnExitCallback([&] {
        ++runs;
        node->setOnExitCallback({});
    });
    scene()->addChild(node);
    node->removeFromParentAndCleanup(false);
    scene()->addChild(node);
    node->removeFromParent();
    EXPECT_EQ(runs, 1);
}

TEST_F(NodeTest, NodeCannotJoinTwoParentsNorItsOwnSubtree) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    child->addChild(first);
    child->addChild(child);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

struct ConversionCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX;
    float scaleY;
    float rotation;
    bool ignoreAnchor;
    Vec2 local;
    Vec2 world;
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

class NodeConversionTest : public NodeTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(NodeConversionTest, MapsBetweenNodeAndWorldBothWays) {
    const ConversionCase& c = GetParam();
    // An offset parent shows that conversions compose up the tree.
    Node* parent = Node::create();
    parent->setPosition(100.0f, 200.0f);
    scene()->addChild(parent);
    Node* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    parent->addChild(node);

    Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x + 100.0f, 1e-3f);
    EXPECT_NEAR(world.y, c.world.y + 200.0f, 1e-3f);
    Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3f);
    EXPECT_NEAR(back.y, c.local.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Node, NodeConversionTest,
    ::testing::Values(
        ConversionCase{"Plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}},
        ConversionCase{
            "CentredAnchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {50, 25}, {10, 20}},
        ConversionCase{
            "ScaleAroundAnchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, false, {100, 50}, {100, 75}},
        // Clockwise: the node's +x axis turns to point down.
        ConversionCase{"RotateClockwise", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, false, {10, 0}, {0, -10}},
        ConversionCase{
            "RotateAroundCentre", {0, 0}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, false, {100, 25}, {0, -50}},
        ConversionCase{"MirroredX", {0, 0}, {0.5f, 0.5f}, {100, 50}, -1, 1, 0, false, {100, 25}, {-50, 0}},
        ConversionCase{"IgnoreAnchorPlacesTheCorner",
                       {10, 20},
                       {0.5f, 0.5f},
                       {100, 50},
                       1,
                       1,
                       0,
                       true,
                       {0, 0},
                       {10, 20}},
        ConversionCase{
            "AllTogether", {30, 40}, {0.5f, 0.5f}, {100, 50}, 2, 2, 180, false, {100, 50}, {-70, -10}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxCoversRotatedAndMirroredContent) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 300);
    node->setScale(-2.0f, 1.0f);
    Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100.0f);
    EXPECT_FLOAT_EQ(box.size.width, 200.0f);
    EXPECT_FLOAT_EQ(box.size.height, 50.0f);
    node->setRotation(90.0f);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 50.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMidY(), 300.0f, 1e-3f);
}

TEST_F(NodeTest, ATurnAboutTheVerticalAxisNarrowsTheContentAboutItsAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 300);
    node->setRotation(90.0f);
    node->setRotationY(60.0f);
    // Half as wide at 60 degrees, before the turn in the plane stands it upright.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 50.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 50.0f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 200.0f, 1e-3f);
    node->setRotation(0.0f);
    node->setRotationY(90.0f);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(box.size.height, 50.0f);
    EXPECT_EQ(node->getRotation(), 0.0f);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_NE(node->getDescription().find(" rotY=90"), std::string::npos);
}

TEST_F(NodeTest, HitTestUsesTheTransformedContent) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 20));
    node->setPosition(50, 50);
    node->setRotation(90.0f);
    scene()->addChild(node);
    // Rotated clockwise about its corner, the bar now hangs below its position.
    EXPECT_TRUE(node->hitTest(Vec2(60, 0)));
    EXPECT_FALSE(node->hitTest(Vec2(100, 55)));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    // The child does not cascade, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, VisibilityInTreeNeedsEveryAncestor) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
    Node* node = Node::create();
    Node* payload = Node::create();
    node->setUserObject(payload);
    node->retain();
    AutoreleasePool::getInstance().clear();
    // Pool drained: node lives on our reference, payload on the node's.
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    node->setUserObject(nullptr);
    node->release();
}

TEST_F(NodeTest, AnyNodeHoldsAProgramStateRetained) {
    Node* node = LayerColor::create();
    EXPECT_EQ(node->getGLProgramState(), nullptr);
    auto* state = GLProgramState::create(
        GLProgramCache::getInstance().getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    node->retain();
    state->retain();
    node->setGLProgramState(state);
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(node->getGLProgramState(), state);
    EXPECT_EQ(state->getReferenceCount(), 2u);
    node->release();
    EXPECT_EQ(state->getReferenceCount(), 1u);
    state->release();
}

TEST_F(NodeTest, DumpShowsTheTreeIndented) {
    Node* parent = named("root");
    parent->addChild(named("leaf"), 2, 9);
    std::string dump = parent->dumpTree();
    EXPECT_EQ(dump.rfind("Node tag=-1 name=\"root\"", 0), 0u) << dump;
    EXPECT_NE(dump.find("\n  Node tag=9 name=\"leaf\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("z=2"), std::string::npos) << dump;
}

}  // namespace
}  // namespace platform
