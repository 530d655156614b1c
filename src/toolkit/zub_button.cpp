#include "toolkit/zub_button.h"

#include <new>

#include "platform/input/touch.h"

namespace ZubNode {

using platform::Event;
using platform::RefVector;
using platform::Touch;

ZubButton* ZubButton::create() { return createWithArray(RefVector<ZubButtonItem>()); }

ZubButton* ZubButton::createWithItems(ZubButtonItem* item, const std::vector<ZubButtonItem*>& more) {
    RefVector<ZubButtonItem> items;
    if (item) {
        items.pushBack(item);
        for (ZubButtonItem* next : more) {
            if (!next) break;
            items.pushBack(next);
        }
    }
    return createWithArray(items);
}

ZubButton* ZubButton::createWithArray(const RefVector<ZubButtonItem>& items) {
    auto* button = new (std::nothrow) ZubButton;
    if (!button) return nullptr;
    if (!button->initWithArray(items)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ZubButton::initWithArray(const RefVector<ZubButtonItem>& items) {
    RefVector<platform::MenuItem> menuItems;
    for (ZubButtonItem* item : items) menuItems.pushBack(item);
    return Menu::initWithArray(menuItems);
}

// The menu's own selection slot is used, so that removing the pressed item clears it and
// leaving the scene mid-press releases it.
ZubButtonItem* ZubButton::selectedItem() const { return static_cast<ZubButtonItem*>(getSelectedItem()); }

bool ZubButton::onTouchBegan(Touch* touch, Event*) {
    if (getState() != State::WAITING || !isVisibleInTree() || !isEnabled()) return false;
    ZubButtonItem* item = getItemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    setState(State::TRACKING_TOUCH);
    item->selected();
    if (item->touchBeganListener) {
        // Held through the call, which may remove it, and let go before returning; no request holds it.
        item->retain();
        const ZubButtonItem::Listener listener = item->touchBeganListener;
        listener(item);
        item->release();
    }
    return true;
}

void ZubButton::onTouchMoved(Touch* touch, Event*) {
    ZubButtonItem* item = getItemForTouch(touch);
    if (item != selectedItem()) {
        if (ZubButtonItem* previous = selectedItem()) previous->unselected();
        setSelectedItem(item);
        if (!item) return;
        item->selected();
    }
    if (item && item->pressMovedListener) {
        // Held through the call, which may remove it, and let go before returning; no request holds it.
        item->retain();
        const ZubButtonItem::Listener listener = item->pressMovedListener;
        listener(item);
        item->release();
    }
}

void ZubButton::onTouchEnded(Touch*, Event*) {
    // The click may remove the container or the item.
    retain();
    if (ZubButtonItem* item = selectedItem()) {
        // Held through the call, which may remove it, and let go before returning; no request holds it.
        item->retain();
        setSelectedItem(nullptr);
        item->unselected();
        if (item->clickListener) {
            const ZubButtonItem::Listener listener = item->clickListener;
            listener(item);
        }
        item->release();
    }
    setState(State::WAITING);
    release();
}

ZubButtonItem* ZubButton::getItemForTouch(Touch* touch) {
    const platform::Vec2 location = convertTouchToNodeSpace(touch);
    const auto& children = getChildren();
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<ZubButtonItem*>(children.at(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->getBoundingBox().containsPoint(location)) return item;
    }
    return nullptr;
}

}  // namespace ZubNode
