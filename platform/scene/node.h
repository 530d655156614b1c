#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/affine_transform.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/core/ref_vector.h"

namespace platform {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgramState;
class Scheduler;
class Touch;

// A node of the headless scene graph. It keeps geometry, visibility, colour and opacity; nothing is
// drawn. Children are kept in drawing order: local z-order, then order of arrival.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    using ScheduleCallback = std::function<void(float)>;

    static Node* create();
    virtual bool init();

    // Geometry. Rotation is in degrees clockwise; a negative scale mirrors.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Depth of the node's vertices; the 2D transforms ignore it.
    virtual void setPositionZ(float z) { positionZ_ = z; }
    float getPositionZ() const { return positionZ_; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale only while both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // The turn about the vertical axis (degrees, the right edge going away); drawn flat, so the
    // node narrows by its cosine and is seen edge on at 90.
    virtual void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    // When set, the position places the node's lower-left corner instead of its anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // Whether a world point falls inside the content rectangle; widgets with other shapes override.
    virtual bool hitTest(const Vec2& worldPoint) const;

    // Opacity and colour. The displayed values include what a cascading parent passes down.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }

    // Identity.
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Moves the child behind the children of the same z-order that came before.
    virtual void reorderChild(Node* child, int localZOrder);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <typename T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    const RefVector<Node>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // Drawing (and touch) order across the whole scene; higher is nearer the viewer.
    virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZOrder_; }

    // User slots. The object is retained; the data pointer is not owned.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // The program the node draws with, retained. Null until set; the drawing classes start with
    // the shared state of the built-in textured program.
    virtual void setGLProgramState(GLProgramState* state);
    virtual GLProgramState* getGLProgramState() const { return programState_; }

    // Lifecycle. A node runs while it is in the running scene's tree; its schedules and actions
    // tick only then. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Runs first thing in onExit, before the children leave. One slot: a new callback replaces
    // the old one, and an empty one clears it.
    void setOnExitCallback(const std::function<void()>& callback) { onExitCallback_ = callback; }
    // Stops this node's actions and schedules and those of its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    virtual void update(float dt);
    // Walks the visible tree once per frame. Headless nodes have nothing to draw, but recording
    // stand-ins hook in here.
    virtual void visit();
    virtual void draw();

    // Schedules on the director's scheduler, keyed per node.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // Every frame.
    void schedule(const ScheduleCallback& callback, const std::string& key);
    // Every `interval` seconds, for ever.
    void schedule(const ScheduleCallback& callback, float interval, const std::string& key);
    // `repeat + 1` ticks: the first after `delay` when it is above 0, else after one interval.
    void schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    // Also stops the per-frame update.
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses and resumes this node's schedules and actions (not its children's).
    virtual void pause();
    virtual void resume();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfRunningActionsByTag(int tag) const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Diagnostics: one line for this node, and the indented tree below it.
    virtual const char* getTypeName() const { return "Node"; }
    virtual std::string getDescription() const;
    std::string dumpTree() const;

protected:
    Node();
    ~Node() override;

    // Called after the displayed colour or opacity changed.
    virtual void updateColor() {}

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void dumpTree(std::string& out, int depth) const;
    ScheduleCallback guarded(const ScheduleCallback& callback);

    Vec2 position_;
    float positionZ_ = 0.0f;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float rotationY_ = 0.0f;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;

    std::uint8_t realOpacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacityEnabled_ = false;
    bool cascadeColorEnabled_ = false;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    std::uint64_t orderOfArrival_ = 0;

    RefVector<Node> children_;
    Node* parent_ = nullptr;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    GLProgramState* programState_ = nullptr;
    bool running_ = false;
    std::function<void()> onExitCallback_;
};

}  // namespace platform
