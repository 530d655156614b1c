/*
 * Drives an in-app scene tree inspector with simulated touches and typing, and checks what it
 * lists, selects, outlines and edits. The main fixture creates the inspector under the test scene;
 * a test then builds nodes, calls Show to list them, and touches list lines or types into boxes
 * found by name. State carries over between steps: a first touch selects an entry, a further touch
 * opens or closes it, and edits go to the selected node. Nodes have to be added before Show or
 * picked up by a refresh, and the helpers' indexes count the entries of open branches, not the
 * whole tree.
 */
#include "toolkit/zub_hierarchy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/table_view_cell.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"

namespace {

using platform::Color3B;
using platform::EditBox;
using platform::Label;
using platform::Node;
using platform::Size;
using platform::Vec2;

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

platform::EventDispatcher* dispatcher() { return platform::Director::getInstance()->getEventDispatcher(); }

// The inspector over the test scene, with the packaged image it is drawn from.
class ZubHierarchyTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The path has to be in place before Init, which makes no inspector when its image cannot
        // be found; ZubHierarchyWithoutImageTest covers that case.
        platform::FileUtils::getInstance().addSearchPath(ZUB_SOURCE_DIR "/assets/");
        ZubHierarchy::Init(scene());
        inspector = ZubHierarchy::getInstance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(inspector, nullptr);
    }

    // A point of the panel's own space, on the screen.
    Vec2 onPanel(float x, float y) const { return inspector->getPanel()->convertToWorldSpace(Vec2(x, y)); }
    // The middle of the shown list line of an entry.
    Vec2 onEntry(std::int64_t index) const {
        platform::TableViewCell* cell = inspector->getGrid()->cellAtIndex(index);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing line is
        // recorded as a failure and the test carries on with a point at (-1, -1).
        EXPECT_NE(cell, nullptr) << "entry " << index;
        return cell ? cell->convertToWorldSpace(Vec2(150.0f, 12.0f)) : Vec2(-1.0f, -1.0f);
    }
    // The cell is looked up at the moment of the touch, because opening, closing or scrolling the
    // list changes which line stands for an index and where it is.
    void touchEntry(std::int64_t index) { tap(onEntry(index)); }

    // Follows the inspector's list of entries in open branches, so it includes lines scrolled out
    // of view, which cellAtIndex may not supply.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const InfoHierarchy* info : inspector->getViewInfos()) names.push_back(info->getClassName());
        return names;
    }

    // The arrow and the name of a shown line, in that order.
    std::vector<Label*> lineLabels(std::int64_t index) const {
        // Stays empty when the line has no cell. Callers index with at(), so a missing line ends
        // the test with an exception instead of reading past the end.
        std::vector<Label*> labels;
        if (platform::TableViewCell* cell = inspector->getGrid()->cellAtIndex(index)) {
            for (Node* child : cell->getChildren()) {
                if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
            }
        }
        return labels;
    }

    // Searches below the panel and not the whole scene, so an edit box that belongs to the tree
    // under inspection cannot be mistaken for one of the inspector's own.
    EditBox* box(const std::string& name) const {
        for (Node* child : inspector->getPanel()->getChildren()) {
            if (auto* found = findBox(child, name)) return found;
        }
        return nullptr;
    }

    // Types into a box over what it shows, as a developer clearing it first would.
    void enter(const std::string& name, const std::string& typed) const {
        EditBox* target = box(name);
        // This leaves the helper but not the calling test, whose own checks still run afterwards.
        ASSERT_NE(target, nullptr) << name;
        target->setText("");
        target->typeText(typed);
        target->pressReturn();
    }

    // Not owned here: the scene holds the inspector as its child. Once a test removes it from the
    // scene this pointer must not be used, which is why InstanceGoesWithItsParent asks
    // getInstance() again.
    ZubHierarchy* inspector = nullptr;

private:
    // Tests the node itself before its children, depth first, and returns the first match. A node
    // of another type with the same name is passed over.
    static EditBox* findBox(Node* node, const std::string& name) {
        if (auto* found = dynamic_cast<EditBox*>(node); found && found->getName() == name) return found;
        for (Node* child : node->getChildren()) {
            if (auto* found = findBox(child, name)) return found;
        }
        return nullptr;
    }

    // As a fixture member it is constructed before SetUp runs and destroyed after TearDown, so it
    // spans the whole life of the inspector in a test.
    testing_support::ResourceDir resources;
};

