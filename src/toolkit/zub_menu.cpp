#include "toolkit/zub_menu.h"

#include "platform/input/touch.h"
#include "toolkit/zub_menu_item.h"

namespace ZubNode {

ZubMenu* ZubMenu::create() {
    auto* menu = new ZubMenu;
    if (!menu->initWithArray({})) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

platform::MenuItem* ZubMenu::getItemForTouch(platform::Touch* touch) {
    const platform::Vec2& location = touch->getLocation();
    platform::Node* parent = getParent();
    // The items' rectangles are in the menu's space, and the menu is placed by its corner in its
    // parent, so shifting them by the menu's position puts them in the parent's space.
    platform::Vec2 point = parent ? parent->convertToNodeSpace(location) : location;
    const auto& children = getChildren();
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<ZubMenuItem*>(children.at(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        platform::Rect rect = item->getTouchRect();
        rect.origin += getPosition();
        if (rect.containsPoint(point)) return item;
    }
    return nullptr;
}

}  // namespace ZubNode
