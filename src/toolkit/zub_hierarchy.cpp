#include "toolkit/zub_hierarchy.h"

#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/ui/edit_box.h"

namespace {

// Not retained: the parent given to Init owns the inspector, whose destructor clears this.
ZubHierarchy* currentHierarchy = nullptr;

// The panel's top may come no nearer the screen's top than the title bar's height.
constexpr float kTitleHeight = 40.0f;

float truncated(float value) { return static_cast<float>(static_cast<int>(value)); }

}  // namespace

void ZubHierarchy::Init(platform::Node* parent) {
    if (currentHierarchy || !parent) return;
    auto* made = new ZubHierarchy;
    if (!made->init()) {
        delete made;
        platform::Log::error("ZubHierarchy: the inspector could not be built");
        return;
    }
    made->autorelease();
    currentHierarchy = made;
    made->setVisible(false);
    parent->addChild(made, kLocalZOrder);
}

void ZubHierarchy::Show(platform::Node* root) {
    if (!currentHierarchy) return;
    currentHierarchy->changeNode(root);
    currentHierarchy->setVisible(true);
}

ZubHierarchy* ZubHierarchy::getInstance() { return currentHierarchy; }

ZubHierarchy::~ZubHierarchy() {
    if (currentHierarchy == this) currentHierarchy = nullptr;
    if (grid) {
        grid->setDelegate(nullptr);
        grid->setDataSource(nullptr);
    }
    for (platform::EditBox* box : editBoxes) {
        if (box) box->setDelegate(nullptr);
    }
    if (selectedInfo) selectedInfo->release();
    if (root) root->release();
}

void ZubHierarchy::changeNode(platform::Node* node) {
    setRoot(node);
    clearSelection();
    drawSelectBox();
    setTotalHierarchyData();
    setViewHierarchyData();
}

void ZubHierarchy::setRoot(platform::Node* node) {
    if (node == root) return;
    if (node) {
        // The inspected root, let go when another is set or it leaves; not a request hold.
        node->retain();
        // Held weakly: the inspector may be gone before the root leaves.
        node->setOnExitCallback([link = std::weak_ptr<ZubHierarchy*>(exitLink), node] {
            if (auto self = link.lock()) (*self)->rootExited(node);
        });
    }
    if (root) root->release();
    root = node;
}

void ZubHierarchy::rootExited(platform::Node* node) {
    if (node != root) return;
    // The root is in the middle of leaving; the pool lets it go once that is over. Usually the
    // inspector sits inside it, so keeping it would keep both for ever.
    root = nullptr;
    node->autorelease();
}

platform::Node* ZubHierarchy::getSelectedNode() const {
    return selectedInfo ? selectedInfo->getNode() : nullptr;
}

void ZubHierarchy::clearSelection() {
    if (selectedInfo) selectedInfo->release();
    selectedInfo = nullptr;
}

void ZubHierarchy::onClick_Refresh() {
    clearSelection();
    selectBox->setVisible(false);
    setTotalHierarchyData();
    setViewHierarchyData();
}

bool ZubHierarchy::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!isVisibleInTree()) return false;
    dragging = false;
    const platform::Vec2 local = panel->convertToNodeSpace(touch->getLocation());
    if (titleBar->getBoundingBox().containsPoint(local)) {
        dragging = true;
        return true;
    }
    // Touches on the list are the grid's.
    return editPanel->getBoundingBox().containsPoint(local);
}

void ZubHierarchy::onTouchMoved(platform::Touch* touch, platform::Event* event) {
    if (!dragging) return;
    const platform::Size& visible = platform::Director::getInstance()->getVisibleSize();
    const platform::Size& size = panel->getContentSize();
    platform::Vec2 top = convertToNodeSpace(touch->getLocation());
    const float highest = truncated(visible.height - kTitleHeight);
    const float lowest = truncated(size.height);
    const float rightmost = truncated(visible.width - size.width / 2.0f);
    const float leftmost = truncated(size.width / 2.0f);
    if (top.y > highest) {
        top.y = highest;
    } else if (top.y < lowest) {
        top.y = lowest;
    }
    if (top.x > rightmost) {
        top.x = rightmost;
    } else if (top.x < leftmost) {
        top.x = leftmost;
    }
    panel->setPosition(top);
}

void ZubHierarchy::onTouchEnded(platform::Touch* touch, platform::Event* event) { dragging = false; }

void ZubHierarchy::onTouchCancelled(platform::Touch* touch, platform::Event* event) { dragging = false; }