TEST_F(ZubHierarchyTest, InitMakesOneHiddenInstanceAboveEverythingInTheParent) {
    // SetUp has already called Init once, so this second call has to keep the existing instance
    // and not add another.
    ZubHierarchy::Init(scene());
    EXPECT_EQ(ZubHierarchy::getInstance(), inspector);
    EXPECT_EQ(inspector->getParent(), scene());
    EXPECT_EQ(inspector->getLocalZOrder(), ZubHierarchy::kLocalZOrder);
    EXPECT_FALSE(inspector->isVisible());
    EXPECT_EQ(inspector->getPanel()->getPosition(), Vec2(375.0f, 834.0f));

    ZubHierarchy::Show(scene());
    EXPECT_TRUE(inspector->isVisible());
}

TEST_F(ZubHierarchyTest, InstanceGoesWithItsParent) {
    inspector->removeFromParent();
    support::stepFrames(1);
    EXPECT_EQ(ZubHierarchy::getInstance(), nullptr);
    // With no instance left, Show has to return without touching one. No expectation follows it;
    // getting past the call is the check.
    ZubHierarchy::Show(scene());

    ZubHierarchy::Init(scene());
    EXPECT_NE(ZubHierarchy::getInstance(), nullptr);
}

// Unlike the main fixture, this one adds no search path for the assets directory, so Init cannot
// load its image.
class ZubHierarchyWithoutImageTest : public support::PlatformTest {
    testing_support::ResourceDir resources;
};

TEST_F(ZubHierarchyWithoutImageTest, NothingIsMade) {
    ZubHierarchy::Init(scene());
    EXPECT_EQ(ZubHierarchy::getInstance(), nullptr);
    // Init must also leave no partly built node behind in the scene.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// The inspector is itself a child of the scene with a subtree of its own, so a walk that failed to
// skip it would add entries to both expected lists.
TEST_F(ZubHierarchyTest, ListsTheTreeDepthFirstByClassNameWithoutItself) {
    Node* layer = Node::create();
    layer->addChild(Label::createWithSystemFont("a", "Helvetica", 20));
    Node* holder = Node::create();
    holder->addChild(platform::Sprite::create());
    layer->addChild(holder);
    scene()->addChild(layer);
    scene()->addChild(EditBox::create(Size(10, 10), "zub/white_pixel.png"));

    ZubHierarchy::Show(scene());
    std::vector<std::string> names;
    std::vector<int> depths;
    for (const InfoHierarchy* info : inspector->getAllInfos()) {
        names.push_back(info->getClassName());
        depths.push_back(info->getDepth());
        EXPECT_EQ(info->getRootNode(), scene());
    }
    // The root is not listed, and its direct children have depth 0. The walk gives layer 0, its
    // label 1, holder 1, the sprite 2, then back to the edit box at 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Node", "Label", "Node", "Sprite", "EditBox"}));
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 1, 2, 0}));
    EXPECT_EQ(inspector->getAllInfos().at(3)->getParentInfo(), inspector->getAllInfos().at(2));
    // Nothing is open yet.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Node", "EditBox"}));
    EXPECT_EQ(lineLabels(1).at(1)->getString(), "EditBox");
}

TEST_F(ZubHierarchyTest, ListsTwelveLevelsBelowTheRoot) {
    Node* parent = scene();
    // A chain of 14 nodes would give depths 0 to 13. The list stops after 12 entries, so the last
    // has depth 11 and the two deepest nodes are left out.
    for (int i = 0; i < 14; ++i) {
        Node* child = Node::create();
        parent->addChild(child);
        parent = child;
    }
    ZubHierarchy::Show(scene());
    ASSERT_EQ(inspector->getAllInfos().size(), 12u);
    EXPECT_EQ(inspector->getAllInfos().back()->getDepth(), InfoHierarchy::kMaxDepth);
}

