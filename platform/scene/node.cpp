/*
 * Implements the scene tree's base node: geometry, inherited opacity and colour, an ordered child
 * list, enter and exit hooks, and per-node scheduling and actions. Parents hold references to
 * their children, while parent_ is a plain back pointer, cleared on detaching or destruction.
 * Adding a child to a running node enters it at once; otherwise it waits for the parent's
 * onEnter(). Work scheduled before that starts paused; onEnter() resumes it, onExit() pauses it
 * and cleanup() discards it. Loops that call hooks walk a copy of the child list, because the
 * hooks may change it.
 */
#include "platform/scene/node.h"

#include <cstdio>

#include "platform/actions/action.h"
#include "platform/actions/action_manager.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/touch.h"
#include "platform/render/gl_program_state.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"

namespace platform {
namespace {

// Order of arrival across the process, so equal z-orders keep the order children were added in.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Whatever still points at this node by address must forget it before the memory goes.
    Director* director = Director::getInstance();
    director->getActionManager()->forgetTarget(this);
    director->getScheduler()->forgetTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child held elsewhere can outlive this node, and its walks up through parent_ must not
    // reach freed memory.
    for (Node* child : children_) child->parent_ = nullptr;
    if (userObject_) userObject_->release();
    if (programState_) programState_->release();
}

Node* Node::create() {
    auto* node = new Node;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setRotationY(float degrees) { rotationY_ = degrees; }

void Node::setVisible(bool visible) { visible_ = visible; }

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_)); }

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotation act around the anchor; the anchor then lands on the position, or on
    // position + anchor when the anchor is ignored for positioning.
    Vec2 anchor = getAnchorPointInPoints();
    // For position (10, 10) and an anchor of (50, 20) points, an unscaled, unrotated node has its
    // lower left corner at (-40, -10), or at (10, 10) when the anchor is ignored.
    Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    AffineTransform transform =
        AffineTransform::translation(origin.x, origin.y).concat(AffineTransform::rotationClockwise(rotation_));
    if (rotationY_ != 0.0f) transform = transform.concat(AffineTransform::turnAboutVertical(rotationY_));
    // The rightmost transform acts on a point first: shift the anchor to zero, scale, turn, then
    // move to the origin computed above. With origin (10, 10), an anchor of (50, 20) points and
    // scale 2, node point (0, 0) goes to (-50, -20), (-100, -40) and finally (-90, -30).
    return transform.concat(AffineTransform::scaling(scaleX_, scaleY_))
        .concat(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_) {
        // Each ancestor goes on the left, so a point passes through the nearest parent first and
        // the root last.
        transform = node->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

bool Node::hitTest(const Vec2& worldPoint) const {
    // Testing in node space makes the check hold for scaled and rotated nodes too. Visibility
    // plays no part here.
    return Rect(Vec2::ZERO, contentSize_).containsPoint(convertToNodeSpace(worldPoint));
}

void Node::setOpacity(std::uint8_t opacity) {
    // The requested value is kept apart from the displayed one, so that a later change in the
    // parent can be applied afresh. Without a cascading parent the factor is 255, which leaves the
    // value unchanged.
    realOpacity_ = opacity;
    std::uint8_t parentOpacity =
        parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : std::uint8_t{255};
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int, so it does not wrap at 255, and the division rounds down:
    // 128 under a parent at 128 gives 16384 / 255, stored as 64.
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    updateColor();
    if (cascadeOpacityEnabled_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacityEnabled_ == enabled) return;
    cascadeOpacityEnabled_ = enabled;
    // Switching off passes 255 down, returning the children to their own opacity; they pass the
    // result on only if they cascade themselves.
    std::uint8_t passed = enabled ? displayedOpacity_ : std::uint8_t{255};
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor =
        parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Works per channel, rounding down: red 200 under a parent red of 100 shows as 78. A white
    // parent leaves the colour as it is.
    displayedColor_ = Color3B(static_cast<std::uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(realColor_.b * parentColor.b / 255));
    updateColor();
    if (cascadeColorEnabled_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColorEnabled_ == enabled) return;
    cascadeColorEnabled_ = enabled;
    Color3B passed = enabled ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        Log::error("Node::addChild: null child");
        return;
    }
    if (child->parent_) {
        Log::error("Node::addChild: the child already has a parent");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make the upward walks and the recursive visits endless.
    for (const Node* node = this; node; node = node->parent_) {
        if (node == child) {
            Log::error("Node::addChild: a node cannot become its own descendant");
            return;
        }
    }
    insertChild(child, localZOrder);
    child->parent_ = this;
    // The parent link and the inherited opacity and colour are in place before the enter hooks
    // run, so those hooks see the child fully attached.
    if (cascadeOpacityEnabled_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColorEnabled_) child->updateDisplayedColor(displayedColor_);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival();
    // The newest arrival goes after every child of the same or lower z-order.
    std::size_t index = children_.size();
    while (index > 0 && children_.at(index - 1)->localZOrder_ > localZOrder) --index;
    // With z-orders 0, 0, 5, a new child at 0 goes to index 2, after its equals and before the 5.
    // The list stays sorted this way, so visit() needs no sort.
    children_.insert(index, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    long index = children_.getIndex(child);
    if (index < 0) return;
    detachChild(child, static_cast<std::size_t>(index), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Keep the child alive through its exit hooks even if they drop other references.
    child->retain();
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The parent link lasts through the exit hooks and cleanup(), which may still use it.
    child->parent_ = nullptr;
    // The hooks may have reordered the children.
    if (index >= children_.size() || children_.at(index) != child) {
        // A negative index means a hook has already taken the child out, so nothing is left to
        // erase.
        long current = children_.getIndex(child);
        if (current >= 0) children_.erase(static_cast<std::size_t>(current));
    } else {
        children_.erase(index);
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The copy stays stable while removal changes children_, and the parent test skips a child
    // that an earlier one's hooks have already detached. Going through removeChild() lets an
    // overriding class update its own records.
    RefVector<Node> old(children_);
    for (Node* child : old) {
        if (child->parent_ == this) removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, in which case this node is gone when the call
    // returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    long index = children_.getIndex(child);
    if (index < 0) return;
    // Erasing may drop the last reference, so the child is held until it is back in the list.
    // insertChild() gives it a new arrival number: with A and B both at 0, reordering A to 0 puts
    // it after B.
    child->retain();
    children_.erase(static_cast<std::size_t>(index));
    insertChild(child, localZOrder);
    child->release();
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        // Without a parent the value is only stored, and the one-argument addChild() uses it
        // later.
        localZOrder_ = localZOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::setUserObject(Ref* object) {
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

void Node::setGLProgramState(GLProgramState* state) {
    if (state) state->retain();
    if (programState_) programState_->release();
    programState_ = state;
}

void Node::onEnter() {
    // The flag goes up before the children are entered, so a child added by a hook meanwhile is
    // entered by addChild(); the running_ test below keeps it from entering twice.
    running_ = true;
    resume();
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    if (onExitCallback_) {
        // The callback may replace itself while it runs.
        const std::function<void()> callback = onExitCallback_;
        callback();
    }
    // Pausing keeps actions and callbacks for a later onEnter(); the node's own onExit callback
    // above still ran with the node marked as running.
    pause();
    running_ = false;
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Removal with cleanup set to false skips this, so a node can be added back and go on with its
// paused actions and callbacks.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    RefVector<Node> children(children_);
    for (Node* child : children) child->cleanup();
}

void Node::update(float dt) {}

void Node::visit() {
    if (!visible_) return;
    // Drawing comes before the children, so even one with a negative z-order is drawn after its
    // parent.
    draw();
    RefVector<Node> children(children_);
    for (Node* child : children) child->visit();
}

void Node::draw() {}

Node::ScheduleCallback Node::guarded(const ScheduleCallback& callback) {
    // The callback may remove this node from its parent; it must outlive the call.
    return [this, callback](float dt) {
        // The closure holds a plain pointer, so scheduling does not keep the node alive between
        // calls; the destructor's forgetTarget() call withdraws whatever is left.
        retain();
        callback(dt);
        release();
    };
}

void Node::scheduleUpdate() {
    // The paused flag is !running_: work scheduled before the node enters waits for resume() in
    // onEnter().
    getScheduler()->scheduleUpdate(this, 0, !running_, guarded([this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return getScheduler()->isUpdateScheduled(this); }

void Node::schedule(const ScheduleCallback& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // An empty callback must be caught here, since guarded() would wrap it in a non-empty one that
    // throws when called.
    if (!callback) return;
    getScheduler()->schedule(guarded(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

// Not limited to this node, unlike the tag variants, which pass it as the target.
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

std::size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return getActionManager()->getNumberOfRunningActionsInTargetByTag(this, tag);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

std::string Node::getDescription() const {
    char geometry[256];
    // The fixed buffer holds only numbers, and snprintf() stops at its size; the name, of any
    // length, goes into the string below. The opacity shown is the requested one, not the
    // displayed one.
    std::snprintf(geometry, sizeof geometry,
                  " pos=(%g,%g) size=(%g,%g) anchor=(%g,%g) scale=(%g,%g) rot=%g z=%d opacity=%u",
                  position_.x, position_.y, contentSize_.width, contentSize_.height, anchorPoint_.x,
                  anchorPoint_.y, scaleX_, scaleY_, rotation_, localZOrder_,
                  static_cast<unsigned>(realOpacity_));
    std::string line =
        std::string(getTypeName()) + " tag=" + std::to_string(tag_) + " name=\"" + name_ + "\"";
    line += geometry;
    if (rotationY_ != 0.0f) {
        char turn[32];
        std::snprintf(turn, sizeof turn, " rotY=%g", rotationY_);
        line += turn;
    }
    if (!visible_) line += " hidden";
    return line;
}

std::string Node::dumpTree() const {
    std::string out;
    dumpTree(out, 0);
    return out;
}

void Node::dumpTree(std::string& out, int depth) const {
    // Two spaces per level: a grandchild of the starting node is indented by four. Children follow
    // in z-order, the order in which visit() draws them.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += getDescription();
    out += '\n';
    for (const Node* child : children_) child->dumpTree(out, depth + 1);
}

}  // namespace platform
