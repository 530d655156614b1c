#pragma once
#include <string>

#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"

class Character;
class MenuLayer;
class DamageLabelPool;
class PopupBase;

// The head-up display of the main scene. One exists while the main scene does.
class GameSceneUI : public platform::Layer {
public:
    static GameSceneUI* create();
    // Null outside the main scene.
    static GameSceneUI* getInstance();
    // Builds the HUD's shared popups (hidden, at z 100, kept in the popup list for the HUD's life);
    // set once at start by the layer that owns them.
    using MenuPopupInstaller = void (*)(GameSceneUI& hud);
    static void SetMenuPopupInstaller(MenuPopupInstaller installer);
    // More shared popups, from the layers that own them; they are built after the installer's, in
    // the order they were added.
    static void AddMenuPopupInstaller(MenuPopupInstaller installer);

    bool init() override;
    void initMenuLayer();
    // One shared popup: hidden, a child at z 100, appended to the popup list.
    void addMenuPopup(PopupBase* popup);
    // A popup for one showing: listed once, a child of the HUD, removed when hidden.
    void addPopup(PopupBase* popup, bool show);
    // The first popup of that node name in the list, or null.
    PopupBase* getPopup(const std::string& name) const;

    // Main-quest auto play. Starting needs the current field, so without one it ends instead.
    virtual void startMainQuestAuto();
    virtual void endedMainQuestAuto();
    // The fly-in of a received reward towards the bottom menu.
    virtual void showMailboxEffect();
    // The quest box shows the main quest's progress again; counted until the quest box is built.
    virtual void showMainQuestProgress() { ++mainQuestProgressDraws; }
    int getMainQuestProgressDraws() const { return mainQuestProgressDraws; }

    // A hero's target button: the next target in vision when it has one, else a search, with the
    // "nothing to target" toast when that finds nobody.
    void onClick_Skill(Character* hero);

    // Redraws the top bar (currencies, level, experience); counted until the bar is built.
    virtual void drawTopInfo() { ++topInfoDraws; }
    int getTopInfoDraws() const { return topInfoDraws; }
    // Rebuilds the event buttons; counted until the buttons are built.
    virtual void checkEventButton() { ++eventButtonChecks; }
    int getEventButtonChecks() const { return eventButtonChecks; }

    // --- Bottom-menu red dots (game_scene_ui_bottom_alarms.cpp) ---
    // The dot of a bottom-menu button (E_MENU 0 to 5); kept until the buttons are built, other
    // menus are ignored.
    static constexpr int kBottomMenus = 6;
    virtual void setBottomAlarm(int menu, bool show);
    bool getBottomAlarm(int menu) const;

    const char* getTypeName() const override { return "GameSceneUI"; }

    // The team-editing popup shown now, or null; borrowed, the popup clears it as it goes.
    PopupBase* getDeckPopup() const { return deckPopup; }
    void setDeckPopup(PopupBase* popup) { deckPopup = popup; }

    // The game popups, front = most recently shown; the list holds one reference to each.
    platform::RefVector<PopupBase> popupList;

    // The bottom-menu tab screens (index = menu type - 1) and the open one: 0 or -1 for none.
    platform::RefVector<MenuLayer> menuLayers;
    int currentMenu = 0;
    // Any tab screen visible now.
    bool isMenuLayer() const;
    // The bars the tab screens fit between; null until the HUD builds them.
    platform::Node* topBar = nullptr;
    platform::Node* bottomBar = nullptr;
    // A gem charge was started after the whole party died: closing the tab shows the alert again.
    bool getIsChargingRubyWhenDie() const { return isChargingRubyWhenDie; }
    void setIsChargingRubyWhenDie(bool charging) { isChargingRubyWhenDie = charging; }
    // Whether the HUD is shown; floating texts follow it while the statistics display is on.
    bool getUIVisible() const { return uiVisible; }
    void setUIVisible(bool visible) { uiVisible = visible; }
    // The character viewer's own floating-number labels while it is open, borrowed; null otherwise.
    DamageLabelPool* getViewerDmgLabels() const { return viewerDmgLabels; }
    void setViewerDmgLabels(DamageLabelPool* pool) { viewerDmgLabels = pool; }

protected:
    GameSceneUI();
    ~GameSceneUI() override;

private:
    PopupBase* deckPopup = nullptr;
    bool isChargingRubyWhenDie = false;
    int topInfoDraws = 0;
    int mainQuestProgressDraws = 0;
    int eventButtonChecks = 0;
    bool bottomAlarms[kBottomMenus] = {};
    bool uiVisible = true;
    DamageLabelPool* viewerDmgLabels = nullptr;
};