TEST_F(ZubHierarchyTest, TouchedEntryIsOutlinedAndShownInTheEditPanel) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f, 3.0f);
    Node* child = Node::create();
    child->setPosition(10, 20);
    child->setContentSize(Size(30, 40));
    child->setAnchorPoint(Vec2(0.5f, 0.25f));
    child->setOpacity(128);
    child->setLocalZOrder(4);
    parent->addChild(child);
    scene()->addChild(parent);
    ZubHierarchy::Show(scene());

    touchEntry(0);
    EXPECT_EQ(inspector->getSelectedNode(), parent);
    EXPECT_TRUE(inspector->getViewInfos().at(0)->isSelected());
    // A second touch opens the entry's children.
    touchEntry(0);
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"Node", "Node"}));
    EXPECT_EQ(lineLabels(0).at(0)->getString(), "\u25BC");
    EXPECT_TRUE(lineLabels(0).at(0)->isVisible());
    // An entry without children keeps its arrow label but hides it, so the name stays at position
    // 1 in lineLabels.
    EXPECT_FALSE(lineLabels(1).at(0)->isVisible());
    // The name is indented by 16 for its one level of depth, on top of a margin of 12.
    EXPECT_EQ(lineLabels(1).at(1)->getPositionX(), 12.0f + 16.0f);

    touchEntry(1);
    EXPECT_EQ(inspector->getSelectedNode(), child);
    EXPECT_FALSE(inspector->getViewInfos().at(0)->isSelected());
    Node* outline = inspector->getSelectBox();
    EXPECT_TRUE(outline->isVisible());
    // The outline is placed in scene space through the parent's position and scale: 100 + 2 * 10 =
    // 120 and 200 + 3 * 20 = 260. The size is scaled likewise, 30 * 2 = 60 and 40 * 3 = 120.
    EXPECT_EQ(outline->getPosition(), Vec2(120.0f, 260.0f));
    EXPECT_EQ(outline->getContentSize(), Size(60.0f, 120.0f));
    EXPECT_EQ(outline->getAnchorPoint(), Vec2(0.5f, 0.25f));

    // The boxes show the node's own values in its parent's space, not the converted ones of the
    // outline. Coordinates, sizes and scales carry two decimals; opacity and z order are whole
    // numbers.
    EXPECT_EQ(box("PositionX")->getText(), "10.00");
    EXPECT_EQ(box("PositionY")->getText(), "20.00");
    EXPECT_EQ(box("AnchorY")->getText(), "0.25");
    EXPECT_EQ(box("Width")->getText(), "30.00");
    EXPECT_EQ(box("ScaleX")->getText(), "1.00");
    EXPECT_EQ(box("Opacity")->getText(), "128");
    EXPECT_EQ(box("ZOrder")->getText(), "4");
    EXPECT_FALSE(box("Text")->isVisible());

    // Touching the closed parent's line again closes it; the child leaves the list.
    touchEntry(0);
    // Two touches are needed because the child was selected: the first moves the selection back to
    // the parent, the second toggles its children.
    touchEntry(0);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Node"}));
    // U+FE0E after the triangle asks for the plain text form of the glyph instead of an emoji, and
    // it is part of the string being compared.
    EXPECT_EQ(lineLabels(0).at(0)->getString(), "\u25B6\uFE0E");
}

TEST_F(ZubHierarchyTest, NodePlacedByItsCornerIsOutlinedFromTheCorner) {
    Node* node = Node::create();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The node's position now means its lower left corner, whatever its anchor point. An outline
    // that copied the anchor of (0.5, 0.5) would sit half the node's size too far left and down.
    node->setIgnoreAnchorPointForPosition(true);
    scene()->addChild(node);
    ZubHierarchy::Show(scene());
    touchEntry(0);
    EXPECT_EQ(inspector->getSelectBox()->getAnchorPoint(), Vec2::ZERO);
}

