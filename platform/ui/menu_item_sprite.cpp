/*
 * Keeps up to three image nodes as children and switches between them as the item's state changes.
 * The three setters share replaceImage, which checks a node and swaps it into its slot, and they
 * refresh the visibility after a successful swap so that the new child fits the current state. The
 * state overrides run the base class method first, so the flags are up to date before the images
 * are chosen.
 */
#include "platform/ui/menu_item_sprite.h"

#include "platform/core/log.h"

namespace platform {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite;
    if (!item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                         const Callback& callback) {
    if (!normalImage) {
        Log::error("MenuItemSprite: a normal image is required");
        return false;
    }
    if (!MenuItem::initWithCallback(callback)) return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // A refused normal image fails the whole init, while a refused selected or disabled one is
    // only logged and leaves its slot empty.
    return normalImage_ == normalImage;
}

// The slot is a reference to one of the three members, so assigning to it updates the item itself.
// The checks come before the first change, so a refusal leaves children and slots as they were.
bool MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return false;
    if (image && (image == normalImage_ || image == selectedImage_ || image == disabledImage_)) {
        Log::error("MenuItemSprite: one image cannot fill two slots");
        return false;
    }
    if (image && image->getParent()) {
        Log::error("MenuItemSprite: the image already has a parent");
        return false;
    }
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(image);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!replaceImage(normalImage_, image)) return;
    // Clearing the normal image keeps the last content size.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    if (replaceImage(selectedImage_, image)) updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    if (replaceImage(disabledImage_, image)) updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    images().showSelected();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    images().showUnselected();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() { images().showForEnabled(isEnabled()); }

}  // namespace platform
