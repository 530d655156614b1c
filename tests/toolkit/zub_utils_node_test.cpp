/*
 * Checks the ZubUtils functions that walk a node tree, for pausing, scheduling and updating. The
 * fixture builds a small tree of nodes that write their names to a shared log, so the log shows
 * both who was reached and in what order. Hooks run from inside an update take nodes out of the
 * tree in mid-walk, which is the hard case for these functions. Each test starts from a reset
 * Director and a new tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Node;
using Log = std::vector<std::string>;

// Records its updates by name; an optional hook lets an update change the tree.
class RecordingNode : public Node {
public:
    // The constructor is private, so nodes are made here and handed to the autorelease pool;
    // callers don't delete them. The log is borrowed and has to outlive the node's updates.
    static RecordingNode* create(const std::string& name, Log* log) {
        auto* node = new RecordingNode(log);
        node->init();
        node->setName(name);
        node->autorelease();
        return node;
    }

    void update(float dt) override {
        log_->push_back(getName());
        lastDt = dt;
        // The hook runs last because it may take this very node out of the tree; no member is
        // touched after it returns.
        if (onUpdate) onUpdate();
    }

    std::function<void()> onUpdate;
    float lastDt = 0.0f;

private:
    explicit RecordingNode(Log* log) : log_(log) {}
    Log* log_;
};

// root
// +- a
// +- b
//    +- c
//    +- d
class ZubUtilsNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Director::getInstance()->reset();
        buildTree();
    }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    // Leaves any earlier tree to the autorelease pool.
    void buildTree() {
        // A test may build several trees, and names logged by an earlier one must not count for
        // the next.
        log_.clear();
        // The root has no parent to hold it: the autorelease pool keeps it until the Director is
        // reset.
        root_ = make("root", nullptr);
        a_ = make("a", root_);
        b_ = make("b", root_);
        c_ = make("c", b_);
        d_ = make("d", b_);
    }

    RecordingNode* make(const std::string& name, Node* parent) {
        auto* node = RecordingNode::create(name, &log_);
        if (parent) parent->addChild(node);
        return node;
    }

    std::vector<RecordingNode*> all() const { return {root_, a_, b_, c_, d_}; }

    Log log_;
    RecordingNode* root_ = nullptr;
    RecordingNode* a_ = nullptr;
    RecordingNode* b_ = nullptr;
    RecordingNode* c_ = nullptr;
    RecordingNode* d_ = nullptr;
};

TEST_F(ZubUtilsNodeTest, PauseAndScheduleWalksReachEveryNode) {
    auto* scheduler = platform::Director::getInstance()->getScheduler();
    auto* actions = platform::Director::getInstance()->getActionManager();

    // Pausing has to reach two places, the scheduler for updates and the action manager for
    // running actions.
    ZubUtils::PauseAll(root_);
    for (auto* node : all()) {
        EXPECT_TRUE(scheduler->isTargetPaused(node)) << node->getName();
        EXPECT_TRUE(actions->isTargetPaused(node)) << node->getName();
    }
    ZubUtils::ResumeAll(root_);
    for (auto* node : all()) EXPECT_FALSE(scheduler->isTargetPaused(node)) << node->getName();

    ZubUtils::ScheduleUpdateAll(root_);
    for (auto* node : all()) EXPECT_TRUE(node->isUpdateScheduled()) << node->getName();
    // Starting at b takes in b itself and what is below it; its parent and its sibling stay
    // scheduled.
    ZubUtils::UnscheduleUpdateAll(b_);
    EXPECT_TRUE(root_->isUpdateScheduled());
    EXPECT_TRUE(a_->isUpdateScheduled());
    for (auto* node : {b_, c_, d_}) EXPECT_FALSE(node->isUpdateScheduled()) << node->getName();

    // A null root is accepted and does nothing.
    ZubUtils::PauseAll(nullptr);
}

// Both walks visit a parent before its children. UpdateAll takes siblings first to last,
// CallAllUpdate last to first, which puts b and its children d and c ahead of a.
TEST_F(ZubUtilsNodeTest, UpdateWalkOrders) {
    ZubUtils::UpdateAll(root_, 0.25f);
    EXPECT_EQ(log_, (Log{"root", "a", "b", "c", "d"}));
    for (auto* node : all()) EXPECT_EQ(node->lastDt, 0.25f) << node->getName();

    log_.clear();
    ZubUtils::CallAllUpdate(root_, 0.5f);
    EXPECT_EQ(log_, (Log{"root", "b", "d", "c", "a"}));
    EXPECT_EQ(d_->lastDt, 0.5f);
}

TEST_F(ZubUtilsNodeTest, UpdatesThatRemoveNodesAreSurvived) {
    const struct {
        const char* name;
        void (*walk)(Node*, float);
        Log expected;
    } walks[] = {
        {"UpdateAll", &ZubUtils::UpdateAll, {"root", "a", "b"}},
        {"CallAllUpdate", &ZubUtils::CallAllUpdate, {"root", "b"}},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(w.name);
        // The walk before this one emptied its tree, so each walk gets a new one.
        buildTree();
        // b takes both its own children and its sibling away, then itself.
        b_->onUpdate = [this] {
            b_->removeAllChildren();
            a_->removeFromParent();
            b_->removeFromParent();
        };
        // c and d are gone before their turn in both walks. The sibling a was already updated by
        // UpdateAll, which comes to it before b, but CallAllUpdate starts with b and so must not
        // reach a any more.
        w.walk(root_, 0.1f);
        EXPECT_EQ(log_, w.expected);
        EXPECT_EQ(root_->getChildrenCount(), 0u);
    }
}

TEST_F(ZubUtilsNodeTest, CallAllUpdateVisitsNoChildTwice) {
    // The last child removes two siblings before it; an index walk would land on it again.
    auto* e = make("e", root_);
    // e sits at index 2 and drops to 0 once a and b are gone. A loop counting down from 2 would go
    // on to index 0 and update e a second time.
    e->onUpdate = [this] {
        a_->removeFromParent();
        b_->removeFromParent();
    };
    ZubUtils::CallAllUpdate(root_, 0.1f);
    EXPECT_EQ(log_, (Log{"root", "e"}));
}

}  // namespace
