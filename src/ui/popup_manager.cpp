#include "ui/popup_manager.h"

#include <string>
#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"

namespace {

// Every new main scene gets the system popups over it.
const bool popupsOverMainScene = [] {
    GameScene::SetPopupInstaller([](platform::Node* scene) { PopupManager::getInstance()->initPopupManager(scene); });
    // What the main scene's back key closes or opens.
    GameScene::SystemPopups popups;
    popups.isClosePopup = [] { return PopupManager::getInstance()->isClosePopup(); };
    popups.showClosePopup = [] { PopupManager::getInstance()->showClosePopup(); };
    popups.hideClosePopup = [] { PopupManager::getInstance()->hideClosePopup(); };
    popups.isAlertPopup = [] { return PopupManager::getInstance()->isAlertPopup(); };
    popups.hideAlertPopup = [] { PopupManager::getInstance()->hideAlertPopup(); };
    popups.isEditPopup = [] { return PopupManager::getInstance()->isEditPopup(); };
    popups.hideEditPopup = [] { PopupManager::getInstance()->hideEditPopup(); };
    popups.isLoadingPopup = [] { return PopupManager::getInstance()->isLoadingPopup(); };
    popups.showLoadingPopup = [](bool held) { PopupManager::getInstance()->showLoadingPopup(held, 0.0f); };
    popups.hideLoadingPopup = [](bool force) { PopupManager::getInstance()->hideLoadingPopup(force); };
    GameScene::SetSystemPopups(std::move(popups));
    return true;
}();

}  // namespace

PopupManager* PopupManager::getInstance() {
    static PopupManager* const instance = [] {
        auto* manager = new PopupManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void PopupManager::initPopupManager(platform::Node* scene) {
    deletePopupManager();
    setCurrentScene(scene);
    // Scene order decides the stacking of equal z-orders: later ones draw above the alert.
    initAlertPopup();
    // The reward and conversion toasts live inside the toast layer. The banners share its
    // z-order and are added after it, so they draw over a toast.
    initToastPopup();
    // An item whose holding reaches its limit says so with a toast.
    GameManager::getInstance().equipment().SetCountLimitNotice(
        [this](const std::string& text) { showToastPopup(text); });
    // Guild results toast, and the system broadcast of chat shows on the notice banner.
    GameManager::SetPresentationPopups(
        {[this](const std::string& text) { showToastPopup(text); },
         [this](const std::string& text, float seconds, bool sticky) { showNoticePopup(text, seconds, sticky); }});
    initTouchToastRewardPopup();
    initToastAutoConversionPopup();
    initNoticePopup();
    initChatNoticePopup();
    initSelectServerPopup();
    initSelectLanguagePopup();
    initLoadingPopup();
    // The developer's release-data export keeps the overlay up while it runs.
    GameManager::getInstance().SetReleaseDataOverlay([this](bool shown) {
        if (shown) {
            showLoadingPopup(false, 0.0f);
        } else {
            hideLoadingPopup(false);
        }
    });
    initErrorPopup();
    initClosePopup();
}

void PopupManager::deletePopupManager() {
    deleteToastPopups();
    removeAllChildrenWithCleanup(true);
    alertLayer = nullptr;
    loadingLayer = nullptr;
    exitLayer = nullptr;
    errorLayer = nullptr;
    alertButtonYes = nullptr;
    loadingCancelButton = nullptr;
    noticeLayer = nullptr;
    chatNoticeLayer = nullptr;
    selectServerLayer = nullptr;
    selectLanguageLayer = nullptr;
    editLayer = nullptr;
    editBox = nullptr;
}
