/*
 * Builds a menu item from up to three image nodes and shows the one that fits its state. The
 * setters check a new image with accepts and swap it in with replace, after which the visibility
 * is worked out again from isEnabled. Presses and releases go to the base class first and then
 * switch the images through a fresh ItemImages holding the current three pointers.
 */
#include "toolkit/zub_menu_item_sprite.h"

#include "platform/core/log.h"

namespace ZubNode {

using platform::Node;

ZubMenuItemSprite* ZubMenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

ZubMenuItemSprite* ZubMenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                             const Callback& callback) {
    auto* item = new ZubMenuItemSprite;
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ZubMenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                             const Callback& callback) {
    if (!normal) {
        platform::Log::error("ZubMenuItemSprite: a normal image is required");
        return false;
    }
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // False when setNormalImage refused the image because it has a parent, which makes create
    // return null.
    return normalImage_ == normal;
}

bool ZubMenuItemSprite::accepts(const Node* slot, const Node* image) const {
    // Re-adding the image already in the slot would remove it right after.
    if (image == normalImage_ || image == slot) return false;
    if (image && image->getParent()) {
        platform::Log::error("ZubMenuItemSprite: the image already has a parent");
        return false;
    }
    return true;
}

// Takes the slot by reference so that one routine serves all three members; a null image just
// empties the slot.
void ZubMenuItemSprite::replace(Node*& slot, Node* image, int tag) {
    if (image) addChild(image, 0, tag);
    if (slot) removeChild(slot, true);
    slot = image;
}

void ZubMenuItemSprite::setNormalImage(Node* image) {
    if (!image) {
        platform::Log::error("ZubMenuItemSprite: a normal image is required");
        return;
    }
    if (!accepts(normalImage_, image)) return;
    image->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    replace(normalImage_, image, kNormalTag);
    setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void ZubMenuItemSprite::setSelectedImage(Node* image) {
    if (!accepts(selectedImage_, image)) return;
    if (image) {
        // Centred on the area the normal image covers, so that it grows around that centre.
        image->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        image->setScale(kSelectedScale);
        const platform::Size& size = image->getContentSize();
        // A 100 by 40 image moves by (50, 20), which makes up for the anchor going from corner to
        // middle; scaled, it covers 110 by 44 about the same centre.
        image->setPosition(image->getPosition() + platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    replace(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void ZubMenuItemSprite::setDisabledImage(Node* image) {
    if (!accepts(disabledImage_, image)) return;
    if (image) image->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    replace(disabledImage_, image, kDisabledTag);
    updateImagesVisibility();
}

void ZubMenuItemSprite::selected() {
    ZubMenuItem::selected();
    images().showSelected();
}

void ZubMenuItemSprite::unselected() {
    ZubMenuItem::unselected();
    images().showUnselected();
}

void ZubMenuItemSprite::setEnabled(bool enabled) {
    // Without a change the images are left alone, so a pressed image stays showing.
    if (enabled == isEnabled()) return;
    // The base class must store the state first, because updateImagesVisibility reads it back
    // through isEnabled.
    ZubMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void ZubMenuItemSprite::updateImagesVisibility() { images().showForEnabled(isEnabled()); }

}  // namespace ZubNode
