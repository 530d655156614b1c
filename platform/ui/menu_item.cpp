/*
 * Runs a callback when an enabled item is activated and keeps the item's enabled and selected
 * flags; create autoreleases an item only once its init has succeeded.
 */
#include "platform/ui/menu_item.h"

namespace platform {

MenuItem* MenuItem::create() { return create(Callback()); }

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem;
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item, and with it the callback itself.
    retain();
    // Calling a copy keeps the function object alive even if the callback calls setCallback on
    // this item.
    Callback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // The position marks the anchor, so at (100, 50) with size 40 by 20 and anchor (0.5, 0.5) the
    // corner is (80, 40).
    return Rect(getPosition().x - size.width * anchor.x, getPosition().y - size.height * anchor.y, size.width,
                size.height);
}

}  // namespace platform