TEST_F(ZubHierarchyTest, OpeningAnEntryKeepsTheListsDistanceFromTheTop) {
    for (int i = 0; i < 40; ++i) {
        Node* node = Node::create();
        if (i == 36) {
            for (int j = 0; j < 3; ++j) node->addChild(Node::create());
        }
        scene()->addChild(node);
    }
    ZubHierarchy::Show(scene());
    ZubGridView* grid = inspector->getGrid();
    // The content offset is measured from the bottom, so the distance scrolled from the top is the
    // offset less its minimum. With 40 lines the content is 960 high, the minimum is 500 - 960 =
    // -460, and an offset of 0 gives 460.
    auto fromTop = [grid] { return grid->getContentOffset().y - grid->getMinContainerOffset().y; };
    // The end of the list: 40 lines of 24 under a view of 500.
    grid->setContentOffset(Vec2::ZERO);
    ASSERT_EQ(fromTop(), 460.0f);

    // The first touch selects and the second opens. Entry 36 begins 864 below the top of the list,
    // inside the visible range of 460 to 960, so it has a cell to touch.
    touchEntry(36);
    touchEntry(36);
    EXPECT_EQ(inspector->getViewInfos().size(), 43u);
    // Three more lines make the content 1032 high and the minimum offset -532. Keeping 460 from
    // the top therefore needs an offset of -72; leaving the offset at 0 would make the list jump
    // by 72.
    EXPECT_EQ(fromTop(), 460.0f);

    // Closing from the very end would leave the content above the view's bottom: the list
    // stops at its end instead.
    grid->setContentOffset(Vec2::ZERO);
    ASSERT_EQ(fromTop(), 532.0f);
    // The entry is still selected, so one touch closes it. Keeping the distance of 532 would need
    // an offset of 532 - 460 = 72, which is past the end, so it is held at 0.
    touchEntry(36);
    EXPECT_EQ(inspector->getViewInfos().size(), 40u);
    EXPECT_EQ(grid->getContentOffset().y, 0.0f);
    EXPECT_EQ(fromTop(), 460.0f);
}

TEST_F(ZubHierarchyTest, EditBoxesChangeTheSelectedNode) {
    struct Case {
        const char* box;
        const char* typed;
        std::function<void(const Node*)> check;
    };
    // The cases run in order on one node, so each expectation includes earlier edits, and
    // reordering them breaks the later ones. Text that is no number, and "nan", count as 0, while
    // "8x" keeps its leading 8. Opacity drops the fraction and wraps to a byte: 300 - 256 = 44,
    // and -1 becomes 255.
    const std::vector<Case> cases = {
        {"PositionX", "12.5", [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(12.5f, 20.0f)); }},
        {"PositionY", "-3", [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(12.5f, -3.0f)); }},
        {"AnchorX", "0.25", [](const Node* n) { EXPECT_EQ(n->getAnchorPoint(), Vec2(0.25f, 0.0f)); }},
        {"AnchorY", "1", [](const Node* n) { EXPECT_EQ(n->getAnchorPoint(), Vec2(0.25f, 1.0f)); }},
        {"Height", "7", [](const Node* n) { EXPECT_EQ(n->getContentSize(), Size(30.0f, 7.0f)); }},
        {"Width", "abc", [](const Node* n) { EXPECT_EQ(n->getContentSize(), Size(0.0f, 7.0f)); }},
        {"Width", "8x", [](const Node* n) { EXPECT_EQ(n->getContentSize(), Size(8.0f, 7.0f)); }},
        {"Width", "nan", [](const Node* n) { EXPECT_EQ(n->getContentSize(), Size(0.0f, 7.0f)); }},
        {"ScaleX", "2", [](const Node* n) { EXPECT_EQ(n->getScaleX(), 2.0f); }},
        {"ScaleY", "0.5", [](const Node* n) { EXPECT_EQ(n->getScaleY(), 0.5f); }},
        {"Opacity", "300", [](const Node* n) { EXPECT_EQ(n->getOpacity(), 44); }},
        {"Opacity", "-1", [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"Opacity", "12.9", [](const Node* n) { EXPECT_EQ(n->getOpacity(), 12); }},
        {"Opacity", "1e99", [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"ZOrder", "7", [](const Node* n) { EXPECT_EQ(n->getLocalZOrder(), 7); }},
    };
    Node* node = Node::create();
    node->setPosition(10, 20);
    node->setContentSize(Size(30, 40));
    scene()->addChild(node);
    ZubHierarchy::Show(scene());
    touchEntry(0);

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        enter(c.box, c.typed);
        c.check(node);
    }
    // Each return outlines the node again.
    EXPECT_EQ(inspector->getSelectBox()->getPosition(), Vec2(12.5f, -3.0f));
    // The width is 0 from the last "nan" entry. The height is 7 although the node's ScaleY is now
    // 0.5: the outline's content size takes in the scale of the ancestors but not the node's own.
    EXPECT_EQ(inspector->getSelectBox()->getContentSize(), Size(0.0f, 7.0f));
}

