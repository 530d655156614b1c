#include "scene/game_scene_ui.h"

#include <vector>

#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "state/user_info.h"

namespace {

GameSceneUI* currentHud = nullptr;
// Set during static initialisation by the layer that provides the shared popups.
GameSceneUI::MenuPopupInstaller menuPopupInstaller = nullptr;

// Built on first use, as the installers add themselves during static initialisation.
std::vector<GameSceneUI::MenuPopupInstaller>& addedMenuPopupInstallers() {
    static std::vector<GameSceneUI::MenuPopupInstaller> installers;
    return installers;
}

}  // namespace

GameSceneUI* GameSceneUI::create() {
    auto* hud = new GameSceneUI;
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

GameSceneUI* GameSceneUI::getInstance() { return currentHud; }

void GameSceneUI::SetMenuPopupInstaller(MenuPopupInstaller installer) { menuPopupInstaller = installer; }

void GameSceneUI::AddMenuPopupInstaller(MenuPopupInstaller installer) {
    if (installer) addedMenuPopupInstallers().push_back(installer);
}

bool GameSceneUI::init() {
    if (!Layer::init()) return false;
    initMenuLayer();
    return true;
}

void GameSceneUI::initMenuLayer() {
    if (menuPopupInstaller) menuPopupInstaller(*this);
    for (MenuPopupInstaller installer : addedMenuPopupInstallers()) installer(*this);
}

void GameSceneUI::addMenuPopup(PopupBase* popup) {
    if (!popup) return;
    popup->setVisible(false);
    addChild(popup, PopupBase::kHiddenZOrder);
    popupList.pushBack(popup);
}

void GameSceneUI::addPopup(PopupBase* popup, bool show) {
    if (!popup) return;
    if (!popupList.contains(popup)) popupList.pushBack(popup);
    if (!popup->getParent()) addChild(popup, PopupBase::kHiddenZOrder);
    popup->setRemove(true);
    if (show) popup->showPopup();
}

bool GameSceneUI::isMenuLayer() const {
    for (const MenuLayer* layer : menuLayers) {
        if (layer->isVisible()) return true;
    }
    return false;
}

PopupBase* GameSceneUI::getPopup(const std::string& name) const {
    for (PopupBase* popup : popupList) {
        if (popup->getName() == name) return popup;
    }
    return nullptr;
}

GameSceneUI::GameSceneUI() { currentHud = this; }

GameSceneUI::~GameSceneUI() {
    // A newer HUD may already have taken the slot.
    if (currentHud == this) currentHud = nullptr;
}

void GameSceneUI::startMainQuestAuto() {
    // The HUD has no field to play the quest on yet.
    endedMainQuestAuto();
}

void GameSceneUI::endedMainQuestAuto() { UserInfo::getInstance().setMainQuestAutoEnabled(false); }

void GameSceneUI::showMailboxEffect() {
    // Flies into the bottom menu, which this HUD does not build yet.
}
