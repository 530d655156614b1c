/*
 * Carries a press from touch to activation through state_ and selectedItem_. A touch is claimed
 * only while waiting and over a usable item; moves change the selection, and the end or a cancel
 * returns to waiting. The selection may be null during tracking, when the finger is off every
 * item, and sliding back onto one selects it again.
 */
#include "platform/ui/menu.h"

#include "platform/input/touch.h"
#include "platform/runtime/director.h"

namespace platform {

Menu* Menu::create() { return createWithArray(RefVector<MenuItem>()); }

Menu* Menu::createWithArray(const RefVector<MenuItem>& items) {
    auto* menu = new Menu;
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const RefVector<MenuItem>& items) {
    // The layer is already window-sized and placed by its corner.
    if (!Layer::init()) return false;
    enabled_ = true;
    const Size& winSize = Director::getInstance()->getWinSize();
    setPosition(winSize.width / 2.0f, winSize.height / 2.0f);
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    registerTouchListener(true);
    return true;
}

bool Menu::onTouchBegan(Touch* touch, Event* event) {
    if (state_ != State::WAITING || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    state_ = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* event) {
    MenuItem* item = getItemForTouch(touch);
    // Also covers null on both sides, so an item is told only when the selection changes.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    // The item's callback may remove the menu or the item.
    retain();
    if (MenuItem* item = selectedItem_) {
        item->retain();
        // Cleared before the callback runs, so removing the item or leaving the scene there finds
        // no press to undo. state_ stays at tracking until the callback returns, so a touch begun
        // meanwhile is refused.
        selectedItem_ = nullptr;
        item->unselected();
        item->activate();
        item->release();
    }
    state_ = State::WAITING;
    release();
}

void Menu::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    dropPress();
    release();
}

void Menu::dropPress() {
    if (MenuItem* item = selectedItem_) {
        selectedItem_ = nullptr;
        item->unselected();
    }
    state_ = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Only the selection goes; the touch is still tracked and can move on to another item.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    if (state_ == State::TRACKING_TOUCH) dropPress();
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    const Vec2& location = touch->getLocation();
    const auto& children = getChildren();
    // Runs from the last child to the first, so the later of two overlapping items wins; with 3
    // children it visits 2, 1, 0 and stops before the unsigned index is used again.
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->hitTest(location)) return item;
    }
    return nullptr;
}

}  // namespace platform