// The value rows hang 34 apart below the visibility row; a box that lost its limit or its
// numeric keyboard would let a developer type what the node cannot take.
TEST_F(ZubHierarchyTest, EditRowsHangFromThePanelTopWithTheirLimits) {
    using Mode = EditBox::InputMode;
    const struct {
        const char* name;
        int maxLength;
        Mode mode;
    } rows[] = {
        {"PositionX", 6, Mode::ANY},     {"PositionY", 6, Mode::NUMERIC}, {"AnchorX", 6, Mode::NUMERIC},
        {"AnchorY", 6, Mode::NUMERIC},   {"Width", 6, Mode::NUMERIC},     {"Height", 6, Mode::NUMERIC},
        {"ScaleX", 6, Mode::NUMERIC},    {"ScaleY", 6, Mode::NUMERIC},    {"Opacity", 6, Mode::NUMERIC},
        {"ZOrder", 6, Mode::NUMERIC},    {"Text", 100, Mode::ANY},
    };
    // The first row stands at 416, one step of 34 below the visibility row at 450, and the
    // eleventh, Text, ends up at 416 - 10 * 34 = 76.
    float y = 500.0f - 84.0f;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EditBox* target = box(row.name);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getMaxLength(), row.maxLength);
        EXPECT_EQ(target->getInputMode(), row.mode);
        EXPECT_EQ(target->getInputFlag(), EditBox::InputFlag::SENSITIVE);
        EXPECT_EQ(target->getReturnType(), EditBox::KeyboardReturnType::DONE);
        EXPECT_EQ(target->getContentSize(), Size(100.0f, 24.0f));
        EXPECT_EQ(target->getPosition(), Vec2(80.0f, y));
        y -= 34.0f;
    }
}

TEST_F(ZubHierarchyTest, TextBoxEditsOnlyLabels) {
    Label* label = Label::createWithSystemFont("Old", "Helvetica", 20);
    scene()->addChild(label);
    scene()->addChild(Node::create());
    ZubHierarchy::Show(scene());

    touchEntry(0);
    ASSERT_TRUE(box("Text")->isVisible());
    EXPECT_EQ(box("Text")->getText(), "Old");
    enter("Text", "New text");
    EXPECT_EQ(label->getString(), "New text");

    touchEntry(1);
    EXPECT_FALSE(box("Text")->isVisible());
    // The box is hidden but can still be driven from code, so this shows that the edit itself is
    // refused for a node that is not a label, and that the label selected earlier is no longer the
    // target.
    enter("Text", "ignored");
    EXPECT_EQ(label->getString(), "New text");
}

TEST_F(ZubHierarchyTest, ListsTheGameLabelAsZubLabelAndEditsItsText) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithSystemFont("Old", "Helvetica", 20);
    scene()->addChild(label);
    ZubHierarchy::Show(scene());
    // The class name is listed without its ZubNode namespace, and as the game's own type instead
    // of the platform's Label.
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"ZubLabel"}));
    EXPECT_EQ(lineLabels(0).at(1)->getString(), "ZubLabel");

    touchEntry(0);
    EXPECT_EQ(inspector->getSelectedNode(), label);
    ASSERT_TRUE(box("Text")->isVisible());
    EXPECT_EQ(box("Text")->getText(), "Old");
    enter("Text", "New");
    EXPECT_EQ(label->getString(), "New");
}

