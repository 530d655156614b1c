/*
 * Creates menu items and works out the rectangle in which they answer touches.
 */
#include "toolkit/zub_menu_item.h"

namespace ZubNode {

ZubMenuItem* ZubMenuItem::create() {
    auto* item = new ZubMenuItem;
    if (!item->initWithCallback({})) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

platform::Rect ZubMenuItem::getTouchRect() const {
    if (touchSize_ == platform::Size::ZERO) return rect();
    const platform::Vec2& anchor = getAnchorPoint();
    // Size 100 by 40, a centre anchor and position (200, 50) put the corner at (150, 30).
    return platform::Rect(getPositionX() - touchSize_.width * anchor.x,
                          getPositionY() - touchSize_.height * anchor.y, touchSize_.width, touchSize_.height);
}

}  // namespace ZubNode
