#pragma once
#include <functional>

#include "platform/core/geometry.h"
#include "platform/scene/layer_color.h"

// The base of every game window over the main scene: a full-screen dim that swallows every touch
// while shown, contents built on the first show, and a place in the HUD's popup list that keeps
// the most recently shown popup on top.
class PopupBase : public platform::LayerColor {
public:
    // Local z-orders: hidden popups wait at the back; shown ones stack from the base up, from a
    // higher base while the main scene's cloud cover is on.
    static constexpr int kHiddenZOrder = 100;
    static constexpr int kShownZOrder = 101;
    static constexpr int kShownZOrderUnderCloud = 201;

    using Callback = std::function<void()>;

    // Subclasses call it from their own init; the popup starts hidden and empty.
    bool init() override;

    // Builds the contents; run once, by the first show.
    virtual void initUI() = 0;

    virtual Callback getHideCallback() const { return hideCallback; }
    // Runs once, at the next hide.
    virtual void setHideCallback(Callback callback) { hideCallback = std::move(callback); }
    virtual Callback getEventCallback() const { return eventCallback; }
    virtual void setEventCallback(Callback callback) { eventCallback = std::move(callback); }

    // Above every shown popup and at the front of the list. Nothing outside the main scene.
    virtual void showPopup();
    // Back of the list at z 100, contents kept; or removed when the remove flag is set.
    virtual void hidePopup();
    // Out of the list and the scene; nothing for a popup without a parent.
    virtual void removePopup();
    virtual bool getRemove() const { return remove; }
    virtual void setRemove(bool flag) { remove = flag; }

    // A shown popup claims every touch, wherever it lands.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

protected:
    PopupBase() = default;

    // The show of a popup that a running tutorial holds back: while the HUD's tutorial overlay is
    // visible the popup is hidden at once (and so removed, when marked for it) without being shown.
    void showUnlessTutorial();

    // For a popup whose init builds its contents at once: the first show builds nothing more.
    void markUiBuilt() { uiBuilt = true; }

    // The screen's visible size, for the subclass's layout.
    platform::Size visibleSize;

private:
    bool uiBuilt = false;
    Callback hideCallback;
    Callback eventCallback;
    bool remove = false;
};