TEST_F(ZubHierarchyTest, VisibilityButtonHidesTheNodeAndGreysItsLine) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 10));
    scene()->addChild(node);
    ZubHierarchy::Show(scene());
    touchEntry(0);
    ASSERT_TRUE(inspector->getSelectBox()->isVisible());
    EXPECT_EQ(lineLabels(0).at(1)->getColor(), Color3B::WHITE);

    // The toggle's x is put together from the edit panel's left edge at 300, the column at 80
    // where the edit boxes also stand, and 20 to land inside the button.
    const Vec2 toggle = onPanel(300.0f + 80.0f + 20.0f, 450.0f);
    tap(toggle);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(inspector->getSelectBox()->isVisible());
    EXPECT_EQ(lineLabels(0).at(1)->getColor(), Color3B::GRAY);
    // Hiding must not drop the selection, or the second tap would have no node to show again.
    EXPECT_EQ(inspector->getSelectedNode(), node);

    tap(toggle);
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(inspector->getSelectBox()->isVisible());
    EXPECT_EQ(lineLabels(0).at(1)->getColor(), Color3B::WHITE);
}

TEST_F(ZubHierarchyTest, HiddenAncestorKeepsTheOutlineOff) {
    Node* parent = Node::create();
    parent->addChild(Node::create());
    scene()->addChild(parent);
    ZubHierarchy::Show(scene());
    touchEntry(0);
    touchEntry(0);
    // The child's own visible flag stays true. The outline has to follow the ancestors as well,
    // otherwise it would frame something that is not drawn.
    parent->setVisible(false);
    touchEntry(1);
    EXPECT_NE(inspector->getSelectedNode(), nullptr);
    EXPECT_FALSE(inspector->getSelectBox()->isVisible());
}

TEST_F(ZubHierarchyTest, RemovedNodeIsMarkedDeletedAndSelectsNothing) {
    Node* kept = Node::create();
    Node* removed = platform::Sprite::create();
    scene()->addChild(kept);
    scene()->addChild(removed);
    ZubHierarchy::Show(scene());

    removed->removeFromParent();
    // Touching the other entry updates the list without a refresh, so the removed node's entry
    // keeps its line and gains the mark.
    touchEntry(0);
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"Node", "Sprite[DELETE]"}));
    EXPECT_EQ(lineLabels(1).at(1)->getString(), "Sprite[DELETE]");
    EXPECT_EQ(lineLabels(1).at(1)->getColor(), Color3B::GRAY);

    // Touching a deleted entry also clears the earlier selection of entry 0, so later edits cannot
    // land on a node the developer did not just pick.
    touchEntry(1);
    EXPECT_EQ(inspector->getSelectedNode(), nullptr);
    EXPECT_FALSE(inspector->getViewInfos().at(0)->isSelected());
    EXPECT_FALSE(inspector->getViewInfos().at(1)->isSelected());
    EXPECT_FALSE(inspector->getSelectBox()->isVisible());
}

TEST_F(ZubHierarchyTest, SelectionEndsWhenItsNodeLeaves) {
    Node* node = Node::create();
    scene()->addChild(node);
    ZubHierarchy::Show(scene());
    touchEntry(0);
    // The box is fetched while the node is still selected and used after it has left, to show that
    // a late return and a redraw cope with having no selected node.
    EditBox* width = box("Width");

    node->removeFromParent();
    support::stepFrames(1);
    EXPECT_EQ(inspector->getSelectedNode(), nullptr);
    width->typeText("5");
    width->pressReturn();
    inspector->drawSelectBox();
    EXPECT_FALSE(inspector->getSelectBox()->isVisible());
}

TEST_F(ZubHierarchyTest, RefreshListsAddedNodesAndCloseHides) {
    // The name given here does not appear in the list, which shows class names: the entry reads
    // "Node".
    scene()->addChild(named("first"));
    ZubHierarchy::Show(scene());
    touchEntry(0);
    scene()->addChild(Label::createWithSystemFont("later", "Helvetica", 20));

    tap(onPanel(20.0f, 522.0f));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Node", "Label"}));
    // A refresh rebuilds the entries and ends the selection, even though the node selected before
    // is still in the scene.
    EXPECT_EQ(inspector->getSelectedNode(), nullptr);
    EXPECT_FALSE(inspector->getSelectBox()->isVisible());

    tap(onPanel(480.0f, 522.0f));
    EXPECT_FALSE(inspector->isVisible());
}

