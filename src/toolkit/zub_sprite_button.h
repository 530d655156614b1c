#pragma once
#include <cstdint>
#include <new>
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

namespace ZubNode {

// The stand-alone button: a ZubButtonItem with its own touch listener. It clicks on release, long
// clicks after a second of holding (and then does not click), and reports raw touches to its
// four touch listeners.
//
// Inside a scroll view it lets the view see the touch too, takes presses only inside the view's
// visible rectangle, and gives the press up once the finger has moved more than the touch
// distance on either axis, so that scrolling a list never clicks a row.
class ZubSpriteButton : public ZubButtonItem {
public:
    static constexpr float kLongClickDelay = 1.0f;
    static constexpr float kDefaultTouchDistance = 10.0f;

    // One kind of button, called with the images in one of six ways: one image for every state;
    // normal, selected and disabled; or normal and selected (selected again when disabled); each
    // also inside a scroll view.
    template <bool Scale9, bool Frames>
    struct Factory {
        ZubSpriteButton* operator()(const std::string& name, const Listener& callback) const {
            return (*this)(nullptr, name, name, name, callback);
        }
        ZubSpriteButton* operator()(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, const Listener& callback) const {
            return (*this)(nullptr, normal, selected, disabled, callback);
        }
        ZubSpriteButton* operator()(const std::string& normal, const std::string& selected,
                                    const Listener& callback) const {
            return (*this)(nullptr, normal, selected, selected, callback);
        }
        ZubSpriteButton* operator()(platform::ScrollView* scrollView, const std::string& name,
                                    const Listener& callback) const {
            return (*this)(scrollView, name, name, name, callback);
        }
        ZubSpriteButton* operator()(platform::ScrollView* scrollView, const std::string& normal,
                                    const std::string& selected, const Listener& callback) const {
            return (*this)(scrollView, normal, selected, selected, callback);
        }
        ZubSpriteButton* operator()(platform::ScrollView* scrollView, const std::string& normal,
                                    const std::string& selected, const std::string& disabled,
                                    const Listener& callback) const {
            return adopt(new (std::nothrow) ZubSpriteButton, Scale9, Frames, scrollView, normal, selected,
                         disabled, callback);
        }
    };
    // Nine-slice background from image files.
    static constexpr Factory<true, false> create{};
    // Plain sprite from image files.
    static constexpr Factory<false, false> createSprite{};
    // Plain sprite from sprite-frame names.
    static constexpr Factory<false, true> createWithSpriteFrame{};
    // Nine-slice background from image files.
    static constexpr Factory<true, false> createScale9Sprite{};
    // Nine-slice background from sprite-frame names.
    static constexpr Factory<true, true> createWithScale9Frame{};

    virtual bool initWithSprite(bool scale9, platform::ScrollView* scrollView, const std::string& normal,
                                const std::string& selected, const std::string& disabled,
                                const Listener& callback);

    virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
    virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
    virtual void onTouchCancelled(platform::Touch* touch, platform::Event* event);
    // The row of the owning list.
    virtual std::uint64_t getCellIdx() const { return cellIdx; }
    virtual void setCellIdx(std::uint64_t index) { cellIdx = index; }
    // Points the finger may move inside a scroll view before the press is given up.
    virtual float getTouchDistance() const { return touchDistance; }
    virtual void setTouchDistance(float points) { touchDistance = points; }
    // Replaces the listener; disabled, the button ignores touches while it stays visible.
    virtual void setTouchEnabled(bool enabled, bool swallow);

    // Not owned. Setting one makes the listener stop swallowing; clearing it swallows again.
    void setScrollView(platform::ScrollView* view);
    platform::ScrollView* getScrollView() const { return scrollView; }
    void setOnClickListener(const Listener& listener) { clickListener = listener; }
    void setOnLongClickListener(const Listener& listener) { longClickListener = listener; }

    // Visible, enabled and under the touch (bounding box in the parent's space).
    bool isItemForTouch(platform::Touch* touch) const;
    // Inside the scroll view's visible rectangle; false without a scroll view.
    bool isScrollForTouch(platform::Touch* touch) const;

    // The touch of the latest began or moved event (not owned), and where the latest event was.
    platform::Touch* getTouch() const { return touch; }
    const platform::Vec2& getTouchLocation() const { return touchLocation; }

    const char* getTypeName() const override { return "ZubSpriteButton"; }

protected:
    ZubSpriteButton() = default;
    ~ZubSpriteButton() override;

    // The three tests every press must pass: visible up to the root, enabled, under the finger,
    // and inside the scroll view when there is one.
    bool mayClaim(platform::Touch* touch) const;
    // The start of a press, without its timer or listener.
    void beginPress(platform::Touch* touch);
    // A newly made button of any kind on those images, initialised and autoreleased; null, and
    // the button deleted, when it could not be made or initialised.
    template <class Button>
    static Button* adopt(Button* button, bool scale9, bool frames, platform::ScrollView* scrollView,
                         const std::string& normal, const std::string& selected, const std::string& disabled,
                         const Listener& callback) {
        if (!button) return nullptr;
        ZubSpriteButton* base = button;
        base->useSpriteFrame = frames;
        if (!base->initWithSprite(scale9, scrollView, normal, selected, disabled, callback)) {
            delete base;
            return nullptr;
        }
        base->autorelease();
        return button;
    }
    // The end of a press: the touch's place and its end reported, the look released, and with
    // `click` the click of a press still held that was no long click.
    void endPress(platform::Touch* touch, bool click);
    // Calls a listener with this button, if it is set; the listener may remove the button.
    void notify(const Listener& listener);

    bool pressed = false;
    // World coordinates.
    platform::Vec2 touchBeganLocation;
    platform::Vec2 touchLocation;
    // The touch of the latest began or moved event; not owned.
    platform::Touch* touch = nullptr;
    std::uint64_t cellIdx = 0;
    float touchDistance = kDefaultTouchDistance;
    platform::EventListenerTouchOneByOne* touchListener = nullptr;
    platform::ScrollView* scrollView = nullptr;

};

}  // namespace ZubNode
