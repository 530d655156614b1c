#include "features/event_games/hand_event_popup.h"

#include <new>

#include "scene/game_scene_ui.h"
#include "ui/making/hand_event_auto_popup.h"

HandEventPopup* HandEventPopup::create() {
    auto* popup = new (std::nothrow) HandEventPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void HandEventPopup::onClick_EventHandAuto() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    auto* count = new (std::nothrow) HandEventAutoPopup;
    if (count == nullptr) return;
    if (!count->init()) {
        delete count;
        return;
    }
    count->autorelease();
    hud->addPopup(count, true);
    // The window outlives the count popup's callback only while it is kept.
    retain();
    count->setHideCallback([this] { release(); });
    count->showPopup([this](int item, int spent, int plays) { onCallbackAutoCount(item, spent, plays); });
}

void HandEventPopup::onCallbackAutoCount(int, int, int count) { autoCount = count; }
