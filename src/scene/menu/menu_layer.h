#pragma once
#include <functional>

#include "platform/core/geometry.h"
#include "platform/scene/layer.h"
#include "scene/menu/e_menu.h"

// The base of the HUD's full-width tab screens: it fills the space between the top bar and the
// bottom menu, claims every touch while visible, and slides up from below the screen.
class MenuLayer : public platform::Layer {
public:
    using Callback = std::function<void()>;

    static MenuLayer* create();

    // Sized from the HUD's top bar and bottom menu as they stand now; starts hidden below the screen.
    bool init() override;
    // The tab's background; tab screens build their own contents on top of it.
    virtual void initUI();

    virtual Callback getHideCallback() const { return hideCallback; }
    // Runs once, at the next hide.
    virtual void setHideCallback(Callback callback) { hideCallback = std::move(callback); }
    // Slides in, or jumps in when another tab is open already.
    virtual void showMenuLayer();
    // Slides out, or jumps out when the HUD is switching to another tab.
    virtual void hideMenuLayer();
    // Shows the tab on one of its views (the mission tab's quest lists); a tab of one view shows.
    virtual void showView(int view) {
        (void)view;
        showMenuLayer();
    }
    virtual E_MENU getMenuType() const { return menuType; }
    virtual void setMenuType(E_MENU type) { menuType = type; }
    // A tab with sub-tabs opens the given one and redraws; others ignore it.
    virtual void selectTab(int) {}
    // As a tap on the sub-tab's button, with its sound and lock check; a tab without its own
    // buttons opens the sub-tab.
    virtual void pressTab(int tab) { selectTab(tab); }
    // The tab's red dot on its bottom-menu button, refreshed once a second of play.
    virtual void setLayerAlarms() {}
    // The sub-tab shown now (0 on a tab of one view), and its redraw.
    virtual int getCurrentTab() const { return 0; }
    virtual void drawTapInfo() {}
    // The mission tab's test switch for the story quests, off on every other tab.
    virtual bool isQuestTestSwitchOn() const { return false; }

    // Standing exactly at the shown position.
    bool isShowing() const;
    const platform::Vec2& getShowPosition() const { return showPosition; }
    const platform::Vec2& getHidePosition() const { return hidePosition; }

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

    const char* getTypeName() const override { return "MenuLayer"; }

    static constexpr float kShowDuration = 0.2f;
    static constexpr float kHideDuration = 0.15f;

protected:
    MenuLayer() = default;

    platform::Size visibleSize;

private:
    platform::Vec2 showPosition;
    platform::Vec2 hidePosition;
    Callback hideCallback;
    E_MENU menuType = E_MENU::NONE;
};
