/*
 * Makes a caller's label node the item's child and sizes the item by it, then swaps the item's own
 * colour on disabling and enabling, relying on the cascade switched on during init to reach the
 * label.
 */
#include "platform/ui/menu_item_label.h"

#include "platform/core/log.h"

namespace platform {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    auto* item = new MenuItemLabel;
    if (!item->initWithLabel(label, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!label) {
        Log::error("MenuItemLabel: a label is required");
        return false;
    }
    if (!MenuItem::initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    // setLabel shows a refusal only by leaving label_ unchanged, so a label that already has a
    // parent is caught here and create returns null.
    return label_ == label;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label && label->getParent()) {
        Log::error("MenuItemLabel: the label already has a parent");
        return;
    }
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(label);
        setContentSize(label->getContentSize());
    }
    if (label_) removeChild(label_, true);
    label_ = label;
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Only a real change touches the colours; disabling twice would otherwise store the grey as
    // the backup and lose the earlier colour.
    if (enabled != isEnabled()) {
        if (enabled) {
            setColor(colorBackup_);
        } else {
            colorBackup_ = getColor();
            setColor(disabledColor_);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace platform
