#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

// The on-screen stick that steers the leading hero. A touch that starts inside the touch
// rectangle grabs it; the thumb follows the finger within the base's radius; while dragged it
// reports the direction and strength every frame, and once more on release. It never swallows
// touches, so what lies under it still hears them.
class ZubJoystick : public platform::Node {
public:
    enum TYPE : int { TYPE_FIXED = 0, TYPE_FLOATING = 1 };
    enum STATE : int { STATE_IDLE = 0, STATE_TOUCHED = 1, STATE_DRAGGED = 2, STATE_RELEASED = 3 };
    // State, frame time, angle in degrees (0 up, clockwise), strength 0..1.
    using Callback = std::function<void(STATE, float, float, float)>;

    // A drag starts once the finger is this far from the base.
    static constexpr float kDragStart = 5.0f;

    // Base and thumb from sprite frames; a missing frame leaves an empty sprite in its place.
    static ZubJoystick* create(const std::string& baseFrame, const std::string& thumbFrame);
    ~ZubJoystick() override;
    const char* getTypeName() const override { return "ZubJoystick"; }

    virtual bool init(const std::string& baseFrame, const std::string& thumbFrame);
    virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
    virtual void onTouchCancelled(platform::Touch* touch, platform::Event* event);
    // Also called with no touch to drop the stick: the heroes stop.
    virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
    void update(float dt) override;

    void setJoystickPosition(const platform::Vec2& point);
    void setTouchType(TYPE type);
    void setTouchRect(const platform::Rect& rect);
    // Back to idle without a report: a floating stick hides, a fixed one returns to rest.
    void hideJoystick();

    // Set by the owner; may be empty.
    Callback callback;

    TYPE getTouchType() const { return type; }
    STATE getState() const { return state; }
    float getAngle() const { return angle; }
    float getStrength() const { return strength; }
    const platform::Rect& getTouchRect() const { return touchRect; }
    const platform::Vec2& getJoystickPosition() const { return restPosition; }
    platform::Sprite* getBase() const { return base; }
    platform::Sprite* getThumb() const { return thumb; }

protected:
    ZubJoystick() = default;

private:
    // Base and thumb shown at the rest position (fixed stick) or hidden (floating stick).
    void settle();

    platform::Vec2 restPosition;
    platform::Vec2 touchStart;
    platform::Vec2 touchPosition;
    platform::Scale9Sprite* touchArea = nullptr;
    platform::Sprite* base = nullptr;
    platform::Sprite* thumb = nullptr;
    platform::EventListenerTouchOneByOne* touchListener = nullptr;
    TYPE type = TYPE_FLOATING;
    STATE state = STATE_IDLE;
    float angle = 0.0f;
    float strength = 0.0f;
    platform::Rect touchRect;
};

}  // namespace ZubNode