TEST_F(ZubHierarchyTest, DraggingTheTitleBarMovesThePanelInsideTheScreen) {
    ZubHierarchy::Show(scene());
    Node* panel = inspector->getPanel();
    // The touch is injected in separate phases because the panel's position is checked between
    // moves, while the same finger is still down.
    dispatcher()->injectTouchBegan(0, onPanel(250.0f, 520.0f));
    dispatcher()->injectTouchMoved(0, Vec2(300.0f, 900.0f));
    // The panel's position becomes the touch point itself; where on the bar the drag began makes
    // no difference.
    EXPECT_EQ(panel->getPosition(), Vec2(300.0f, 900.0f));
    dispatcher()->injectTouchMoved(0, Vec2(375.0f, 2000.0f));
    // The two axes are limited separately: x is kept between 250 and 500 and y between 500 and
    // 1294, so a move too far in one direction still follows the finger in the other.
    EXPECT_EQ(panel->getPosition(), Vec2(375.0f, 1294.0f));
    dispatcher()->injectTouchMoved(0, Vec2(-50.0f, -50.0f));
    EXPECT_EQ(panel->getPosition(), Vec2(250.0f, 500.0f));
    dispatcher()->injectTouchMoved(0, Vec2(900.0f, 700.0f));
    EXPECT_EQ(panel->getPosition(), Vec2(500.0f, 700.0f));
    dispatcher()->injectTouchEnded(0, Vec2(900.0f, 700.0f));

    // Touches elsewhere on the panel do not drag.
    dispatcher()->injectTouchBegan(1, onPanel(450.0f, 100.0f));
    dispatcher()->injectTouchMoved(1, Vec2(300.0f, 900.0f));
    dispatcher()->injectTouchEnded(1, Vec2(300.0f, 900.0f));
    EXPECT_EQ(panel->getPosition(), Vec2(500.0f, 700.0f));
}

TEST_F(ZubHierarchyTest, ClaimsTouchesOnlyOnTheTitleBarAndEditPanelWhileShown) {
    Node* game = Node::create();
    scene()->addChild(game);
    int heard = 0;
    auto* listener = platform::EventListenerTouchOneByOne::create();
    // Accepts a touch at whatever point it lands, so the count rises exactly when the inspector
    // has let a touch through to the game.
    listener->onTouchBegan = [&heard](platform::Touch*, platform::Event*) {
        ++heard;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, game);

    tap(onPanel(250.0f, 520.0f));
    EXPECT_EQ(heard, 1) << "hidden";
    ZubHierarchy::Show(scene());
    tap(onPanel(250.0f, 520.0f));
    tap(onPanel(450.0f, 100.0f));
    // Both taps, on the title bar and on the edit panel, were claimed, so the count is still the 1
    // from the tap made while the inspector was hidden.
    EXPECT_EQ(heard, 1);
    tap(onPanel(250.0f, -10.0f));
    EXPECT_EQ(heard, 2) << "below the panel";
}

TEST_F(ZubHierarchyTest, RootLeavingEmptiesTheListAndOldEntriesStayHarmless) {
    Node* first = named("first");
    first->addChild(Node::create());
    Node* second = named("second");
    second->addChild(Label::createWithSystemFont("b", "Helvetica", 20));
    scene()->addChild(first);
    scene()->addChild(second);

    ZubHierarchy::Show(first);
    // Switches the root while entries made for the first root's child exist. The frame step lets
    // the change settle before that child is removed.
    inspector->changeNode(second);
    support::stepFrames(1);
    // The first root's entries are gone; its child's exit reaches no entry.
    first->removeAllChildren();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Label"}));

    second->removeFromParent();
    support::stepFrames(1);
    EXPECT_EQ(inspector->getRoot(), nullptr);
    // With the root gone, a refresh has to produce an empty list instead of walking the node that
    // has left.
    inspector->onClick_Refresh();
    EXPECT_TRUE(inspector->getAllInfos().empty());
}

}  // namespace
