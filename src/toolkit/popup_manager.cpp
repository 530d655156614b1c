#include "toolkit/popup_manager.h"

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
    // The reward and conversion toasts live inside the toast layer.
    initToastPopup();
    initTouchToastRewardPopup();
    initToastAutoConversionPopup();
    initLoadingPopup();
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
}
